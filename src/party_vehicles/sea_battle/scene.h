/*
 * Declares the function that adds this game to a scene list.
 */
#pragma once

#include "host/scene/scene.h"

namespace party_vehicles {

void add_sea_battle_game(host::SceneList& scenes);

}  // namespace party_vehicles
