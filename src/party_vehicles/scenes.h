// The scenes of the party's vehicle, sports and tank games.
#pragma once

#include "host/scene/scene.h"

namespace party_vehicles {

void add_scenes(host::SceneList& scenes);

}  // namespace party_vehicles
