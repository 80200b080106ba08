/*
 * Checks the bumper car game: who is seated, how lives and places are settled, and how cars and
 * balls move. Its helpers score goals straight on the controller or take over a ball from the
 * launcher, so a test need not wait for play to produce either. The seating is read from saved
 * values, which must be written before the scene is loaded. Sides go out during the controller's
 * frames and not inside the goal call, so frames have to run between scoring and checking.
 */
#include "party_vehicles/bumpercar/ball.h"
#include "party_vehicles/bumpercar/paddle.h"
#include "party_vehicles/party_game.h"

namespace {

using namespace party_vehicles;
using party::Colour;
using enum party::Colour;

// Kept apart from testing::Test so that a plain test can also build one per seed, as the whole
// matches at the end do.
class BumpercarGame : public test::PartyGame {
public:
    using PartyGame::PartyGame;

    // Looked up afresh at each call, so it also finds the new controller after a second load.
    BumperCarGameController& game() { return test::the<BumperCarGameController>(); }
    BallPlayerscript& car(Colour colour) { return game().Player[colour]->get<BallPlayerscript>(); }

    /// Scores goals on each side in turn until it is out.
    void knock_out(std::initializer_list<Colour> sides) {
        for (const Colour side : sides) {
            // Enough goals to bring a side down from full lives, whatever it has left.
            for (int goal = 0; goal < BumperCarGameController::starting_lives; ++goal)
                game().Goal(side);
            // The side has to be out before the next one starts losing lives. Sides at zero
            // together go out red first, and the order asked for would be lost.
            run_frames(3);
        }
    }

    /// Runs until the launcher has let a ball go, and takes it over.
    host::Body2D& ball_at(host::Vec2 position, host::Vec2 velocity) {
        // The launcher's timer counts up, so a high value makes a ball due at once and the low one
        // below holds the next ball back.
        game().timer = 100;
        // An ASSERT cannot be used here, because it returns without a value and this method must
        // return a body.
        EXPECT_TRUE(wait_until(5, [] { return host::find_first<MetalBallScript>() != nullptr; }));
        MetalBallScript& ball = test::the<MetalBallScript>();
        ball.ChangeLayer();
        host::Body2D& body = ball.object().get<host::Body2D>();
        body.object().set_position(position);
        body.set_velocity(velocity);
        game().timer = -100;  // no more balls
        return body;
    }
};

class Bumpercar : public testing::Test, public BumpercarGame {};

struct SeatingCase {
    int humans;
    int need_bot;  ///< as saved: the menu writes 0 or 1, and anything but 0 asks for bots here
    std::vector<Colour> seated;
    std::vector<Colour> bots_in;
};

// The fixture already has testing::Test as a base, so only the parameter interface is added;
// TestWithParam would bring in a second one.
class BumpercarSeating : public Bumpercar, public testing::WithParamInterface<SeatingCase> {};

TEST_P(BumpercarSeating, WallsCloseTheSidesThatNobodyTakes) {
    const SeatingCase& row = GetParam();
    // Written directly because start() turns a bool into 0 or 1, and some rows need 2 or -1.
    party::saved::PlayerNumers = row.humans;
    party::saved::NeedBot = row.need_bot;
    load("Bumpercar");
    wait(1.3);
    for (const Colour colour : party::all_colours) {
        const bool seated = std::ranges::count(row.seated, colour) > 0;
        SCOPED_TRACE(party::name_of(colour));
        EXPECT_EQ(game().Player[colour]->active(), seated);
        EXPECT_EQ(game().WallLines[colour]->active(), !seated);
        EXPECT_EQ(game().PlayerLines[colour]->active(), seated);
        EXPECT_EQ(game().CountText[colour]->object().active(), seated);
        if (seated) {
            EXPECT_EQ(car(colour).IsAIPlayer, std::ranges::count(row.bots_in, colour) > 0);
        }
    }
}

// A lone human gets three bots even with need_bot at 0, while five humans match no seating and
// leave the four sides walled.
INSTANTIATE_TEST_SUITE_P(EverySeating, BumpercarSeating,
                         testing::Values(SeatingCase{1, 0, {red, blue, green, yellow}, {blue, green, yellow}},
                                         SeatingCase{2, 1, {red, blue, green, yellow}, {green, yellow}},
                                         SeatingCase{2, 0, {red, blue}, {}},
                                         SeatingCase{2, 2, {red, blue, green, yellow}, {green, yellow}},
                                         SeatingCase{3, 1, {red, blue, green, yellow}, {yellow}},
                                         SeatingCase{3, 0, {red, blue, green}, {}},
                                         SeatingCase{3, -1, {red, blue, green, yellow}, {yellow}},
                                         SeatingCase{4, 0, {red, blue, green, yellow}, {}},
                                         SeatingCase{5, 1, {}, {}}));

TEST_F(Bumpercar, BotsSeatedByAnotherNeedBotThanOneTakeNoPlaces) {
    for (const int need_bot : {1, 2}) {
        SCOPED_TRACE(need_bot);
        // The 9 is a marker: a side that is given points loses it, and a side that takes no place
        // still shows it at the end.
        for (const Colour colour : party::all_colours)
            party::saved::match_points(colour) = 9;  // the game before's
        party::saved::NeedBot = need_bot;
        party::saved::PlayerNumers = 2;
        party::saved::IsCups = 1;
        load("Bumpercar");
        wait(1.3);
        // Going out in this order is worth 0, 1 and 2 points and staying in is worth 3, provided
        // that the bots take places.
        knock_out({red, green, yellow});
        ASSERT_TRUE(game().IsGameOver);
        EXPECT_EQ(points(blue), 3);
        EXPECT_EQ(points(red), 0);
        EXPECT_EQ(points(green), need_bot == 1 ? 1 : 9);
        EXPECT_EQ(points(yellow), need_bot == 1 ? 2 : 9);
    }
}

TEST_F(Bumpercar, SidesAtNoLivesGoOutOneAFrameRedFirst) {
    start("Bumpercar", {.humans = 4});
    // Seven goals are two more than a side has lives, which tests the floor at zero.
    for (int goal = 0; goal < 7; ++goal) {
        game().RedTeam();
        game().BlueTeam();
    }
    EXPECT_EQ(game().Lives[red], 0);  // never below
    run_frames(1);
    EXPECT_TRUE(game().IsOut[red]);
    EXPECT_FALSE(game().IsOut[blue]);
    EXPECT_TRUE(game().WallLines[red]->active());
    run_frames(1);
    EXPECT_TRUE(game().IsOut[blue]);
    EXPECT_FALSE(game().IsGameOver);
    // These goals were scored without a ball in play, and the count still must not drop below
    // zero.
    EXPECT_EQ(game().BallCount, 0);
}

TEST_F(Bumpercar, ThreeHumansInATournamentScoreZeroOneAndThree) {
    start("Bumpercar", {.humans = 3, .bots = false, .tournament = true});
    knock_out({green, red});
    ASSERT_TRUE(game().IsGameOver);
    EXPECT_EQ(points(blue), 3);
    EXPECT_EQ(points(red), 1);
    EXPECT_EQ(points(green), 0);
    EXPECT_TRUE(wait_for_scene("TournamentScene", 4));
}

TEST_F(Bumpercar, OfTwoSidesOutTogetherRedGoesFirstAndTheOtherWins) {
    start("Bumpercar", {.humans = 2, .bots = false, .tournament = true});
    // Red and blue reach zero at once. Red goes out in the first frame, which leaves blue as the
    // last seated side and ends the game before its own turn comes.
    game().Lives = {0, 0, 5, 5};
    run_frames(4);
    ASSERT_TRUE(game().IsGameOver);
    EXPECT_TRUE(game().WinObject[blue]->active());
    EXPECT_EQ(points(blue), 3);
    EXPECT_EQ(points(red), 0);
}

TEST_F(Bumpercar, HumanCarsTurnAtEveryPressAndRestAtTheEnds) {
    start("Bumpercar", {.humans = 4});
    BallPlayerscript& red_car = car(red);
    const float middle = red_car.object().position().x;
    red_car.PressButton();
    wait(0.25);
    EXPECT_LT(red_car.object().position().x, middle);
    red_car.PressButton();
    // Long enough to reach the end of the track and to show that the car stays there.
    wait(3);
    EXPECT_FLOAT_EQ(red_car.object().position().x, red_car.MaxPosition.x);
    EXPECT_NEAR(car(blue).object().position().x, middle, 1e-4f);  // never pressed
}

TEST_F(Bumpercar, BallsGainHalfAgainOffACarUntilTheyAreFast) {
    start("Bumpercar", {.humans = 4});
    const host::Vec2 red_car = car(red).object().position2d();
    struct Row {
        float speed_in;
        float speed_out;
    };
    // A ball at 2 leaves at 2 x 1.5 = 3, while one already at 6 comes back no faster.
    for (const Row row : {Row{2, 3}, Row{6, 6}}) {
        host::Body2D& ball = ball_at(red_car + host::Vec2{0, 1.2f}, {0, -row.speed_in});
        // The time to cover the 1.2 units plus a tenth of a second for the bounce: 0.7 s for the
        // slow ball and 0.3 s for the fast one.
        wait(1.2f / row.speed_in + 0.1f);
        EXPECT_NEAR(ball.velocity().y, row.speed_out, 0.05f);
        ball.object().destroy();
        // The destroyed ball must be gone before the next round, or ball_at could find it in place
        // of the new one.
        run_frames(1);
    }
}

TEST_F(Bumpercar, BallsKeepTheirSpeedOffWallsAndCostALifeInANet) {
    start("Bumpercar", {.humans = 4});
    // Into the green side's net, past its car.
    host::Body2D& ball = ball_at({-2, 1.6f}, {-3, 0});
    // A Ref is kept because the ball will be destroyed, and a Ref then tests false where a plain
    // reference would dangle.
    const host::Ref<host::Object> gone = ball.object();
    wait(0.4);
    EXPECT_NEAR(ball.speed(), 3, 0.05f);
    EXPECT_TRUE(wait_until(2, [&] { return game().Lives[green] == 4; }));
    wait(4);
    EXPECT_FALSE(gone);
    // Still 4 after four more seconds: one ball costs one life, however long it was in the net.
    EXPECT_EQ(game().Lives[green], 4);
}

TEST_F(Bumpercar, ABallBetweenTwoClosedGoalsDoesNotBounceForEver) {
    start("Bumpercar", {.humans = 2, .bots = false});  // green's and yellow's goals are walled
    host::Body2D& ball = ball_at({0, 1.5f}, {-3, 0});
    // Straight across, it would meet only the two walls; it is soon sent towards a goal.
    EXPECT_TRUE(wait_until(10, [&] { return std::abs(ball.velocity().y) > 0.5f; }));
    // The ball is turned and not pushed, so its speed stays what it was.
    EXPECT_NEAR(ball.speed(), 3, 0.05f);
}

TEST(BumpercarMatches, EndWithinThreeMinutesAndKeepTheirBalls) {
    for (std::uint32_t seed = 1; seed <= 10; ++seed) {
        SCOPED_TRACE(seed);
        BumpercarGame match(seed);
        match.start("Bumpercar", {.humans = 1});
        const bool ended = match.wait_until(180, [&] {
            // The condition doubles as a check on each look at the match: no ball may get further
            // than 6.5 from the centre.
            for (const MetalBallScript* ball : host::find_all<MetalBallScript>())
                EXPECT_LT(glm::length(ball->object().position2d()), 6.5f);
            return match.game().IsGameOver;
        });
        EXPECT_TRUE(ended);
    }
}

}  // namespace
