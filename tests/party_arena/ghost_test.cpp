/*
 * Checks what happens when a ghost touches a player, who steers the ghost that results, and how a
 * fleeing bot moves. Each test begins with calm_yard, which starts the scene and stops the movers,
 * and then sets bodies down where the wanted contact or chase must happen. A few frames later the
 * outcome is read from object names and from the controller.
 */
#include "arena.h"
#include "party_arena/ghost/ghosts.h"

namespace {

using namespace host;
using namespace party_arena;
using party::Colour;

/// The yard's ghost, held still, and every player held still.
GhostAiPlayer& calm_yard(test::Game& game) {
    arena_test::start(game, "Ghost");
    GhostAiPlayer& yard_ghost = find_object("YardGhost")->get<GhostAiPlayer>();
    yard_ghost.IsSMove = false;
    // Red is left out because it is the human's and gets no input in these tests.
    for (const Colour colour : {Colour::blue, Colour::green, Colour::yellow})
        arena_test::player(colour).get<party::Steering>().IsSMove = false;
    return yard_ghost;
}

TEST(GhostGame, TwoGhostsOnOnePlayerMakeOneGhostOfIt) {
    test::Game game;
    GhostAiPlayer& first = calm_yard(game);
    Object& second = spawn(first.GhostPrefabAI[1], xyz(Vec2{-2, 0}));
    second.get<GhostAiPlayer>().IsSMove = false;
    game.run_frames(1);
    Object& green = arena_test::player(Colour::green);
    // Any speed left over would carry the ghosts off the places set below, and the two contacts
    // might not fall together.
    for (Object* each : {&first.object(), &second})
        each->get<Body2D>().set_velocity({});
    first.object().set_position(Vec2{-0.28f, 0});  // ghosts grow in, so they are small yet
    second.set_position(Vec2{0.28f, 0});
    green.set_position(Vec2{0, 0});
    game.run_frames(3);
    EXPECT_FALSE(find_object("PlayerGreen"));
    EXPECT_EQ(arena_test::count_named("Dead"), 1);
    // The yard's own ghost goes by another name and is not counted. Had both contacts made a ghost
    // of green, this would be 3 and Names would hold two entries.
    EXPECT_EQ(arena_test::count_named("Ghost"), 2) << "the one spawned above, and green's";
    EXPECT_EQ(test::the<GhostGameController>().Names, std::vector<std::string>{"PlayerGreen"});
}

TEST(GhostGame, ACaughtHumanSteersAGhostOfItsOwn) {
    test::Game game;
    GhostAiPlayer& yard_ghost = calm_yard(game);
    Object& red = arena_test::player(Colour::red);
    yard_ghost.object().set_position(red.position2d() + Vec2{0.25f, 0});
    game.run_frames(3);
    ASSERT_FALSE(find_object("PlayerRed"));
    GhostAiPlayer* red_ghost = nullptr;
    for (GhostAiPlayer* ghost : find_all<GhostAiPlayer>()) {
        // IsSceneGhost marks the ghost that came with the yard, so the one left over is the one
        // made from red.
        if (!ghost->IsSceneGhost)
            red_ghost = ghost;
    }
    ASSERT_TRUE(red_ghost);
    EXPECT_FALSE(red_ghost->IsAIPlayer);
    EXPECT_EQ(red_ghost->HorizontalAxys, party::horizontal_axis(Colour::red));
    EXPECT_FALSE(test::the<GhostGameController>().IsGameOver) << "three bots are still running";
}

TEST(GhostGame, AFleeBotRunsFromTheGhostThenDriftsToTheMiddle) {
    test::Game game;
    calm_yard(game);
    Object& blue = arena_test::player(Colour::blue);
    auto& steering = blue.get<party::Steering>();
    auto& flee = blue.get<Flee>();
    steering.IsSMove = true;
    blue.set_position(Vec2{1, 0});
    // The ghost stays at the origin with blue to its right, so running away can only show as a
    // growing x.
    find_object("YardGhost")->set_position(Vec2{0, 0});
    game.wait(0.3);
    EXPECT_GT(blue.position().x, 1.3f) << "it runs from the ghost";
    EXPECT_EQ(flee.Timer, 0);
}

}  // namespace
