// The same seed and the same fingers give the same run; another seed gives another.

#include <sstream>

#include "support/game.h"

namespace test {
namespace {

/// From the splash into a game of Box, played by its pilot, as far as the score.
std::uint64_t play_box(std::uint32_t seed) {
    Game game{{.seed = seed}};
    game.reach_hub();
    game.tap_through({"TurnMoreGame", "BoxGameButton"});
    game.wait(2);
    game.pilot(20);
    return game.hash();
}

TEST(Determinism, ASeedAndItsInputGiveOneRun) {
    const std::uint64_t first = play_box(7);
    EXPECT_EQ(play_box(7), first);
    EXPECT_NE(play_box(8), first);
}

TEST(Determinism, ARecordedPilotReplaysAsPlainFingersToTheSameHash) {
    std::ostringstream record;
    const std::string played =
        final_hash("wait 3.5\ntap TurnMoreGame\nwait 4\ntap BoxGameButton\nwait 2\npilot 20\n", &record);
    ASSERT_FALSE(played.empty());
    EXPECT_THAT(record.str(), testing::Not(testing::HasSubstr("pilot")));
    EXPECT_THAT(record.str(), testing::HasSubstr("down "));
    EXPECT_EQ(final_hash(record.str()), played);
}

}  // namespace
}  // namespace test
