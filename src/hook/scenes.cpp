/*
 * Registers the menus, the hub and one scene per level, named by its number and built by
 * build_level.
 */
#include "hook/scenes.h"

#include "hook/level_flow.h"
#include "hook/level_scene.h"
#include "hook/menu_scenes.h"

namespace hook {

void add_scenes(host::SceneList& scenes) {
    add_menu_scenes(scenes);
    add_hub_scene(scenes);
    for (int level = 1; level <= level_count; ++level)
        scenes.add({std::to_string(level), [level] { build_level(level); }, host::Orientation::landscape});
}

}  // namespace hook
