/*
 * Plays the sea battle with ships and balls placed by hand, and checks hits, reloading, the bots'
 * sight, placing at the end and the path of the ships across the screen. Most tests start a match,
 * empty the sea with clear_sea(), then put down a still ship and shoot at it, so that no stray
 * ship disturbs the counts. The order matters, because ship() copies from the spawner that
 * clear_sea() remembers. The last two tests leave the spawners running and watch whole stretches
 * of play over several seeds or screen shapes.
 */
#include "party_vehicles/party_game.h"
#include "party_vehicles/sea_battle/cannon.h"
#include "party_vehicles/sea_battle/controller.h"
#include "party_vehicles/sea_battle/ships.h"

namespace {

using namespace party_vehicles;
using party::Colour;
using enum party::Colour;

class SeaBattleGame : public test::PartyGame {
public:
    using PartyGame::PartyGame;

    SeaBattleController& game() { return test::the<SeaBattleController>(); }
    SeaBattlePlayer& cannon(Colour colour) { return game().Player[colour]->get<SeaBattlePlayer>(); }

    /// A ship of that colour, lying still at `at`.
    host::Object& ship(Colour colour, host::Vec2 at) {
        // Needs clear_sea() first, which sets this reference. The copy takes the spawner's path
        // but has no speed, so it stays where the test put it.
        ShipSpawner& spawner = *spawner_;
        host::Object& copy = host::spawn(template_of(spawner, colour), host::xyz(at));
        copy.name = "Ship" + party::name_of(colour);
        copy.get<SharkScript>().Path = spawner.Path;
        copy.get<SharkScript>().speed = 0;
        return copy;
    }

    /// A ball fired by `colour`'s cannon at `at`, from just beside it.
    void shoot(Colour colour, host::Vec2 at) {
        host::Object& ball = host::spawn(cannon(colour).CannonBall, host::xyz(at - host::Vec2{1, 0}));
        // The ball carries its cannon's ball name, and this is the one thing set here that ties it
        // to the shooter.
        ball.name = cannon(colour).BolletName;
    }

    /// Keeps the spawners' own ships away.
    void clear_sea() {
        spawner_ = *host::find_first<ShipSpawner>();
        // Spawners are hidden and not destroyed, since ship() still takes its templates and path
        // from one of them.
        for (ShipSpawner* spawner : host::find_all<ShipSpawner>())
            spawner->object().hide();
        for (SharkScript* mover : host::find_all<SharkScript>()) {
            // SharkScript also moves things that are not ships, and those stay in the scene.
            if (mover->IsShip)
                mover->object().destroy();
        }
        run_frames(1);
    }

private:
    host::Ref<ShipSpawner> spawner_;

    static const host::Template& template_of(ShipSpawner& spawner, Colour colour) {
        // The list has to follow the order of Colour, red, blue, green, yellow, or a ship would
        // come out in the wrong colour.
        return *party::PerColour<host::Template*>{&spawner.ShipRed, &spawner.ShipBlue, &spawner.ShipGreen,
                                                  &spawner.ShipYellow}[colour];
    }
};

class SeaBattle : public testing::Test, public SeaBattleGame {};

// One shot and its expected score: a ship of another colour gives the shooter 1, a ship of its own
// takes 1 away. `text` is what the floating label must show for it.
struct HitCase {
    Colour shooter;
    Colour ship;
    int change;
    const char* text;
};

class SeaBattleHits : public SeaBattle, public testing::WithParamInterface<HitCase> {};

TEST_P(SeaBattleHits, AShipSinksAndScoresForTheShooter) {
    const HitCase& row = GetParam();
    start("SeaBattle", {.humans = 4});
    clear_sea();
    // A Ref turns false once its object is gone, so the sinking can be checked without touching a
    // destroyed ship.
    const host::Ref<host::Object> target = ship(row.ship, {0, 0});
    shoot(row.shooter, {0, 0});
    run_frames(3);
    EXPECT_FALSE(target);
    EXPECT_EQ(game().ColorCount[row.shooter], row.change);
    EXPECT_EQ(host::find_object("FloatingText")->child("Text").get<host::Label>().text(), row.text);
    EXPECT_NE(host::find_object("ShipRuin"), nullptr);
}

INSTANTIATE_TEST_SUITE_P(OwnOrOther, SeaBattleHits,
                         testing::Values(HitCase{red, blue, 1, "+1"}, HitCase{green, green, -1, "-1"},
                                         HitCase{yellow, red, 1, "+1"}));

TEST_F(SeaBattle, TwoBallsOnOneShipScoreOnce) {
    start("SeaBattle", {.humans = 4});
    clear_sea();
    ship(blue, {0, 0});
    // The balls start level with each other, 0.1 above and below the ship's middle, so both can
    // touch it before it is gone. Scoring for each ball would give 2.
    shoot(red, {0, 0.1f});
    shoot(red, {0, -0.1f});
    run_frames(3);
    EXPECT_EQ(game().ColorCount[red], 1);
}

TEST_F(SeaBattle, ABallLandingAfterTheEndSinksItsShipAndScoresNothing) {
    start("SeaBattle", {.humans = 4});
    clear_sea();
    // Red's point keeps the match from ending without hits, which would be a tie. Blue then shoots
    // its own ship, so a late hit that still counted would show as -1.
    game().AddRedPoint();
    game().GameOver();
    const host::Ref<host::Object> target = ship(blue, {0, 0});
    shoot(blue, {0, 0});
    run_frames(3);
    EXPECT_FALSE(target);
    EXPECT_EQ(game().ColorCount[blue], 0);
    EXPECT_EQ(game().ColorCount[red], 1);
    EXPECT_EQ(host::find_object("FloatingText"), nullptr);
}

TEST_F(SeaBattle, ASlingFiresWhenLetGoAndOnlyWhenDrawnAndLoaded) {
    start("SeaBattle", {.humans = 4});
    clear_sea();
    SeaBattlePlayer& red_cannon = cannon(red);
    const host::Stick& stick = game().JoystickObject[red]->get<host::Stick>();
    // Draws the sling towards the lower left, holds it for 0.3 s and lets go. The two frames after
    // that give the shot time to appear.
    const auto pull = [&] {
        down(1, stick.pixel_for({-1, -1}));
        wait(0.3);
        up(1);
        run_frames(2);
    };
    pull();
    EXPECT_EQ(host::find_all<CannonBallScript>().size(), 1u);
    EXPECT_FALSE(red_cannon.IsReady);
    // The ball flies away from the pull.
    const host::Vec2 flight =
        host::find_first<CannonBallScript>()->object().position2d() - red_cannon.object().position2d();
    EXPECT_GT(flight.x, 0);
    EXPECT_GT(flight.y, 0);

    pull();  // still reloading
    EXPECT_EQ(host::find_all<CannonBallScript>().size(), 1u);
    // Counted from the second pull, so the full reload time has certainly passed since the shot.
    wait(SeaBattlePlayer::reload_seconds);
    EXPECT_TRUE(red_cannon.IsReady);
    EXPECT_TRUE(red_cannon.FakeBall->active());
}

TEST_F(SeaBattle, BotsSightStopsAtTheReefBetweenDrawingAndFiringRangeAndBallsCrossIt) {
    start("SeaBattle", {.humans = 1});
    clear_sea();
    for (const Colour bot : {blue, green, yellow}) {
        SCOPED_TRACE(party::name_of(bot));
        const host::Vec2 cannon = game().AiPlayer[bot]->position2d();
        // The arena's middle is the origin, so -cannon points from the cannon to the middle. The
        // reef has to be met beyond the firing range but within the drawing range: a bot may draw
        // at it but is too far off to fire at it.
        const std::optional<host::RayHit2D> hit = host::physics2d::raycast(cannon, -cannon);
        ASSERT_TRUE(hit);
        EXPECT_EQ(hit->collider->object().name, "Reef");
        EXPECT_GT(hit->distance, SeaBattlePlayer::bot_fire_range);
        EXPECT_LE(hit->distance, SeaBattlePlayer::bot_draw_range);
    }
    shoot(red, {0, 0});
    wait(1);
    EXPECT_EQ(game().ColorCount[red], 0);
    EXPECT_NE(host::find_object("Reef"), nullptr);
    EXPECT_EQ(host::find_object("ShipRuin"), nullptr);
}

TEST_F(SeaBattle, EqualBestCountsBothWinAndTheRestArePlaced) {
    start("SeaBattle", {.humans = 4, .tournament = true});
    // Each colour's points are 3 less the number of better counts: red and blue get 3, green 3 - 2
    // = 1 and yellow 3 - 3 = 0.
    game().ColorCount = {3, 3, 1, -1};
    game().time = 0.05f;
    wait(0.2);
    ASSERT_TRUE(game().IsGameOver);
    EXPECT_TRUE(game().WinObject[red]->active());
    EXPECT_TRUE(game().WinObject[blue]->active());
    EXPECT_EQ(points(red), 3);
    EXPECT_EQ(points(blue), 3);
    EXPECT_EQ(points(green), 1);
    EXPECT_EQ(points(yellow), 0);
    EXPECT_FALSE(cannon(red).IsSMove);
}

TEST_F(SeaBattle, AGameWithoutHitsIsATieWithNoPoints) {
    // Left over from an earlier match; the tie must overwrite it with 0, not leave it standing.
    party::saved::match_points(blue) = 2;
    start("SeaBattle", {.humans = 2, .bots = false});
    game().time = 0.05f;
    wait(0.2);
    EXPECT_TRUE(game().GameOverTie->active());
    for (const Colour colour : party::all_colours)
        EXPECT_EQ(points(colour), 0);
}

TEST(SeaBattleBots, EveryBotHitsShips) {
    for (std::uint32_t seed = 1; seed <= 10; ++seed) {
        SCOPED_TRACE(seed);
        SeaBattleGame match(seed);
        match.start("SeaBattle", {.humans = 1});
        // Every hit changes the shooter's count, by one up or down.
        party::PerColour<int> hits{}, last{};
        ASSERT_TRUE(match.wait_until(SeaBattleController::game_seconds + 1, [&] {
            const party::PerColour<int>& counts = match.game().ColorCount;
            // Adds up the size of each change, as the count alone can hide hits: going from 0 to 1
            // and back to 0 is two hits. Red is a human whom nobody plays, so it must end with
            // none.
            for (const Colour colour : party::all_colours)
                hits[colour] += std::abs(counts[colour] - last[colour]);
            last = counts;
            return match.game().IsGameOver;
        }));
        for (const Colour bot : {blue, green, yellow})
            EXPECT_GT(hits[bot], 0) << party::name_of(bot);
        EXPECT_EQ(hits[red], 0);
    }
}

TEST(SeaBattleShips, PassUnderNoneOfTheSeatsControlsCountsOrTheClock) {
    for (const glm::ivec2 portrait : test::screen_shapes) {
        test::Game game({.portrait_size = portrait});
        party::saved::PlayerNumers = 4;
        game.load("SeaBattle");
        const test::Hud hud{"ScoreRed", "ScoreBlue", "ScoreGreen", "ScoreYellow", "Clock"};
        // Measured through the camera, since the same half unit covers a different number of
        // pixels on each screen shape.
        const float ship_reach =  // pixels: half a ship's beam
            host::Camera::main->to_screen({0.5f, 0, 0}).x - host::Camera::main->to_screen({}).x;
        int under = 0;  ///< frames of a ship under one of them
        host::Vec2 first{};
        for (int frame = 0; frame < 50 * 60; ++frame) {
            game.run_frames(1);
            for (const SharkScript* mover : host::find_all<SharkScript>()) {
                // The counter goes up only when a ship is covered, and `first` is written only
                // while it was still 0, so the message names the earliest place.
                if (mover->IsShip && hud.covers(mover->object().position2d(), ship_reach) && under++ == 0)
                    first = mover->object().position2d();
            }
        }
        EXPECT_EQ(under, 0) << "first at " << first.x << ", " << first.y << " on " << portrait.y << "x"
                            << portrait.x;
    }
}

}  // namespace
