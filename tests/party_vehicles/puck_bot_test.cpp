#include "party_vehicles/puck_bot.h"
#include "party/sensors.h"
#include "support/game.h"

namespace {

using namespace party_vehicles;
using host::Vec2;

/// A bot guarding the top of a small field, whose half ends at y = 0, and a puck it can see.
void build_rink() {
    host::add_main_camera(5);
    host::Object& puck = host::add_object("Puck", Vec2{0, 2});
    puck.layer = host::first_game_layer;
    puck.add<host::Body2D>(host::Body2DDef{.kinematic = true});
    puck.add<host::Collider2D>(host::Circle{0.2f});

    host::Object& bot = host::add_object("Bot", Vec2{0, 3});
    bot.add<host::Body2D>(host::Body2DDef{.kinematic = true});
    AiScript& ai = bot.add<AiScript>();
    ai.MaxMovementSpeed = 4;
    ai.PlayerBoundaryHolder = add_boundary_markers(host::add_object("Own"), "Markers", {3.5f, 0.5f, -2, 2});
    ai.PuckBoundaryHolder = add_boundary_markers(host::add_object("Half"), "Markers", {4, 0, -3, 3});
    host::Object& eye = bot.add_child("Eye");
    eye.add<party::Sense>(20.0f, host::layer_mask(host::first_game_layer));
    ai.CheckTarget = eye;
}

class PuckBot : public testing::Test, public test::Fixture {
public:
    PuckBot() : Fixture(build_rink) {}

    AiScript& bot() { return test::the<AiScript>(); }
    void puck_at(Vec2 at) { host::find_object("Puck")->set_position(at); }
    Vec2 bot_at() { return host::find_object("Bot")->position2d(); }
};

TEST_F(PuckBot, StandsUntilItHasThoughtThenChasesInsideItsRectangle) {
    wait(0.8);
    EXPECT_EQ(bot_at(), Vec2(0, 3));
    puck_at({5, 10});  // far outside the rectangle, in its own half
    wait(2);
    EXPECT_NEAR(bot_at().x, 2, 1e-3f);
    EXPECT_NEAR(bot_at().y, 3.5f, 1e-3f);
}

TEST_F(PuckBot, FallsBackToItsStartingLineWhileThePuckIsAcross) {
    wait(1.2);
    puck_at({-6, -3});
    wait(2);
    EXPECT_NEAR(bot_at().y, 3, 1e-3f);
    EXPECT_GE(bot_at().x, -2);
    EXPECT_LE(bot_at().x, -1);  // near the edge, whatever its offset
    EXPECT_FALSE(bot().isFirstTimeInOpponentsHalf);
    puck_at({1, 0});  // on the line counts as its own half
    wait(0.1);
    EXPECT_TRUE(bot().isFirstTimeInOpponentsHalf);
}

TEST_F(PuckBot, AGonePuckLeavesItStanding) {
    wait(1.5);
    host::find_object("Puck")->destroy();
    run_frames(2);
    const Vec2 standing = bot_at();
    wait(0.5);
    EXPECT_EQ(bot_at(), standing);
}

}  // namespace
