// The level scene "dummy": one tube level, chosen on the menu.
#pragma once

namespace runner {

void build_level_scene();

}  // namespace runner
