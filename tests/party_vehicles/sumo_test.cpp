/*
 * Plays the sumo scene and judges it by the wrestlers' bodies and the controller's state. The
 * helpers reach a wrestler through the controller's Player table, so a scene has to be loaded
 * before they are called. Most tests start a match, put the wrestlers where the case needs them,
 * set a velocity and wait for the outcome under a time limit. The last two leave the bots to
 * finish and check that a match does end.
 */
#include "party_vehicles/party_game.h"
#include "party_vehicles/sumo/wrestler.h"

namespace {

using namespace party_vehicles;
using party::Colour;
using enum party::Colour;

// Kept free of the test fixture so that the seed loop at the end can build one game per seed
// through the inherited constructor; the class below mixes it into a fixture for the other tests.
class SumoGame : public test::PartyGame {
public:
    using PartyGame::PartyGame;

    SumoGameController& game() { return test::the<SumoGameController>(); }
    SumoPlayer& wrestler(Colour colour) { return game().Player[colour]->get<SumoPlayer>(); }
    host::Body2D& body(Colour colour) { return game().Player[colour]->get<host::Body2D>(); }

    /// Puts a wrestler somewhere, still and facing up, so that it charges up when pressed.
    void place(Colour colour, host::Vec2 at) {
        body(colour).object().set_position(at);
        body(colour).object().set_angle(0);
        body(colour).set_velocity({});
        wrestler(colour).drive.Speed = 0;
        wrestler(colour).drive.TurnForward();
    }
};

class Sumo : public testing::Test, public SumoGame {};

TEST_F(Sumo, WrestlersTurnOnTheSpotAndRefusePressesBeforeTheStart) {
    party::saved::PlayerNumers = 4;
    load("Sumo");
    SumoPlayer& red_wrestler = wrestler(red);
    const float angle = red_wrestler.object().angle();
    // This press comes right after the load and must change nothing: the wrestler still turns 0.3
    // seconds later. The same call 1.3 seconds after the load is taken.
    red_wrestler.PressButton();
    wait(0.3);
    EXPECT_TRUE(red_wrestler.drive.IsRotation);
    EXPECT_NE(red_wrestler.object().angle(), angle);
    wait(1);
    red_wrestler.PressButton();
    EXPECT_FALSE(red_wrestler.drive.IsRotation);
    red_wrestler.ButtonUp();
    EXPECT_TRUE(red_wrestler.drive.IsRotation);
}

struct ShoveCase {
    float speed;  ///< of the one who runs in
    bool shoves;
};

class SumoShoves : public Sumo, public testing::WithParamInterface<ShoveCase> {};

TEST_P(SumoShoves, OnlyAFastWrestlerShovesASlowerOne) {
    start("Sumo", {.humans = 4});
    // Red and blue share x = 1.1 and stand 1.5 apart, so red runs up into blue head on while the
    // other two are out of the way.
    place(red, {1.1f, -2.8f});
    place(blue, {1.1f, -1.3f});
    place(green, {-3, 2});
    place(yellow, {3, 2});
    body(red).set_velocity({0, GetParam().speed});
    ASSERT_TRUE(wait_until(1, [&] { return body(blue).speed() > 0.05f; }));
    run_frames(2);
    // Without a shove, the two only share what the one brought in.
    const float without_shove = GetParam().speed;
    // At 1.8 blue has to stay below 1.8. At 4.5 it has to leave faster than 4.5, which sharing
    // red's speed could not give.
    if (GetParam().shoves) {
        EXPECT_GT(body(blue).speed(), without_shove);
    } else {
        EXPECT_LT(body(blue).speed(), without_shove);
    }
}

INSTANTIATE_TEST_SUITE_P(BySpeed, SumoShoves, testing::Values(ShoveCase{1.8f, false}, ShoveCase{4.5f, true}));

TEST_F(Sumo, ASpikeThrowsAWrestlerBackAndBreaks) {
    start("Sumo", {.humans = 4});
    const host::Ref<host::Object> spike = host::find_object("Spike");
    // Read now, because the spike is gone by the time the wait below ends.
    const host::Vec2 at = spike->position2d();
    place(red, at - host::Vec2{0, 1.2f});
    body(red).set_velocity({0, 3});
    ASSERT_TRUE(wait_until(1, [&] { return !spike; }));
    run_frames(2);
    // Red came up at 3, so falling below -3 means that it was thrown back harder than it ran in.
    EXPECT_LT(body(red).velocity().y, -3);
    EXPECT_NE(host::find_object("IceBreak"), nullptr);
}

TEST_F(Sumo, AWrestlerOffTheIceFallsInOnceAndIsGone) {
    start("Sumo", {.humans = 4, .tournament = true});
    // Held as a reference so that its turning empty shows the object's end.
    const host::Ref<host::Object> red_one = game().Player[red];
    place(red, {3.6f, 0});
    body(red).set_velocity({4, 0});
    ASSERT_TRUE(wait_until(1, [&] { return wrestler(red).fallen; }));
    EXPECT_FLOAT_EQ(red_one->local_scale().x, 0.7f);
    body(red).set_velocity({-6, 0});  // back over the ice: too late
    wait(0.2);
    EXPECT_FALSE(red_one);
    EXPECT_NE(host::find_object("Splash"), nullptr);
    // A single entry shows that the fall was counted once, although the body was sent back over
    // the ice. Three wrestlers remain, so the match goes on.
    EXPECT_EQ(game().Names, std::vector<std::string>{"PlayerRed"});
    EXPECT_FALSE(game().IsGameOver);
}

TEST_F(Sumo, TheLastTwoFallingTogetherIsATie) {
    // Without bots these two are the whole field, so their falls decide the match.
    start("Sumo", {.humans = 2, .bots = false, .tournament = true});
    place(red, {5, 0});
    place(blue, {-5, 0});
    wait(0.5);
    ASSERT_TRUE(game().IsGameOver);
    EXPECT_TRUE(game().GameOverTie->active());
    EXPECT_EQ(points(red), 0);
    EXPECT_EQ(points(blue), 0);
}

TEST_F(Sumo, TwoBotsWithASpikeBetweenThemStillMeet) {
    start("Sumo", {.humans = 2});
    // Both humans are put far outside, which leaves the ending to the green and yellow bots.
    place(red, {6, 0});
    place(blue, {-6, 0});
    // Still and in line with the middle spike, each hidden from the other's look.
    const host::Vec2 spike = host::find_object("Spike")->position2d();
    body(green).object().set_position(spike + host::Vec2{0.4f, -2});
    body(yellow).object().set_position(spike + host::Vec2{-0.4f, 2});
    body(green).set_velocity({});
    body(yellow).set_velocity({});
    EXPECT_TRUE(wait_until(60, [&] { return game().IsGameOver; }));
}

TEST(SumoMatches, EndWithinTwoMinutesWhileOneHumanStandsStill) {
    // Over enough seeds to meet the endgames of two bots that used to circle each other for an hour.
    for (std::uint32_t seed = 1; seed <= 60; ++seed) {
        // Names the seed in a failure, so that the same match can be played again.
        SCOPED_TRACE(seed);
        SumoGame match(seed);
        match.start("Sumo", {.humans = 1});
        EXPECT_TRUE(match.wait_until(120, [&] { return match.game().IsGameOver; }));
    }
}

}  // namespace
