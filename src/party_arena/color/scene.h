/*
 * Declares the function that registers a game in the given scene list.
 */
#pragma once

#include "host/scene/scene.h"

namespace party_arena {

void add_color_game(host::SceneList& scenes);

}  // namespace party_arena
