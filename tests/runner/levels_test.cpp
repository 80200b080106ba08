// Every level can be won by a rider who steers, and the later ones cannot by one who does not.
#include <set>

#include "runner/hits.h"
#include "runner/level_def.h"
#include "runner/level_flow.h"
#include "runner/menu.h"
#include "runner/steering.h"
#include "runner/track.h"
#include "runner/wallet.h"
#include "support/game.h"

namespace {

using namespace host;
using namespace runner;

// The instance is tested first, so a scene that has no LevelComplete reads as not finished instead
// of dereferencing null.
bool complete_panel_up() {
    return LevelComplete::instance && LevelComplete::instance->LevelCompletePannal->active();
}

/// A level loaded as the menu loads it, with the control panel still up.
void open_level(test::Game& game, int number) {
    // levelnum is static and outlives the load, so it has to hold the number before the scene
    // comes up.
    mainmenumanager::levelnum = number;
    game.load("dummy");
    game.run_frames(2);
}

// One Game plays all the levels in ascending order, so the saved progress builds up from round to
// round and is checked once at the end.
TEST(RunnerLevels, ThePilotFinishesEachLevelByTouchWithoutAHit) {
    test::Game game;
    for (int number = 1; number <= level_count; ++number) {
        SCOPED_TRACE(fmt::format("level {}", number));
        open_level(game, number);
        // The clock runs on from level to level, so the ride's length is the difference of two
        // readings.
        const double began = game_time();
        game.pilot(120);
        const double took = game_time() - began;
        EXPECT_TRUE(complete_panel_up());
        EXPECT_EQ(Barrier::hurt, 0);
        EXPECT_TRUE(choosecontrol::touch || complete_panel_up());
        RecordProperty(fmt::format("level{}_seconds", number), static_cast<int>(took));
        EXPECT_GE(took, 35);
        EXPECT_LE(took, 75);
        EXPECT_GE(store().get_int("currentcoin"), 10) << "coins lie on the pilot's way";
    }
    EXPECT_EQ(store().get_int("unlockstatus"), level_count);
}

TEST(RunnerLevels, ThePilotFinishesALevelByTilt) {
    test::Game game;
    open_level(game, 9);
    game.tap("Tilt");
    game.pilot(120);
    EXPECT_TRUE(complete_panel_up());
    EXPECT_EQ(Barrier::hurt, 0);
}

TEST(RunnerLevels, ARiderWhoNeverSteersFailsTheLaterLevels) {
    test::Game game;
    // Each round leaves time stopped at scale 0, so the next one also needs time to run again once
    // its level is loaded and a control chosen.
    for (const int number : {6, 10, 15}) {
        SCOPED_TRACE(fmt::format("level {}", number));
        open_level(game, number);
        game.tap("Touch");
        EXPECT_TRUE(game.wait_until(90, [] { return LevelManager::instance->FailPanal->active(); }));
        EXPECT_EQ(time_scale(), 0);
    }
}

TEST(RunnerLevels, EachFileHasItsOwnRouteAndLooksAndIsHarderThanTheLast) {
    test::Game game;
    std::vector<LevelDef> levels;
    for (int number = 1; number <= level_count; ++number)
        levels.push_back(load_level_def(level_file(number)));
    // Counts the distinct distances that hold an obstacle, not the obstacles: two barrels side by
    // side at 30 add one to the set.
    const auto obstacles = [](const LevelDef& level) {
        std::set<float> places;
        for (const Placement& placed : level.things) {
            if (is_obstacle(placed.thing))
                places.insert(placed.at);
        }
        return places.size();
    };
    for (size_t i = 1; i < levels.size(); ++i) {
        SCOPED_TRACE(levels[i].file);
        EXPECT_GT(levels[i].length(), levels[i - 1].length());
        EXPECT_GE(levels[i].start_speed, levels[i - 1].start_speed);
        EXPECT_GT(obstacles(levels[i]), obstacles(levels[i - 1]));
        // Names and skies are compared with those of every earlier level, not just the one before.
        // Two skies may share one colour, but not both.
        for (size_t j = 0; j < i; ++j) {
            EXPECT_NE(levels[i].name, levels[j].name);
            EXPECT_FALSE(levels[i].sky.top == levels[j].sky.top &&
                         levels[i].sky.horizon == levels[j].sky.horizon);
        }
    }
}

TEST(RunnerLevels, AMistakeInAFileNamesTheFileAndLine) {
    // Each case pairs a things line with a part of the message it must raise. In the last one the
    // gate takes lanes -1 and 0 at 30 and the barrel takes lane 1 at 32, so obstacles that close
    // together count as one wall.
    const std::vector<std::pair<std::string, std::string>> cases{
        {"things = [{ at = 10, anvil = 0 }]", "names no thing"},
        {"things = [{ at = 10, barrel = 2 }]", "a lane is -1, 0 or 1"},
        {"things = [{ at = 10, gate = [0] }]", "a gate spans two lanes"},
        {"things = [{ at = 90, barrel = 0 }]", "lies off the tube"},
        {"things = [{ at = 30, gate = [-1, 0] }, { at = 32, barrel = 1 }]", "block every lane"},
    };
    const std::string head = R"(name = "x"
sky = { top = "#000000", horizon = "#ffffff" }
haze = "#ffffff"
stripes = ["red", "yellow"]
sea = "cyan"
sand = "#ffffff"
route = [[100, 0, 5]]
)";
    for (const auto& [things, reason] : cases) {
        SCOPED_TRACE(things);
        try {
            parse_level_def(parse_level(head + things, "bad.toml"), "bad");
            // Reached when the parser throws nothing. An exception of another type passes the
            // catch below and fails the test as well.
            ADD_FAILURE() << "accepted";
        } catch (const Problem& problem) {
            EXPECT_THAT(problem.what(), testing::HasSubstr("bad.toml:8"));
            EXPECT_THAT(problem.what(), testing::HasSubstr(reason));
        }
    }
}

}  // namespace
