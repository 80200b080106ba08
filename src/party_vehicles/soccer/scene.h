/*
 * Declares the call that adds the soccer game to a scene list.
 */
#pragma once

#include "host/scene/scene.h"

namespace party_vehicles {

void add_soccer_game(host::SceneList& scenes);

}  // namespace party_vehicles
