#include "app/scene_list.h"

#include "party/match.h"
#include "party/scenes.h"
#include "party_arena/scenes.h"
#include "shell/scenes.h"

namespace app {

host::SceneList scene_list() {
    host::SceneList scenes;
    shell::add_scenes(scenes);
    party::add_scenes(scenes);
    party_arena::add_scenes(scenes);

    // These are loaded by index. Keep them in rising order.
    scenes.move_to("Loading", 0);
    scenes.move_to("menu", party::menu_scene_index);
    return scenes;
}

}  // namespace app
