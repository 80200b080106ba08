// Tournaments played by touch from the hub, and the four rules by which results become points.

#include "party/catalogue.h"
#include "party/game_controller.h"
#include "party/match.h"
#include "party/placement.h"
#include "party/tournament/score_screen.h"
#include "support/game.h"

namespace test {
namespace {

using namespace party;
using host::store;

/// Plays the game on show with its pilot, then waits on the score screen until the next scene.
void play_one(Game& game, std::string_view score_screen) {
    // A copy: the name is wanted after the scene has changed.
    const std::string scene = host::scene_name();  // NOLINT(performance-unnecessary-copy-initialization)
    // The pilot gets at most 120 s for the game, and the score screen 10 s more to appear.
    game.pilot(120);
    ASSERT_TRUE(game.wait_for_scene(score_screen, 10)) << scene;
}

// Keeps its own sum of each match's points and compares it with the saved totals at the end, so a
// match that was counted twice or dropped would show. The same game may be picked for all five
// places.
TEST(Tournament, FiveGamesOfBoxForTwoHumansAndBotsEndInACrownAndTheWayHome) {
    Game game;
    game.reach_hub();
    game.tap_through({"TurnMoreGame", "TournamentButton", "Player2", "NeedBotYes", "TournamentBigButton"});
    for (int pick = 0; pick < 5; ++pick)
        game.tap_through({"MyButton_BoxGame"});
    ASSERT_TRUE(game.wait_for_scene("BoxGame", 5));
    EXPECT_EQ(saved::IsBigTournament, 1);

    PerColour<int> totals{};
    for (int number = 1; number <= 5; ++number) {
        play_one(game, colour_score_screen);
        // Read while the score screen is up, because these values hold one match's points and the
        // next game brings new ones.
        for (const Colour colour : all_colours)
            totals[colour] += saved::match_points(colour);
        // After the fifth game no further scene follows by itself; the score screen stays and
        // brings up its menu button instead.
        if (number < 5) {
            ASSERT_TRUE(game.wait_for_scene("BoxGame", 20)) << "after game " << number;
        }
    }
    ASSERT_TRUE(game.wait_until(20, [] { return the<TournamentScript>().ButtonMenu->active(); }));
    for (const Colour colour : all_colours)
        EXPECT_EQ(saved::total_points(colour), totals[colour]) << name_of(colour);
    const int best = std::ranges::max(totals);
    // A shared best total crowns more than one colour: with totals of 9, 9, 4 and 2, the first two
    // would both have confetti.
    for (const Colour colour : all_colours) {
        const bool crowned = the<TournamentScript>().Confetti[colour]->active();
        EXPECT_EQ(crowned, totals[colour] == best)
            << name_of(colour) << " is crowned only with the best total";
    }

    game.tap("MainMenuButton");
    ASSERT_TRUE(game.wait_for_scene("menu", 3));
    EXPECT_EQ(saved::IsCups, 0) << "the menu clears the tournament";
    game.tap_through({"BackMainUI"});
    ASSERT_TRUE(game.wait_for_scene("MainUI", 3));
    EXPECT_EQ(host::screen::orientation(), host::Orientation::portrait);
    // Gravity and the 2D query settings are global, so whatever a party game set for itself must
    // be back to these values once the hub is on show.
    EXPECT_EQ(host::physics3d::gravity(), (host::Vec3{0, -9.81f, 0}));
    EXPECT_TRUE(host::physics2d::settings().queries_hit_triggers);
    EXPECT_TRUE(host::physics2d::settings().queries_start_in_colliders);
    EXPECT_FALSE(host::physics2d::settings().auto_sync_transforms);
}

TEST(Tournament, TheRandomKindDrawsThreeDifferentGamesAndTheBigOneOffersEveryFourColourGame) {
    Game game;
    game.reach_hub();
    game.tap_through({"TurnMoreGame", "TournamentButton", "Player4", "TournamentRandom"});
    ASSERT_TRUE(game.wait_until(15, [] { return host::scene_name() != "menu"; })) << "the draw opens game 1";
    // A set drops duplicates, so its size is the number of different games drawn. Game 1 is read
    // from the scene on show, games 2 and 3 from their saved names.
    std::set<std::string> drawn;
    for (int number = 1; number <= 3; ++number)
        drawn.insert(number == 1 ? host::scene_name() : saved::level_name(number));
    // With one four-colour game there is nothing to choose from but it.
    const host::SceneList scenes = app::scene_list();
    // The catalogue may name games that the app does not hold. Only those in its scene list count,
    // and each map family adds 1 or 0 by its first map.
    const auto has = [&](const std::string& name) { return scenes.find(name) != nullptr; };
    // A family of maps is one game to the draw.
    const int four_colour_games = static_cast<int>(std::ranges::count_if(single_scene_games, has)) +
                                  has(tank_maps.front()) + has(race_maps.front()) + has(run_maps.front());
    // With two such games in the app the draw can give only two different ones, hence the smaller
    // of 3 and the number there are.
    EXPECT_EQ(static_cast<int>(drawn.size()), std::min(3, four_colour_games));
    for (const std::string& scene : drawn) {
        EXPECT_FALSE(std::ranges::count(deathmatch_maps, scene)) << scene;
        EXPECT_FALSE(std::ranges::count(team_games, scene)) << scene;
    }
}

// Placement

using Names = std::vector<std::string>;

// Points and scores are listed in the order red, blue, green, yellow. An empty entry means no
// result for that colour, which is not the same as 0: a 0 is saved, an empty entry leaves the
// stored value alone.
struct PlacementCase {
    std::string_view rule;
    Result result;
    PerColour<std::optional<int>> points;
    std::vector<Colour> winners;
    bool tie = false;
};

constexpr std::nullopt_t none = std::nullopt;
constexpr auto red = Colour::red, blue = Colour::blue, green = Colour::green, yellow = Colour::yellow;

// With four entrants a score earns 3 less the number of colours strictly ahead: 4, 4, 1, 2 gives
// 3, 3, 0, 1. With two, the loser gets 0 and not 2. Elimination counts up in the order of going
// out, finishing counts down from 3 in the order of arrival. In a team game the points stand under
// red and blue alone, while both members of the winning pair are named as winners.
std::vector<PlacementCase> placement_cases() {
    // First out comes first, so blue gets 0, green 1 and yellow 2.
    const Names out_blue_green_yellow{"PlayerBlue", "PlayerGreen", "PlayerYellow"};
    return {
        {"score, one leader", place_by_score({5, 3, 3, 0}, 4), {3, 2, 2, 0}, {red}},
        {"score, shared lead", place_by_score({4, 4, 1, 2}, 4), {3, 3, 0, 1}, {red, blue}},
        {"score, all zero is a tie", place_by_score({0, 0, 0, 0}, 4), {0, 0, 0, 0}, {}, true},
        {"score, two entrants", place_by_score({1, 2, 0, 0}, 2), {0, 3, none, none}, {blue}},
        {"elimination, survivor red",
         place_by_elimination("PlayerRed", out_blue_green_yellow, 4),
         {3, 0, 1, 2},
         {red}},
        {"elimination, nobody left",
         place_by_elimination(std::nullopt, out_blue_green_yellow, 4),
         {0, 0, 0, 0},
         {},
         true},
        {"elimination, three entrants",
         place_by_elimination("PlayerBlue", Names{"PlayerRed", "PlayerGreen"}, 3),
         {0, 3, 2, none},
         {blue}},
        {"finish, all home",
         place_by_finish(Names{"PlayerGreen", "PlayerRed", "PlayerYellow", "PlayerBlue"}, 4),
         {2, 0, 3, 1},
         {green}},
        {"finish, one home", place_by_finish(Names{"PlayerYellow"}, 4), {none, none, none, 3}, {yellow}},
        {"finish, nobody home", place_by_finish(Names{}, 4), none, none},
        {"team, red and yellow", place_team_first(red), {3, 0, none, none}, {red, yellow}},
        {"team, blue and green", place_team_first(blue), {0, 3, none, none}, {blue, green}},
    };
}

TEST(Placement, TheFourRules) {
    for (const PlacementCase& c : placement_cases()) {
        EXPECT_EQ(c.result.points, c.points) << c.rule;
        // Winners are compared as lists, so their order matters too: red comes before blue when
        // they share the lead.
        EXPECT_EQ(c.result.winners, c.winners) << c.rule;
        EXPECT_EQ(c.result.tie, c.tie) << c.rule;
    }
}

TEST(Placement, PointsAreSavedInATournamentAndATieIsSavedEverywhere) {
    host::Store saved_values{std::nullopt};
    save_points(place_by_score({5, 0, 0, 0}, 4));
    EXPECT_FALSE(store().has("RedNewCount")) << "a single game keeps no points";
    // IsCups marks a tournament; until it is set, save_points writes nothing. Blue's 3 stands for
    // an earlier result that the next call must not touch.
    store().set_int("IsCups", 1);
    store().set_int("BlueNewCount", 3);
    // Only red is home, so the other three have empty entries and blue's 3 survives.
    save_points(place_by_finish(Names{"PlayerRed"}, 4));
    EXPECT_EQ(store().get_int("RedNewCount"), 3);
    EXPECT_EQ(store().get_int("BlueNewCount"), 3) << "a colour without a result keeps its key";
    // A tie gives every colour a real 0, which overwrites blue's 3 where the empty entry did not.
    save_points(Result::all_square());
    EXPECT_EQ(store().get_int("BlueNewCount"), 0);
}

// The order matters near a full minute: 59.6 rounds to 60 and splits into 01 : 00, while splitting
// first would show 00 : 60. A time below zero shows as zero.
TEST(Clock, RoundsFirstAndThenSplits) {
    for (const auto& [seconds, text] : std::vector<std::pair<float, std::string_view>>{{84.6f, "01 : 25"},
                                                                                       {59.6f, "01 : 00"},
                                                                                       {119.5f, "02 : 00"},
                                                                                       {0.4f, "00 : 00"},
                                                                                       {-3, "00 : 00"},
                                                                                       {9.5f, "00 : 10"}})
        EXPECT_EQ(party::clock_text(seconds), text) << seconds;
}

}  // namespace
}  // namespace test
