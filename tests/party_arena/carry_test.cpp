/*
 * Checks the two carrying games, Chicken and Bank, which share the ChikkenPlayer component and the
 * tag "Chikken" for what is carried. Each test starts a match, stops the players and then places
 * carriers, loads and cars by hand, so that a meeting happens where and when it is wanted. Results
 * are read from IsHaveChikken on the carrier and from ColorCount on the game's controller.
 */
#include "arena.h"
#include "party_arena/bank/controller.h"
#include "party_arena/chicken/controller.h"

namespace {

using namespace host;
using namespace party_arena;
using party::Colour;

ChikkenPlayer& carrier(Colour colour) {
    return arena_test::player(colour).get<ChikkenPlayer>();
}

/// Stops every bot and parks it out of the way.
void freeze_bots() {
    // Only the flag is cleared, and each bot stays where it stands. Red is the human's seat and is
    // not among them, so a test that needs it still stops it itself.
    for (const Colour colour : {Colour::blue, Colour::green, Colour::yellow})
        carrier(colour).IsSMove = false;
}

ChikkenCreator& pen(Colour colour) {
    return find_object("Pen" + party::name_of(colour))->get<ChikkenCreator>();
}

TEST(ChickenGame, EndsOnceTwentyChickensAreHomeEvenIfTwoArriveTogether) {
    test::Game game;
    arena_test::start(game, "ChikkenGame");
    auto& controller = test::the<ChickenGameController>();
    freeze_bots();
    // Even numbers go to red and odd ones to blue: 10 and 9.
    for (int i = 0; i < 19; ++i)
        pen(i % 2 ? Colour::blue : Colour::red).CreateChikken();
    game.run_frames(2);
    EXPECT_FALSE(controller.IsGameOver);
    pen(Colour::red).CreateChikken();
    // The sum jumps from 19 to 21 between two looks of the controller, so an end that waited for
    // exactly 20 would never come.
    pen(Colour::blue).CreateChikken();  // in the same frame: 21
    game.run_frames(1);
    EXPECT_TRUE(controller.IsGameOver);
    EXPECT_EQ(controller.time, 0);
    EXPECT_EQ(controller.ColorCount[Colour::red], 11);
    EXPECT_EQ(controller.ColorCount[Colour::blue], 10);
    EXPECT_TRUE(find_object("RedWin"));
}

TEST(ChickenGame, AChickenCountsForThePenItEntersAndOneCarrierTakesIt) {
    test::Game game;
    arena_test::start(game, "ChikkenGame");
    freeze_bots();
    ChikkenPlayer& red = carrier(Colour::red);
    ChikkenPlayer& blue = carrier(Colour::blue);
    red.IsSMove = false;
    Object& hen = *find_tagged("Chikken");
    // With its roaming off and its speed at zero the hen stays in the middle, at the same distance
    // from both carriers.
    hen.get<ChickenRoam>().set_enabled(false);
    hen.set_position(Vec2{0, 0});
    hen.get<Body2D>().set_velocity({});
    red.object().set_position(Vec2{-0.45f, 0});
    blue.object().set_position(Vec2{0.45f, 0});
    red.rb->set_velocity({0.8f, 0});
    blue.rb->set_velocity({-0.8f, 0});
    game.wait(0.3);
    // Unequal flags mean exactly one holder; both or neither would fail.
    EXPECT_NE(red.IsHaveChikken, blue.IsHaveChikken) << "one of the two has the chicken";

    ChikkenPlayer& holder = red.IsHaveChikken ? red : blue;
    // Green is neither red nor blue, so whichever of them holds the hen, this is a rival's pen.
    holder.object().set_position(find_object("PenGreen")->position2d());
    game.wait(0.2);
    EXPECT_FALSE(holder.IsHaveChikken);
    EXPECT_EQ(test::the<ChickenGameController>().ColorCount[Colour::green], 1)
        << "a rival's pen scores for it";
}

TEST(BankGame, KeepsFourBoxesOutAndACarTakesTheBag) {
    test::Game game;
    arena_test::start(game, "BankGame");
    auto& spawner = test::the<MoneySpawner>();
    freeze_bots();
    ChikkenPlayer& red = carrier(Colour::red);
    red.IsSMove = false;
    game.wait(3);
    EXPECT_EQ(find_all_tagged("Chikken").size(), 4u);
    // Points holds the places still free and SpawnPoints all of them, so four boxes out leave four
    // fewer.
    EXPECT_EQ(spawner.pool.Points.size(), spawner.pool.SpawnPoints.size() - 4);

    std::vector<Ref<Object>> boxes = find_all_tagged("Chikken");
    // Sorted by distance from the middle line, so the first is the most central box.
    std::ranges::sort(boxes, {}, [](const Ref<Object>& box) { return std::abs(box->position().x); });
    red.object().set_position(boxes.front()->position2d() + Vec2{0, 0.45f});
    game.wait(0.2);
    ASSERT_TRUE(red.IsHaveChikken);
    EXPECT_EQ(spawner.pool.Points.size(), spawner.pool.SpawnPoints.size() - 3) << "its point is free at once";

    // Removed at once, so that only the car spawned below can hit red.
    for (const Ref<Object>& car : find_all_tagged("car"))
        car->destroy_now();
    Object& lane = *find_object("LaneEast");
    red.object().set_position(Vec2{0, lane.position().y});
    // The car starts 1.2 to the left of red on the same line and has 0.6 s to drive into it.
    spawn_at(lane.get<CarSpawner>().Cars.front(), lane).set_position(Vec2{-1.2f, lane.position().y});
    game.wait(0.6);
    EXPECT_FALSE(red.IsHaveChikken);
    EXPECT_FALSE(red.object().active()) << "knocked over";
    EXPECT_TRUE(find_object("PlayerRedDown"));
    game.wait(1.5);
    EXPECT_TRUE(red.object().active());
    // Losing the bag scores for nobody: every colour is still at 0.
    EXPECT_EQ(test::the<BankgameController>().ColorCount, (party::PerColour<int>{}));
}

}  // namespace
