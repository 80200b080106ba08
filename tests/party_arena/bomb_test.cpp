/*
 * Runs the Bomb game's scene and checks its waves, its knock-outs, its bots and its pilot. Tests
 * of a single wave clear the controller's IsStart, spawn a hazard group from its first template,
 * set MyLifeTime and then call StartPlay, in that order, so that no other wave mixes in. The rest
 * leave the controller running and watch its label, its list of names or the objects in the scene.
 * A wave's time shrinks by 0.15 s from 3 s with each wave, and several waits are worked out from
 * that.
 */
#include "arena.h"
#include "party_arena/bomb/controller.h"
#include "party_arena/bomb/waves.h"

namespace {

using namespace host;
using namespace party_arena;
using party::Colour;

TEST(BombGame, ALateWaveWithNoTimeLeftStillExplodesEveryCell) {
    test::Game game;
    arena_test::start(game, "BomberGame");
    auto& controller = test::the<BombGameController>();
    controller.IsStart = false;  // no waves of its own
    Object& wave = spawn(controller.Hazards.front());
    HazardGroupScript& group = wave.get<HazardGroupScript>();
    const int cells = std::ssize(group.Hazard);
    // 3 - 3.75 is -0.75, so the group starts with its time already used up.
    group.MyLifeTime = 3 - 0.15f * 25;  // the 25th wave's
    group.StartPlay();
    game.wait(0.25);  // each cell goes off within 0.2 s, and its blast lasts longer than that
    EXPECT_EQ(arena_test::count_named("Blast"), cells);
}

TEST(BombGame, TheWaveLabelCountsOnWhenTheShuffledWavesComeRoundAgain) {
    test::Game game;
    arena_test::start(game, "BomberGame", 4);
    auto& controller = test::the<BombGameController>();
    controller.someList.resize(2);  // so that the fourth wave is the list's first again
    // With four humans and no touches nobody moves. Out here nobody is knocked out either, so the
    // match cannot end before the fifth wave.
    for (const Colour colour : party::all_colours)
        arena_test::player(colour).set_position(Vec2{50, 50});  // where no bomb falls
    std::vector<std::string> shown;
    // Adds a label each time the text changes. If no new one comes within 10 s the loop stops, and
    // the short list then fails the check below.
    while (shown.size() < 5 &&
           game.wait_until(10, [&] { return shown.empty() || test::text_of("Wave/Text") != shown.back(); }))
        shown.push_back(test::text_of("Wave/Text"));
    EXPECT_THAT(shown, testing::ElementsAre("第 1 波", "第 2 波", "第 3 波", "第 4 波", "第 5 波"));
    EXPECT_EQ(controller.HazartCount, 3) << "the list's second comes next";
}

// Each cell adds 0.02 to the warning and 0.17 to the bang: three cells give 0.06 and 0.51. The
// bang stops at 1, which six cells reach with 1.02, and the warning is scaled down by the same
// factor, to 0.02 / 0.17.
TEST(BombGame, AWaveWarnsAndBangsOnceAsLoudAsItsCellsTogether) {
    struct Case {
        int cells;  ///< 0: all of the first wave's, which is many
        float warning, bang;
    };
    for (const Case c : {Case{3, 0.06f, 0.51f}, Case{0, 0.02f / 0.17f, 1}}) {
        test::Game game;
        arena_test::start(game, "BomberGame");
        test::the<BombGameController>().IsStart = false;  // no waves of its own
        HazardGroupScript& group =
            spawn(test::the<BombGameController>().Hazards.front()).get<HazardGroupScript>();
        if (c.cells > 0)
            group.Hazard.resize(c.cells);
        group.MyLifeTime = 2;
        group.StartPlay();
        game.take_sounds();
        // Taking the sounds also empties the record, so the second count covers only what was
        // played after the first.
        const auto heard = [&](const char* clip) { return std::ranges::count(game.take_sounds(), clip); };
        // Halfway through the 2 s life the warning has played and the bang has not. Both use the
        // same source, so the warning's volume must be read now.
        game.wait(1.05);
        EXPECT_EQ(heard("bomb/warning"), 1) << c.cells << " cells";
        EXPECT_NEAR(group.Source->volume, c.warning, 1e-4f) << c.cells << " cells";
        game.wait(1);
        EXPECT_EQ(heard("bomb/bang"), 1) << c.cells << " cells";
        EXPECT_NEAR(group.Source->volume, c.bang, 1e-4f) << c.cells << " cells";
    }
}

TEST(BombGame, TwoBlastsInOneStepKnockAPlayerOutOnce) {
    test::Game game;
    arena_test::start(game, "BomberGame");
    auto& controller = test::the<BombGameController>();
    Object& blue = arena_test::player(Colour::blue);
    const Template blast{"Blast", [](Object& object) {
                             object.tag = "Box";
                             object.add<Collider2D>(Box{{0.8f, 0.8f}}, as_trigger);
                         }};
    // The blasts lie 0.2 to either side and are 0.8 wide, so both cover blue's centre. They are
    // spawned before any frame runs and therefore strike in the same step.
    spawn(blast, blue.position() + Vec3{0.2f, 0, 0});
    spawn(blast, blue.position() - Vec3{0.2f, 0, 0});
    game.run_frames(3);
    EXPECT_FALSE(find_object("PlayerBlue"));
    EXPECT_EQ(controller.Names, std::vector<std::string>{"PlayerBlue"});
    EXPECT_EQ(arena_test::count_named("Out"), 1);
}

TEST(BombGame, TheLastOneStandingWins) {
    test::Game game;
    arena_test::start(game, "BomberGame");
    // Destroyed directly and not by a blast, so the controller must find the winner from who is
    // still there.
    for (const Colour colour : {Colour::red, Colour::green, Colour::yellow})
        arena_test::player(colour).destroy();
    game.run_frames(2);
    auto& controller = test::the<BombGameController>();
    EXPECT_TRUE(controller.IsGameOver);
    EXPECT_TRUE(find_object("BlueWin"));
    EXPECT_FALSE(arena_test::player(Colour::blue).get<BombPlayer>().IsSMove);
}

TEST(BombGame, BotsStopInTheirSafeCellsAndOutlastTheEarlyWaves) {
    // A bot that coasted past its spot after the push died in the first waves, with time to spare.
    int standing = 0;
    for (const std::uint32_t seed : {1u, 2u, 3u}) {
        test::Game game({.seed = seed});
        arena_test::start(game, "BomberGame");
        auto& controller = test::the<BombGameController>();
        constexpr float after_ten_waves = 3 - 0.15f * 10;
        // The wait falls from 3 to 1.5 s over ten waves; the 0.01 allows for rounding in the
        // repeated subtraction.
        while (controller.spawnWait > after_ten_waves + 0.01f && !controller.IsGameOver)
            game.wait(0.25);
        game.wait(after_ten_waves + 0.3);  // the tenth wave's bang, and the last of its cells
        // Red is the human's seat and nobody plays it here, so it is left out. Three bots over
        // three seeds make nine, and one may fall.
        for (const Colour bot : {Colour::blue, Colour::green, Colour::yellow})
            standing += find_object(party::player_name(bot)) != nullptr;
    }
    EXPECT_GE(standing, 8) << "of nine bots";
}

TEST(BombGame, ThePilotSetsOffForAWaveAReactionTimeAfterItLands) {
    // It once ran the very frame that the wave came, before any player could have found its rings.
    test::Game game;
    arena_test::start(game, "BomberGame");
    std::vector<float> fingers_down;
    game.on_pilot_command = [&](const std::string& line) {
        if (line.starts_with("down"))
            fingers_down.push_back(game_time());
    };
    std::vector<float> landings;
    bool had_spots = false;
    while (game_time() < 30 && !game.pilot(1.0 / 60)) {
        const bool spots = find_object("SafeSpot") != nullptr;
        // Only the frame in which safe spots first appear counts as a landing, not the frames in
        // which they stay.
        if (spots && !had_spots)
            landings.push_back(game_time());
        had_spots = spots;
    }
    // Too few landings would let the loop below pass with next to nothing checked.
    ASSERT_GE(landings.size(), 5u);
    EXPECT_GE(fingers_down.size(), 3u) << "it runs";
    for (const float landed : landings) {
        for (const float down : fingers_down)
            EXPECT_FALSE(down >= landed && down < landed + 0.3f)
                << "a wave at " << landed << " s, a run at " << down;
    }
    EXPECT_TRUE(find_object("PlayerRed")) << "and it stays in";
}

}  // namespace
