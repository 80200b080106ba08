// A level from the player's side: the control choice, steering, hits, the fail panel and its revives,
// pickups, the finish and triple coins.
#include "runner/hits.h"
#include "runner/level_flow.h"
#include "runner/menu.h"
#include "runner/pickups.h"
#include "runner/steering.h"
#include "runner/track.h"
#include "runner/wallet.h"
#include "support/game.h"

namespace {

using namespace host;
using namespace runner;

/// From the splash to a level by touch, as a player gets there.
void ride_from_hub(test::Game& game, int level) {
    // The menu opens levels up to one past the last finished, so level - 1 is just enough: 3 for
    // level 4.
    store().set_int("unlockstatus", level - 1);
    game.reach_hub();
    game.tap_through({"game_6", "GameBtn_Start"});
    ASSERT_TRUE(game.wait_for_scene("MainScene", 3));
    game.tap_through({"SelectCharachter", fmt::format("SelectLevel_{}", level)});
    ASSERT_TRUE(game.wait_for_scene("dummy", 3));
}

// Looked up on each call, so no reference to a walker is kept across a scene load.
SplineWalker& walker() {
    return test::the<SplineWalker>();
}

// A plain function, so that it can also be handed to wait_until. It needs a loaded level, since
// LevelManager::instance is not tested for null.
bool fail_panel_up() {
    return LevelManager::instance->FailPanal->active();
}

TEST(RunnerRide, TheLevelStandsStillUntilAControlIsChosen) {
    test::Game game;
    ride_from_hub(game, 1);
    const double at_start = walker().percent();
    // percent is a share of the spline's length, so the starting distance is divided by that
    // length. A start at 5 on a spline of 500 would be 0.01.
    EXPECT_DOUBLE_EQ(at_start, tube::start_at / walker().spline().length()) << "slid in the first frame";
    game.wait(3);
    EXPECT_EQ(walker().percent(), at_start);
    EXPECT_TRUE(test::can_tap("Touch"));
    game.tap("Touch");
    game.wait(1);
    EXPECT_GT(walker().percent(), 0);
    EXPECT_TRUE(choosecontrol::touch);
    EXPECT_FALSE(choosecontrol::tilt);
}

TEST(RunnerRide, SteeringRightMovesTheRiderRightOnTheScreen) {
    test::Game game;
    ride_from_hub(game, 1);
    game.tap("Touch");
    Object& rider = *find_object("Rider");
    // Gives the place across the screen as a share of its width, with 0.5 in the middle. It
    // follows a point 3.2 below the object's origin, since a turn about the origin moves that
    // point but not the origin.
    const auto rider_x = [&] {
        return Camera::main->to_screen(rider.to_world({0, -3.2f, 0})).x / screen::width();
    };
    game.down(1, {650, 400});
    game.wait(1.2);
    EXPECT_GT(rider.get<MovePlayer1>().tilt, 15);
    EXPECT_GT(rider_x(), 0.6);
    // The finger is lifted between presses, so each press is judged as a new touch in its own
    // place.
    game.up(1);
    game.down(1, {360, 400});  // the middle column counts as the right half
    game.wait(0.2);
    EXPECT_GT(rider.get<MovePlayer1>().GetSteerInput(), 0);
    game.up(1);
    game.down(1, {80, 400});
    game.wait(2);
    EXPECT_LT(rider.get<MovePlayer1>().tilt, -15);
    EXPECT_LT(rider_x(), 0.4);
    game.up(1);
    // With no finger down the rider swings back, and three seconds are enough to bring the tilt
    // within 1 of upright.
    game.wait(3);
    EXPECT_NEAR(rider.get<MovePlayer1>().tilt, 0, 1);

    game.tilt(0.8f);
    // The ride began with touch, so both flags are switched by hand; exactly one control is in
    // force. The rider's tilt should then settle at 0.8 * 30 = 24.
    choosecontrol::tilt = true;
    choosecontrol::touch = false;
    game.wait(1);
    EXPECT_NEAR(rider.get<MovePlayer1>().tilt, 0.8f * 30, 1);
    EXPECT_GT(rider_x(), 0.6);
}

TEST(RunnerRide, TwoHitsOpenTheFailPanelAndKeysAndVideosRevive) {
    test::Game game;
    ride_from_hub(game, 4);  // its first obstacle stands in the middle lane
    // One key pays for one revive, so the second fail finds none left and the video has to step
    // in.
    store().set_int("keys", 1);
    game.tap("Touch");
    game.take_calls();
    ASSERT_TRUE(game.wait_until(20, [] { return Barrier::hurt == 1; }));
    // A heart that is off show is not found by name, so an empty result means that it is gone from
    // the display.
    EXPECT_FALSE(find_object("Heart1"));
    EXPECT_TRUE(find_object("Heart2"));
    EXPECT_EQ(walker().walk_speed, 0);
    EXPECT_FALSE(choosecontrol::touch) << "a hit takes the control away for a while";
    // Just past the two seconds or so that a hit holds the rider. Speed and control must both be
    // back, and one hit must not end the run.
    game.wait(2.1);
    EXPECT_EQ(walker().walk_speed, 1);
    EXPECT_TRUE(choosecontrol::touch);
    EXPECT_FALSE(fail_panel_up());

    // The second hit ends the run: time stops, and the last heart goes too although only two hits
    // were taken.
    ASSERT_TRUE(game.wait_until(30, fail_panel_up));
    EXPECT_EQ(time_scale(), 0);
    EXPECT_FALSE(find_object("Heart2"));
    EXPECT_FALSE(find_object("Heart3")) << "knocked out with a heart still on show";
    EXPECT_THAT(game.take_call_texts(), testing::Contains("show_Inter_Ad"));
    game.tap("SaveMe");
    EXPECT_FALSE(fail_panel_up());
    EXPECT_EQ(store().get_int("keys"), 0);
    EXPECT_EQ(time_scale(), 1);

    ASSERT_TRUE(game.wait_until(40, fail_panel_up));
    game.tap("SaveMe");
    EXPECT_TRUE(fail_panel_up()) << "no key left";
    EXPECT_THAT(game.take_call_texts(), testing::Contains("showToast 钥匙不足"));
    // The offer of videos is switched on while the panel is open. Within two frames SaveMe gives
    // way to SaveMe_Video.
    store().set_int("videoAppear", 1);
    game.run_frames(2);
    EXPECT_FALSE(test::can_tap("SaveMe"));
    game.tap("SaveMe_Video");
    EXPECT_THAT(game.take_call_texts(), testing::Contains("show_Inter_Video_Ad 13"));
    // A refused video leaves the panel up and the request open, so the next answer can still
    // revive the rider.
    game.answer("GetVideoCallback", "false");
    EXPECT_TRUE(fail_panel_up());
    game.answer("GetVideoCallback", "true");
    EXPECT_FALSE(fail_panel_up());
    EXPECT_EQ(store().get_int("keys"), 0) << "the key that the video grants is spent on the revive";
    EXPECT_EQ(time_scale(), 1);
}

TEST(RunnerRide, PauseAndHomeKeepWhatTheRunCollected) {
    test::Game game;
    ride_from_hub(game, 1);
    game.pilot(12);
    const int coins = store().get_int("coins");
    ASSERT_GT(coins, 0);
    // The wallet started empty, so the total and this run's own count must agree.
    EXPECT_EQ(store().get_int("currentcoin"), coins);
    game.tap("Pause");
    EXPECT_EQ(time_scale(), 0);
    EXPECT_EQ(listener_volume(), 0);
    game.tap("Home");
    ASSERT_TRUE(game.wait_for_scene("MainScene", 2));
    // Pause stopped time. Going home has to start it again, or the menu would come up frozen.
    EXPECT_EQ(time_scale(), 1);
    EXPECT_EQ(store().get_int("coins"), coins);
    game.wait(1);
    EXPECT_EQ(test::text_of("TopBar/Coins/Text"), std::to_string(coins));
}

// The first row of level 1 lies in the middle lane; the rider holds to the right past it.
TEST(RunnerRide, TheMagnetPullsInCoinsFromTheNextLane) {
    for (const bool magnet : {false, true}) {
        SCOPED_TRACE(magnet ? "with the magnet" : "without");
        // A new Game for each pass, so coins from the first ride cannot count in the second.
        test::Game game;
        ride_from_hub(game, 1);
        game.tap("Touch");
        game.down(1, {680, 400});
        game.wait(0.3);
        // Sets the flag directly instead of riding into a pickup. The rider is by then already on
        // the way to the right.
        test::the<Magnet>().magnetCarry = magnet;
        game.wait(2.6);
        game.up(1);
        if (magnet)
            EXPECT_EQ(this_run::coins, 6);
        else
            EXPECT_LE(this_run::coins, 1);
    }
}

TEST(RunnerRide, AHeartHelpsOnlyWhenAHeartIsMissing) {
    test::Game game;
    ride_from_hub(game, 2);
    game.tap("Touch");
    heart& healer = test::the<heart>();
    Object* pickup = find_tagged("heart");
    ASSERT_TRUE(pickup);
    // The trigger is called by hand with the pickup's collider, so the rider need not reach it.
    // With no hit taken, the pickup must stay in place and the count must not fall below 0.
    healer.on_trigger_enter_3d(pickup->get<Collider3D>());
    EXPECT_TRUE(pickup->active()) << "left for later";
    EXPECT_EQ(Barrier::hurt, 0);

    // Sets up the state after one hit by hand. The count and the heart on the display have to
    // change together, as the healer is expected to restore both.
    Barrier::hurt = 1;
    find_object("Heart1")->hide();
    // Clears the earlier sounds, so the heart's sound found below belongs to this pickup.
    game.take_sounds();
    healer.on_trigger_enter_3d(pickup->get<Collider3D>());
    EXPECT_FALSE(pickup->active());
    EXPECT_EQ(Barrier::hurt, 0);
    EXPECT_TRUE(find_object("Heart1"));
    game.run_frames(1);
    EXPECT_THAT(game.take_sounds(), testing::Contains("runner/heart"));
}

TEST(RunnerRide, TheFinishPanelClosesUpOverTheVideoButtonWhenNoVideoIsOffered) {
    for (const bool videos : {false, true}) {
        test::Game game({.offers = {.videos = videos}});
        mainmenumanager::levelnum = 1;
        game.load("dummy");
        game.pilot(120);
        ASSERT_TRUE(LevelComplete::instance->LevelCompletePannal->active());
        game.run_frames(1);
        Object& panel = *find_object("LevelComplete")->find_child("Panel");
        const auto y_of = [&panel](std::string_view name) {
            return panel.find_child(name)->local_position().y;
        };
        EXPECT_EQ(panel.find_child("ThreeCoins")->active(), videos);
        // The coins earned and the next button are a row apart, or two with the video button between.
        const float rows = (y_of("Earned") - y_of("Next")) / panel.find_child("Next")->get<Rect>().size().y;
        // The gap is measured in heights of the Next button, so it does not depend on the panel's
        // size. With a button 100 high, a gap of 230 is 2.3 rows and leaves room for the video
        // button; 120 is 1.2 rows and closes up.
        EXPECT_NEAR(rows, videos ? 2.3f : 1.2f, 0.2f) << videos;
        // Positions count from the panel's middle, so its bottom lies half its height below 0. In
        // a panel 800 high that is -400, and Home at -330 is 70 above it, within the 40 to 100
        // allowed.
        const float bottom = -panel.get<Rect>().size().y / 2;
        EXPECT_GT(y_of("Home") - bottom, 40)
            << "the panel's bottom keeps below its lowest buttons, " << videos;
        EXPECT_LT(y_of("Home") - bottom, 100) << videos;
    }
}

TEST(RunnerRide, FinishingPaysOnceAndEachWatchedVideoPaysTwiceTheRunAgain) {
    test::Game game({.offers = {.videos = true}});
    // Progress is set beyond level 1, so finishing that level must not pull it back.
    store().set_int("unlockstatus", 5);
    mainmenumanager::levelnum = 1;
    game.load("dummy");
    game.pilot(120);
    ASSERT_TRUE(LevelComplete::instance->LevelCompletePannal->active());
    EXPECT_EQ(store().get_int("unlockstatus"), 5) << "replaying an early level locks nothing";
    const int run = store().get_int("currentcoin");
    const int wallet = store().get_int("coins");
    EXPECT_EQ(wallet, run);
    ASSERT_GT(run, 0);
    // Every watched video adds twice the run to the label and to the wallet; the button stays.
    for (const int videos : {1, 2, 3}) {
        game.take_calls();
        ASSERT_TRUE(test::can_tap("ThreeCoins")) << videos;
        game.tap("ThreeCoins");
        EXPECT_THAT(game.take_call_texts(), testing::Contains("show_Inter_Video_Ad 15"));
        game.answer("GetVideoCallback", "false");
        // Before the answer to video n the wallet holds 2n - 1 runs, and after it 2n + 1. A run of
        // 30 goes from 30 to 90, 150 and 210.
        EXPECT_EQ(store().get_int("coins"), (2 * videos - 1) * run) << "a video not watched pays nothing";
        game.answer("GetVideoCallback", "true");
        EXPECT_EQ(store().get_int("coins"), (2 * videos + 1) * run) << videos;
        EXPECT_EQ(test::text_of("Hud/Coins/Text"), std::to_string((2 * videos + 1) * run)) << videos;
        game.run_frames(1);
        EXPECT_EQ(test::text_of("LevelComplete/Panel/Earned/Text"), std::to_string((2 * videos + 1) * run));
    }
    // The third video's request was closed by its own answer, so the sum stays at 2 * 3 + 1 = 7
    // runs.
    game.answer("GetVideoCallback", "true");
    EXPECT_EQ(store().get_int("coins"), 7 * run) << "an answer without a request pays nothing";

    game.tap("Next");
    game.run_frames(3);
    EXPECT_EQ(mainmenumanager::levelnum, 2);
    EXPECT_EQ(test::text_of("LevelCount"), "第 2 关");
    // Past the last level there is none to go on to, so Next opens the menu and the number must
    // not rise.
    mainmenumanager::levelnum = level_count;
    LevelManager::instance->Next();
    EXPECT_TRUE(game.wait_for_scene("MainScene", 2));
    EXPECT_EQ(mainmenumanager::levelnum, level_count);
}

}  // namespace
