// What the arena games' tests share: a seated match, started.
#pragma once

#include "party/game_controller.h"
#include "party/match.h"
#include "support/game.h"

namespace arena_test {

/// The app in `scene`, with one human and three bots, just after the start of play.
inline void start(test::Game& game, std::string_view scene, int humans = 1) {
    party::saved::PlayerNumers = humans;
    party::saved::NeedBot = 1;
    game.load(scene);
    game.wait(1.3);
}

/// How many active objects have that name.
inline int count_named(std::string_view name) {
    int count = 0;
    host::for_each_active([&](host::Object& object) { count += object.name == name; });
    return count;
}

inline host::Object& player(party::Colour colour) {
    return *host::Ref<host::Object>{host::find_object(party::player_name(colour))};
}

}  // namespace arena_test
