// Every party game scene, played to its end by its pilot inside a tournament, under each seating
// that the menu can give it, and opened with a number of humans that no menu gives. A game joins by
// adding its scene and a pilot.

#include "party/catalogue.h"
#include "party/game_controller.h"
#include "party/match.h"
#include "party/placement.h"
#include "support/game.h"

namespace test {
namespace {

using namespace party;

struct Seats {
    int humans;
    bool bots;
};

/// What the menu can give: one human always plays bots; four never do.
constexpr std::array every_seating{Seats{1, true}, Seats{2, true},  Seats{2, false},
                                   Seats{3, true}, Seats{3, false}, Seats{4, false}};

struct Case {
    std::string scene;
    Seats seats;
    bool team_game;
};

std::string case_name(const testing::TestParamInfo<Case>& info) {
    const Case& c = info.param;
    std::string name = fmt::format("{}_{}{}", c.scene, c.seats.humans, c.seats.bots ? "bots" : "");
    std::ranges::replace_if(
        name, [](char ch) { return !std::isalnum(static_cast<unsigned char>(ch)); }, '_');
    return name;
}

/// The party's tournament games that the app has. The deathmatch is in no tournament.
std::vector<Case> every_case() {
    const host::SceneList scenes = app::scene_list();
    std::vector<Case> cases;
    const auto add = [&](const std::vector<std::string>& names, bool team_game) {
        for (const std::string& name : names) {
            if (!scenes.find(name))
                continue;
            if (team_game) {
                cases.push_back({name, {4, false}, true});
                continue;
            }
            for (const Seats seats : every_seating)
                cases.push_back({name, seats, false});
        }
    };
    add(single_scene_games, false);
    add(run_maps, false);
    add(race_maps, false);
    add(tank_maps, false);
    add(team_games, true);
    return cases;
}

class EveryPartyGame : public testing::TestWithParam<Case> {};

TEST_P(EveryPartyGame, PlaysToItsEndAndScores) {
    const Case& c = GetParam();
    Game game;
    game.reach_hub();
    host::store().set_int("PlayerNumers", c.seats.humans);
    host::store().set_int("NeedBot", c.seats.bots ? 1 : 0);
    const std::array scenes{c.scene, c.scene, c.scene};
    begin_tournament(scenes);
    game.load(c.scene);
    ASSERT_TRUE(game.has_pilot()) << c.scene << " has no pilot";

    // Five minutes of play at the most, then the score screen.
    const std::string_view score_screen = c.team_game ? team_score_screen : colour_score_screen;
    for (int minute = 0; minute < 5 && host::scene_name() == c.scene; ++minute)
        game.pilot(60);
    // A tie is a result too: the last two out in one step, or a drawn match.
    bool tie = false;
    const auto game_over = [&] {
        const auto* controller = host::find_first<GameController>();
        if (controller && controller->IsGameOver)
            tie = controller->GameOverTie && controller->GameOverTie->active();
        return host::scene_name() != c.scene || (controller && controller->IsGameOver);
    };
    ASSERT_TRUE(game.wait_until(10, game_over)) << c.scene << " did not end in five minutes";
    ASSERT_TRUE(game.wait_for_scene(score_screen, 10)) << c.scene << " did not end in five minutes";

    const Seating seating{c.seats.humans, c.seats.bots};
    int handed_out = 0;
    for (const Colour colour : all_colours) {
        const int points = saved::match_points(colour);
        if (!seating.is_seated(colour)) {
            EXPECT_EQ(points, 0) << name_of(colour) << " has no seat";
            continue;
        }
        EXPECT_GE(points, 0);
        EXPECT_LE(points, party::winner_points);
        handed_out += points;
    }
    EXPECT_TRUE(handed_out > 0 || tie || c.team_game) << "nobody scored, and no tie was shown";

    // The score screen carries the points into the tournament's totals.
    const auto carried = [&] {
        return std::ranges::all_of(all_colours, [](Colour colour) {
            return saved::total_points(colour) == saved::match_points(colour);
        });
    };
    EXPECT_TRUE(game.wait_until(15, carried));
}

INSTANTIATE_TEST_SUITE_P(Party, EveryPartyGame, testing::ValuesIn(every_case()), case_name);
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(EveryPartyGame);

/// Every party game scene that the app has, the deathmatch's too.
std::vector<std::string> every_scene() {
    const host::SceneList scenes = app::scene_list();
    std::vector<std::string> names;
    for (const auto* list :
         {&single_scene_games, &run_maps, &race_maps, &tank_maps, &team_games, &deathmatch_maps})
        std::ranges::copy_if(*list, std::back_inserter(names),
                             [&](const std::string& name) { return scenes.find(name) != nullptr; });
    return names;
}

class EveryPartyScene : public testing::TestWithParam<std::string> {};

TEST_P(EveryPartyScene, AHumanCountOutsideOneToFourSeatsNobodyAndLeavesTheWayOut) {
    const std::string& scene = GetParam();
    for (const int humans : {0, 5}) {
        SCOPED_TRACE(fmt::format("{} humans", humans));
        Game game;
        host::store().set_int("PlayerNumers", humans);
        host::store().set_int("NeedBot", 1);
        game.load(scene);
        game.wait(3);
        std::vector<std::string> seated;
        for (const host::Ref<host::Object>& player : host::find_all_tagged("Player"))
            seated.push_back(player->name);
        EXPECT_THAT(seated, testing::IsEmpty());
        // The home button at the edge of the screen, or the game-over panel's in its place.
        game.tap_through({"MainMenuButton"});
        EXPECT_TRUE(game.wait_for_scene("menu", 2));
    }
}

INSTANTIATE_TEST_SUITE_P(Party, EveryPartyScene, testing::ValuesIn(every_scene()),
                         [](const testing::TestParamInfo<std::string>& info) { return info.param; });
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(EveryPartyScene);

}  // namespace
}  // namespace test
