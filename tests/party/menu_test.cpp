// The party menu by touch: the video locks on its games, its switches, its way back to the hub, and
// the rating prompt.

#include "party/ads.h"
#include "party/game_controller.h"
#include "party/menu/menu_controller.h"
#include "party/options.h"
#include "support/game.h"

namespace test {
namespace {

using namespace party;
using host::store;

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
    game.take_calls();

    game.tap(badge);
    EXPECT_THAT(game.take_call_texts(), testing::Contains("show_Inter_Video_Ad 31"));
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

    game.answer("GetValueOfVideoCallback", "0");
    game.wait(0.2);
    EXPECT_FALSE(host::find_object("UnlockItemForVideo_BombGame")) << "without videos every game is open";
}

TEST(PartyMenu, TheBackKeyLeavesOnlyFromTheMenuAndTheSoundSwitchOutlivesTheParty) {
    Game game;
    reach_party_menu(game);
    game.tap_through({"OpenOption", "OffAllSound"});
    EXPECT_EQ(OptionsIntro::Instance->AudioCheck, 1);
    EXPECT_EQ(host::listener_volume(), 0);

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

    host::set_listener_volume(1);
    game.tap("TurnMoreGame");
    ASSERT_TRUE(game.wait_for_scene("Intro", 2));
    game.wait(0.1);
    EXPECT_EQ(OptionsIntro::Instance->AudioCheck, 1) << "a new holder reads the saved switch";
    EXPECT_EQ(host::listener_volume(), 0) << "and mutes the party before its menu shows";
}

TEST(PartyMenu, TheRatingPromptComesOnTheThirdVisitAndAgainAfterLater) {
    Game game;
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
    EXPECT_EQ(store().get_int("RateCount"), 1);
    EXPECT_EQ(visit(), (Shown{false, false}));
    EXPECT_EQ(visit(), (Shown{false, true})) << "the second offers no";
    game.tap("NoThanks");
    for (int again = 0; again < 3; ++again)
        EXPECT_EQ(visit(), (Shown{false, false})) << "answered for good";
}

}  // namespace
}  // namespace test
