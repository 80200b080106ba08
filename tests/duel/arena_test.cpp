// The rig and the bot, played in every arena through the real buttons.
#include "duel/arena.h"
#include "duel/fighter.h"
#include "duel/keys.h"
#include "duel/menu.h"
#include "support/game.h"

namespace {

using namespace duel;
using host::store;

int stars_one() {
    return keys::PlayerOneScore;
}
int stars_two() {
    return keys::PlayerTwoScore;
}

class Arena : public testing::TestWithParam<std::string_view> {};

TEST_P(Arena, BothFightersStandWhenNobodyPresses) {
    test::Game game;
    store().set_int("mode", keys::two_players);
    game.load(GetParam());
    game.wait(10);
    EXPECT_TRUE(Global::GameStart);
    EXPECT_EQ(stars_one() + stars_two(), 0);
}

TEST_P(Arena, RoundsAgainstTheBotEndSoonAndEitherSideCanWin) {
    int human_wins = 0;
    int bot_wins = 0;
    for (std::uint32_t seed = 1; seed <= 10; ++seed) {
        test::Game game({.seed = seed});
        store().set_int("mode", keys::against_bot);
        game.load(GetParam());
        double seconds = 0;
        while (stars_one() + stars_two() == 0 && seconds < 30) {
            game.pilot(0.25);
            seconds += 0.25;
        }
        EXPECT_LT(seconds, 30) << "seed " << seed;
        human_wins += stars_one();
        bot_wins += stars_two();
    }
    EXPECT_GT(human_wins, 0);
    EXPECT_GT(bot_wins, 0);
}

INSTANTIATE_TEST_SUITE_P(Duel, Arena, testing::ValuesIn(arena_names), [](const auto& info) {
    return std::string{info.param.substr(0, 2)} + "_" + std::string{info.param.substr(3)};
});

/// One fighter on the flat lawn in two-player mode, with the other one's button.
struct Lawn : test::Game {
    Lawn() {
        store().set_int("mode", keys::two_players);
        load("S1-1");
        wait(0.5);
    }
    FighterController& two() { return test::the<PlayerTwoController>(); }
    host::Hinge2D& knee() { return *two().LowerLegJoint; }
};

TEST(Fighter, AKickBendsTheLegForAMomentAndOnlyWhileARoundIsLive) {
    Lawn lawn;
    EXPECT_TRUE(lawn.two().InContact);
    lawn.tap("Push_Two");
    EXPECT_FLOAT_EQ(lawn.knee().limits().lower, -120);
    EXPECT_FLOAT_EQ(lawn.knee().motor().speed, FighterController::kick_motor_speed);
    lawn.wait(0.4);
    EXPECT_FLOAT_EQ(lawn.knee().limits().lower, 0);
    EXPECT_FLOAT_EQ(lawn.knee().motor().speed, FighterController::rest_motor_speed);

    lawn.wait(3);
    Global::GameStart = false;
    lawn.tap("Push_Two");
    EXPECT_FLOAT_EQ(lawn.knee().limits().lower, 0);
}

TEST(Fighter, FighterTwoIsTheBotOnlyAgainstTheBot) {
    for (const int mode : {keys::against_bot, keys::two_players, 7}) {
        test::Game game;
        store().set_int("mode", mode);
        game.load("S3-1");
        const host::Object& leg = test::the<PlayerTwoController>().object().child(2);
        EXPECT_EQ(leg.find<AiController_Vo>() != nullptr, mode == keys::against_bot) << mode;
        EXPECT_EQ(leg.find<CreatePollygonCollider>() != nullptr, mode != keys::against_bot) << mode;
        EXPECT_EQ(test::can_tap("Push_Two"), mode != keys::against_bot) << mode;
        EXPECT_NE(test::the<VoPlayerController>().object().child(2).find<host::Collider2D>(), nullptr);
    }
}

}  // namespace
