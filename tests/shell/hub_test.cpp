// From the splash to a hub, the comment gate, the back key, and the bridge's payouts, all by touch.

#include "shell/hub.h"
#include "shell/global_value.h"
#include "shell/service.h"
#include "support/game.h"

namespace test {
namespace {

using namespace shell;
using host::store;

TEST(Hub, TheSplashOpensTheLayoutThatTheSdkChose) {
    struct Case {
        host::Offers offers;
        std::string_view hub;
    };
    // No offers lead to the first layout and type 2 to the second. Type 7 matches no hub, so the
    // splash stays up.
    for (const Case& c :
         {Case{{}, "MainUI"}, Case{{.ui_type = 2}, "MainUI2"}, Case{{.ui_type = 7}, "Loading"}}) {
        Game game{{.offers = c.offers}};
        EXPECT_FALSE(text_of("Tips").empty());
        // Longer than the splash lasts, so a scene that is still Loading has stayed there and is
        // not just late.
        game.wait(3.2);
        EXPECT_EQ(host::scene_name(), c.hub) << "UI type " << c.offers.ui_type;
        EXPECT_THAT(game.take_call_texts(), testing::Contains("get_UI_Type"));
    }
}

TEST(Hub, EachEntryShowsItsTitleAndFigureAndTheSecondLayoutLeadsToTheSame) {
    for (const int ui_type : {1, 2}) {
        Game game{{.offers = {.ui_type = ui_type}}};
        game.wait(3.2);
        // The hub's own table drives the loop, so an entry added there is tested too. Both layouts
        // must hold an object with each entry's name.
        for (const MainUIManager::Entry& entry : MainUIManager::entries) {
            game.tap(entry.object_name);
            const MainUIManager& hub = *MainUIManager::instance;
            EXPECT_EQ(hub.title->text(), entry.title);
            EXPECT_EQ(hub.sceneName, entry.scene);
            // figure is a pointer to a member, so the table names a field and this reads it from
            // the hub on show.
            EXPECT_TRUE((hub.*entry.figure)->active());
        }
        for (const char* control :
             {"GameBtn_Start", "TurnMoreGame", "GameBtn_1Selected", "GrabDailyReward", "GameExit"})
            EXPECT_TRUE(can_tap(control)) << control << " on layout " << ui_type;
    }
}

TEST(Hub, TheCommentGateIsRefusedThenOpenedAndStaysOpen) {
    // The folder is declared outside the block, so the save outlives the first Game and the second
    // one can read it.
    TempDir dir;
    const auto save = dir / "save.db";
    {
        Game game{{.offers = {.comments = true}, .save_file = save}};
        game.reach_hub();
        EXPECT_TRUE(host::find_object("Game3Lock"));
        game.tap_through({"game_3", "GameBtn_Start"});
        EXPECT_THAT(game.take_call_texts(), testing::IsSupersetOf({"get_UI_Type", "show_Cm_Dialog 2"}));
        // A locked game leaves no scene chosen, so the start button asks for a comment and does
        // not open anything.
        EXPECT_EQ(MainUIManager::instance->sceneName, "");

        game.answer("GetCmCallback", "false");
        EXPECT_TRUE(host::find_object("Game3Lock")) << "refused";
        // The refused order stays pending. Starting again asks once more, and the true answer then
        // clears it to no_order.
        EXPECT_EQ(Service::order_num2, 2);

        game.tap("GameBtn_Start");
        game.answer("GetCmCallback", "true");
        EXPECT_FALSE(host::find_object("Game3Lock")) << "opened at once, without leaving the hub";
        // The record is ten fields split by bars; opening this game sets the seventh and leaves
        // the others at 0.
        EXPECT_EQ(store().get_string("TheRecordNumber"), "0|0|0|0|0|0|1|0|0|0");
        EXPECT_EQ(Service::order_num2, no_order);
        EXPECT_THAT(game.take_call_texts(), testing::Contains("get_Show_Cm_Button"));
        game.tap("game_3");
        EXPECT_EQ(MainUIManager::instance->sceneName, "Menu_Pim");
    }
    // A new Game on the same save stands for a restart: the lock must stay off with the comment
    // offer still on.
    Game again{{.offers = {.comments = true}, .save_file = save}};
    again.reach_hub();
    EXPECT_FALSE(host::find_object("Game3Lock")) << "still open after a restart";
}

TEST(Hub, TheBackKeyAsksForTheExitDialog) {
    Game game;
    game.reach_hub();
    // Taking the calls empties the record, so both checks below can demand exactly one gameExit
    // each, first from the key and then from the button.
    game.take_calls();
    game.back();
    EXPECT_THAT(game.take_call_texts(), testing::ElementsAre("gameExit"));
    game.tap("GameExit");
    EXPECT_THAT(game.take_call_texts(), testing::ElementsAre("gameExit"));
}

/// A video order, then each kind of answer to it.
struct VideoCase {
    int order;
    // A function and not a value, because the same sum is read before the answers and after each
    // of them.
    std::function<int()> paid;  ///< what the order pays into, read
    int gain;
};

// Orders 5, 10 and 42 add no coins here, yet a true answer must close them like the rest.
TEST(Bridge, EachVideoOrderPaysOnceForTrueOnly) {
    const std::vector<VideoCase> cases{
        {1, [] { return store().get_int("COINS"); }, 500},
        {3, [] { return store().get_int("cubeMaterial4"); }, 1},
        {5, [] { return store().get_int("COINS"); }, 0},
        {10, [] { return store().get_int("COINS"); }, 0},
        {42, [] { return store().get_int("COINS"); }, 0},
    };
    for (const VideoCase& c : cases) {
        Game game;
        game.reach_hub();
        // Order 3 pays into the key that ends in the current colour, so with 4 chosen it is read
        // from cubeMaterial4.
        store().set_int("ColorIndex", 4);
        service().CallVideo(c.order);
        const int before = c.paid();
        // Anything but true counts as a refusal, even an empty answer or 1. None of them closes
        // the order, so the true answer that follows still pays.
        for (const char* refusal : {"false", "maybe", "", "1"}) {
            game.answer("GetVideoCallback", refusal);
            EXPECT_EQ(c.paid(), before) << "order " << c.order << " answered " << refusal;
            EXPECT_EQ(Service::order_num1, c.order);
        }
        game.answer("GetVideoCallback", "  TRUE ");
        EXPECT_EQ(c.paid(), before + c.gain) << "order " << c.order;
        EXPECT_EQ(Service::order_num1, no_order);
        game.answer("GetVideoCallback", "true");
        EXPECT_EQ(c.paid(), before + c.gain) << "a second answer pays nothing";
    }
}

TEST(Bridge, OnlyTheLastRequestIsPaidAndValueAnswersMustBeNumbers) {
    Game game;
    game.reach_hub();
    service().CallVideo(1);
    // The second request replaces the first. Order 1 would pay 500 and order 5 pays no coins, so a
    // balance of 0 shows that the first was dropped.
    service().CallVideo(5);
    game.answer("GetVideoCallback", "true");
    EXPECT_EQ(store().get_int("COINS"), 0);

    game.answer("GetUIType", "2");
    EXPECT_EQ(GlobalValue::UITpyeAppear, 2);
    // An answer that is no number is ignored, and the value from the last good one stays.
    game.answer("GetUIType", "abc");
    EXPECT_EQ(GlobalValue::UITpyeAppear, 2);
    game.answer("GetValueOfVideoCallback", "1");
    EXPECT_EQ(GlobalValue::VideoAppear, 1);
}

TEST(Bridge, AnAnswerAfterItsSceneHasGoneStillUnlocksTheSkin) {
    Game game;
    game.reach_hub();
    // Names the skin that the order pays for, here cubeMaterial2. The choice is in the store and
    // so does not go with the scene.
    store().set_int("ColorIndex", 2);
    service().CallVideo(Service::video_for_skin);
    game.load("MainUI2");  // the scene that asked, and its rider, are gone
    game.answer("GetVideoCallback", "true");
    EXPECT_EQ(store().get_int("cubeMaterial2"), 1);
    EXPECT_EQ(Service::order_num1, no_order);
}

TEST(Bridge, ASceneOtherThanTheSplashDoesNotAskForTheLayout) {
    Game game;
    game.reach_hub();
    // The record is taken once, from the start of the Game, and both counts read that copy, since
    // a second taking would find it empty.
    const std::vector<std::string> calls = game.take_call_texts();
    EXPECT_EQ(std::ranges::count(calls, "get_Show_Video_Button"), 2) << "the splash's bridge and the hub's";
    EXPECT_EQ(std::ranges::count(calls, "get_UI_Type"), 2)
        << "the splash's bridge and its start, not the hub's";
}

}  // namespace
}  // namespace test
