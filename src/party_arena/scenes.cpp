#include "party_arena/scenes.h"

#include "party_arena/box/scene.h"

namespace party_arena {

void add_scenes(host::SceneList& scenes) {
    add_box_game(scenes);
}

}  // namespace party_arena
