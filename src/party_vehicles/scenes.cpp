#include "party_vehicles/scenes.h"

#include "party_vehicles/bumpercar/scene.h"

namespace party_vehicles {

void add_scenes(host::SceneList& scenes) {
    add_bumpercar_game(scenes);
}

}  // namespace party_vehicles
