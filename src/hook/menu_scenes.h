// The hook game's menus, and the games hub "Main" with its lucky wheel.
#pragma once

#include "host/host.h"

namespace hook {

void add_menu_scenes(host::SceneList& scenes);
void add_hub_scene(host::SceneList& scenes);

/// The game's tune, kept across its scenes by the first of these.
void add_audio_manager();
/// The audio of the games hub and the scenes it leads to; the first one is kept across them.
void add_hub_audio();

}  // namespace hook
