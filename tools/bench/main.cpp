// Prints the budgets of docs/architecture.md for every scene. A figure over its budget is marked with "!".
#include <CLI/CLI.hpp>

#include "bench/measure.h"

namespace {

using namespace bench;

// The unrounded figure is compared, so 1.204 against 1.2 prints as "1.20!", while exactly 1.2 gets
// no mark. Eight places for the number and one for the mark or a blank keep the columns under
// their headings.
std::string against(double figure, double budget, int decimals = 2) {
    return fmt::format("{:8.{}f}{}", figure, decimals, figure > budget ? '!' : ' ');
}

/// The reference frame, timed again beside each scene: a loaded machine slows both alike.
double measure_reference(playtest::Session& session) {
    constexpr double seconds = 0.75;
    // The time goes in as `menu_seconds`, which counts only for a scene without a pilot, and the
    // name must match the one `reference_scene` gives.
    return measure_scene(session, "reference", seconds).median;
}

/// Returns the peak memory after the last scene.
double print_scenes(std::vector<std::string> scenes, double empty_memory, bool memory_detail) {
    host::SceneList with_reference = app::scene_list();
    // The names are copied before the reference scene joins the list, so a run of all scenes has
    // no row for it. The session still needs it in its list to load it by name.
    if (scenes.empty())
        std::ranges::transform(with_reference.all(), std::back_inserter(scenes), &host::SceneDef::name);
    with_reference.add(reference_scene());
    playtest::Session session{{.scenes = std::move(with_reference)}};
    session.display().draw();

    fmt::print(
        "\nIn reference frames, timed beside each scene (\"ref\", in ms), and memory in MiB over the empty "
        "window so far; \"!\" is over budget.\n");
    fmt::print("{:20}{:>8} {:>8} {:>8} {:>8} {:>8} {:>8} {:>8}{}\n", "scene", "median", "99%", "rules",
               "change", "calls", "memory", "ref",
               memory_detail ? fmt::format(" {:>8} {:>8} {:>8}", "own", "anon", "file") : "");
    // This row repeats the limits passed to `against` below, so a new budget has to be entered in
    // both places.
    fmt::print("{:20}{:>8} {:>8} {:>8} {:>8} {:>8} {:>8}\n", "budget", 1.2, 2.5, 0.05, 10, "30/100", 40);
    std::vector<double> references;
    // Each scene's own peak is read apart from the reference frame's, and the peak so far is the largest.
    double peak = peak_memory();
    for (const std::string& scene : scenes) {
        restart_peak();
        const double reference = references.emplace_back(measure_reference(session));
        peak = std::max(peak, peak_memory());
        // Without this second restart, the reference frame's memory would count as part of the
        // scene's own peak.
        restart_peak();
        const FrameFigures figures = measure_scene(session, scene);
        const double own_peak = peak_memory();
        peak = std::max(peak, own_peak);
        const Resident now = resident_memory();
        // Times are divided by the reference just taken: a median of 13 ms beside a reference of
        // 10 ms gives 1.30 and is marked. Draw calls stay plain counts. The memory column shows
        // the largest peak so far, so it cannot fall from one row to the next.
        fmt::print(
            "{:20}{}{}{}{}{}{}{:8.1f}{}\n", scene, against(figures.median / reference, 1.2),
            against(figures.slowest_in_100 / reference, 2.5), against(figures.rules / reference, 0.05, 3),
            against(figures.scene_change / reference, 10, 1),
            against(figures.draw_calls, figures.is_3d ? 100 : 30, 0), against(peak - empty_memory, 40, 1),
            reference,
            memory_detail
                ? fmt::format(" {:8.1f} {:8.1f} {:8.1f}", own_peak - empty_memory, now.anonymous, now.file)
                : "");
        std::fflush(stdout);
    }
    // The smallest and largest of an empty range are undefined, hence the check.
    if (!references.empty()) {
        fmt::print("\nreference frame: {:.2f} to {:.2f} ms\n", std::ranges::min(references),
                   std::ranges::max(references));
    }
    return peak;
}

void print_budgets(const std::vector<std::string>& scenes, bool memory_detail) {
    // The starts are timed before `print_scenes` opens its session, and the empty window's memory
    // is the base that later peaks are measured from.
    const auto [empty, start] = measure_starts("--empty-window", "--first-frame");
    fmt::print("empty window: {:.0f} ms, {:.0f} MiB\n", empty.milliseconds, empty.memory);
    const double peak = print_scenes(scenes, empty.memory, memory_detail);
    fmt::print("\nstart to first frame{} x the empty window (budget 1.3)\n",
               against(start.milliseconds / empty.milliseconds, 1.3));
    fmt::print("peak memory         {} MiB over the empty window (budget 40)\n",
               against(peak - empty.memory, 40, 1));
    fmt::print("installed size      {} MiB (budget 25)\n", against(installed_size(), 25, 1));
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App command_line{"Measures Zumbalo against its budgets, on the software renderer.", "bench"};
    std::vector<std::string> scenes;
    bool empty_window = false;
    bool first_frame = false;
    bool memory_detail = false;
    command_line.add_option("scenes", scenes, "Only these scenes");
    command_line.add_flag("--empty-window", empty_window, "Show an empty picture and exit");
    command_line.add_flag("--first-frame", first_frame, "Show the app's first picture and exit");
    command_line.add_flag("--memory", memory_detail,
                          "Also each scene's own peak over the empty window, and what is resident after it "
                          "(anonymous, and mapped from files)");

    return app::run_program(command_line, argc, argv, [&] {
        // This has to precede the first display, because the renderer is chosen when that opens.
        // The children that `measure_starts` runs inherit the variable.
        setenv("LIBGL_ALWAYS_SOFTWARE", "1", true);
        if (empty_window) {
            host::Display display;
            display.draw_nothing({720, 1280});
            report_start();
        } else if (first_frame) {
            playtest::Session session;
            session.run_frames(1);
            session.display().draw();
            report_start();
        } else {
            print_budgets(scenes, memory_detail);
        }
        return 0;
    });
}
