/*
 * Registers the duel's scenes by name with the functions that build them: three menus, one scene
 * for each entry of arena_names, and HappyMain, which sets no orientation here.
 */
#include "duel/scenes.h"

#include "duel/arena.h"
#include "duel/menus.h"

namespace duel {

using host::Orientation;
using host::SceneDef;

void add_scenes(host::SceneList& scenes) {
    scenes.add(SceneDef{.name = "VoMainMenu",
                        .build = build_main_menu,
                        .orientation = Orientation::landscape,
                        .title = "飞腿对决"});
    scenes.add(
        SceneDef{.name = "1PlayerModeMenu", .build = build_solo_menu, .orientation = Orientation::landscape});
    scenes.add(
        SceneDef{.name = "2PlayerModeMenu", .build = build_pair_menu, .orientation = Orientation::landscape});
    for (const std::string_view arena : arena_names) {
        // The builder copies arena, since the loop variable ends with each pass and the builder
        // outlives it.
        scenes.add(SceneDef{.name = std::string{arena},
                            .build = [arena] { build_arena(arena); },
                            .orientation = Orientation::landscape});
    }
    scenes.add(SceneDef{.name = "HappyMain", .build = build_happy_main});
}

}  // namespace duel
