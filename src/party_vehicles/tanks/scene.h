#pragma once

#include "host/scene/scene.h"

namespace party_vehicles {

/// A scene for each tank map in assets/levels/tanks.
void add_tank_games(host::SceneList& scenes);

}  // namespace party_vehicles
