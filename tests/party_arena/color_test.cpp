/*
 * Plays the ColorDash scene and checks what its boxes do: buckets, rockets, and a box that nobody
 * takes. Each test starts its own game and then stops the painters, so that a painter changes
 * place mainly because the test puts it somewhere. Boxes are placed by hand beside the painters, a
 * short wait lets the contacts happen, and the results are read from the controller's counts and
 * from names and tags in the scene.
 */
#include "arena.h"
#include "party_arena/color/controller.h"

namespace {

using namespace host;
using namespace party_arena;
using party::Colour;

ColorPlayer& painter(Colour colour) {
    return arena_test::player(colour).get<ColorPlayer>();
}

void hold_still() {
    for (const Colour colour : party::all_colours)
        painter(colour).IsSMove = false;
}

// The box borrows the name of the first spawn point, since it did not come out of the pool.
// Nothing here raises ColorBoxCount or takes a point from the pool.
Object& drop(const Template& box, Vec2 at) {
    auto& controller = test::the<ColorGameController>();
    Object& made = spawn(box, xyz(at));
    made.name = controller.pool.SpawnPoints.front()->name;
    return made;
}

TEST(ColorGame, ABucketCashesInOnlyTheTilesThatStillCarryYourPaint) {
    test::Game game;
    arena_test::start(game, "ColorDash");
    hold_still();
    auto& controller = test::the<ColorGameController>();
    ColorPlayer& red = painter(Colour::red);
    ColorPlayer& blue = painter(Colour::blue);
    // Red walks over a row of tiles; blue then takes the last two of them over.
    for (float x = -2.5f; x <= 0.5f; x += 0.4f) {
        // There are eight stops, from x = -2.5 to about 0.3, with two frames at each so that the
        // tile there is met before the next jump.
        red.object().set_position(Vec2{x, -0.85f});
        game.run_frames(2);
    }
    for (float x = -0.5f; x <= 0.5f; x += 0.4f) {
        blue.object().set_position(Vec2{x, -0.85f});
        game.run_frames(2);
    }
    // Blue's last stop was also red's, so it has to leave before the bucket comes or it might take
    // it instead.
    blue.object().set_position(Vec2{3, 4});
    const auto painted = [](const std::string& name) {
        return std::ranges::count_if(find_all_tagged("ColorBlock"),
                                     [&](const Ref<Object>& tile) { return tile->name == name; });
    };
    // Counted before the bucket is dropped, because cashing in renames the tiles and red's count
    // falls to 0.
    const auto reds = painted(red.BlockName);
    ASSERT_GE(reds, 3);
    ASSERT_GE(painted(blue.BlockName), 1);

    drop(controller.ColorBox, red.object().position2d() + Vec2{0.55f, 0});
    game.wait(0.2);
    EXPECT_EQ(controller.ColorCount[Colour::red], reds);
    EXPECT_EQ(painted(red.BlockName), 0);
    EXPECT_EQ(painted("colorBlock"), reds);
    EXPECT_EQ(controller.ColorCount[Colour::blue], 0) << "painted tiles score nothing until cashed in";
    EXPECT_EQ(controller.ColorBoxCount, 0) << "a count never goes below zero";
}

TEST(ColorGame, RocketsFlyApartAndStunWhomeverTheyMeet) {
    test::Game game;
    arena_test::start(game, "ColorDash");
    hold_still();
    auto& controller = test::the<ColorGameController>();
    ColorPlayer& red = painter(Colour::red);
    ColorPlayer& blue = painter(Colour::blue);
    red.object().set_position(Vec2{-2, -0.2f});
    blue.object().set_position(Vec2{0.5f, 2.3f});  // on the line of the rocket that flies up and right
    // The stun shows as IsSMove turning false, so the flag must be true first or the check on blue
    // would pass without a hit.
    red.IsSMove = blue.IsSMove = true;
    drop(controller.RocketBox, Vec2{-1.45f, -0.2f});
    game.wait(0.1);
    EXPECT_EQ(find_all<RocketScript>().size(), 4u);
    EXPECT_TRUE(red.IsSMove) << "no rocket starts inside its shooter";
    game.wait(0.6);
    EXPECT_FALSE(blue.IsSMove);
    EXPECT_TRUE(blue.object().find_child("DizzyStars"));
    game.wait(3);
    EXPECT_TRUE(blue.IsSMove);
    EXPECT_TRUE(find_all<RocketScript>().empty()) << "the walls stop them";
}

TEST(ColorGame, TwoPaintersOnOneBucketInTheSameStepCashItInOnce) {
    test::Game game;
    arena_test::start(game, "ColorDash");
    hold_still();
    auto& controller = test::the<ColorGameController>();
    // From 2, one taking leaves 1 and a double taking leaves 0. Starting at 0 would hide the
    // difference, as the count stops there.
    controller.ColorBoxCount = {2};  // as if another bucket were out too
    painter(Colour::red).object().set_position(Vec2{-0.5f, -0.85f});
    painter(Colour::blue).object().set_position(Vec2{0.5f, -0.85f});
    drop(controller.ColorBox, Vec2{0, -0.95f});
    game.wait(0.2);
    EXPECT_TRUE(find_all_tagged("Finish").empty());
    EXPECT_EQ(controller.ColorBoxCount, 1) << "one of the two took it";
}

TEST(ColorGame, AnUntakenBoxExpiresAndFreesItsPoint) {
    test::Game game;
    arena_test::start(game, "ColorDash");
    hold_still();
    auto& controller = test::the<ColorGameController>();
    game.wait(2.1);
    ASSERT_EQ(controller.ColorBoxCount, 1);
    ASSERT_EQ(controller.pool.Points.size(), controller.pool.SpawnPoints.size() - 1);
    game.wait(7.2);
    // Other boxes may have come out by now, so free points and boxes of both tags are added up:
    // each box still out accounts for one missing point.
    EXPECT_EQ(
        controller.pool.Points.size() + find_all_tagged("Finish").size() + find_all_tagged("Rocket").size(),
        controller.pool.SpawnPoints.size());
}

}  // namespace
