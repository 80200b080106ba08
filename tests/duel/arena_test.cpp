// The rig and the bot, played in every arena through the real buttons.
#include "duel/arena.h"
#include "duel/fighter.h"
#include "duel/keys.h"
#include "duel/menu.h"
#include "duel/slow_motion.h"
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
    // Ten seconds without input: a rig that cannot balance by itself would fall, end the round and
    // give one side a star, which the sum shows whichever side it is.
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
        // Stops at the first star, whoever gets it. Quarters add up exactly, so 120 steps reach
        // 30, and a round that needs them all fails the limit below.
        while (stars_one() + stars_two() == 0 && seconds < 30) {
            game.pilot(0.25);
            seconds += 0.25;
        }
        EXPECT_LT(seconds, 30) << "seed " << seed;
        human_wins += stars_one();
        bot_wins += stars_two();
    }
    // Only the totals over the ten seeds are tested, so a single seed may go either way.
    EXPECT_GT(human_wins, 0);
    EXPECT_GT(bot_wins, 0);
}

// Turns a name such as S3-1 into S3_1, because the test framework takes only letters, digits and
// underscores here. The cut expects the dash as the third character.
INSTANTIATE_TEST_SUITE_P(Duel, Arena, testing::ValuesIn(arena_names), [](const auto& info) {
    return std::string{info.param.substr(0, 2)} + "_" + std::string{info.param.substr(3)};
});

/// One fighter on the flat lawn in two-player mode, with the other one's button.
struct Lawn : test::Game {
    // Saves the mode before the load, so that the scene starts with two players and no bot kicks
    // during a test.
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
    // The bend is over within 0.4 seconds: the lower limit has gone from -120 back to 0, and the
    // motor is back at its resting speed.
    lawn.wait(0.4);
    EXPECT_FLOAT_EQ(lawn.knee().limits().lower, 0);
    EXPECT_FLOAT_EQ(lawn.knee().motor().speed, FighterController::rest_motor_speed);

    // Lets the first kick die away, so that at the second tap the cleared flag is what keeps the
    // knee straight.
    lawn.wait(3);
    Global::GameStart = false;
    lawn.tap("Push_Two");
    EXPECT_FLOAT_EQ(lawn.knee().limits().lower, 0);
}

TEST(Fighter, FighterTwoIsTheBotOnlyAgainstTheBot) {
    // The expectations compare with against_bot alone, so the 7 must give the same as two players:
    // a button to press and no bot.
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

// Compares fighters by the art on their first child, which the colour tests take as the body.
host::Art body_worn(const FighterController& fighter) {
    return fighter.object().child(0).get<host::Sprite>().art;
}

TEST(Fighter, TwoSidesOnOneCharacterStillWearTheirOwnColours) {
    // Equal picks send fighter two to the mirrored list, while 1 and 2 both use the ordinary one.
    const struct {
        int one, two;
        bool mirrored;
    } cases[]{{1, 1, true}, {4, 4, true}, {1, 2, false}};
    for (const auto& [one, two, mirrored] : cases) {
        test::Game game;
        store().set_int("mode", keys::two_players);
        store().set_int("CurrentPlayerOne", one);
        store().set_int("CurrentPlayerTwo", two);
        game.load("S1-1");
        const auto& looks = test::the<CharacaterSelection>();
        // Picks count from 1 and the lists from 0, so pick 4 reads entry 3.
        EXPECT_EQ(body_worn(test::the<VoPlayerController>()), looks.UpBody.at(static_cast<size_t>(one - 1)));
        const auto& list = mirrored ? looks.MirrorUpBody : looks.UpBody;
        EXPECT_EQ(body_worn(test::the<PlayerTwoController>()), list.at(static_cast<size_t>(two - 1)))
            << one << " " << two;
    }
    // The bot draws its character anew each round; on the player's own, it wears the red side's colours.
    for (std::uint32_t seed = 1; seed <= 12; ++seed) {
        // The bot's draw depends on the seed. Several seeds give it the chance to land on the
        // player's own character, the one case where the two could look alike.
        test::Game game({.seed = seed});
        store().set_int("mode", keys::against_bot);
        game.load("S1-1");
        EXPECT_NE(body_worn(test::the<PlayerTwoController>()), body_worn(test::the<VoPlayerController>()))
            << seed;
    }
}

TEST(ArenaCamera, DrawsBackSoThatAFlungFighterStaysBelowTheScorePlates) {
    Lawn lawn;
    host::Object& root = lawn.two().object();
    // All three parts get the same velocity, so the fighter flies off whole instead of being
    // pulled about at its joints.
    for (int part = 0; part < 3; ++part)
        root.child(part).get<host::Body2D>().set_velocity({1, 10});
    const host::Camera& camera = host::main_camera().get<host::Camera>();
    const float plates = host::screen::size().y * 0.86f;  // the plates' lower edge, from the bottom
    float highest_seen = 0;
    float widest = 0;
    // Ends with the round, because the camera then closes in and its size no longer tells about
    // the flight.
    for (int frame = 0; frame < 120 && Global::GameStart; ++frame) {
        lawn.run_frames(1);
        // Measures a point 1.3 above the body, where the name tag hangs, since the tag meets the
        // plates before the body does.
        const host::Vec3 tag = root.child(0).position() + host::Vec3{0, 1.3f, 0};
        highest_seen = std::max(highest_seen, camera.to_screen(tag).y);
        widest = std::max(widest, camera.orthographic_size);
    }
    // Without this, a throw too low to move the camera would pass the next check and prove
    // nothing.
    EXPECT_GT(widest, 4.5f) << "the camera drew back";
    EXPECT_LT(highest_seen, plates) << "the tag passed under the plates";
}

TEST(ArenaCamera, ClosesInToSizeThreeAfterARoundAndKeepsTheFallInView) {
    Lawn lawn;
    // Fighter two stands at the far end of the lawn, too far from fighter one for a close-up of both,
    // and topples outwards.
    host::Object& root = lawn.two().object();
    // Shifts every part by the same offset, so the joints keep their shape.
    for (int part = 0; part < 3; ++part) {
        host::Object& piece = root.child(part);
        piece.set_position(piece.position() + host::Vec3{-3.6f, 0, 0});
    }
    lawn.wait(0.5);
    // Pushes only the upper body, up and further outwards, so that the fighter tips over rather
    // than travels.
    root.child(0).get<host::Body2D>().set_velocity({-2, 3});
    ASSERT_TRUE(lawn.wait_until(6, [] { return !Global::GameStart; }));
    ASSERT_EQ(keys::PlayerOneScore, 1) << "fighter two fell";

    // A copy: the name before the wait.
    const std::string arena = host::scene_name();  // NOLINT(performance-unnecessary-copy-initialization)
    lawn.wait(1.9);                                // real seconds: the next arena comes at 2
    ASSERT_EQ(host::scene_name(), arena);
    const host::Camera& camera = host::main_camera().get<host::Camera>();
    EXPECT_EQ(host::main_camera().get<CameraFollow>().CameraSize, 3);
    // CameraSize is the size aimed at and is compared exactly; the camera's real size may still be
    // closing in on it, hence the tolerance.
    EXPECT_NEAR(camera.orthographic_size, 3, 0.1f);
    const float fallen = camera.to_screen(root.child(0).position()).x;
    EXPECT_GT(fallen, 0);
    EXPECT_LT(fallen, host::screen::size().x);
    const float plates = host::screen::size().y * 0.86f;
    for (const host::Object* fighter : {&test::the<VoPlayerController>().object(), &root}) {
        const host::Object& tag = *host::find_object(fighter->name + "Tag");
        EXPECT_LT(camera.to_screen(tag.position()).y, plates)
            << fighter->name << "'s tag lies under the plates";
    }
    // Half a second is enough, as 1.9 of the 2 seconds have already passed.
    EXPECT_TRUE(lawn.wait_until(0.5, [&] { return host::scene_name() != arena; }));
}

}  // namespace
