// Every saved key that the app looks at, set to a wrong type, a negative, a huge value or garbage,
// in the file it starts from and again before each scene: every scene still opens and plays.

#include <climits>

#include "playtest/monkey.h"
#include "support/game.h"

namespace test {
namespace {

using host::SavedValue;
using host::SavedValues;

/// Long enough for a tour to reach the keys that a game's end reads and writes.
constexpr double tour_pilot_seconds = 25;
constexpr double pilot_seconds = 8;
constexpr double monkey_seconds = 3;

/// Plays the scene that is open for a while, its pilot if it has one and then the monkey, and expects no
/// problem.
void play_a_while(Game& game, std::uint32_t seed, double seconds_of_pilot = pilot_seconds) {
    // A copy: the name is wanted after the scene has changed.
    const std::string scene = host::scene_name();  // NOLINT(performance-unnecessary-copy-initialization)
    const std::size_t problems_before = game.problems().size();
    if (game.has_pilot())
        game.pilot(seconds_of_pilot);
    const playtest::MonkeyDef def{
        .seed = seed, .play_seconds = monkey_seconds, .linger_seconds = 1e9, .check_counts = false};
    const playtest::MonkeyReport report = playtest::Monkey{game, def}.run();
    EXPECT_EQ(game.problems().size(), problems_before)
        << "in " << scene << ": " << game.problems().back() << "\n"
        << report.failure.value_or("(while its pilot played)");
}

/// Every key that a visit to every scene reads or writes, with a value of the type it holds;
/// one that is only read counts as an int.
SavedValues keys_of_a_tour() {
    std::set<std::string, std::less<>> read;
    Game game;
    host::store().keys_read = &read;
    std::uint32_t seed = 1;
    for (const host::SceneDef& scene : host::scene_list().all()) {
        game.load(scene.name);
        play_a_while(game, ++seed, tour_pilot_seconds);
    }
    host::store().keys_read = nullptr;
    SavedValues keys = host::store().values();
    for (const std::string& key : read)
        keys.try_emplace(key, 0);
    return keys;
}

enum class Wrong { type, negative, huge, garbage };

SavedValue wrong_value(const SavedValue& proper, Wrong wrong) {
    const std::size_t type = proper.index();  // int, float, string
    switch (wrong) {
        case Wrong::type:
            return std::array<SavedValue, 3>{1.5f, 7, 12}[type];
        case Wrong::negative:
            return std::array<SavedValue, 3>{-7, -7.5f, "-7"}[type];
        case Wrong::huge:
            return std::array<SavedValue, 3>{INT_MAX, 3e38f, std::string(4000, '9')}[type];
        case Wrong::garbage:
            break;
    }
    return std::string{
        "\x01|ga|rb\xff\xfe"
        "age|"};
}

void set_all(const SavedValues& keys, Wrong wrong) {
    for (const auto& [key, proper] : keys)
        host::store().set(key, wrong_value(proper, wrong));
}

class WrongValues : public testing::TestWithParam<Wrong> {};

TEST_P(WrongValues, EverySceneStillOpensAndPlays) {
    const SavedValues keys = keys_of_a_tour();
    ASSERT_GT(keys.size(), 20u) << "the tour saw too few keys to be a tour";

    TempDir folder;
    {
        host::Store file{folder / "save.db"};
        set_all(keys, GetParam());
    }
    Game game{{.save_file = folder / "save.db"}};
    game.wait(3);
    std::uint32_t seed = 100;
    for (const host::SceneDef& scene : host::scene_list().all()) {
        set_all(keys, GetParam());
        game.load(scene.name);
        const std::size_t problems_before = game.problems().size();
        play_a_while(game, ++seed);
        EXPECT_EQ(game.problems().size(), problems_before)
            << "in " << scene.name << ": " << game.problems().back();
    }
}

std::string wrong_name(const testing::TestParamInfo<Wrong>& info) {
    constexpr std::array<std::string_view, 4> names{"Type", "Negative", "Huge", "Garbage"};
    return std::string{names.at(static_cast<std::size_t>(info.param))};
}

INSTANTIATE_TEST_SUITE_P(, WrongValues,
                         testing::Values(Wrong::type, Wrong::negative, Wrong::huge, Wrong::garbage),
                         wrong_name);

}  // namespace
}  // namespace test
