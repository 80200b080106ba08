#include "party/match.h"
#include "party_vehicles/soccer/controller.h"
#include "support/game.h"

namespace {

using namespace party_vehicles;
using party::Colour;

/// Red alone plays, with its stick: it gets behind the ball and takes it into the blue team's goal.
void red_dribbles(test::Game& game, double seconds) {
    constexpr int finger = 7;
    const host::Vec2 goal{7, 0};
    game.wait_until(seconds, [&] {
        SoccerGameController& match = test::the<SoccerGameController>();
        const host::Object& ball = *match.BallObject;
        const host::Vec2 at = match.Player[Colour::red]->position2d();
        const host::Vec2 spot = ball.position2d() - host::normalized(goal - ball.position2d()) * 0.7f;
        const host::Vec2 way = glm::distance(at, spot) > 0.4f ? spot - at : goal - at;
        const host::Stick& stick = match.JoystickObject[Colour::red]->get<host::Stick>();
        game.move(finger, stick.pixel_for(host::normalized(way)));
        return match.IsGameOver;
    });
    game.up(finger);
}

/// Four humans play a team tournament of three Soccer matches, from the splash, by touch alone. The
/// first is red's alone, the second is left alone and ends in a draw, and the pilot plays the third.
TEST(SoccerTournament, FourHumansPlayThreeMatchesWithADrawAndAreCrowned) {
    test::Game game;
    game.reach_hub();
    game.tap_through({"TurnMoreGame", "TournamentButton", "Player4", "TournamentVSButton", "MyButton_Soccer",
                      "MyButton_Soccer", "MyButton_Soccer"});
    std::array<int, 3> red_totals{}, blue_totals{};
    for (int match = 0; match < 3; ++match) {
        SCOPED_TRACE(match);
        ASSERT_TRUE(game.wait_for_scene("Soccer", 8));
        if (match == 0) {
            const host::Stick& stick =
                test::the<SoccerGameController>().JoystickObject[Colour::red]->get<host::Stick>();
            game.wait(1.3);
            game.down(7, stick.pixel_for({}));
            red_dribbles(game, SoccerGameController::match_seconds + 2);
            EXPECT_EQ(test::the<SoccerGameController>().RedGoals, SoccerGameController::winning_goals);
        } else if (match == 1) {
            game.wait(SoccerGameController::match_seconds + 2);
            EXPECT_TRUE(test::the<SoccerGameController>().GameOverTie->active());
        } else {
            game.pilot(SoccerGameController::match_seconds + 5);
        }
        ASSERT_TRUE(game.wait_for_scene("TournamentSceneVS", 6));
        game.wait(6);
        red_totals[match] = party::saved::total_points(Colour::red);
        blue_totals[match] = party::saved::total_points(Colour::blue);
    }
    EXPECT_EQ(red_totals[0], 3);
    // The draw added nothing, however the match before it ended.
    EXPECT_EQ(red_totals[1], red_totals[0]);
    EXPECT_EQ(blue_totals[1], blue_totals[0]);
    game.wait(4);
    EXPECT_TRUE(game.wait_until(4, [] { return test::can_tap("MainMenuButton"); }));
    game.tap("MainMenuButton");
    EXPECT_TRUE(game.wait_for_scene("menu", 4));
}

}  // namespace
