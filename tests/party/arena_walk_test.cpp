/*
 * Checks how a walker moves, turns and animates under a stick or as a bot, and how a pool hands
 * out its spawn points. The walker tests build an object in a fixture, set the stick axes or a
 * target, let game time pass and then read position, angle and clip. The pool test calls the pool
 * directly and lets no time pass.
 */
#include "party/arena/spawn_pool.h"
#include "party/arena/stick_walker.h"
#include "support/game.h"

namespace {

using namespace host;
using party::StickWalker;

// Seen from above, y is a direction on the floor, so nothing may fall along it, and contacts must
// not spin the body.
constexpr host::Body2DDef top_down{.gravity_scale = 0, .freeze_rotation = true};

/// Seeks the object named "Target" while there is one.
class Seeker : public StickWalker {
    void BotStep() override {
        if (Object* target = find_object("Target"))
            Seek(target->position2d(), {1, 1});
    }
};

template <class Walker>
Walker& add_walker(Vec2 at) {
    Object& object = add_object("Walker", at);
    object.add<Body2D>(top_down);
    object.add<Collider2D>(Circle{0.3f});
    Animation& animation = object.add<Animation>();
    // The clips do nothing when played; the tests only ask which name is playing.
    for (const char* clip : {"PlayerStopAnimation", "PlayerMoveAnimation"})
        animation.add(clip, {0.5f, true, [](float) {}});
    Walker& walker = object.add<Walker>();
    walker.HorizontalAxys = "H";
    walker.VertivcalAxys = "V";
    walker.MoveSpeed = 2;
    return walker;
}

// The names match the axes that add_walker gives its walker. The values stay until the next call,
// so {} is needed to let go.
void hold_stick(Vec2 push) {
    Input::get().axes["H"] = push.x;
    Input::get().axes["V"] = push.y;
}

TEST(StickWalker, FollowsTheStickAndHoldsItsFacingWhenReleased) {
    test::Fixture game([] { add_walker<StickWalker>({0, 0}); });
    StickWalker& walker = test::the<StickWalker>();
    hold_stick({1, 0});
    game.wait(0.5);
    EXPECT_EQ(walker.object().position2d(), Vec2(0, 0)) << "the gate is closed";
    EXPECT_TRUE(walker.Anim->is_playing("PlayerStopAnimation"));

    walker.IsSMove = true;
    game.wait(1);
    EXPECT_NEAR(walker.object().position().x, 2, 0.05f);
    // 270 degrees is a quarter turn clockwise, which takes the up axis to +x.
    EXPECT_NEAR(walker.object().angle(), 270, 1) << "the up axis turns to the stick";
    EXPECT_TRUE(walker.Anim->is_playing("PlayerMoveAnimation"));

    hold_stick({});
    game.wait(0.5);
    EXPECT_NEAR(walker.object().angle(), 270, 1);
    EXPECT_TRUE(walker.Anim->is_playing("PlayerStopAnimation"));
    EXPECT_EQ(walker.footsteps.StepTimer, 0);
}

TEST(StickWalker, ABotWalksToItsTargetWithoutPassingIt) {
    test::Fixture game([] {
        add_walker<Seeker>({0, 0});
        add_object("Target", Vec2{1, 1});
    });
    Seeker& bot = test::the<Seeker>();
    bot.IsAIPlayer = bot.IsSMove = true;
    game.wait(0.2);
    EXPECT_NEAR(bot.object().angle(), 45, 0.5) << "its right axis points at the target";
    // The target is about 1.41 away, some 0.7 s at speed 2. The remaining second would show a bot
    // that overshoots or circles.
    game.wait(1.5);
    EXPECT_NEAR(glm::distance(bot.object().position2d(), Vec2(1, 1)), 0, 1e-3);
}

TEST(SpawnPool, APointHoldsOnePickupAndComesBackByName) {
    test::Fixture game([] {});
    party::SpawnPool pool;
    for (const char* name : {"A", "B", "C"})
        pool.SpawnPoints.push_back(add_object(name));
    pool.FreeAll();
    const Template pickup{"Pickup", [](Object&) {}};

    std::vector<std::string> names;
    names.reserve(3);
    for (int i = 0; i < 3; ++i)
        names.push_back(pool.Spawn(pickup)->name);
    // Any order will do, but no point may come twice. The names are the points' own, not the
    // template's "Pickup".
    EXPECT_THAT(names, testing::UnorderedElementsAre("A", "B", "C"));
    EXPECT_EQ(pool.Spawn(pickup), nullptr) << "an empty pool makes nothing";

    pool.AddPoint("B");
    pool.AddPoint("B");
    pool.AddPoint("Nowhere");
    // The second "B" and the unknown name add nothing.
    ASSERT_EQ(pool.Points.size(), 1u);
    EXPECT_EQ(pool.Spawn(pickup)->name, "B");
}

}  // namespace
