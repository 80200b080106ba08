// The same seed and the same fingers give the same run; another seed gives another. Every scene that a
// pilot plays, recorded as plain fingers, replays to the same end.

#include <set>
#include <sstream>

#include "duel/arena.h"
#include "hook/level_flow.h"
#include "party/catalogue.h"
#include "runner/wallet.h"
#include "support/game.h"

namespace test {
namespace {

/// From the splash into a game of Box, played by its pilot, as far as the score.
std::uint64_t play_box(std::uint32_t seed) {
    Game game{{.seed = seed}};
    game.reach_hub();
    game.tap_through({"TurnMoreGame", "BoxGameButton"});
    game.wait(2);
    game.pilot(20);
    return game.hash();
}

TEST(Determinism, ASeedAndItsInputGiveOneRun) {
    const std::uint64_t first = play_box(7);
    EXPECT_EQ(play_box(7), first);
    EXPECT_NE(play_box(8), first);
}

/// A scene that a pilot plays, and the way to it from the splash: the hub's entry of its game.
struct Piloted {
    std::string scene;
    std::string way_in;
    std::string name;  ///< of the test
};

std::string test_name(const testing::TestParamInfo<Piloted>& info) {
    return info.param.name;
}

std::vector<Piloted> every_piloted_scene() {
    std::vector<Piloted> cases;
    const auto add = [&](const std::string& scene, const std::string& way_in, std::string name = {}) {
        if (name.empty()) {
            name = std::isdigit(static_cast<unsigned char>(scene[0])) ? "Level" + scene : scene;
            std::ranges::replace(name, '-', '_');
        }
        cases.push_back({scene, "wait 3.5\n" + way_in, std::move(name)});
    };
    const auto through = [](std::string_view entry) {
        return fmt::format("tap {}\ntap GameBtn_Start\nwait 1\n", entry);
    };

    // Two humans and the bots, seated after the menu has cleared the last seating.
    const std::string party = "tap TurnMoreGame\nwait 4\nset PlayerNumers 2\nset NeedBot 1\n";
    for (const auto* maps : {&party::single_scene_games, &party::run_maps, &party::race_maps,
                             &party::tank_maps, &party::team_games, &party::deathmatch_maps}) {
        for (const std::string& map : *maps)
            add(map, std::string{party}.append("load ").append(map));
    }
    for (const char* race : {"Main_Fly", "Fly3"})
        add(race, through("game_1") + "load " + race);
    add("NewFlyBoyGirl", through("game_5"));
    for (const std::string_view arena : duel::arena_names)
        add(std::string{arena}, through("game_2") + "set mode 2\nload " + std::string{arena});
    add("pellovar", through("game_4") + "load pellovar");
    for (int level = 1; level <= hook::level_count; ++level)
        add(std::to_string(level), through("game_3") + fmt::format("load {}", level));
    // The runner's levels are one scene, which the menu's level buttons tell which level to build.
    for (int level = 1; level <= runner::level_count; ++level) {
        add("dummy",
            fmt::format("set unlockstatus {}\n{}tap SelectCharachter\ntap SelectLevel_{}\nwait 1\n",
                        runner::level_count, through("game_6"), level),
            fmt::format("RunnerLevel{}", level));
    }
    return cases;
}

class EveryPilot : public testing::TestWithParam<Piloted> {};

// The pilots read the scene and ask the physics; only what the fingers do decides the run.
TEST_P(EveryPilot, ARecordedRunReplaysAsPlainFingersToTheSameHash) {
    const Piloted& c = GetParam();
    std::ostringstream record;
    const std::string replies = play_commands(c.way_in + "\npilot 300\nwait 3\nstate\n", &record);
    EXPECT_THAT(replies, testing::HasSubstr(R"("ended":true)")) << "the pilot played until its game ended";
    EXPECT_THAT(record.str(), testing::Not(testing::HasSubstr("pilot")));
    EXPECT_THAT(record.str(), testing::AnyOf(testing::HasSubstr("\ndown "), testing::HasSubstr("\ntilt ")));
    const std::string played = last_hash(replies);
    ASSERT_FALSE(played.empty());
    EXPECT_EQ(final_hash(record.str()), played);

    // Nor does looking: the controls listed, their colliders asked where they are, between frames.
    std::string looked;
    std::istringstream lines{record.str()};
    for (std::string line; std::getline(lines, line);)
        looked += line + (line.starts_with("wait ") ? "\ncontrols\n" : "\n");
    EXPECT_EQ(final_hash(looked), played) << "with the controls listed between frames";
}

INSTANTIATE_TEST_SUITE_P(Replay, EveryPilot, testing::ValuesIn(every_piloted_scene()), test_name);

TEST(EveryPilotReplay, CoversEveryScenePlayedByAPilot) {
    std::set<std::string> covered;
    for (const Piloted& c : every_piloted_scene())
        covered.insert(c.scene);
    Game game;
    game.reach_hub();
    for (const host::SceneDef& scene : host::scene_list().all()) {
        game.load(scene.name);
        if (game.has_pilot()) {
            EXPECT_TRUE(covered.contains(scene.name)) << scene.name << " has a pilot and no replay";
        }
    }
}

}  // namespace
}  // namespace test
