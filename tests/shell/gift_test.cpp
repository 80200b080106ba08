// The daily gift: by its timer, by a video, and its saved time.

#include <cstdlib>

#include "shell/daily_gift.h"
#include "shell/saved_text.h"
#include "support/game.h"

namespace test {
namespace {

using host::store;

constexpr std::string_view ready_text = "点击礼包领取奖励";
// Which of these two texts the button shows tells whether the gift is offered by timer or by
// video.
constexpr std::string_view video_text = "免费视频领取奖励";

std::string button_text() {
    return text_of("GrabDailyReward/Text");
}

/// Taps the gift and waits for the popup to count, credit and congratulate.
int claim(Game& game) {
    // Returns the gain and not the balance, so it can be called again in the same game; 0 means
    // that nothing was paid.
    const int before = store().get_int("COINS");
    game.tap("GrabDailyReward");
    // 4.2 seconds in all: 2.4 and 0.3 around 50 steps of 0.03, which is 1.5. Fifty is the largest
    // gift the timer test accepts, so a smaller one is done sooner.
    game.wait(2.4 + 50 * 0.03 + 0.3);
    return store().get_int("COINS") - before;
}

TEST(Gift, ByTimerPaysAMultipleOfFiveThenCountsDownFiveMinutes) {
    Game game;
    game.reach_hub();
    EXPECT_EQ(button_text(), ready_text);
    const int gift = claim(game);
    EXPECT_GE(gift, 20);
    EXPECT_LE(gift, 50);
    EXPECT_EQ(gift % 5, 0);
    // The claim itself takes about four seconds, so the five minutes may already have run down a
    // little.
    EXPECT_THAT(button_text(), testing::AnyOf("00:05:00", testing::StartsWith("00:04:5")));

    EXPECT_TRUE(game.wait_until(4, [] { return can_tap("Close"); }));
    game.tap("Close");
    game.run_frames(2);
    EXPECT_EQ(claim(game), 0) << "the timer is running";
    // One second more than the wait of 300, so the gift is due again.
    game.move_clock(301);
    game.run_frames(1);
    EXPECT_EQ(button_text(), ready_text);
}

TEST(Gift, ByVideoPaysForEachTrueAnswerAndLeavesTheTimer) {
    Game game{{.offers = {.videos = true}}};
    game.reach_hub();
    EXPECT_EQ(button_text(), video_text);
    game.take_calls();
    EXPECT_EQ(claim(game), 0) << "nothing before the answer";
    EXPECT_THAT(game.take_call_texts(), testing::Contains("show_Inter_Video_Ad 2"));
    game.answer("GetVideoCallback", "true");
    game.wait(4.5);
    EXPECT_GE(store().get_int("COINS"), 20);
    // No next time is saved, so a gift paid by video does not start the timer.
    EXPECT_FALSE(store().has("VELDA_NEXT_DAILY_REWARD_TIME"));
}

TEST(Gift, ClaimedIsCreditedOnceEvenIfTheHubIsLeftDuringThePopup) {
    Game game;
    game.reach_hub();
    game.tap("GrabDailyReward");
    // Cuts into the popup long before it has counted to its end, so the coins must be credited by
    // leaving the scene.
    game.wait(0.5);
    EXPECT_FALSE(can_tap("TurnMoreGame")) << "the popup blocks the hub";
    game.load("MainUI2");
    game.wait(1);
    const int credited = store().get_int("COINS");
    EXPECT_GE(credited, 20) << "credited when the popup was cut short";
    game.load("MainUI");
    // Longer than a full claim takes, so a second payment on returning to the hub would show.
    game.wait(6);
    EXPECT_EQ(store().get_int("COINS"), credited);
}

/// Reads the saved next gift time as its three parts.
struct BinaryTime {
    bool local;
    std::int64_t ticks;  ///< of 100 ns since 0001-01-01, UTC
};

// The text is a signed 64-bit number in the layout of .NET's DateTime.ToBinary. The top two bits
// give the kind, 10 for local time, and the low 62 bits hold the ticks. It is made unsigned first,
// so that the shift brings in zeros and not the sign.
BinaryTime saved_gift_time() {
    const std::int64_t bits = std::stoll(store().get_string("VELDA_NEXT_DAILY_REWARD_TIME"));
    const auto raw = static_cast<std::uint64_t>(bits);
    return {raw >> 62 == 0b10, static_cast<std::int64_t>(raw & ((std::uint64_t{1} << 62) - 1))};
}

TEST(Gift, TheNextTimeIsSavedAsA64BitLocalDateTimeInEveryTimeZone) {
    constexpr std::int64_t ticks_per_second = 10'000'000;
    constexpr std::int64_t unix_epoch_ticks = 621'355'968'000'000'000;
    const char* const old_zone = std::getenv("TZ");
    for (const char* zone : {"Asia/Shanghai", "America/New_York"}) {
        setenv("TZ", zone, 1);
        // The C library rereads TZ here; it has to happen before the Game starts working with
        // local time.
        tzset();
        Game game;
        game.reach_hub();
        const auto now =
            std::chrono::duration_cast<std::chrono::seconds>(host::calendar_now().time_since_epoch());
        claim(game);
        const std::string text = store().get_string("VELDA_NEXT_DAILY_REWARD_TIME");
        // The local kind sets the topmost bit, so the signed number is negative.
        EXPECT_EQ(text.front(), '-') << zone;
        const BinaryTime time = saved_gift_time();
        EXPECT_TRUE(time.local);
        // The ticks count in UTC, so the same sum holds in both zones: seconds since 1970 plus the
        // 300 of the wait, turned into ticks and moved to the year 1 start.
        const std::int64_t expected = unix_epoch_ticks + (now.count() + 300) * ticks_per_second;
        EXPECT_NEAR(static_cast<double>(time.ticks - expected) / ticks_per_second, 0, 5) << zone;
    }
    old_zone ? setenv("TZ", old_zone, 1) : unsetenv("TZ");
    tzset();
}

TEST(Gift, ASavedTimeThatDoesNotParseMeansNow) {
    Game game;
    // Text that is no number must leave the gift ready, not stop the hub or show a countdown.
    store().set_string("VELDA_NEXT_DAILY_REWARD_TIME", "next tuesday");
    game.reach_hub();
    EXPECT_EQ(button_text(), ready_text);
}

}  // namespace
}  // namespace test
