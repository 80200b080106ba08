#include "party_vehicles/scenes.h"

namespace party_vehicles {

void add_scenes(host::SceneList& /*scenes*/) {}

}  // namespace party_vehicles
