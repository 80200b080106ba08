/*
 * Registers the menu and level builders under the names their scenes go by.
 */
#include "runner/scenes.h"

#include "runner/level_scene.h"
#include "runner/menu_scene.h"

namespace runner {

void add_scenes(host::SceneList& scenes) {
    scenes.add({"MainScene", build_menu_scene});
    scenes.add({"dummy", build_level_scene});
}

}  // namespace runner
