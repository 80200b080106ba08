#include "party_vehicles/scenes.h"

#include "party_vehicles/race/scene.h"

namespace party_vehicles {

void add_scenes(host::SceneList& scenes) {
    add_race_maps(scenes);
}

}  // namespace party_vehicles
