/*
 * Plays the games hub through its buttons: the wheel with its daily spins, the ways out to the
 * games and the top hub, and the audio object that lives on between scenes. The expected prize is
 * worked out from the wheel's angle, apart from the game's own reckoning, and then compared with
 * the coins paid. Tests of an interrupted spin leave the hub or end the game midway, and check
 * what the saved state brings back.
 */
#include "hook/games_hub.h"
#include "shell/global_value.h"
#include "support/game.h"

namespace {

using namespace host;
using hook::CheckCollider;
using hook::LuckyRoll;
using shell::GlobalValue;
using test::can_tap;

/// The segment that the wheel's turn has brought under the pointer, by geometry alone.
int segment_under_pointer() {
    const float turned = test::the<LuckyRoll>().mRoolPanel->angle();
    // Segment i is centred at 90 + 60 i degrees at rest; the pointer sits straight up.
    const float at_rest = repeat(90 - turned, 360);
    // Undoes the turn to find which segment now lies at the top. With the wheel turned by 60, the
    // pointer shows what rested at 30, and 30 - 90 wraps to 300, which is segment 5. The remainder
    // is for angles just short of a full circle: 340 / 60 rounds to 6, which is segment 0 again.
    return static_cast<int>(std::lround(repeat(at_rest - 90, 360) / 60)) % 6;
}

class Wheel : public test::Game {
public:
    Wheel() {
        load("Main");
        tap_through({"OnRewardBtnClick"});
    }

    LuckyRoll& wheel() { return test::the<LuckyRoll>(); }

    /// Presses the coin button and lets the wheel come to rest.
    void spin() {
        tap("OnCoinBtnClick");
        // Gives up after 12 seconds without failing; the checks in the calling test then show that
        // the wheel has not settled.
        wait_until(12, [this] { return !wheel().isStart; });
    }

    void close_popup() {
        // The button is there only while a prize popup is open, so it is looked for first.
        if (can_tap("Hide"))
            tap("Hide");
        run_frames(2);
    }
};

TEST(LuckyWheel, FourSpinsADayAtTheirPricesPayingWhatThePointerShows) {
    Wheel game;
    // Exactly what the paid spins cost together, 50 + 100 + 150, so even poor prizes cannot leave
    // the player short.
    GlobalValue::Coin = 300;
    EXPECT_EQ(test::text_of("OnCoinBtnClick/Text"), "免费抽奖");
    EXPECT_EQ(test::text_of("LastText"), "4");

    int balance = 300;
    const std::array<std::string_view, 4> labels_after{"50金币抽奖", "100金币抽奖", "150金币抽奖",
                                                       "明天再来"};
    // The label after a spin names the next one's price. After the second spin, index 1, 50 has
    // been paid, the label asks for 100 and 3 - 1 = 2 spins are left.
    for (int spin = 0; spin < 4; ++spin) {
        game.spin();
        const int won = CheckCollider::rewards[segment_under_pointer()];
        balance += won - LuckyRoll::prices[spin];
        EXPECT_EQ(GlobalValue::Coin, balance) << "spin " << spin + 1;
        EXPECT_EQ(test::text_of("Won"), std::to_string(won));
        EXPECT_EQ(test::text_of("OnCoinBtnClick/Text"), labels_after[spin]);
        EXPECT_EQ(test::text_of("LastText"), std::to_string(3 - spin));
        game.close_popup();
    }
    // A fifth press does nothing at all.
    const float angle = game.wheel().mRoolPanel->angle();
    game.tap("OnCoinBtnClick");
    game.wait(1);
    EXPECT_EQ(GlobalValue::Coin, balance);
    // An unmoved wheel shows that no spin began, so no prize can still be on its way.
    EXPECT_FLOAT_EQ(game.wheel().mRoolPanel->angle(), angle);

    // The next day the spins come back.
    game.move_clock(24 * 3600);
    game.load("Main");
    game.tap_through({"OnRewardBtnClick"});
    EXPECT_EQ(store().get_int("Count"), 0);
    EXPECT_EQ(test::text_of("OnCoinBtnClick/Text"), "免费抽奖");
}

TEST(LuckyWheel, ASpinCutShortPaysItsPrizeOnceWhenTheHubNextStarts) {
    // From 1000 coins, the free spin, and then one for 50 that is left turning.
    const auto start_paid_spin = [](test::Game& game) {
        store().set_int("Coin", 1000);
        game.load("Main");
        game.tap_through({"OnRewardBtnClick", "OnCoinBtnClick"});
        game.wait_until(12, [] { return !test::the<LuckyRoll>().isStart; });
        game.tap_through({"Hide", "OnCoinBtnClick"});
        // The price of the second spin is taken at the press and its prize comes only at the end,
        // so this is the balance between the two.
        return GlobalValue::Coin;
    };
    int whole = 0;
    {
        test::Game game;
        const int paid = start_paid_spin(game);
        game.wait_until(12, [] { return !test::the<LuckyRoll>().isStart; });
        // The balance that the interrupted spins below must reach as well. That holds because each
        // game draws the same prizes from the same start and the same steps.
        whole = GlobalValue::Coin;
        // Shows that the spin did pay something; otherwise a lost prize below would go unnoticed.
        EXPECT_GE(whole - paid, CheckCollider::rewards.front());
    }
    // Left for the top hub as it turns: the next visit pays.
    {
        test::Game game;
        const int paid = start_paid_spin(game);
        // Long enough for the wheel to be turning, and too short for it to stop: the balance below
        // is still without the prize.
        game.wait(2.3);
        game.tap_through({"OnCloseBtnClick", "BackToMainUI"});
        ASSERT_TRUE(game.wait_for_scene("MainUI", 2));
        EXPECT_EQ(GlobalValue::Coin, paid);
        // The first visit must pay the prize, and the second must add nothing.
        for (int visit = 0; visit < 2; ++visit) {
            game.load("Main");
            EXPECT_EQ(GlobalValue::Coin, whole) << "visit " << visit;
        }
    }
    // The app dies as it turns: the next app pays, once.
    test::TempDir folder;
    int paid = 0;
    {
        test::Game game({.save_file = folder / "save.db"});
        paid = start_paid_spin(game);
        // The game ends with this block while the wheel is turning, so only the save file carries
        // the spin over.
        game.wait(2.3);
    }
    test::Game again({.save_file = folder / "save.db"});
    // Opening the app is not enough: the balance stays as charged until the hub's scene starts.
    EXPECT_EQ(GlobalValue::Coin, paid);
    for (int visit = 0; visit < 2; ++visit) {
        again.load("Main");
        EXPECT_EQ(GlobalValue::Coin, whole) << "visit " << visit;
    }
}

TEST(LuckyWheel, WithTooFewCoinsItRefusesAndKeepsTheCount) {
    Wheel game;
    // Uses up the free spin, so that the next one has a price.
    game.spin();
    game.close_popup();
    // Less than the 50 that the second spin costs.
    GlobalValue::Coin = 40;
    game.take_calls();
    game.tap("OnCoinBtnClick");
    game.run_frames(2);
    EXPECT_THAT(game.take_call_texts(), testing::Contains("showToast 金币不足"));
    // A refused spin must not use up one of the day's four.
    EXPECT_EQ(*LuckyRoll::count, 1);
    EXPECT_EQ(GlobalValue::Coin, 40);
    EXPECT_TRUE(game.wheel().isPause);
}

TEST(LuckyWheel, ASavedDayThatDoesNotReadCountsAsANewDay) {
    test::Game game;
    // With four spins used, none would be left today, so a count back at 0 shows that the
    // unreadable date was taken for another day.
    store().set_int("Count", 4);
    store().set_string("LastDate", "not a date");
    game.load("Main");
    game.tap_through({"OnRewardBtnClick"});
    EXPECT_EQ(*LuckyRoll::count, 0);
    EXPECT_EQ(test::text_of("LastText"), "4");
}

TEST(LuckyWheel, WithVideosTheVideoButtonSpinsFourTimesForNothing) {
    test::Game game({.offers = {.videos = true}});
    // Goes through the top hub first, so that the offer of videos is known when the wheel's scene
    // opens.
    game.reach_hub();
    game.load("Main");
    game.tap_through({"OnRewardBtnClick"});
    EXPECT_FALSE(can_tap("OnCoinBtnClick"));
    for (int spin = 0; spin < 4; ++spin) {
        game.tap("OnVideoBtnClick");
        game.wait_until(12, [] { return !test::the<LuckyRoll>().isStart; });
        if (can_tap("Hide"))
            game.tap("Hide");
    }
    EXPECT_EQ(test::text_of("OnVideoBtnClick/Text"), "明天再来");
    // Video spins go into the same daily count as those for coins.
    EXPECT_EQ(*LuckyRoll::count, 4);
}

TEST(GamesHub, EntriesWithoutAGameAreDimmedAndTheHookGameOpens) {
    test::Game game;
    game.load("Main");
    for (const char* missing : {"OnlutaluBtnClick", "OnfepoBtnClick", "OnKnifeBtnClick", "OnSnakeBtnClick",
                                "OnhopsalaBtnClick", "OnsirvelBtnClick"})
        EXPECT_FALSE(can_tap(missing)) << missing;
    // Remembered to show that the same object is still in charge after the change of scene.
    const hook::AudioController* audio = hook::AudioController::instance.get();
    ASSERT_NE(audio, nullptr);
    // Removed, so that the 1 read below must have been written after this point.
    store().remove("allSoundPlay");
    game.tap("OnDremoBtnClick");
    EXPECT_TRUE(game.wait_for_scene("Main_Pim", 2));
    // The hub's audio goes along; the copy that the game's scene holds gives way, but has its say.
    EXPECT_EQ(hook::AudioController::instance.get(), audio);
    EXPECT_EQ(find_all<hook::AudioController>().size(), 1u);
    EXPECT_EQ(store().get_int("allSoundPlay"), 1);
    game.load("Main");
    game.tap("BackToMainUI");
    EXPECT_TRUE(game.wait_for_scene("MainUI", 2));
}

TEST(GamesHub, TheLockedEntryAsksForAComment) {
    test::Game game({.offers = {.comments = true}});
    game.reach_hub();
    game.load("Main");
    game.take_calls();
    game.tap("OnsirvelBtnClick");
    EXPECT_THAT(game.take_call_texts(), testing::Contains("show_Cm_Dialog 2"));
    EXPECT_EQ(scene_name(), "Main");
}

/// The hub's audio, on a scene of its own: no scene of the app holds it.
SceneList audio_scenes() {
    SceneList scenes;
    // Both scenes are built alike, so the second brings a copy of the audio object that has to
    // give way to the first.
    const auto build = [] {
        add_main_camera().object().add<AudioSource>();
        Object& object = add_object("Audio");
        hook::AudioController& audio = object.add<hook::AudioController>();
        object.add<AudioSource>();
        audio.inGamePlaySound = object.add_child("Birds").add<AudioSource>();
        audio.inGamePlaySound->clip = "kit/click";
    };
    scenes.add({"1.Home", build});
    scenes.add({"Other", build});
    return scenes;
}

TEST(HubAudio, KeepsTheSoundSwitchOnAndTheFirstCopyWins) {
    test::Game game({.scenes = audio_scenes()});
    game.load("1.Home");
    EXPECT_TRUE(GlobalValue::AllSoundPlay);
    hook::AudioController& first = *hook::AudioController::instance;
    EXPECT_FLOAT_EQ(first.audioSource->volume, 1);

    GlobalValue::AllSoundPlay = false;
    // The switch reaches both sources in the controller's next frame.
    game.run_frames(1);
    EXPECT_FLOAT_EQ(first.audioSource->volume, 0);
    EXPECT_FLOAT_EQ(first.inGamePlaySound->volume, 0);

    // The switch is still off from the step above, so finding it on afterwards is the second
    // copy's doing.
    game.load("Other");
    EXPECT_EQ(hook::AudioController::instance.get(), &first);
    EXPECT_TRUE(GlobalValue::AllSoundPlay) << "the copy that destroys itself still switches it on";
    EXPECT_EQ(find_all<hook::AudioController>().size(), 1u);
}

}  // namespace
