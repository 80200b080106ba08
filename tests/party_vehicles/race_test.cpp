// The race: laps through the checkpoints, bots that get round every track, elimination mode and the
// tournament's points.

#include "party/catalogue.h"
#include "party/match.h"
#include "party_vehicles/level_error.h"
#include "party_vehicles/race/bot_car.h"
#include "party_vehicles/race/controller.h"
#include "party_vehicles/race/road.h"
#include "party_vehicles/race/track.h"
#include "support/game.h"

namespace test {
namespace {

using namespace party_vehicles;
using party::Colour;

/// A race on a track, its cars let go.
class Race : public Game {
public:
    // The settings go into the store before the track is loaded, and the wait afterwards covers
    // the start. Mode 0 is the plain race and mode 1 the elimination.
    explicit Race(std::string_view track, int humans = 1, bool bots = true, int mode = 0,
                  std::uint32_t seed = 1)
        : Game({.seed = seed}) {
        host::store().set_int("PlayerNumers", humans);
        host::store().set_int("NeedBot", bots ? 1 : 0);
        host::store().set_int("GameMode", mode);
        load(track);
        wait(1.3);
    }

    RaceGameController& controller() { return the<RaceGameController>(); }
    CarRules& car(Colour colour) { return host::find_object(party::player_name(colour))->get<CarRules>(); }
    /// Drives `colour` through the gate of that tag.
    void cross(Colour colour, std::string_view tag) {
        // Calls the car's trigger handler directly, so the car does not move and no frame passes.
        // Whole laps can therefore be reported in an exact order within one frame.
        car(colour).on_trigger_enter(host::find_tagged(tag)->get<host::Collider2D>());
    }
    void lap(Colour colour) {
        for (const char* gate : {"Track1", "Track2", "Track3", "Finish"})
            cross(colour, gate);
    }
    // A car that has been eliminated and destroyed no longer counts.
    int cars() { return std::ssize(host::find_all_tagged("Player")); }
};

TEST(RaceCar, ALapNeedsTheFirstCheckpointAndThenTheOtherTwoInEitherOrder) {
    Race race{"RaceMap1"};
    CarRules& car = race.car(Colour::red);
    // Track1 is left out of this round, so the other two gates count for nothing and the second
    // Finish completes no lap.
    race.cross(Colour::red, "Finish");
    race.cross(Colour::red, "Track2");
    race.cross(Colour::red, "Track3");
    race.cross(Colour::red, "Finish");
    EXPECT_EQ(car.Laps, 0) << "the first checkpoint was missed";

    for (const char* gate : {"Track1", "Track3", "Track2", "Finish"})
        race.cross(Colour::red, gate);
    EXPECT_EQ(car.Laps, 1);
    // The lap text catches up only when a frame runs.
    race.run_frames(1);
    EXPECT_EQ(text_of("LapsRed/Text"), "1/3");

    // Back and forth over the line counts nothing and resets the lap.
    race.cross(Colour::red, "Track1");
    race.cross(Colour::red, "Track2");
    // This early Finish throws away the two gates already passed. Without that, Track3 and the
    // next Finish would complete a second lap.
    race.cross(Colour::red, "Finish");
    race.cross(Colour::red, "Track3");
    race.cross(Colour::red, "Finish");
    EXPECT_EQ(car.Laps, 1);
    EXPECT_EQ(car.TrackCont, 0);
}

TEST(RaceCar, APadFlashesTheCarAndPushesOnlyWhereTheStickPoints) {
    // Four humans and no bots: with no stick touched, nothing but the pad can move the car.
    Race race{"RaceMap1", 4, false};
    CarRules& car = race.car(Colour::red);
    race.cross(Colour::red, "SpeedUp");
    race.run_frames(1);
    EXPECT_TRUE(car.WhiteBody->active());
    race.wait(0.25);
    EXPECT_FALSE(car.WhiteBody->active()) << "the flash blinks";
    EXPECT_FALSE(car.IsBonus);
    EXPECT_LT(car.MoveSpeed, 0.01f) << "with the stick released a pad gives no push";
}

TEST(RaceCar, TheEnginePitchRisesWithSpeedAndSinksOnceStopped) {
    Race race{"RaceMap1", 4, false};
    CarRules& car = race.car(Colour::red);
    // The cast is to a reference, so it throws if the control is not a stick.
    const auto& stick = dynamic_cast<const host::Stick&>(*playtest::find_control("Joystick_Red"));
    race.down(0, stick.pixel_for({1, 0}));
    race.wait(1.5);
    EXPECT_GT(car.Source->pitch, car.minPitch + 0.3f);
    // The pitch may go over the top for one frame and is set back in the next. So the state before
    // the frame decides whether the value after it is checked.
    for (int frame = 0; frame < 60; ++frame) {
        const bool too_high = car.Source->pitch > car.maxPitch;
        race.run_frames(1);
        if (too_high) {
            EXPECT_EQ(car.Source->pitch, car.maxPitch) << "a pitch above the top is set back to it";
        }
    }
    race.up(0);
    race.wait(4);
    EXPECT_NEAR(car.Source->pitch, car.minPitch, 0.01f);
}

TEST(RaceBot, ARewindFromTheFirstWaypointsWrapsRoundTheLoop) {
    Race race{"RaceMap1"};
    auto& bot = race.car(Colour::blue);
    auto& ai = dynamic_cast<AIcarScript&>(bot);
    // These two would give -2 and -1 without the wrap. On a loop of 12 waypoints they must become
    // 10 and 11.
    for (const int from : {0, 1}) {
        ai.curnode = from;
        // Just short of the point where the car is put back, so that the single frame below sets
        // it off.
        ai.Restarttimer = 2.49f;
        ai.IsRestartTimer = true;
        race.run_frames(1);
        // Stopped so that the timer does not run on into the next round.
        ai.IsRestartTimer = false;
        const int expected = from - 2 + std::ssize(ai.nodes);
        EXPECT_EQ(ai.curnode, expected);
        EXPECT_LT(glm::distance(bot.object().position2d(), ai.nodes[expected]->position2d()), 0.81f);
    }
}

TEST(RaceElimination, TheLastCarOfEachLapExplodesAndTheFirstThroughTheThirdWins) {
    Race race{"RaceMap1", 4, false, 1};
    // Blue is the one that does not report, so three reports from four cars settle the lap.
    for (const Colour colour : {Colour::yellow, Colour::green, Colour::red})
        race.lap(colour);
    race.wait(0.3);
    EXPECT_EQ(race.cars(), 3) << "blue was left last in lap 1";
    EXPECT_EQ(host::find_object("PlayerBlue"), nullptr);

    for (const Colour colour : {Colour::green, Colour::red})
        race.lap(colour);
    // The wait lets the eliminated car go and the list of cars yet to report fill up again; a lap
    // reported too early would not count.
    race.wait(0.3);
    EXPECT_EQ(race.cars(), 2) << "yellow was left last in lap 2";

    // With two cars left a single report decides: red is through, so green goes and the race is
    // over.
    race.lap(Colour::red);
    race.run_frames(2);
    EXPECT_EQ(race.cars(), 1);
    EXPECT_TRUE(race.controller().IsGameOver);
    EXPECT_TRUE(race.controller().WinObject[Colour::red]->active());
}

TEST(RaceElimination, TwoCarsRaceOneLapAndRecrossingTheLineDecidesNothing) {
    Race race{"RaceMap1", 2, false, 1};
    // Crossing the line without the checkpoints is no lap, so neither of these may count as blue
    // being first.
    race.cross(Colour::blue, "Finish");
    race.cross(Colour::blue, "Finish");
    race.run_frames(1);
    EXPECT_FALSE(race.controller().IsGameOver);
    EXPECT_EQ(race.cars(), 2);

    race.lap(Colour::blue);
    race.run_frames(2);
    EXPECT_TRUE(race.controller().IsGameOver);
    EXPECT_EQ(race.cars(), 1);
    EXPECT_TRUE(race.controller().WinObject[Colour::blue]->active());
}

TEST(RaceElimination, AReportWhileTheListIsRefilledRemovesNobody) {
    Race race{"RaceMap1", 4, false, 1};
    for (const Colour colour : {Colour::red, Colour::blue, Colour::green})
        race.lap(colour);
    // Within the moment after a car goes, the list of cars yet to report is empty.
    race.controller().LastPlayer = 2;
    // No frame has run since the three laps above, so this report comes before the list is filled
    // again.
    race.lap(Colour::red);
    race.wait(0.3);
    // Four cars less yellow, which had not reported. Red's extra report must not cost another car.
    EXPECT_EQ(race.cars(), 3);
}

TEST(RaceTournament, PointsFollowTheFinishingOrderOnceEveryCarIsHome) {
    Race race{"RaceMap1", 2, false};
    party::begin_tournament(std::array<std::string, 3>{"RaceMap1", "RaceMap1", "RaceMap1"});
    for (int lap = 0; lap < race_laps; ++lap)
        race.lap(Colour::blue);
    race.run_frames(1);
    EXPECT_FALSE(race.controller().IsGameOver) << "red is still racing";
    EXPECT_FALSE(race.car(Colour::blue).IsSMove) << "blue stops at the line";
    for (int lap = 0; lap < race_laps; ++lap)
        race.lap(Colour::red);
    race.run_frames(1);
    EXPECT_TRUE(race.controller().IsGameOver);
    // Two cars share out only the top and bottom scores, 3 and 0.
    EXPECT_EQ(party::saved::match_points(Colour::blue), 3);
    EXPECT_EQ(party::saved::match_points(Colour::red), 0);
    EXPECT_TRUE(race.wait_for_scene(party::colour_score_screen, 4));
}

TEST(RaceTrack, AMistakeInATrackFileNamesItsFileAndLine) {
    const auto error_of = [](std::string_view text) {
        return level_error(text, "track9.toml", [](const host::LevelData& level) { Track::read(level); });
    };
    EXPECT_THAT(error_of("title = \"t\"\ntheme = \"snow\"\ncentre = [[0, 0], [4, 0], [4, 4]]\n"),
                testing::HasSubstr("track9.toml:3"));
    EXPECT_THAT(
        error_of(
            "title = \"t\"\ntheme = \"snow\"\ncentre = [[0, 0], [4, 0], [4, 4], [0, 4]]\npads = [1.5]\n"),
        testing::HasSubstr("track9.toml:4"));
}

/// Every bot gets round three laps of every track, over ten seeds; the pilot drives the human's car.
/// A lap of the slowest car takes 11 to 25 seconds: the tracks leave room at the sides for the seats'
/// sticks and lap counts.
class EveryTrack : public testing::TestWithParam<std::string> {};

TEST_P(EveryTrack, EveryBotCompletesThreeLaps) {
    for (std::uint32_t seed = 1; seed <= 10; ++seed) {
        Race race{GetParam(), 1, true, 0, seed};
        // Under tournament rules the race goes on until every car is home, so the laps of all four
        // can be checked at the end.
        party::begin_tournament(std::array<std::string, 3>{GetParam(), GetParam(), GetParam()});
        const double start = host::game_time();
        race.pilot(150);
        ASSERT_TRUE(race.controller().IsGameOver) << "seed " << seed << ": the race did not end";
        for (const Colour colour : party::all_colours)
            EXPECT_EQ(race.car(colour).Laps, race_laps) << party::name_of(colour) << ", seed " << seed;
        // The race ends with the slowest car, so this is that car's average lap: 60 seconds over
        // three laps would give 20.
        const double lap = (host::game_time() - start) / race_laps;
        EXPECT_GE(lap, 11);
        EXPECT_LE(lap, 25);
    }
}

TEST_P(EveryTrack, EliminationLeavesOneCarWhateverTheSeating) {
    // Only the first row names the tuple type; the others are converted to it. Each row holds the
    // humans, whether bots fill up, and the cars that should start.
    for (const auto& [humans, bots, cars] :
         {std::tuple{1, true, 4}, {2, false, 2}, {3, false, 3}, {4, false, 4}}) {
        Race race{GetParam(), humans, bots, 1};
        race.pilot(150);
        ASSERT_TRUE(race.controller().IsGameOver) << humans << " humans";
        // The last car to be eliminated may still be in the scene when the game is declared over,
        // so one more frame runs before counting.
        race.run_frames(1);
        EXPECT_EQ(race.cars(), 1) << humans << " humans";
        EXPECT_EQ(std::ssize(race.controller().Eliminated), cars - 1) << humans << " humans";
    }
}

INSTANTIATE_TEST_SUITE_P(Race, EveryTrack, testing::ValuesIn(party::race_maps));

TEST(RaceMaps, LeaveTheirBarriersAndSceneryClearOfTheSeatsControlsAndCounts) {
    for (const glm::ivec2 portrait : screen_shapes) {
        for (int map = 0; map < std::ssize(party::race_maps); ++map) {
            Game game({.portrait_size = portrait});
            // Four humans bring up the controls of all four seats, so each corner that could be
            // covered is tested.
            host::store().set_int("PlayerNumers", 4);
            game.load(party::race_maps[map]);
            const Hud hud{"LapsRed", "LapsBlue", "LapsGreen", "LapsYellow"};
            const std::string where =
                fmt::format("{} on {}x{}", party::race_maps[map], portrait.y, portrait.x);
            // Track files are numbered from 1 and the maps from 0, so map 0 belongs to track1.
            const Track track = Track::load(fmt::format("track{}", map + 1));
            // Clashes are gathered and reported together for each map and screen. As a set it
            // drops repeats, such as neighbouring barrier points that round to the same x.
            std::set<std::string> under;
            // The two signs give the barrier on either side of the road's centre line.
            for (const float side : {-1.0f, 1.0f}) {
                for (const host::Vec2 point : track.edge(side * barrier_reach(track))) {
                    if (hud.covers(point, 8))
                        under.insert(fmt::format("the barrier at x {:.0f}", point.x));
                }
            }
            for (const TrackProps& props : track.props) {
                for (const host::Vec2 at : props.at) {
                    if (hud.covers(at, 25))
                        under.insert(fmt::format("{} at {}, {}", props.art, at.x, at.y));
                }
            }
            EXPECT_THAT(under, testing::IsEmpty()) << where;
        }
    }
}

}  // namespace
}  // namespace test
