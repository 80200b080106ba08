#include "party_vehicles/scenes.h"

#include "party_vehicles/tanks/scene.h"

namespace party_vehicles {

void add_scenes(host::SceneList& scenes) {
    add_tank_games(scenes);
}

}  // namespace party_vehicles
