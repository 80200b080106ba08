// The monkey over the whole app for a few short seeds, and its own checks: what it finds is named
// with the seed and the step that bring it back.

#include "playtest/monkey.h"
#include "kit/kit.h"
#include "support/game.h"

namespace test {
namespace {

using playtest::Monkey;
using playtest::MonkeyDef;

class MonkeyRun : public testing::TestWithParam<std::uint32_t> {};

TEST_P(MonkeyRun, FindsNothingAllOverTheApp) {
    const std::uint32_t seed = GetParam();
    Game game{{.seed = seed}};
    const playtest::MonkeyReport report =
        Monkey{game, {.seed = seed, .play_seconds = 50, .linger_seconds = 8}}.run();
    EXPECT_FALSE(report.failure) << report.failure.value_or("");
    EXPECT_GE(report.seconds_in_scene.size(), 5u) << "it moves from scene to scene";
    EXPECT_GE(report.play_seconds, 50);
}

INSTANTIATE_TEST_SUITE_P(Seeds, MonkeyRun, testing::Values(1u, 2u, 3u, 4u));

/// One button. Every press spends a coin of three; the fourth reports a problem too, if asked.
void add_spender(bool problem_at_fourth) {
    host::store().set_int("COINS", 3);
    kit::add_button(host::add_canvas(), "Spend", {.text = "花", .size = {700, 700}})
        .on_click([problem_at_fourth] {
            if (host::store().add("COINS", -1) < 0 && problem_at_fourth)
                host::report_problem("spent more than there was");
        });
}

struct Fault {
    bool problem;
    std::string_view named;
};

class MonkeyChecks : public testing::TestWithParam<Fault> {};

TEST_P(MonkeyChecks, AFaultStopsTheRunAndTheSeedAndStepRepeatIt) {
    const Fault fault = GetParam();
    const auto run = [&](long max_steps) {
        Fixture game{[&] { add_spender(fault.problem); }};
        game.expects_problems = true;
        const MonkeyDef def{.seed = 7, .play_seconds = 600, .max_steps = max_steps, .linger_seconds = 1e9};
        return Monkey{game, def}.run();
    };
    const playtest::MonkeyReport found = run(0);
    ASSERT_TRUE(found.failure) << "the monkey missed it";
    EXPECT_THAT(*found.failure, testing::HasSubstr(fault.named));
    EXPECT_THAT(*found.failure, testing::HasSubstr(fmt::format("seed 7 failed at step {},", found.steps)));

    EXPECT_FALSE(run(found.steps - 1).failure) << "not before that step";
    EXPECT_EQ(run(found.steps).failure, found.failure);
}

INSTANTIATE_TEST_SUITE_P(, MonkeyChecks,
                         testing::Values(Fault{false, "the saved \"COINS\" is negative"},
                                         Fault{true, "a problem: spent more than there was"}));

}  // namespace
}  // namespace test
