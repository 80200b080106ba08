/*
 * Passes one scene list to each game's own registering function in turn. A new game needs its
 * header here and its call in add_scenes, or its scenes never reach the list.
 */
#include "party_vehicles/scenes.h"

#include "party_vehicles/bumpercar/scene.h"
#include "party_vehicles/race/scene.h"
#include "party_vehicles/run/scene.h"
#include "party_vehicles/sea_battle/scene.h"
#include "party_vehicles/soccer/scene.h"
#include "party_vehicles/sumo/scene.h"
#include "party_vehicles/tanks/scene.h"

namespace party_vehicles {

void add_scenes(host::SceneList& scenes) {
    add_bumpercar_game(scenes);
    add_sea_battle_game(scenes);
    add_sumo_game(scenes);
    add_soccer_game(scenes);
    add_tank_games(scenes);
    add_race_maps(scenes);
    add_run_courses(scenes);
}

}  // namespace party_vehicles
