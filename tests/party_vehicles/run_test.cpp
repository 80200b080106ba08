// The gravity-flip run: the flip and its grace time, dashes, bots, the camera, and how a game ends
// and places its runners.

#include "party/catalogue.h"
#include "party/match.h"
#include "party/props/movers.h"
#include "party_vehicles/level_error.h"
#include "party_vehicles/run/controller.h"
#include "party_vehicles/run/course.h"
#include "party_vehicles/run/runner.h"
#include "support/game.h"

namespace test {
namespace {

using namespace party_vehicles;
using party::Colour;

// Starts a fresh game on one gravity-flip course and gives the tests direct handles on its
// controller and runners. The helpers that end a runner's game call its trigger handler
// themselves, so no position or physics contact is involved, and the tests run a frame or two
// before they read the outcome.
class RunScene : public Game {
public:
    // The player count, bot flag and tournament list are all stored before load, so that the scene
    // starts with them. A tournament puts the tested course first and fills up with two fixed
    // maps. The wait leaves the runners on the ground, which several tests assert straight away.
    explicit RunScene(std::string_view course, int humans = 4, bool tournament = false,
                      std::uint32_t seed = 1, bool bots = false)
        : Game({.seed = seed}) {
        host::store().set_int("PlayerNumers", humans);
        host::store().set_int("NeedBot", bots ? 1 : 0);
        if (tournament)
            party::begin_tournament(std::array<std::string, 3>{std::string{course}, "RunMap2", "RunMap3"});
        load(course);
        wait(1.3);
    }

    RunGameController& controller() { return the<RunGameController>(); }
    // Looks the runner up by name on every call and gives null once it can no longer be found,
    // which is how the crusher test tells that a runner is gone.
    host::Object* body(Colour colour) { return host::find_object(party::player_name(colour)); }
    // Dereferences the lookup unchecked, so ask only for a colour that is still in the game.
    PlayerScript& runner(Colour colour) { return body(colour)->get<PlayerScript>(); }
    /// Sends the runner into a death zone.
    void knock_out(Colour colour) {
        runner(colour).on_trigger_enter(host::find_object("Below")->get<host::Collider2D>());
    }
    void bring_home(Colour colour) {
        runner(colour).on_trigger_enter(host::find_tagged("FinishLine")->get<host::Collider2D>());
    }
};

TEST(RunRunner, AFlipWorksForAMomentAfterLeavingTheGround) {
    // The two cases bracket the grace time: 0.1 s after leaving the floor a flip still counts,
    // 0.25 s after it does not. Each case gets its own scene, so NumCount starts again from
    // nought.
    for (const auto& [seconds, flips] : {std::pair{0.1, true}, std::pair{0.25, false}}) {
        RunScene run{"SampleScene"};
        PlayerScript& red = run.runner(Colour::red);
        ASSERT_TRUE(red.IsGrounded);
        // Lifted off the floor, as if it had run off an edge.
        run.body(Colour::red)->set_position(host::Vec2{run.body(Colour::red)->position().x, 0});
        run.wait(seconds);
        red.PlayerButton();
        EXPECT_EQ(red.NumCount, flips ? 1 : 0) << seconds << " s in the air";
    }
}

TEST(RunRunner, ADashCannotBeFlippedOutOfAndGivesBackItsGravity) {
    RunScene run{"SampleScene"};
    PlayerScript& red = run.runner(Colour::red);
    auto& body = run.body(Colour::red)->get<host::Body2D>();
    run.wait(0.3);
    ASSERT_TRUE(red.IsGrounded);
    const float start_x = run.body(Colour::red)->position().x;
    auto& pad = host::find_tagged("SpeedUp")->get<host::Collider2D>();
    // Both calls come before any frame runs. If the second pad stored the dash's gravity of 0 as
    // the value to restore, the check for 2 further down would fail.
    red.on_trigger_enter(pad);
    red.on_trigger_enter(pad);  // a second pad within the dash
    red.PlayerButton();
    EXPECT_EQ(red.NumCount, 0) << "no flip during a dash";
    EXPECT_EQ(body.def().gravity_scale, 0);
    run.wait(0.4);
    EXPECT_EQ(red.IsSpeedUp, 0);
    EXPECT_EQ(body.def().gravity_scale, 2);
    EXPECT_LT(glm::length(body.velocity()), 0.5f);
    // At 4.5 units a second, 0.4 s covers 1.8 units, so the runner must have gained more than that
    // since start_x.
    EXPECT_GT(run.body(Colour::red)->position().x - start_x, 0.4f * 4.5f) << "the dash outruns a run";
}

TEST(RunBot, AfterAFlipItRestsHalfASecond) {
    RunScene run{"SampleScene"};
    PlayerScript& red = run.runner(Colour::red);
    red.IsAIPlayer = true;
    red.IsSMove = false;  // so that it decides nothing more of its own
    ASSERT_TRUE(red.IsGrounded);
    red.AiPlayerJump();
    // The flag is set by hand after the flip, so what is tested is its clearing. It must still
    // hold at 0.45 s and be gone at 0.55 s, which brackets the half second.
    red.IsJump = true;
    EXPECT_EQ(red.NumCount, 1);
    run.wait(0.45);
    EXPECT_TRUE(red.IsJump);
    run.wait(0.1);
    EXPECT_FALSE(red.IsJump);
    red.PlayerButton();
    EXPECT_EQ(red.NumCount, 1) << "a bot's runner takes no human flips";
}

TEST(RunCourse, ACrusherEndsARunnerThatStandsUnderIt) {
    RunScene run{"RunMap2"};
    host::Object& crusher = *host::find_object("Crusher");
    host::Object& red = *run.body(Colour::red);
    run.runner(Colour::red).IsSMove = false;  // stays where it is put
    // Only x changes, so the runner stays at its own height below the crusher. It has to survive
    // 0.2 s there before the crusher is set moving, which shows that the place alone does not end
    // it.
    red.set_position(host::Vec2{crusher.position().x, red.position().y});
    run.wait(0.2);
    ASSERT_NE(run.body(Colour::red), nullptr);
    crusher.get<party::MoveOnPathScript>().IsMove = true;
    run.wait(1.5);
    EXPECT_EQ(run.body(Colour::red), nullptr);
}

TEST(RunGame, TheCameraStopsAtItsEndForGood) {
    RunScene run{"SampleScene"};
    RunGameController& game = run.controller();
    // Starts just short of the end so that the scroll reaches it within the second. The comparison
    // below is exact, so the position has to land on EndPos itself and not a fraction of a step
    // beyond it.
    game.object().set_position(game.EndPos - host::Vec3{0.05f, 0, 0});
    run.wait(1);
    EXPECT_EQ(game.object().position(), game.EndPos);
    EXPECT_EQ(game.FP[0]->Speed, -0.5f);
}

TEST(RunGame, TheStartGridIsDrawnForEachGame) {
    std::set<Colour> in_front;
    for (std::uint32_t seed = 1; seed <= 8; ++seed) {
        RunScene run{"SampleScene", 4, false, seed};
        // Keys are positions in rounded tenths, so runners at 1.48 and 1.52 would both become 15
        // and leave fewer than four entries. The last key is the largest x, which makes its colour
        // the one in front.
        std::map<float, Colour> by_x;
        for (const Colour colour : party::all_colours)
            by_x[std::round(run.body(colour)->position().x * 10)] = colour;
        ASSERT_EQ(by_x.size(), 4u) << "two runners share a place, seed " << seed;
        in_front.insert(by_x.rbegin()->second);
    }
    // At least two different colours must have led over the eight seeds; a grid that ignored the
    // seed would give one.
    EXPECT_GT(in_front.size(), 1u);
}

TEST(RunGame, ASingleGameEndsAtTheFirstRunnerHomeOrWhenOneIsLeft) {
    {
        RunScene run{"SampleScene"};
        run.bring_home(Colour::green);
        run.run_frames(2);
        EXPECT_TRUE(run.controller().IsGameOver);
        EXPECT_TRUE(run.controller().WinObject[Colour::green]->active());
    }
    {
        RunScene run{"SampleScene"};
        run.wait(0.5);  // the camera scrolls
        // All three go out with no frame between them, which leaves yellow as the last runner and
        // so the winner. The next block adds yellow to the same frame, and with nobody left the
        // tie panel shows instead.
        for (const Colour colour : {Colour::red, Colour::blue, Colour::green})
            run.knock_out(colour);
        run.run_frames(2);
        EXPECT_TRUE(run.controller().WinObject[Colour::yellow]->active());
    }
    {
        RunScene run{"SampleScene"};
        run.wait(0.5);
        for (const Colour colour : party::all_colours)
            run.knock_out(colour);
        run.run_frames(2);
        EXPECT_TRUE(run.controller().GameOverTie->active()) << "all out at once";
    }
}

TEST(RunTournament, PointsFollowTheOrderOfGoingOutAndComingHome) {
    struct Case {
        // Colours in the order they go out, one frame apart. A colour in `home` reaches the finish
        // before the first of them goes out.
        std::vector<Colour> out;
        std::optional<Colour> home;
        party::PerColour<int> points;
    };
    // Points are listed as red, blue, green, yellow. In the first case blue goes out first for 0,
    // red gets 1, green 2, and yellow, never knocked out, 3. In the second green is home for 3,
    // while yellow, red and blue take 0, 1 and 2.
    const Case cases[]{
        {{Colour::blue, Colour::red, Colour::green}, {}, {1, 0, 2, 3}},
        {{Colour::yellow, Colour::red, Colour::blue}, Colour::green, {1, 2, 3, 0}},
    };
    for (const Case& c : cases) {
        RunScene run{"SampleScene", 4, true};
        run.wait(0.5);
        if (c.home)
            run.bring_home(*c.home);
        run.run_frames(1);
        for (const Colour colour : c.out) {
            run.knock_out(colour);
            run.run_frames(1);
        }
        run.run_frames(2);
        ASSERT_TRUE(run.controller().IsGameOver);
        for (const Colour colour : party::all_colours)
            EXPECT_EQ(party::saved::match_points(colour), c.points[colour]) << party::name_of(colour);
        EXPECT_TRUE(run.wait_for_scene(party::colour_score_screen, 4));
    }
}

TEST(RunTournament, LastRunnersOutTogetherEndItAsATieCountedOnce) {
    RunScene run{"SampleScene", 4, true};
    run.wait(0.5);
    run.knock_out(Colour::green);
    // This frame settles green's exit before the others go, so that green is placed last by itself
    // and is not part of the tie.
    run.run_frames(1);
    // A runner that touches two death zones at once is still one runner.
    run.knock_out(Colour::red);
    // No frame has passed since the first touch, so the runner is still found. Counting it twice
    // would take TournamentPlayerCount past 4 and shift the points of blue and yellow.
    run.knock_out(Colour::red);
    run.knock_out(Colour::blue);
    run.knock_out(Colour::yellow);
    run.run_frames(2);
    RunGameController& game = run.controller();
    EXPECT_EQ(game.TournamentPlayerCount, 4);
    ASSERT_TRUE(game.IsGameOver);
    EXPECT_TRUE(game.GameOverTie->active());
    EXPECT_EQ(party::saved::match_points(Colour::green), 0);
    EXPECT_EQ(party::saved::match_points(Colour::red), 1);
    EXPECT_EQ(party::saved::match_points(Colour::blue), 2);
    EXPECT_EQ(party::saved::match_points(Colour::yellow), 3);
    EXPECT_TRUE(run.wait_for_scene(party::colour_score_screen, 4));
}

TEST(RunCourse, AMistakeInACourseFileNamesItsFileAndLine) {
    const auto error_of = [](std::string_view text) {
        return level_error(text, "course9.toml", [](const host::LevelData& level) { Course::read(level); });
    };
    EXPECT_THAT(error_of("title = \"t\"\ntheme = \"lava\"\nlength = 40\nblocks = [{ x = 3, side = \"wall\", "
                         "size = [1, 1] }]\n"),
                testing::HasSubstr("course9.toml:4"));
    EXPECT_THAT(error_of("title = \"t\"\ntheme = \"lava\"\nlength = 40\nfloor = [[0, 10], [5, 20]]\n"),
                testing::HasSubstr("course9.toml:4"));
}

/// The pilot gets to the finish line of every course, and bots mostly get through its first third.
class EveryCourse : public testing::TestWithParam<std::string> {};

// Runs as a tournament because a single game would end as soon as the bot got home. The loop also
// stops at game over, so a seed on which the pilot's runners all fail reaches the assertion
// instead of looping on.
TEST_P(EveryCourse, ThePilotReachesTheFinishLineInHalfAMinuteToAMinute) {
    // Three of the pilot's runners and a bot, whose flips and shoves change with the seed.
    for (std::uint32_t seed = 1; seed <= 10; ++seed) {
        RunScene run{GetParam(), 3, true, seed, true};
        const double start = host::game_time();
        const auto pilot_home = [&] {
            // With three humans the bot has the fourth colour, yellow, and its arrival must not
            // count for the pilot.
            return std::ranges::any_of(run.controller().NamesWinner,
                                       [](const std::string& name) { return name != "PlayerYellow"; });
        };
        while (!pilot_home() && !run.controller().IsGameOver)
            run.pilot(0.1);
        ASSERT_TRUE(pilot_home()) << "none of the pilot's runners got home, seed " << seed;
        EXPECT_GE(host::game_time() - start, 30);
        EXPECT_LE(host::game_time() - start, 60);
    }
}

TEST_P(EveryCourse, BotsGetPastTheFirstThirdInMostRuns) {
    const std::array files{"course1", "course2", "course3", "course4"};
    // The course file is picked by the map's place in run_maps, so the list of files above has to
    // keep the same order.
    const auto index = std::ranges::find(party::run_maps, GetParam()) - party::run_maps.begin();
    const float third = Course::load(files[index]).length / 3;
    int runs = 0;
    int passed = 0;
    for (std::uint32_t seed = 1; seed <= 10; ++seed) {
        RunScene run{GetParam(), 1, false, seed};
        std::map<std::string, float> furthest;
        while (!run.controller().IsGameOver && host::game_time() < 90) {
            run.pilot(0.1);
            for (const host::Ref<host::Object>& body : run.controller().Players) {
                // An entry may be null once its runner is gone, hence the test before use. A bot's
                // furthest x starts at 0 in the map and only grows, so the distance it reached is
                // kept after it goes out.
                if (body && body->get<PlayerScript>().IsAIPlayer)
                    furthest[body->name] = std::max(furthest[body->name], body->position().x);
            }
        }
        for (const auto& [name, x] : furthest) {
            ++runs;
            passed += x > third;
        }
    }
    // One human leaves three bots a game, and ten seeds make 30. This also guards the ratio below,
    // where at least 16 of the 30 must pass.
    EXPECT_EQ(runs, 30);
    EXPECT_GT(passed, runs / 2) << passed << " of " << runs << " bot runs got past x = " << third;
}

INSTANTIATE_TEST_SUITE_P(Run, EveryCourse, testing::ValuesIn(party::run_maps));

}  // namespace
}  // namespace test
