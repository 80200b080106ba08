// Whole matches of each arena game, one human who never moves and three bots, over ten seeds.
#include "arena.h"
#include "party/hud.h"

namespace {

using namespace host;
using party::Colour;

struct Case {
    std::string_view scene;
    float longest;  ///< seconds that a match may take
    bool timed;     ///< every bot should score in most matches
};

// A result without winners stands for a match in which no colour's win object was found. The
// counts stay at zero for games whose controller is not a timed one.
struct Outcome {
    bool ended = false;
    std::vector<Colour> winners;
    party::PerColour<int> counts{};
    bool stayed_in = true;
};

// The field is centred on the origin and its edge counts as inside. Only the centre of a player is
// tested, not its extent.
bool in_arena(Vec2 point) {
    const Vec2 half = party::playfield_size / 2.0f;
    return std::abs(point.x) <= half.x && std::abs(point.y) <= half.y;
}

Outcome play(std::string_view scene, std::uint32_t seed, float longest) {
    test::Game game({.seed = seed});
    arena_test::start(game, scene);
    auto& controller = *host::Ref<party::GameController>{find_first<party::GameController>()};
    Outcome outcome;
    // Time advances in half seconds, so a limit of 62 allows 124 steps. Players are looked at once
    // per step, and one bad position is enough to spoil stayed_in for good.
    for (float waited = 0; waited < longest && !controller.IsGameOver; waited += 0.5f) {
        game.wait(0.5);
        for (const Ref<Object>& player : find_all_tagged("Player"))
            outcome.stayed_in = outcome.stayed_in && in_arena(player->position2d());
    }
    outcome.ended = controller.IsGameOver;
    for (const Colour colour : party::all_colours) {
        if (find_object(party::name_of(colour) + "Win"))
            outcome.winners.push_back(colour);
    }
    // The cast gives null for the games that are not timed, which are the rows with timed set to
    // false.
    if (auto* timed = dynamic_cast<party::TimedGameController*>(&controller))
        outcome.counts = timed->ColorCount;
    return outcome;
}

class ArenaMatches : public testing::TestWithParam<Case> {};

TEST_P(ArenaMatches, EndFairlyWithBotsInPlay) {
    const Case& game = GetParam();
    constexpr int seeds = 10;
    std::set<std::vector<Colour>> winners;
    int idle_wins = 0;
    party::PerColour<int> scored_in{};
    for (std::uint32_t seed = 1; seed <= seeds; ++seed) {
        const Outcome outcome = play(game.scene, seed, game.longest);
        EXPECT_TRUE(outcome.ended) << "seed " << seed;
        EXPECT_TRUE(outcome.stayed_in) << "seed " << seed;
        // Whole lists of winners are compared, so a tie is an outcome of its own beside the single
        // wins.
        winners.insert(outcome.winners);
        // Only a win by red alone counts; a shared one does not. Five such wins in ten matches are
        // still accepted.
        idle_wins += outcome.winners == std::vector{Colour::red};
        for (const Colour colour : party::all_colours)
            scored_in[colour] += outcome.counts[colour] > 0;
    }
    EXPECT_GT(winners.size(), 1u) << "the same side won every match";
    EXPECT_LE(idle_wins, seeds / 2) << "the human who never moves";
    // More than half means that each bot has to score in at least six of the ten matches.
    if (game.timed) {
        for (const Colour bot : {Colour::blue, Colour::green, Colour::yellow})
            EXPECT_GT(scored_in[bot], seeds / 2) << party::name_of(bot);
    }
}

INSTANTIATE_TEST_SUITE_P(, ArenaMatches,
                         testing::Values(Case{"ChikkenGame", 62, true}, Case{"BankGame", 87, true},
                                         Case{"ColorDash", 62, true}, Case{"BomberGame", 180, false},
                                         Case{"Ghost", 180, false}, Case{"Ninja", 180, false}),
                         [](const auto& info) { return std::string{info.param.scene}; });

}  // namespace
