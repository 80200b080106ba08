#pragma once

namespace party {

void build_intro();
void build_menu();

}  // namespace party
