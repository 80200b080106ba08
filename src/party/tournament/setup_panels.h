#pragma once

#include "party/menu/menu_controller.h"

namespace party {

/// The menu's choice of four tournaments, and the panel of each.
void add_tournament_panels(host::Object& canvas, MenuController& menu);

}  // namespace party
