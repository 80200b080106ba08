// The party menu by touch: the video locks on its games, its switches, its way back to the hub, and
// the rating prompt.

#include "party/ads.h"
#include "party/catalogue.h"
#include "party/game_controller.h"
#include "party/menu/menu_controller.h"
#include "party/options.h"
#include "support/game.h"

namespace test {
namespace {

using namespace party;
using host::store;

// Goes from the hub to the menu by touch, and gives the menu half a second to settle before a test
// taps in it. A failed ASSERT leaves this helper alone, so the calling test still runs on to its
// own checks.
void reach_party_menu(Game& game) {
    game.reach_hub();
    game.tap("TurnMoreGame");
    ASSERT_TRUE(game.wait_for_scene("menu", 5));
    game.wait(0.5);
}

TEST(PartyMenu, AWatchedVideoUnlocksTheGameWhoseBadgeAskedForIt) {
    Game game{{.offers = {.videos = true}}};
    reach_party_menu(game);
    const std::string badge = "UnlockItemForVideo_BankGame";
    ASSERT_TRUE(host::find_object(badge)) << "videos are offered, so the game is locked";
    // Empties the record of calls made on the way here, so that the check after the tap sees what
    // the tap itself sent.
    game.take_calls();

    game.tap(badge);
    EXPECT_THAT(game.take_call_texts(), testing::Contains("show_Inter_Video_Ad 31"));
    // The answer is a bare true or false and names no game, so the request has to be remembered
    // until it is granted. A refusal leaves order 31 pending, and the second answer below unlocks
    // the game without another tap.
    game.answer("GetVideoCallback", "false");
    game.wait(0.2);
    EXPECT_TRUE(host::find_object(badge)) << "refused";
    EXPECT_EQ(Service_party::order_num1, 31);

    game.answer("GetVideoCallback", "true");
    game.wait(0.2);
    EXPECT_FALSE(host::find_object(badge));
    EXPECT_EQ(store().get_string("BankGame"), "BankGame");
    EXPECT_EQ(Service_party::order_num1, shell::no_order);
    EXPECT_FALSE(MenuController::itemToUnlock);
    EXPECT_TRUE(host::find_object("UnlockItemForVideo_BombGame")) << "the other games stay locked";

    // Offers end while the menu is on show. The Bomb game's badge must go although its video was
    // never watched.
    game.answer("GetValueOfVideoCallback", "0");
    game.wait(0.2);
    EXPECT_FALSE(host::find_object("UnlockItemForVideo_BombGame")) << "without videos every game is open";
}

TEST(PartyMenu, MapTitlesAreReadFromTheirLevelFilesOnlyWhenAsked) {
    int reads = 0;
    // The title is built from a function. The counter shows when that function runs: not at
    // construction, once for the first text(), and not again for the second.
    const host::SceneTitle counted{[&] {
        ++reads;
        return std::string{"沙漠"};
    }};
    EXPECT_EQ(reads, 0);
    EXPECT_EQ(counted.text(), "沙漠");
    EXPECT_EQ(counted.text(), "沙漠");
    EXPECT_EQ(reads, 1);

    Game game;
    // Map families count from 0 in the catalogue and from 1 in their files, so race_maps[0] is
    // track1 and run_maps[3] is course4.
    for (const auto& [scene, level] : {std::pair{"TankMap1", "tanks/TankMap1"},
                                       {"TankFlag2", "tanks/TankFlag2"},
                                       {race_maps[0].c_str(), "race/track1"},
                                       {run_maps[3].c_str(), "run/course4"}}) {
        SCOPED_TRACE(scene);
        const host::SceneDef* def = host::scene_list().find(scene);
        ASSERT_TRUE(def);
        EXPECT_EQ(def->title.text(), host::load_level(level).get<std::string>("title"));
    }
    EXPECT_EQ(host::scene_list().find("Main_QX")->title.text(), "一飞冲天");
}

TEST(PartyMenu, TheBackKeyLeavesOnlyFromTheMenuAndTheSoundSwitchOutlivesTheParty) {
    Game game;
    reach_party_menu(game);
    game.tap_through({"OpenOption", "OffAllSound"});
    EXPECT_EQ(OptionsIntro::Instance->AudioCheck, 1);
    EXPECT_EQ(host::listener_volume(), 0);

    // Loading a game directly skips the menu's choice of players, so the number is stored by hand.
    store().set_int("PlayerNumers", 1);
    game.load("BoxGame");
    game.wait(0.5);
    game.back();
    game.wait(0.2);
    EXPECT_EQ(host::scene_name(), "BoxGame") << "the back key does nothing in a game";

    game.load("menu");
    game.wait(0.5);
    game.back();
    ASSERT_TRUE(game.wait_for_scene("MainUI", 2));
    game.wait(0.2);
    EXPECT_FALSE(OptionsIntro::Instance) << "the party's holders are gone";
    EXPECT_FALSE(AdsControl::Instance);
    EXPECT_EQ(host::screen::orientation(), host::Orientation::portrait);

    // Turned up by hand, so that the silence checked below must come from the new holder and not
    // be left over from the earlier party.
    host::set_listener_volume(1);
    game.tap("TurnMoreGame");
    ASSERT_TRUE(game.wait_for_scene("Intro", 2));
    game.wait(0.1);
    EXPECT_EQ(OptionsIntro::Instance->AudioCheck, 1) << "a new holder reads the saved switch";
    EXPECT_EQ(host::listener_volume(), 0) << "and mutes the party before its menu shows";
}

TEST(PartyMenu, TheRatingPromptComesOnTheThirdVisitAndAgainAfterLater) {
    Game game;
    // Loads the menu afresh, which counts as a visit, and tells which of the prompt's two buttons
    // can be tapped.
    const auto visit = [&] {
        game.load("menu");
        game.wait(0.5);
        return std::pair{can_tap("Later"), can_tap("NoThanks")};
    };
    using Shown = std::pair<bool, bool>;
    EXPECT_EQ(visit(), (Shown{false, false}));
    EXPECT_EQ(visit(), (Shown{false, false}));
    EXPECT_EQ(visit(), (Shown{true, false})) << "the first wording offers later";
    game.tap("Later");
    // The count goes back to 1 and not to 0, which fits the prompt's return on the second visit
    // from here instead of the third.
    EXPECT_EQ(store().get_int("RateCount"), 1);
    EXPECT_EQ(visit(), (Shown{false, false}));
    EXPECT_EQ(visit(), (Shown{false, true})) << "the second offers no";
    game.tap("NoThanks");
    // Three visits are as many as the first prompt took, so a count that had merely started over
    // would show itself.
    for (int again = 0; again < 3; ++again)
        EXPECT_EQ(visit(), (Shown{false, false})) << "answered for good";
}

}  // namespace
}  // namespace test
