#include "party_vehicles/scenes.h"

#include "party_vehicles/race/scene.h"
#include "party_vehicles/run/scene.h"

namespace party_vehicles {

void add_scenes(host::SceneList& scenes) {
    add_race_maps(scenes);
    add_run_courses(scenes);
}

}  // namespace party_vehicles
