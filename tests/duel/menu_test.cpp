// The duel as a player reaches it: from the hub, through the menus and the shop, to the end of a match.
#include "duel/menu.h"
#include "duel/fighter.h"
#include "duel/happy_hub.h"
#include "duel/keys.h"
#include "duel/music.h"
#include "duel/round.h"
#include "duel/slow_motion.h"
#include "support/game.h"

namespace {

using namespace duel;
using host::store;
using testing::Contains;

/// From the splash to the duel's main menu, by touch.
struct FromHub : test::Game {
    // The seed fixes the game's random choices, so a test can count on how its match goes. EXPECT
    // is used because the framework's fatal ASSERT checks cannot stand in a constructor.
    explicit FromHub(std::uint32_t seed = 1) : Game({.seed = seed}) {
        reach_hub();
        tap_through({"game_2", "GameBtn_Start"});
        EXPECT_TRUE(wait_for_scene("VoMainMenu", 2));
    }

    /// Lets the pilot play until a match is over; returns whether it was.
    bool play_match() {
        // Looks the scoring object up anew on each pass, because a match moves through several
        // arenas and a pointer kept from one would not outlive it. While none is found, the match
        // counts as still going on.
        return wait_until(400, [this] {
            pilot(0.5);
            const auto* score = host::find_first<ScoringSystem>();
            return score && score->ContinueButton->active();
        });
    }

    // Arena names begin with S, as in S1-1; the menus and hubs visited here begin with other
    // letters.
    bool in_arena() const { return host::scene_name().starts_with("S"); }
};

TEST(DuelFromHub, ASoloMatchToFiveStarsPaysOnce) {
    FromHub game;
    game.tap_through({"OnePlayerMode", "StartGameButton"});
    ASSERT_TRUE(game.wait_until(2, [&] { return game.in_arena(); }));
    EXPECT_EQ(keys::GameCourse, 1);
    ASSERT_TRUE(game.play_match());
    const bool won = keys::PlayerOneScore == keys::stars_to_win;
    EXPECT_TRUE(won);  // this seed's match goes to the player; the bot's wins pay nothing
    EXPECT_LT(keys::PlayerTwoScore, keys::stars_to_win);
    EXPECT_EQ(keys::CoinNumber, won ? ScoringSystem::win_coins : 0);
    EXPECT_EQ(game.take_call_texts().back(), "show_Inter_Ad");
    game.wait(3);
    // The coin display belongs to a win: it reads 100 after one, and after a loss there is no such
    // label at all.
    EXPECT_EQ(test::text_of("CoinSystemOnParty/Count"), won ? "100" : "(no such label)");
    // Lingering over the end pays nothing more.
    game.wait(5);
    EXPECT_EQ(keys::CoinNumber, won ? ScoringSystem::win_coins : 0);

    game.tap_through({"ContinueButton"});
    EXPECT_TRUE(game.wait_for_scene("1PlayerModeMenu", 1));
    // Stars are never negative, so a sum of 0 means that both counts were cleared. Left over, they
    // would give the next match a head start.
    EXPECT_EQ(keys::PlayerOneScore + keys::PlayerTwoScore, 0);
}

TEST(DuelFromHub, TwoPlayersPressTogetherAndPlayToTheEnd) {
    FromHub game(3);
    game.tap_through({"TwoPlayerMode", "StartGameButton"});
    ASSERT_TRUE(game.wait_until(2, [&] { return game.in_arena(); }));
    game.wait(0.5);
    // Finds each button's centre as a point on the screen, so that two fingers can be held down at
    // once; a tap would let go of one before the other lands.
    const auto centre = [](std::string_view name) {
        return playtest::find_control(name)->screen_area().centre();
    };
    game.down(1, centre("Push_One"));
    game.down(2, centre("Push_Two"));
    // A single frame with both fingers down must bend both knees, so neither press may swallow the
    // other.
    game.run_frames(1);
    EXPECT_NE(test::the<VoPlayerController>().LowerLegJoint->limits().lower, 0);
    EXPECT_NE(test::the<PlayerTwoController>().LowerLegJoint->limits().lower, 0);
    game.up(1);
    game.up(2);
    ASSERT_TRUE(game.play_match());
    // Either side may win this match, so the higher score is compared. No coins are paid whoever
    // it is.
    EXPECT_EQ(std::max<int>(keys::PlayerOneScore, keys::PlayerTwoScore), keys::stars_to_win);
    EXPECT_EQ(keys::CoinNumber, 0);
    EXPECT_TRUE(host::find_object("Main Camera")->child(0).active());
    // Nothing is left to kick once the match is told.
    EXPECT_EQ(playtest::find_control("Push_One"), nullptr);
    EXPECT_EQ(playtest::find_control("Push_Two"), nullptr);
}

TEST(DuelFromHub, AFiveStarScoreEndsTheMatchAtOnceEvenPastFive) {
    test::Game game;
    store().set_int("mode", keys::two_players);
    // Starts at 5, so the round won below makes 6. A test for exactly five stars would miss that
    // and let the match run on.
    store().set_int("PlayerOneScore", 5);
    game.load("S3-1");
    test::the<ScoringSystem>().PlayerOneWinRound();
    game.run_frames(1);
    EXPECT_EQ(keys::PlayerOneScore, 6);
    EXPECT_TRUE(test::the<ScoringSystem>().ContinueButton->active());
    EXPECT_TRUE(test::the<ScoringSystem>().P1Won->active());
}

TEST(DuelFromHub, LeavingDuringTheSlowMotionRestoresTime) {
    FromHub game;
    game.tap_through({"OnePlayerMode", "StartGameButton"});
    ASSERT_TRUE(game.wait_until(2, [&] { return game.in_arena(); }));
    // Plays in steps of a tenth of a second, short enough to catch the slow motion while it lasts,
    // and stops once time runs at under half speed.
    ASSERT_TRUE(game.wait_until(60, [&] {
        game.pilot(0.1);
        return host::time_scale() < 0.5f;
    }));
    // The physics step shrinks along with time: at a scale of 0.4 it is 0.008 instead of 0.02.
    EXPECT_NEAR(host::fixed_step(), host::time_scale() * 0.02f, 1e-6);
    game.tap("MainMenuButton");
    EXPECT_TRUE(game.wait_for_scene("VoMainMenu", 1));
    game.tap_through({"BackMainUI"});
    EXPECT_TRUE(game.wait_for_scene("MainUI", 1));
    // Compared exactly: a scale or step left slightly off would go with the player into the other
    // games.
    EXPECT_EQ(host::time_scale(), 1);
    EXPECT_EQ(host::fixed_step(), 0.02f);
    // Going out to the top hub removes the duel's music as well.
    EXPECT_EQ(host::find_first<VoGameBGM>(), nullptr);
}

TEST(SlowMotion, EasesDownHoldsAndComesBackToTheExactStep) {
    test::Game game;
    store().set_int("mode", keys::two_players);  // nobody kicks, so the round stays
    game.load("S1-1");
    SlowTimeHandler& slow = test::the<SlowTimeHandler>();
    // Set by hand, so that the slow motion is tested without a round having to end.
    slow.SlowMotion = true;
    game.wait(0.5);
    EXPECT_LT(host::time_scale(), 0.5f);
    EXPECT_NEAR(host::fixed_step(), host::time_scale() * 0.02f, 1e-6);
    // Long enough for the easing down, the hold and the way back together.
    game.wait(6);
    EXPECT_FALSE(slow.SlowMotion);
    EXPECT_EQ(host::time_scale(), 1);
    EXPECT_EQ(host::fixed_step(), 0.02f);
    EXPECT_FALSE(slow.done);
}

struct SoloMenu : test::Game {
    // Saves the coins before the load, so that the menu opens with them, and discards the calls
    // made so far, so that a test sees just those it causes.
    explicit SoloMenu(int coins, host::Offers offers = {}) : Game({.offers = offers}) {
        store().set_int("CoinNumber", coins);
        load("1PlayerModeMenu");
        take_calls();
    }
    Global& global() { return test::the<Global>(); }
    bool buy_shown() { return global().BuyAndPriceButton->active(); }
    bool lock_shown() { return global().PadLock->active(); }
};

TEST(Shop, BuysWhatTheCoinsCoverAndRefusesTheRest) {
    // 250 coins pay for character 2 at 100 and leave 150, which is too little for character 3 at
    // 200.
    SoloMenu menu(250);
    EXPECT_FALSE(menu.buy_shown());  // character 1 is always owned
    menu.tap_through({"NextPlayerOneChar"});
    EXPECT_EQ(test::text_of("Buy/Text"), "100");
    EXPECT_TRUE(menu.lock_shown());
    menu.tap_through({"Buy"});
    EXPECT_EQ(keys::CoinNumber, 150);
    EXPECT_TRUE(keys::owns(2));
    EXPECT_FALSE(menu.buy_shown());
    EXPECT_FALSE(menu.lock_shown());
    // The label follows the saved count in a later frame, so it is read only after some have run.
    menu.run_frames(2);
    EXPECT_EQ(test::text_of("CoinNumber/Text"), "150");
    // Owned already: a buy that reaches it charges nothing.
    menu.global().Buy();
    EXPECT_EQ(keys::CoinNumber, 150);

    menu.tap_through({"NextPlayerOneChar"});
    EXPECT_EQ(test::text_of("Buy/Text"), "200");
    menu.tap_through({"Buy"});
    EXPECT_EQ(keys::CoinNumber, 150);
    EXPECT_FALSE(keys::owns(3));
    EXPECT_THAT(menu.take_call_texts(), Contains("showToast 金币不足"));
    // The pick is still the unowned character 3, so the match must not start. The frames give a
    // wrongly started one time to change the scene, and the course still at 0 shows that none was
    // counted.
    menu.tap_through({"StartGameButton"});
    menu.run_frames(3);
    EXPECT_EQ(host::scene_name(), "1PlayerModeMenu");
    EXPECT_EQ(keys::GameCourse, 0);

    // The menu opens on what is owned.
    menu.load("1PlayerModeMenu");
    // The pick of character 3 outlives the reload, so its price and padlock are back at once. One
    // step back is character 2, which was bought above.
    EXPECT_TRUE(menu.buy_shown());
    EXPECT_TRUE(menu.lock_shown());
    menu.tap_through({"PreviousPlayerOneChar"});
    EXPECT_FALSE(menu.buy_shown());
    EXPECT_FALSE(menu.lock_shown());
}

TEST(Shop, WithVideosTheCharacterIsGivenAtOnce) {
    SoloMenu menu(0, {.videos = true});
    // Gives the offer of videos a few frames to arrive before the shop is used.
    menu.run_frames(3);
    menu.tap_through({"NextPlayerOneChar", "Buy"});
    // The character is owned although this test never answers the video request. Unlike after a
    // purchase with coins, the button stays.
    EXPECT_TRUE(keys::owns(2));
    EXPECT_FALSE(menu.lock_shown());
    EXPECT_TRUE(menu.buy_shown());
    EXPECT_THAT(menu.take_call_texts(), Contains("show_Inter_Video_Ad 5"));
}

TEST(Shop, AWatchedVideoPaysTheHubsCoinsAndTheScreenSaysSo) {
    SoloMenu menu(70, {.videos = true});
    menu.run_frames(3);
    menu.load("1PlayerModeMenu");  // now that the offer is known
    EXPECT_EQ(test::text_of("GetReward/Pays/Text"), "+500 大厅金币");
    menu.tap_through({"GetReward"});
    EXPECT_THAT(menu.take_call_texts(), Contains("show_Inter_Video_Ad 1"));
    // A video that was not watched to the end pays nothing, so no notice may appear.
    menu.answer("GetVideoCallback", "false");
    menu.run_frames(1);
    EXPECT_EQ(test::text_of("HubCoinsNotice/Pill/Text"), "(no such label)");

    menu.answer("GetVideoCallback", "true");
    // The hub and the duel keep separate coins: the 500 go to the hub, while the duel's 70 and its
    // label stay as they were.
    EXPECT_EQ(shell::hub_coins, 500);
    EXPECT_EQ(keys::CoinNumber, 70);
    menu.run_frames(1);
    EXPECT_EQ(test::text_of("CoinNumber/Text"), "70");
    EXPECT_EQ(test::text_of("HubCoinsNotice/Pill/Text"), "+500 金币已存入大厅");
    // Half a second past the notice's own time, when it must have gone.
    menu.wait(HubCoinsNotice::shown_seconds + 0.5);
    EXPECT_EQ(test::text_of("HubCoinsNotice/Pill/Text"), "(no such label)");

    // The duel's end of a match offers the same video, and tells the same.
    store().set_int("GameCourse", 3);
    // Four stars and the one round won below make five, which brings the end of the match without
    // playing it.
    store().set_int("PlayerTwoScore", 4);
    menu.load("S1-1");
    test::the<ScoringSystem>().PlayerTwoWinRound();
    menu.tap_through({"GetReward"});
    menu.answer("GetVideoCallback", "true");
    menu.run_frames(1);
    // Adds to the 500 from the menu's video, which makes 1000.
    EXPECT_EQ(shell::hub_coins, 1000);
    EXPECT_EQ(test::text_of("HubCoinsNotice/Pill/Text"), "+500 金币已存入大厅");
}

TEST(PairMenu, OpensWithABadgeOverEachLockedPickAndWillNotStart) {
    // Only character 1 is owned in a new save, so 4 and 5 are locked. The pairs cover both picks
    // locked, then only the second, then only the first.
    for (const auto& [one, two] : {std::pair{4, 5}, std::pair{1, 5}, std::pair{4, 1}}) {
        test::Game game;
        store().set_int("CurrentPlayerOne", one);
        store().set_int("CurrentPlayerTwo", two);
        game.load("2PlayerModeMenu");
        EXPECT_EQ(test::the<Global>().PadLock->active(), one != 1);
        EXPECT_EQ(test::the<Global>().PadLockP2->active(), two != 1);
        EXPECT_EQ(keys::mode, keys::two_players);
        game.tap_through({"StartGameButton"});
        game.run_frames(3);
        EXPECT_EQ(host::scene_name(), "2PlayerModeMenu");
    }
}

// Reads the source on the kept music object, because an arena has a second source with a volume of
// its own.
float tune_volume() {
    return host::Ref<VoGameBGM> {
        VoGameBGM::instance
        } -> object().get<host::AudioSource>().volume;
}

TEST(Music, PlaysOnInTheMenusAndIsSilentInTheArenasWhateverTheGamesHubSaved) {
    test::Game game;
    game.reach_hub();
    // A visit to the games hub, from the hook game's title, switches the hub's own sound flag on.
    game.tap_through({"game_3", "GameBtn_Start", "OnMoreGamesBtnClick"});
    ASSERT_TRUE(game.wait_for_scene("Main", 3));
    // Makes sure that the visit really left the flag on, the state in which the duel's tune is to
    // be tested.
    EXPECT_EQ(store().get_int("allSoundPlay"), 1);
    game.tap_through({"BackToMainUI"});
    ASSERT_TRUE(game.wait_for_scene("MainUI", 2));

    game.tap_through({"game_2", "GameBtn_Start"});
    ASSERT_TRUE(game.wait_for_scene("VoMainMenu", 2));
    // Kept to show that the next menu goes on with this very object; the volume alone could not
    // tell it from a newly started copy.
    const VoGameBGM* music = VoGameBGM::instance.get();
    EXPECT_THAT(test::looping_clips(), Contains("duel/tune"));
    EXPECT_EQ(tune_volume(), 1);
    game.tap_through({"OnePlayerMode"});
    ASSERT_TRUE(game.wait_for_scene("1PlayerModeMenu", 1));
    EXPECT_EQ(VoGameBGM::instance.get(), music);
    EXPECT_EQ(host::find_all<VoGameBGM>().size(), 1u);
    EXPECT_EQ(tune_volume(), 1);

    game.tap_through({"StartGameButton"});
    game.run_frames(3);
    // The tune is silenced rather than removed, so it can come back at full volume in the main
    // menu below.
    EXPECT_EQ(tune_volume(), 0) << "the arena has music of its own";
    EXPECT_THAT(test::looping_clips(), Contains("duel/arena"));
    EXPECT_EQ(test::the<Global>().object().get<host::AudioSource>().volume, 1);
    game.load("VoMainMenu");
    EXPECT_EQ(tune_volume(), 1);
}

TEST(HappyMain, OpensWhatThisBuildHasAndDimsTheRest) {
    test::Game game;
    game.load("HappyMain");
    EXPECT_TRUE(test::can_tap("OnGame1"));
    EXPECT_FALSE(test::can_tap("OnGame2"));
    EXPECT_FALSE(test::can_tap("OnGame6"));
    // Drops the calls made while loading, so that the exit request found below comes from the back
    // key.
    game.take_calls();
    game.back();
    EXPECT_THAT(game.take_call_texts(), Contains("gameExit"));
    game.tap("OnGame1");
    EXPECT_TRUE(game.wait_for_scene("VoMainMenu", 1));
}

TEST(HappyMain, EntryFiveAsksForACommentWhileTheGateIsShut) {
    test::Game game({.offers = {.comments = true}});
    game.load("HappyMain");
    game.run_frames(2);
    EXPECT_TRUE(test::the<Kestrimoscript>().Game5Lock->active());
    game.take_calls();
    test::the<Kestrimoscript>().OnGame5();
    EXPECT_THAT(game.take_call_texts(), Contains("show_Cm_Dialog 2"));
    // The comment's answer opens the gate, and the lock over the entry is gone a frame later.
    game.answer("GetCmCallback", "true");
    game.run_frames(1);
    EXPECT_FALSE(test::the<Kestrimoscript>().Game5Lock->active());
}

}  // namespace

namespace {

TEST(DuelBackKey, LeavesFromTheMainMenuAndTakesTheMusic) {
    test::Game game;
    game.load("VoMainMenu");
    // Without this, the check for no music at the end would also pass if none had ever played.
    ASSERT_NE(host::find_first<VoGameBGM>(), nullptr);
    game.back();
    EXPECT_TRUE(game.wait_for_scene("MainUI", 1));
    EXPECT_EQ(host::find_first<VoGameBGM>(), nullptr);
}

TEST(OlderHubs, HaveTheirTuneWhenOpenedOnTheirOwn) {
    const struct {
        std::string_view scene, tune;
    } cases[]{{"HappyMain", "duel/tune"}, {"PelloMainMenu", "duel/tune"}, {"Main", "hook/tune"}};
    for (const auto& [scene, tune] : cases) {
        test::Game game;
        game.load(scene);
        game.run_frames(2);
        // Expects exactly one looping clip, so a missing tune fails and so does one that plays
        // twice.
        EXPECT_THAT(test::looping_clips(), testing::ElementsAre(tune)) << scene;
    }
}

}  // namespace
