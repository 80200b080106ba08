// The runner's menu scene "MainScene".
#pragma once

namespace runner {

void build_menu_scene();

}  // namespace runner
