// Runs the monkey over a range of seeds, one fresh app for each, and says what it reached.
#include <fmt/ranges.h>
#include <CLI/CLI.hpp>
#include <iostream>

#include "app/options.h"
#include "playtest/monkey.h"

namespace {

/// Phone shapes from 4:3 to 21:9; the seed picks one.
constexpr std::array<glm::ivec2, 5> portrait_sizes{
    {{720, 1280}, {768, 1024}, {1080, 2340}, {1080, 2520}, {600, 1024}}};

// Sums over all the runs. The scenes are a set, so one reached under several seeds counts once
// towards the coverage.
struct Totals {
    double play_seconds = 0;
    long steps = 0;
    std::set<std::string> scenes;
    int failures = 0;
};

void print_run(std::uint32_t seed, const playtest::MonkeyReport& report, double linger_seconds) {
    fmt::print("seed {}: {} acts, {:.0f} s of play, {} scenes{}\n", seed, report.steps, report.play_seconds,
               report.seconds_in_scene.size(), report.failure ? ", FAILED" : "");
    // Stays 0 unless the run took all its memory samples, so short runs print no memory line.
    if (report.rss_mib_last_quarter > 0) {
        std::vector<double> eighths;
        // Every fourth of the 32 samples, at indices 3, 7 and so on to 31, closes one eighth of
        // the run.
        for (std::size_t i = 3; i < report.rss_mib.size(); i += 4)
            eighths.push_back(report.rss_mib[i]);
        fmt::print(
            "  memory: {:.0f} MiB in the second quarter, {:.0f} MiB in the last; at each eighth {:.0f}\n",
            report.rss_mib_second_quarter, report.rss_mib_last_quarter, fmt::join(eighths, ", "));
    }
    // The step count makes the repeated run stop right at the act that failed. The linger time is
    // given too, because it decides when the monkey leaves a scene, and so which dice are drawn
    // afterwards.
    if (report.failure)
        fmt::print("{}\n  repeat it: build/release/monkey --seed {} --steps {} --linger {} --trace\n",
                   *report.failure, seed, report.steps, linger_seconds);
    // Shows each run's result before the next begins, even when stdout is a pipe, and keeps it if
    // a later run crashes the process.
    std::fflush(stdout);
}

// Lists what the store holds now, then the keys that were looked up but are absent from it.
void print_keys(const std::set<std::string, std::less<>>& keys_read) {
    for (const auto& saved : host::store().values())
        std::visit([&](const auto& held) { fmt::print("  {} = {}\n", saved.first, held); }, saved.second);
    for (const std::string& key : keys_read) {
        if (!host::store().has(key))
            fmt::print("  {}, read, never written\n", key);
    }
}

void print_unreached(const std::set<std::string>& reached) {
    std::vector<std::string> unreached;
    // Kept in a variable because all() may refer into it; a temporary would be gone before the
    // loop began.
    const host::SceneList scenes = app::scene_list();
    for (const host::SceneDef& scene : scenes.all()) {
        if (!reached.contains(scene.name))
            unreached.push_back(scene.name);
    }
    if (!unreached.empty())
        fmt::print("not reached: {}\n", fmt::join(unreached, " "));
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App command_line{"Random fingers, back keys, SDK answers and clock jumps all over the app.",
                          "monkey"};
    std::uint32_t first_seed = 1;
    int runs = 1;
    double minutes = 10;
    playtest::MonkeyDef def;
    bool trace = false;
    command_line.add_option("--seed", first_seed, "The first run's seed; each next run takes the next")
        ->type_name("N");
    command_line.add_option("--runs", runs, "How many seeds")->type_name("N");
    command_line.add_option("--minutes", minutes, "Of play in each run, 60 frames a second")->type_name("M");
    command_line
        .add_option("--steps", def.max_steps, "Stops each run after this many acts, however long they take")
        ->type_name("N");
    command_line.add_option("--linger", def.linger_seconds, "Seconds in one scene before it loads another");
    command_line.add_option("--memory", def.memory_growth_mib,
                            "MiB of memory growth that fail a run; 0 for none");
    command_line.add_option("--draw", def.draw_every_seconds,
                            "Draws the screen every so many seconds of play");
    bool list_keys = false;
    command_line.add_flag("--keys", list_keys, "Lists the saved keys that each run read or wrote");
    command_line.add_flag("--trace", trace, "Writes every act to stderr");

    return app::run_program(command_line, argc, argv, [&] {
        Totals totals;
        // With a step limit the time limit is infinite, so only the steps or a failure end the
        // run. The spacing of the memory samples becomes infinite as well, so none are taken.
        def.play_seconds = def.max_steps > 0 ? std::numeric_limits<double>::infinity() : minutes * 60;
        if (trace)
            def.on_act = [](const std::string& act) { fmt::print(stderr, "{}\n", act); };
        for (int run = 0; run < runs; ++run) {
            def.seed = first_seed + static_cast<std::uint32_t>(run);
            // Built anew in each pass, so no session carries over to the next seed. The seed also
            // fixes the screen: seed 7 leaves 2 when divided by 5, which gives 1080 by 2340, so
            // repeating a seed repeats its shape.
            playtest::Session session{
                {.seed = def.seed, .portrait_size = portrait_sizes.at(def.seed % portrait_sizes.size())}};
            std::set<std::string, std::less<>> keys_read;
            host::store().keys_read = &keys_read;
            // The monkey gets a copy of def and lives only for this statement, so its frame hook
            // is off the session before anything is printed.
            const playtest::MonkeyReport report = playtest::Monkey{session, def}.run();
            // The store must let go of the set before the set goes out of scope at the end of this
            // pass.
            host::store().keys_read = nullptr;
            print_run(def.seed, report, def.linger_seconds);
            if (list_keys)
                print_keys(keys_read);
            totals.play_seconds += report.play_seconds;
            totals.steps += report.steps;
            for (const auto& [scene, seconds] : report.seconds_in_scene)
                totals.scenes.insert(scene);
            totals.failures += report.failure ? 1 : 0;
        }
        fmt::print(
            "{} runs from seed {}: {} acts, {:.2f} hours of play, {} of {} scenes reached, {} failed\n", runs,
            first_seed, totals.steps, totals.play_seconds / 3600, totals.scenes.size(),
            app::scene_list().all().size(), totals.failures);
        print_unreached(totals.scenes);
        // One failed run is enough for a non-zero exit status, though the remaining seeds are
        // still played.
        return totals.failures == 0 ? 0 : 1;
    });
}
