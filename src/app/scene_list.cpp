/*
 * Gathers the scenes of nine modules into one list and then puts three of them at fixed indices.
 * The moves go by scene name, so they come after the modules have added their scenes.
 */
#include "app/scene_list.h"

#include "duel/scenes.h"
#include "hook/scenes.h"
#include "party/match.h"
#include "party/scenes.h"
#include "party_arena/scenes.h"
#include "party_vehicles/scenes.h"
#include "runner/scenes.h"
#include "shell/scenes.h"
#include "slide_races/scenes.h"
#include "toss/scenes.h"

namespace app {

host::SceneList scene_list() {
    host::SceneList scenes;
    shell::add_scenes(scenes);
    party::add_scenes(scenes);
    party_arena::add_scenes(scenes);
    party_vehicles::add_scenes(scenes);
    slide_races::add_scenes(scenes);
    runner::add_scenes(scenes);
    duel::add_scenes(scenes);
    toss::add_scenes(scenes);
    hook::add_scenes(scenes);

    // These are loaded by index. Keep them in rising order.
    scenes.move_to("Loading", 0);
    scenes.move_to("menu", party::menu_scene_index);
    scenes.move_to("dummy", 6);
    return scenes;
}

}  // namespace app
