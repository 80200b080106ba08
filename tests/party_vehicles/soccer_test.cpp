/*
 * Checks the soccer match from seating to result: goals, the way back to the starting places, the
 * end by goals or by the clock, what is written for a tournament, and the bot's play. Tests either
 * roll the real ball into a net or call the controller's goal methods directly when only the score
 * matters. The clock is cut short by setting `time` just above zero.
 */
#include "party_vehicles/party_game.h"
#include "party_vehicles/soccer/player.h"

namespace {

using namespace party_vehicles;
using enum party::Colour;

class SoccerGame : public test::PartyGame {
public:
    using PartyGame::PartyGame;

    SoccerGameController& game() { return test::the<SoccerGameController>(); }
    host::Object& ball() { return *game().BallObject; }

    /// Rolls the ball into a net: -1 is the red team's, on the left.
    void roll_into(float side) {
        // For -1 the ball starts at x = -5.2 and moves at -8, so position and speed point into the
        // same net.
        ball().set_position(host::Vec2{side * 5.2f, 0});
        ball().get<host::Body2D>().set_velocity({side * 8, 0});
    }
};

class Soccer : public testing::Test, public SoccerGame {};

struct SeatCase {
    int humans;
    int active;
    bool bot;
};

class SoccerSeating : public Soccer, public testing::WithParamInterface<SeatCase> {};

TEST_P(SoccerSeating, OneHumanMeetsTheBotAndMoreMeetEachOther) {
    party::saved::PlayerNumers = GetParam().humans;
    // The bot is asked for in every case, yet only a lone human gets it; from two humans on the
    // setting changes nothing.
    party::saved::NeedBot = 1;
    load("Soccer");
    EXPECT_EQ(game().ActiveP, GetParam().active);
    EXPECT_EQ(game().Bot->active(), GetParam().bot);
    if (GetParam().bot) {
        EXPECT_TRUE(game().Bot->get<SoccerPlayer>().IsAIPlayer);
        EXPECT_LT(glm::distance(game().Bot->position2d(), game().Gametransform[1]->position2d()),
                  0.3f);  // just off
    }
}

INSTANTIATE_TEST_SUITE_P(EverySeating, SoccerSeating,
                         testing::Values(SeatCase{1, 2, true}, SeatCase{2, 2, false}, SeatCase{3, 3, false},
                                         SeatCase{4, 4, false}));

TEST_F(Soccer, ABallInTheRedNetScoresForBlueAndEveryoneGoesBack) {
    start("Soccer", {.humans = 4});
    // Moved off its starting place first, or the check that it was put back would pass without any
    // move.
    game().Player[red]->set_position(host::Vec2{1, 3});
    roll_into(-1);
    ASSERT_TRUE(wait_until(1, [&] { return game().BlueGoals == 1; }));
    EXPECT_EQ(game().RedGoals, 0);
    EXPECT_FALSE(ball().active());
    EXPECT_TRUE(game().GoalAnimation[1]->active());
    EXPECT_EQ(test::text_of("GoalsBlue/Text"), "1");
    wait(2.6);
    EXPECT_TRUE(ball().active());
    EXPECT_FALSE(game().GoalAnimation[1]->active());
    EXPECT_EQ(game().Player[red]->position2d(), game().Gametransform[0]->position2d());
}

TEST_F(Soccer, ThreeGoalsWinAtOnceAndALateGoalCountsForNothing) {
    start("Soccer", {.humans = 4, .tournament = true});
    game().BlueGoals = 2;
    game().RedGoals = 2;
    // Takes red from 2 to 3 goals. The time left is checked next to show that the goal ended the
    // match and not the clock.
    game().RedGoal();
    ASSERT_TRUE(game().IsGameOver);
    EXPECT_GT(game().time, 100);
    EXPECT_TRUE(game().WinObject[red]->active());
    EXPECT_TRUE(game().WinObject[yellow]->active());
    EXPECT_FALSE(game().GoalAnimation[0]->active());  // the panel alone, not the celebration behind it
    EXPECT_EQ(points(red), 3);
    EXPECT_EQ(points(blue), 0);
    game().BlueGoal();
    EXPECT_EQ(game().BlueGoals, 2);
    EXPECT_TRUE(wait_for_scene("TournamentSceneVS", 4));
}

TEST_F(Soccer, ADrawInATournamentWritesNoughtForBothTeams) {
    // A draw has to write 0 over these. Left alone, the old 3 and 1 would count again for this
    // match.
    party::saved::match_points(red) = 3;  // from the game before
    party::saved::match_points(blue) = 1;
    start("Soccer", {.humans = 4, .tournament = true});
    game().time = 0.05f;
    wait(0.2);
    ASSERT_TRUE(game().IsGameOver);
    EXPECT_TRUE(game().GameOverTie->active());
    EXPECT_EQ(points(red), 0);
    EXPECT_EQ(points(blue), 0);
}

TEST_F(Soccer, AWinOverTheBotShowsOneBannerAndWritesNothing) {
    party::saved::match_points(red) = 2;
    start("Soccer", {.humans = 1});
    for (int goal = 0; goal < SoccerGameController::winning_goals; ++goal)
        game().RedGoal();
    ASSERT_TRUE(game().IsGameOver);
    EXPECT_TRUE(game().WinObject[red]->active());
    // Yellow shares red's win when four play, but has no player here, so its banner must stay
    // hidden.
    EXPECT_FALSE(game().WinObject[yellow]->active());
    EXPECT_EQ(points(red), 2);
}

/// Notes what the activity had been asked for when its object was shown.
class ShownProbe : public host::Component {
public:
    std::function<void()> on_shown;

    void on_enable() override { on_shown(); }
};

TEST_F(Soccer, TheInterstitialIsAskedForBeforeTheResultShows) {
    start("Soccer", {.humans = 4});
    take_call_texts();
    std::vector<std::string> asked_before_panel;
    // The callback is set after the component is added, so the panel must still be hidden here:
    // on_enable with an empty function would throw. Earlier calls were taken out above, so only
    // those made during this match's end are noted.
    game().GameOverPanel->add<ShownProbe>().on_shown = [&] { asked_before_panel = take_call_texts(); };
    game().BlueGoals = 2;
    game().BlueGoal();
    ASSERT_TRUE(game().GameOverPanel->active());
    EXPECT_THAT(asked_before_panel, testing::Contains("show_Inter_Ad"));
}

TEST_F(Soccer, TheBotNeverPinsTheBallInACornerForLong) {
    // Where the top wall met the cut of a corner, the bot once held the ball against both for a
    // minute, and a human could not get it out either. Each corner in turn, with the bot behind the ball.
    start("Soccer", {.humans = 1});
    host::Object& bot = *game().Bot;
    for (const host::Vec2 corner :
         {host::Vec2{-1, 1}, host::Vec2{1, 1}, host::Vec2{1, -1}, host::Vec2{-1, -1}}) {
        const host::Vec2 pinned = corner * host::Vec2{4.81f, 3.89f};
        ball().set_position(pinned);
        ball().get<host::Body2D>().set_velocity({});
        // The bot stands on the inner side of the ball, so driving at it presses it further into
        // the corner. For (-1, 1) the ball is at (-4.81, 3.89) and the bot at (-4.39, 3.41).
        bot.set_position(corner * host::Vec2{4.39f, 3.41f});
        game().Player[red]->set_position(host::Vec2{0, -3});
        EXPECT_TRUE(wait_until(6, [&] { return glm::distance(ball().position2d(), pinned) > 1.5f; }))
            << "the corner at " << corner.x << ", " << corner.y;
    }
}

TEST(SoccerBot, ScoresInMostMatchesAgainstAHumanWhoStandsStill) {
    int scored = 0;
    for (std::uint32_t seed = 1; seed <= 10; ++seed) {
        SoccerGame match(seed);
        match.start("Soccer", {.humans = 1});
        match.wait_until(SoccerGameController::match_seconds + 1, [&] { return match.game().IsGameOver; });
        // Counts matches with at least one blue goal, not the goals themselves, so one high score
        // cannot make up for several blanks.
        scored += match.game().BlueGoals > 0;
    }
    EXPECT_GE(scored, 6);
}

}  // namespace
