// The runner's menu: the carousel and the shop, missions, the prize wheel, the daily gift, the way back.
#include "runner/menu.h"
#include "runner/missions.h"
#include "runner/shop.h"
#include "runner/wallet.h"
#include "runner/wheel.h"
#include "support/game.h"

namespace {

using namespace host;
using namespace runner;

// The menu opens on the selection page, so its select button being ready to tap marks the end of
// loading. A failed ASSERT in a helper returns from the helper alone; the calling test carries on.
void open_menu(test::Game& game) {
    game.load("MainScene");
    ASSERT_TRUE(game.wait_until(2, [] { return test::can_tap("SelectCharachter"); }));
}

/// To the menu's own buttons, past the privacy notice.
void open_menu_root(test::Game& game) {
    open_menu(game);
    game.tap("backfromcharachterselection");
    // The notice is not up on every visit, so it is tapped only when it can be.
    if (test::can_tap("waitforPolicy"))
        game.tap("waitforPolicy");
}

// A missing object and an inactive one both read as not shown, so a true answer needs the object
// to exist and be active.
bool shown(std::string_view name) {
    const Object* object = find_object(name);
    return object && object->active();
}

TEST(RunnerMenu, BuyingAtExactlyThePriceAndOneShort) {
    test::Game game;
    // Malise costs exactly these 2000 coins, which leaves 0. The 19 bottles are one short of what
    // Cab2 costs.
    store().set_int("coins", 2000);
    store().set_int("bottle", 19);
    open_menu(game);

    game.tap("RgihtClick");
    ASSERT_TRUE(shown("Malise"));
    game.tap("BuyMaliseCharachter");
    EXPECT_EQ(store().get_int("BuyMalise"), 1);
    EXPECT_EQ(store().get_int("coins"), 0);
    game.run_frames(1);
    EXPECT_FALSE(test::can_tap("BuyMaliseCharachter"));
    store().set_int("coins", 5000);
    // The button can no longer be tapped, so the method is called directly. This shows that the
    // method itself refuses a second sale, whatever the button does.
    test::the<BuyMalise>().BuyMaliseCharachter();
    EXPECT_EQ(store().get_int("coins"), 5000) << "what is owned is not charged again";

    game.tap("CabsSelection");
    game.tap("RgihtClick");
    game.tap("RgihtClick");  // the position is shared: from Malise's 1, to 2, then round to 0
    // From 0 to 1, which is where Cab2 stands.
    game.tap("RgihtClick");
    ASSERT_TRUE(shown("Cab2"));
    game.tap("BuyCab2");
    EXPECT_EQ(store().get_int("BuyCab2"), 0);
    EXPECT_EQ(store().get_int("bottle"), 19);
    const Object& tip = *test::the<buycab2>().tip;
    EXPECT_TRUE(tip.active());
    // The tip hides itself after a short time; nothing is tapped to close it.
    game.wait(0.6);
    EXPECT_FALSE(tip.active());

    game.tap("SelectCharachter");
    // Both pages stand at position 1, yet only the character is taken over, because Malise was
    // bought and Cab2 was not. The cab keeps its default, 0.
    EXPECT_EQ(mainmenumanager::charachternum, 1) << "Malise is still on show, and owned";
    EXPECT_EQ(mainmenumanager::cabnum, 0) << "an item that is not owned is not chosen";
    EXPECT_TRUE(shown("LevelSElection"));
}

TEST(RunnerMenu, TheChosenLooksRideIntoTheLevel) {
    test::Game game;
    // Ownership is written straight into the store, so this test needs no money and does not
    // depend on the shop's prices.
    store().set_int("BuyTorvin", 1);
    store().set_int("BuyGoogle2", 1);
    open_menu(game);
    // One step left of 0 wraps round to 2, where Torvin stands.
    game.tap("LeftClick");
    game.tap("GoggleSelection");
    game.tap("LeftClick");  // from 2 to 1: the paid goggles
    game.tap("SelectCharachter");
    EXPECT_EQ(mainmenumanager::charachternum, 2);
    EXPECT_EQ(mainmenumanager::gogglenum, 1);
    game.tap("SelectLevel_1");
    ASSERT_TRUE(game.wait_for_scene("dummy", 2));
    // Characters are numbered from 0, goggles and caps from 1. So charachternum 2 shows
    // Character2, gogglenum 1 shows Goggles2, and the cab, never changed from 0, shows Cap1.
    EXPECT_TRUE(shown("Character2"));
    EXPECT_FALSE(shown("Character0"));
    EXPECT_TRUE(shown("Goggles2"));
    EXPECT_TRUE(shown("Cap1"));
}

TEST(RunnerMenu, LevelButtonsOpenUpToTheLevelAfterTheLastFinished) {
    test::Game game;
    // Each pair is the last finished level and the highest one open. Normally that is one more, 4
    // giving 5, but a saved 40 still opens 15 and not 41.
    for (const auto& [status, open] : std::vector<std::pair<int, int>>{{0, 1}, {4, 5}, {40, 15}}) {
        store().set_int("unlockstatus", status);
        open_menu(game);
        game.tap("SelectCharachter");
        const lockmanager& locks = test::the<lockmanager>();
        for (int level = 1; level <= level_count; ++level) {
            EXPECT_EQ(test::can_tap(fmt::format("SelectLevel_{}", level)), level <= open)
                << status << " " << level;
            // The locks array counts from 0 and the levels from 1. A lock must be on exactly where
            // the button cannot be tapped.
            EXPECT_EQ(locks.locks[level - 1]->active_self(), level > open);
        }
    }
}

TEST(RunnerMenu, MissionsArePaidInAChainWhenTheMenuOpens) {
    test::Game game;
    // 250 coins are not enough for the second mission by themselves. The first one's payment
    // brings them to 750, so both are settled in a single opening, and the bottles go from 2 to 4.
    store().set_int("coins", 250);
    store().set_int("bottle", 2);
    store().set_int("Magnet", 4);
    store().set_int("SkateBoard", 12);
    open_menu(game);
    EXPECT_EQ(store().get_int("missioncompleted"), 2) << "the first pays coins that open the second";
    EXPECT_EQ(store().get_int("coins"), 750);
    EXPECT_EQ(store().get_int("bottle"), 4);
    // More coins and a new visit leave the count at 2, so the chain stops at the first mission
    // that is not met.
    store().set_int("coins", 1000);
    open_menu(game);
    EXPECT_EQ(store().get_int("missioncompleted"), 2) << "the third waits for Malise";
    game.tap("backfromcharachterselection");
    game.tap("waitforPolicy");
    game.tap("OpenMissions");
    EXPECT_TRUE(shown("MissionSet3"));
    EXPECT_THAT(test::text_of("MissionSet3/Text"), testing::HasSubstr("玛丽丝"));
    // Missions are settled when the menu opens, so the flag alone pays nothing until the scene is
    // loaded again.
    store().set_int("BuyMalise", 1);
    open_menu(game);
    EXPECT_EQ(store().get_int("missioncompleted"), 3);
    EXPECT_EQ(store().get_int("keys"), 3);
}

/// The slice under the pointer, from the angle that the wheel has turned.
int slice_at_pointer(const RouletteUI_water& wheel) {
    // The angle can run past a full turn, so it is wrapped into 0 to 360 and then made a share of
    // one turn. An angle of 810 wraps to 90 and gives 0.25.
    return wheel.SliceFor(repeat(wheel.angle(), 360) / 360);
}

TEST(RunnerMenu, TheWheelSpinsOnceAtATimeAndPaysTheSliceItStopsOn) {
    test::Game game;
    open_menu_root(game);
    game.tap("OpenRoulette");
    RouletteUI_water& wheel = test::the<RouletteUI_water>();
    const std::array<int, 3> prizes{100, 200, 300};
    for (int spin = 0; spin < 3; ++spin) {
        SCOPED_TRACE(spin);
        const int before = store().get_int("coins");
        game.tap_through({"StartSssR"});
        EXPECT_TRUE(wheel.spinning());
        // A second start while the wheel turns must do nothing. It is called directly, and a
        // double payment would show below as a gain that differs from the slice's text.
        wheel.StartSssR();
        game.wait(9);
        // After nine seconds the wheel may still count as spinning, but only if its prize is
        // already in the wallet.
        EXPECT_FALSE(wheel.spinning() && store().get_int("coins") == before);
        const std::string& text = wheel.rewards[slice_at_pointer(wheel)].text;
        EXPECT_EQ(store().get_int("coins") - before, std::stoi(text));
        EXPECT_TRUE(std::ranges::find(prizes, store().get_int("coins") - before) != prizes.end())
            << "one spin, one prize";
        // The wheel must be at rest before the next round, or its start would be ignored.
        game.wait(4);
        EXPECT_FALSE(wheel.spinning());
    }
}

TEST(RunnerMenu, WithVideosTheWheelSpinsOnlyForAWatchedVideo) {
    test::Game game({.offers = {.videos = true}});
    open_menu_root(game);
    game.tap("OpenRoulette");
    // Drops the calls recorded while the menu opened, so the video request found below comes from
    // the tap on the wheel.
    game.take_calls();
    game.tap_through({"StartSssR"});
    EXPECT_THAT(game.take_call_texts(), testing::Contains("show_Inter_Video_Ad 16"));
    game.answer("GetVideoCallback", "false");
    EXPECT_FALSE(test::the<RouletteUI_water>().spinning());
    // No new tap is needed: a refusal leaves the request open, and a later true answer to it
    // starts the spin.
    game.answer("GetVideoCallback", "true");
    EXPECT_TRUE(test::the<RouletteUI_water>().spinning());
}

TEST(RunnerMenu, ASpinCutShortPaysItsPrizeOnceWhenTheMenuNextOpens) {
    const playtest::SessionDef with_videos{.offers = {.videos = true}};
    const auto spin_for_a_video = [](test::Game& game) {
        open_menu_root(game);
        game.tap("OpenRoulette");
        game.tap_through({"StartSssR"});
        game.answer("GetVideoCallback", "true");
    };
    // The prize of a spin left to finish, used as the expected sum for the two that are cut short.
    // This relies on a fresh Game with the same taps drawing the same prize.
    int whole = 0;
    {
        test::Game game(with_videos);
        spin_for_a_video(game);
        game.wait(12);
        whole = store().get_int("coins");
        ASSERT_GT(whole, 0);
    }
    // Left for the hub as it turns: the next visit to the menu pays.
    {
        test::Game game(with_videos);
        spin_for_a_video(game);
        // Long enough for the wheel to be turning and too short for it to pay, which the zero
        // balance in the hub confirms.
        game.wait(2.3);
        game.load("MainUI");
        EXPECT_EQ(store().get_int("coins"), 0);
        // The first visit pays what is owed; the second must find nothing left to pay, so the
        // balance stays at one prize.
        for (int visit = 0; visit < 2; ++visit) {
            open_menu(game);
            EXPECT_EQ(store().get_int("coins"), whole) << "visit " << visit;
        }
    }
    // The app dies as it turns: the next app pays, once.
    test::TempDir folder;
    playtest::SessionDef saved = with_videos;
    // The save file and its folder are declared outside the inner block, so they outlive the Game
    // that ends there and the next Game can read what it saved.
    saved.save_file = folder / "save.db";
    {
        test::Game game(saved);
        spin_for_a_video(game);
        game.wait(2.3);
    }
    test::Game again(saved);
    for (int visit = 0; visit < 2; ++visit) {
        open_menu(again);
        EXPECT_EQ(store().get_int("coins"), whole) << "visit " << visit;
    }
}

TEST(RunnerMenu, TheGiftTimerIsTheHubs) {
    test::Game game;
    game.reach_hub();
    game.tap("GrabDailyReward");
    game.wait(8);
    // COINS is the hub's wallet and coins the runner's. The keys differ only in case, and the end
    // of the test checks that the runner's gift leaves the hub's sum alone.
    const int hub_coins = store().get_int("COINS");
    EXPECT_GE(hub_coins, 20);
    game.tap_through({"Close", "game_6", "GameBtn_Start"});
    ASSERT_TRUE(game.wait_for_scene("MainScene", 2));
    game.wait(1);
    EXPECT_THAT(test::text_of("GrabDailyReward/Text"), testing::StartsWith("00:0"));
    game.tap("GrabDailyReward");
    game.wait(1);
    EXPECT_FALSE(shown("RewardUI")) << "the hub's claim restarted the runner's wait";
    // The whole wait of five minutes is added to the seconds that have already passed, so the
    // timer has surely run out.
    game.move_clock(5 * 60);
    game.wait(1);
    EXPECT_EQ(test::text_of("GrabDailyReward/Text"), "点击礼包领取奖励");
    game.tap("GrabDailyReward");
    game.wait(1);
    EXPECT_FALSE(shown("ModeCharacter")) << "the popup hides the rider";
    game.wait(8);
    EXPECT_GE(store().get_int("coins"), 20) << "the runner's gift is paid in the runner's coins";
    EXPECT_EQ(store().get_int("COINS"), hub_coins);
}

TEST(RunnerMenu, TheGiftOpenedOverTheLevelSelectLeavesTheRiderHiddenTillTheLevelsClose) {
    test::Game game;
    open_menu(game);
    game.tap("SelectCharachter");
    ASSERT_FALSE(shown("ModeCharacter")) << "the levels hide the rider";
    game.tap("GrabDailyReward");
    ASSERT_TRUE(game.wait_until(10, [] { return test::can_tap("Close"); }));
    game.tap("Close");
    game.run_frames(1);
    EXPECT_FALSE(shown("RewardUI"));
    EXPECT_FALSE(shown("ModeCharacter")) << "closing the popup brought the rider back over the levels";
    // Two things hide the rider here, the levels and the popup. Closing the popup must not undo
    // what the levels did; leaving the levels brings the rider back.
    game.tap("backfromlevelselection");
    EXPECT_TRUE(shown("ModeCharacter"));
}

TEST(RunnerMenu, TheBackKeyLeavesFromTheShopButNotFromTheLevelSelect) {
    test::Game game({.offers = {.ui_type = 2}});
    open_menu(game);
    game.tap("SelectCharachter");
    // On the level select the key must not leave the scene. Two frames give a wrongly started
    // change time to show.
    game.back();
    game.run_frames(2);
    EXPECT_EQ(scene_name(), "MainScene");
    game.tap("backfromlevelselection");
    // Empties the record, so the layout request checked next can only come from the second press.
    game.take_calls();
    game.back();
    EXPECT_THAT(game.take_call_texts(), testing::Contains("get_UI_Type"));
    EXPECT_TRUE(game.wait_for_scene("MainUI2", 2));
}

TEST(RunnerMenu, TheHomeButtonLeavesFromEveryPageThatShowsIt) {
    for (const bool on_levels : {false, true}) {
        SCOPED_TRACE(on_levels ? "level select" : "selection");
        // Each page gets a Game of its own, because tapping the home button leaves the menu.
        test::Game game({.offers = {.ui_type = 2}});
        open_menu(game);
        if (on_levels)
            game.tap("SelectCharachter");
        game.tap("backMainUI");
        EXPECT_TRUE(game.wait_for_scene("MainUI2", 2));
        EXPECT_EQ(find_object("Audio Source"), nullptr) << "the menu's music stays behind";
    }
}

}  // namespace

namespace {

TEST(RunnerMenu, WatchedVideosFillTheWalletAndARefusedOnePaysLater) {
    test::Game game({.offers = {.videos = true}});
    open_menu(game);
    // Each case holds the button, the request it must send, the store key it pays into and the
    // amount.
    const std::vector<std::tuple<const char*, const char*, const char*, int>> cases{
        {"GetCoins", "show_Inter_Video_Ad 11", "coins", 500},
        {"GetEnergyDrinks", "show_Inter_Video_Ad 12", "bottle", 10},
    };
    for (const auto& [button, call, key, amount] : cases) {
        SCOPED_TRACE(button);
        game.take_calls();
        game.tap(button);
        EXPECT_THAT(game.take_call_texts(), testing::Contains(call));
        game.answer("GetVideoCallback", "false");
        EXPECT_EQ(store().get_int(key), 0);
        // Case and surrounding spaces do not matter in an answer. The refusal before it left the
        // request open, so this one still pays; it also closes the request, which is why the next
        // true adds nothing.
        game.answer("GetVideoCallback", " TRUE ");
        EXPECT_EQ(store().get_int(key), amount);
        game.answer("GetVideoCallback", "true");
        EXPECT_EQ(store().get_int(key), amount) << "one video, one payout";
    }
    // Keys come at once on the tap, with no video to answer.
    game.tap("GetKey");
    EXPECT_EQ(store().get_int("keys"), 100);
}

}  // namespace
