#pragma once

#include "host/scene/scene.h"

namespace party_vehicles {

/// "RaceMap1" to "RaceMap6", one for each track under assets/levels/race.
void add_race_maps(host::SceneList& scenes);

}  // namespace party_vehicles
