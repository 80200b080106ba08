/*
 * Fills the caller's list with the seven arena games by calling each game's own add function in
 * turn, so their order here is the order of adding.
 */
#include "party_arena/scenes.h"

#include "party_arena/bank/scene.h"
#include "party_arena/bomb/scene.h"
#include "party_arena/box/scene.h"
#include "party_arena/chicken/scene.h"
#include "party_arena/color/scene.h"
#include "party_arena/ghost/scene.h"
#include "party_arena/ninja/scene.h"

namespace party_arena {

void add_scenes(host::SceneList& scenes) {
    add_box_game(scenes);
    add_chicken_game(scenes);
    add_bank_game(scenes);
    add_color_game(scenes);
    add_bomb_game(scenes);
    add_ghost_game(scenes);
    add_ninja_game(scenes);
}

}  // namespace party_arena
