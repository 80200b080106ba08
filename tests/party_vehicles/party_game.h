// A party game's scene, loaded straight away with a seating.
#pragma once

#include "party/match.h"
#include "support/game.h"

namespace test {

struct PartySeating {
    int humans = 1;
    bool bots = true;
    bool tournament = false;
};

class PartyGame : public Game {
public:
    explicit PartyGame(std::uint32_t seed = 1) : Game({.seed = seed}) {}

    /// Loads the scene and runs until play has begun.
    void start(std::string_view scene, PartySeating seating = {}) {
        party::saved::PlayerNumers = seating.humans;
        party::saved::NeedBot = seating.bots ? 1 : 0;
        party::saved::IsCups = seating.tournament ? 1 : 0;
        load(scene);
        wait(1.3);
    }

    static int points(party::Colour colour) { return party::saved::match_points(colour); }
};

}  // namespace test
