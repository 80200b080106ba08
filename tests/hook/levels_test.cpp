/*
 * Drives the swinging game from the outside: fingers, waits and scene loads go in, and scenes, HUD
 * text, sounds and the saved store are read back. Each test builds its own game and either walks
 * in through the menus or loads a scene directly by name; levels are scenes named by their number.
 * Two saved integers carry state between scenes and must not be confused: activeLvNum is the level
 * being played, num is the running counter the HUD shows. Some tests move the player straight onto
 * the finish or the water, so that only what follows the touch is under test.
 */
#include "hook/level_flow.h"
#include "hook/swing.h"
#include "support/game.h"

namespace {

using namespace host;
using hook::Player;
using test::can_tap;

// Looks the player up afresh on each call, so it follows a restart to the new scene's player. A
// scene with a player must be loaded, because the pointer is dereferenced unchecked.
Player& player() {
    return *Player::instance;
}

// Reads false, without touching the panel, in a scene that has no canvas script, so it can be
// polled anywhere.
bool panel_shown() {
    return hook::CanvasScript::instance && hook::CanvasScript::instance->levelCompleteGO->active();
}

/// A finger on the middle of the screen, away from every button.
Vec2 open_sky() {
    // The factors apply per axis: a 720 by 1280 screen gives (360, 537.6).
    return screen::size() * Vec2{0.5f, 0.42f};
}

// Only moves the object. The touch is noticed in later frames, so callers must run or wait some
// before they check anything.
void put_player_on(std::string_view object) {
    player().object().set_position(Ref<Object> { find_object(object) } -> position2d());
}

TEST(HookGame, ReachedFromTheHubByTouchAndLeftByTheBackKey) {
    test::Game game;
    game.reach_hub();
    game.tap_through({"game_3", "GameBtn_Start"});
    ASSERT_TRUE(game.wait_for_scene("Menu_Pim", 2));
    game.tap_through({"OnPlayBtnClick"});
    ASSERT_TRUE(game.wait_for_scene("Main_Pim", 3));
    game.tap_through({"OnStartBtnClick"});
    ASSERT_TRUE(game.wait_for_scene("SMenu", 2));
    // A fresh store: the menu makes level 1 current and starts the counter.
    EXPECT_EQ(store().get_int("activeLvNum"), 1);
    EXPECT_EQ(store().get_int("num"), 1);
    EXPECT_TRUE(hook::AAManager::instance);
    game.tap_through({"LevelSelection"});
    ASSERT_TRUE(game.wait_for_scene("1", 2));
    EXPECT_EQ(test::text_of("LevelNumber/Text"), "关卡 - 1");
    EXPECT_TRUE(hook::AAManager::instance) << "the tune plays on into the levels";

    game.tap_through({"HomeBtn"});
    ASSERT_TRUE(game.wait_for_scene("Menu_Pim", 2));
    game.back();
    ASSERT_TRUE(game.wait_for_scene("MainUI", 2));
    EXPECT_FALSE(hook::AAManager::instance);
}

TEST(HookGame, ThePilotWinsEveryLevelInTurnThroughTheNextButton) {
    test::Game game;
    game.load("SMenu");
    game.tap_through({"LevelSelection"});
    // Tapping NextLevel at the end of one pass is what loads the scene the next pass waits for. No
    // level is replayed on the way, so the counter equals the level number throughout.
    for (int level = 1; level <= hook::level_count; ++level) {
        ASSERT_TRUE(game.wait_for_scene(std::to_string(level), 2));
        EXPECT_EQ(test::text_of("LevelNumber/Text"), fmt::format("关卡 - {}", level));
        const double began = game_time();
        game.pilot(40);
        ASSERT_TRUE(panel_shown()) << "level " << level << " was not won";
        // Levels 1 to 3 may be won in just over one second; from level 4 on a win must take more
        // than four.
        const double seconds = game_time() - began;
        // The pilot wastes no swing; a player takes a good deal longer.
        EXPECT_GT(seconds, level <= 3 ? 1 : 4) << "level " << level;
        EXPECT_LT(seconds, 25) << "level " << level;
        EXPECT_EQ(store().get_string(std::to_string(level)), "1") << "the next level's button is open";
        game.tap_through({"NextLevel"});
    }
    // After the last level the current level wraps to 1, but the counter does not: with 30 levels
    // won it reads 31.
    ASSERT_TRUE(game.wait_for_scene("1", 2));
    EXPECT_EQ(store().get_int("activeLvNum"), 1);
    EXPECT_EQ(test::text_of("LevelNumber/Text"), "关卡 - 31");
}

TEST(HookGame, NoLevelIsWonWithoutPlaying) {
    test::Game game;
    for (int level = 1; level <= hook::level_count; ++level) {
        game.load(std::to_string(level));
        game.wait(8);
        EXPECT_FALSE(panel_shown()) << "level " << level << " with no input";
        EXPECT_EQ(scene_name(), std::to_string(level)) << "the stickman waits safely";
        // Levels 1 to 3 are tested only without input; the unbroken hold is tried from level 4 on.
        if (level < 4)
            continue;
        game.down(0, open_sky());
        // Stops early if the panel opens, otherwise gives the hold its full 25 seconds. The finger
        // is lifted in both cases before the check.
        game.wait_until(25, panel_shown);
        game.up(0);
        EXPECT_FALSE(panel_shown()) << "level " << level << " with one unbroken hold";
    }
}

TEST(HookSwing, GrabReleaseAndGrabAgain) {
    test::Game game;
    game.load("17");
    // This reference lasts only as long as the loaded scene, so nothing in this test may restart
    // the level.
    Object& first = *player().hooks[0];
    // A finger that lifts with no grab before it changes nothing.
    game.up(0);
    game.run_frames(1);
    EXPECT_FALSE(player().isMoving);

    game.down(0, open_sky());
    game.run_frames(2);
    EXPECT_TRUE(player().isMoving);
    EXPECT_EQ(player().currentHook.get(), &first);
    EXPECT_EQ(hook::hinge_of(first)->connected_body(), player().rb2d.get());
    // Must stop the test on failure, because the next line indexes the second point, the rope's
    // end at the hook.
    ASSERT_EQ(player().line->points.size(), 2u);
    EXPECT_TRUE(nearly_equal(player().line->points[1], first.position()));

    game.wait(0.15);
    game.up(0);
    game.run_frames(2);
    EXPECT_FALSE(player().isMoving);
    // Letting go clears the hinge's connected body but leaves the hinge in place, so the same hook
    // can be grabbed again.
    EXPECT_EQ(hook::hinge_of(first)->connected_body(), nullptr);
    // No other zone was reached: the next hold hangs on the same hook.
    game.down(0, open_sky());
    game.run_frames(2);
    EXPECT_EQ(player().currentHook.get(), &first);
    EXPECT_EQ(hook::hinge_of(first)->connected_body(), player().rb2d.get());
}

TEST(HookSwing, AFallRestartsTheLevelAfterASecond) {
    test::Game game;
    game.load("3");
    // A restart loads the scene of the same name, so the name cannot show it; the number of loads
    // can. The baseline is taken after the test's own load.
    const int loads = game.scene_loads();
    put_player_on("Water");
    game.wait(0.8);
    EXPECT_EQ(game.scene_loads(), loads);
    EXPECT_THAT(game.take_sounds(), testing::Contains("hook/fail"));
    // The two waits straddle the one-second delay: no reload at 0.8 seconds, exactly one more by
    // 1.3.
    game.wait(0.5);
    EXPECT_EQ(game.scene_loads(), loads + 1);
}

TEST(HookSwing, TheFinishDecidesOnceAndAHazardAfterItChangesNothing) {
    test::Game game;
    game.load("3");
    const int loads = game.scene_loads();
    put_player_on("Finish");
    game.run_frames(2);
    EXPECT_TRUE(player().gameOver);
    EXPECT_FLOAT_EQ(time_scale(), 0.5f);
    // Unlike a release, which only empties the hinge, finishing removes it, so there is nothing
    // left to hang on.
    EXPECT_EQ(hook::hinge_of(*player().hooks[0]), nullptr);
    // Presses are ignored now.
    game.down(0, open_sky());
    game.run_frames(2);
    EXPECT_FALSE(player().isMoving);
    game.up(0);
    // Before the panel opens, the stickman lands in the water.
    put_player_on("Water");
    // Well beyond the second after which a fall restarts the level, so an unchanged load count
    // shows the water was ignored. Time runs at half speed after the finish and stands still once
    // the panel is open.
    game.wait(3);
    EXPECT_TRUE(panel_shown());
    EXPECT_EQ(game.scene_loads(), loads);
    EXPECT_FLOAT_EQ(time_scale(), 0);
    EXPECT_NEAR(player().camera->orthographic_size, 3, 0.01f);
    EXPECT_THAT(game.take_call_texts(), testing::Contains("show_Inter_Ad"));
}

TEST(HookSwing, ThePropAnimationHoldsItsLastFrameUntilItRests) {
    std::vector<Art> frames{"hook/pad0", "hook/pad1", "hook/pad2", "hook/pad3"};
    test::Fixture game([&] {
        Object& prop = add_object("Prop");
        prop.add<Sprite>(frames[0]);
        hook::SAnimation& animation = prop.add<hook::SAnimation>();
        animation.sprites = frames;
        animation.frameSecond = 0.05f;
        Object& ball = add_object("Ball", Vec2{0, 1});
        ball.tag = "Player";
        ball.add<Body2D>();
        ball.add<Collider2D>(Circle{0.3f});
        prop.add<Collider2D>(Box{{3, 0.5f}});
    });
    // A live reference: each later read gives the art shown at that moment.
    const Sprite& sprite = test::the<hook::SAnimation>().object().get<Sprite>();
    game.wait_until(2, [&] { return sprite.art != frames[0]; });
    std::vector<Art> seen{sprite.art};
    // Records changes only, so a picture held over several frames is listed once. The list starts
    // after the first picture has gone, so its reappearance at the end is the return to rest.
    for (int frame = 0; frame < 20; ++frame) {
        game.run_frames(1);
        if (sprite.art != seen.back())
            seen.push_back(sprite.art);
    }
    // Without looping it runs 1, 2, 3 and stays on 3, then goes back to rest at a quarter second.
    EXPECT_THAT(seen, testing::ElementsAre(frames[1], frames[2], frames[3], frames[0]));
}

TEST(HookMenus, APickedLevelBecomesCurrentAndTheCounterRunsOn) {
    test::Game game;
    game.load("LevelSelection");
    EXPECT_TRUE(can_tap("1"));
    EXPECT_FALSE(can_tap("2"));
    EXPECT_EQ(store().get_string("0"), "1");

    // Thirty levels played; level 1 has been won, so its button opens level 2.
    store().set_int("num", 31);
    store().set_string("1", "1");
    game.load("SMenu");
    // Control names are case-sensitive here: this one opens the list of levels, while
    // LevelSelection with a capital goes straight into the current level.
    game.tap_through({"levelSelection"});
    ASSERT_TRUE(game.wait_for_scene("LevelSelection", 2));
    EXPECT_TRUE(can_tap("2"));
    EXPECT_FALSE(can_tap("3"));
    game.tap("2");
    ASSERT_TRUE(game.wait_for_scene("2", 2));
    // Picking a level sets the current level to 2 and leaves the counter at 31. Next then advances
    // both, to 3 and 32.
    EXPECT_EQ(store().get_int("activeLvNum"), 2);
    EXPECT_EQ(test::text_of("LevelNumber/Text"), "关卡 - 31");

    put_player_on("Finish");
    game.wait(3);
    game.tap_through({"NextLevel"});
    ASSERT_TRUE(game.wait_for_scene("3", 2)) << "the level after the picked one";
    EXPECT_EQ(test::text_of("LevelNumber/Text"), "关卡 - 32");
}

TEST(HookMenus, ALevelButtonOpensItsLevelWhileAnotherFingerHoldsTheBackArrow) {
    test::Game game;
    store().set_string("1", "1");
    game.load("LevelSelection");
    const auto centre = [](std::string_view control) {
        return Ref<Control> {
            playtest::find_control(control)
            } -> screen_area().centre();
    };
    game.down(0, centre("2"));
    game.run_frames(1);
    // This finger is never lifted. A button acts on the release of the finger that pressed it, so
    // only level 2 may open.
    game.down(1, centre("OnButtonMenuBtnClick"));
    game.run_frames(1);
    game.up(0);
    EXPECT_TRUE(game.wait_for_scene("2", 1));
    EXPECT_TRUE(game.problems().empty());
}

TEST(HookMenus, ALockedLevelAnswersAPressWithItsLockAndOpensNothing) {
    test::Game game;
    game.load("LevelSelection");
    const auto& levels = test::the<hook::LevelSelection>().levels;
    EXPECT_FALSE(levels[0]->child("Lock").active_self());
    // The list counts from zero: index 1 is the button of level 2, still locked in a fresh store.
    Object& button = *levels[1];
    Object& lock = button.child("Lock");
    ASSERT_TRUE(lock.active());
    // Discards what has sounded so far, so the denial heard below must come from the press.
    game.take_sounds();

    game.down(0, lock.get<Control>().screen_area().centre());
    game.wait(0.1);
    EXPECT_THAT(game.take_sounds(), testing::Contains("kit/deny"));
    EXPECT_LT(button.local_scale().x, 0.95f);
    // Wraps the angle into -180 to 180 before measuring the tilt: 357 becomes -3 and counts as 3
    // degrees, whereas 359 becomes -1 and is too little.
    EXPECT_GT(std::abs(repeat(lock.child("Padlock").angle() + 180, 360) - 180), 2);
    game.up(0);
    game.wait(1);
    EXPECT_EQ(scene_name(), "LevelSelection");
    EXPECT_FLOAT_EQ(button.local_scale().x, 1);
}

TEST(HookLevels, TheHudShowsTheSavedCounterAndNoughtWithoutOne) {
    test::Game game;
    game.load("9");
    // Loading a level directly skips the menu that starts the counter at 1, so it reads 0. The HUD
    // never shows the level's own number: level 9 shows 12 below.
    EXPECT_EQ(test::text_of("LevelNumber/Text"), "关卡 - 0");
    store().set_int("num", 12);
    game.load("9");
    EXPECT_EQ(test::text_of("LevelNumber/Text"), "关卡 - 12");
}

TEST(HookMenus, VideoButtonsShowOnlyWhileVideosAreOffered) {
    for (const bool videos : {false, true}) {
        test::Game game({.offers = {.videos = videos}});
        game.reach_hub();
        game.load("SMenu");
        EXPECT_EQ(can_tap("OnVideoRewardBtnClick"), videos);
        game.load("4");
        // The panel is still closed here, so the button's own flag is read instead of trying to
        // tap it.
        EXPECT_EQ(
            Ref<Object> { find_object("Canvas01") } -> child("LevelComplete")
                .child("VideoReward")
                .active_self(),
            videos);
        if (!videos)
            continue;
        game.take_calls();
        put_player_on("Finish");
        game.wait(3);
        game.tap("VideoReward");
        // Plays the part of the platform reporting a watched video; the reward is paid on this
        // reply, 500 coins on top of none.
        game.answer("GetVideoCallback", "true");
        EXPECT_EQ(store().get_int("COINS"), 500);
    }
}

}  // namespace
