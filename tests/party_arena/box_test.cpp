// The Box game's rules, with four humans so that no bot punches in between; and its pilot, against bots.
#include "arena.h"
#include "party_arena/box/boxer.h"

namespace {

using namespace host;
using namespace party_arena;
using party::Colour;

Boxplayer& boxer(Colour colour) {
    return arena_test::player(colour).get<Boxplayer>();
}

// Returns without waiting for play to start, unlike the shared start(), because one test needs to
// punch before that. Each caller does its own waiting.
void load_for_four(test::Game& game) {
    party::saved::PlayerNumers = 4;
    game.load("BoxGame");
}

TEST(BoxGame, TheFirstPunchToLandTakesTheValueOnShowAndHoldsTheBox) {
    test::Game game;
    load_for_four(game);
    auto& controller = test::the<BoxGameController>();
    Boxplayer& red = boxer(Colour::red);
    Boxplayer& blue = boxer(Colour::blue);

    game.wait(0.4);
    red.PressButton();
    game.wait(0.4);
    EXPECT_EQ(red.PunchCount, 1) << "a punch before play counts towards dizziness";
    EXPECT_EQ(controller.ColorCount, (party::PerColour<int>{})) << "but the box is locked until play";

    game.wait(1.2);  // in play, and long enough after red's punch to start a new run
    red.PressButton();
    // A punch takes time to arrive. Waiting for the very frame in which it lands lets BlockCount
    // be read as the value that red was given.
    ASSERT_TRUE(game.wait_until(0.5, [&] { return controller.PressButton; })) << "red's punch landed";
    const int taken = controller.BlockCount;
    EXPECT_EQ(controller.ColorCount[Colour::red], taken);
    EXPECT_TRUE(controller.BoxLight[Colour::red]->active());
    // The punch before play had made the count 1. Red has paused 1.6 s since, so this one opens a
    // new run at 0 and does not make it 2.
    EXPECT_EQ(red.PunchCount, 0) << "a punch after a pause starts the count again";

    blue.PressButton();
    // The button goes down to Transform2 and returns to Transform1. Blue's press is caught at the
    // bottom, before the later check finds it up again.
    EXPECT_TRUE(game.wait_until(0.4, [&] {
        return blue.ButtonObject->position() == blue.Transform2->position();
    })) << "a punch on a held box still presses its button";
    game.wait(0.2);
    EXPECT_EQ(controller.ColorCount[Colour::blue], 0);
    EXPECT_EQ(controller.BlockCount, taken) << "the value on show waits while the box is held";
    EXPECT_EQ(blue.ButtonObject->position(), blue.Transform1->position()) << "and the button comes back up";

    ASSERT_TRUE(game.wait_until(1, [&] { return !controller.PressButton; }));
    EXPECT_FALSE(controller.BoxLight[Colour::red]->active());
}

// The punch that opens a run leaves the count at 0, and the three that follow at 0.3 s apart bring
// it to 3.
TEST(BoxGame, ThreeQuickPunchesLeaveABoxerDizzyForThreeSeconds) {
    test::Game game;
    load_for_four(game);
    Boxplayer& red = boxer(Colour::red);
    game.wait(2);

    red.PressButton();
    game.wait(0.05);
    red.PressButton();
    EXPECT_EQ(red.PunchCount, 0) << "a punch within 0.15 s of the last does nothing";
    for (int punch = 1; punch <= 3; ++punch) {
        game.wait(0.3);
        red.PressButton();
        EXPECT_EQ(red.PunchCount, punch);
    }
    // Dizziness does not begin inside PressButton; the next frame sees the count of 3 and starts
    // it.
    game.run_frames(1);
    EXPECT_TRUE(red.Dizzy->active());
    EXPECT_FALSE(red.IsMove);

    game.wait(1);
    // Timer runs from the last punch and a new punch sets it back. No frame passes between the two
    // readings, so they can be compared exactly.
    const float since_last = red.Timer;
    red.PressButton();
    EXPECT_EQ(red.Timer, since_last) << "no punch while dizzy";
    // Together with the second already waited this makes 3.1 s, just past the end of the
    // dizziness.
    game.wait(2.1);
    EXPECT_FALSE(red.Dizzy->active());
    EXPECT_TRUE(red.IsMove);
    EXPECT_EQ(red.PunchCount, 0);
}

TEST(BoxGame, ThePilotPunchesAReactionTimeAfterTheBoxComesFreeAndNeverGetsDizzy) {
    // It once punched at a good face the instant it came up, which no player can see in time.
    test::Game game;
    arena_test::start(game, "BoxGame");
    auto& controller = test::the<BoxGameController>();
    Boxplayer& red = boxer(Colour::red);
    constexpr float frame = 1.0f / 60;
    float freed_at = game_time();
    bool was_free = true;
    bool was_held_by_red = false;
    float last_timer = red.Timer;
    int punches = 0;
    int hits = 0;
    while (!game.pilot(frame)) {
        const bool free = controller.is_free();
        // Updated before the punch is looked at, so a punch in the same frame as the release
        // measures 0 s and fails.
        if (free && !was_free)
            freed_at = game_time();
        const bool held_by_red = !free && controller.PressCount == Colour::red;
        // Counts the frame in which red takes the box, not each frame for which it is held.
        hits += held_by_red && !was_held_by_red;
        // Timer only grows between punches, so a drop means that one was thrown during this frame.
        if (red.Timer < last_timer) {
            ++punches;
            // Both times are read after a whole frame has run, so one frame of slack is allowed on
            // the 0.25 s.
            EXPECT_GE(game_time() - freed_at, 0.25f - frame) << "a punch at " << game_time() << " s";
        }
        EXPECT_FALSE(red.Dizzy->active()) << game_time() << " s";
        was_free = free;
        was_held_by_red = held_by_red;
        last_timer = red.Timer;
    }
    EXPECT_TRUE(controller.IsGameOver);
    EXPECT_GE(punches, 20) << "about one a second";
    EXPECT_GE(hits, 5);
}

}  // namespace
