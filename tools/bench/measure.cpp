/*
 * Times frames and program starts, and reads memory and file sizes, for the budget table. Frame
 * times come from a hook that `measure_scene` puts around the session's frames for the length of
 * one measurement. Start times need two processes: `measure_starts` runs this same program with a
 * flag, and the child answers through `report_start` with one line that the parent parses. Memory
 * figures come from the process's own entries under /proc, so a peak belongs to one stretch of
 * work only if `restart_peak` is called before it and `peak_memory` after it.
 */
#include "bench/measure.h"

#include <array>
#include <cstdio>
#include <fstream>
#include <numeric>

#include "party/match.h"

namespace bench {

using namespace host;
namespace fs = std::filesystem;

namespace {

using Timer = std::chrono::steady_clock;

constexpr double bytes_per_mib = 1024 * 1024;

/// The steady clock is the system's own, so two processes can read one moment alike.
double milliseconds_at(Timer::time_point moment) {
    return std::chrono::duration<double, std::milli>{moment.time_since_epoch()}.count();
}

double milliseconds_since(Timer::time_point start) {
    return std::chrono::duration<double, std::milli>{Timer::now() - start}.count();
}

// Takes a copy, so the caller's order survives the sort. The index is rounded down: of 200 values,
// 0.99 gives 197.01 and so the third largest, and the median of four is the lower middle one. An
// empty list makes `at` throw.
double percentile(std::vector<double> values, double part) {
    std::ranges::sort(values);
    return values.at(static_cast<size_t>(part * (values.size() - 1)));
}

fs::path this_program() {
    return fs::read_symlink("/proc/self/exe");
}

}  // namespace

FrameFigures measure_scene(playtest::Session& session, const std::string& scene, double menu_seconds) {
    constexpr int frames_to_come_up = 20;
    constexpr double play_seconds = 10;

    FrameFigures figures;
    std::vector<double> whole;
    std::vector<double> rules;
    // Both times run from the same start, so a whole frame includes its rules and the drawing
    // after them. The hook refers to locals of this function and must be removed before it
    // returns.
    session.around_frame = [&](const std::function<void()>& run_frame) {
        const Timer::time_point start = Timer::now();
        run_frame();
        rules.push_back(milliseconds_since(start));
        figures.draw_calls = std::max(figures.draw_calls, session.display().draw());
        whole.push_back(milliseconds_since(start));
    };

    party::saved::PlayerNumers = 1;
    session.load(scene);
    session.run_frames(frames_to_come_up);
    // The exchange also empties `whole`, so the slow frames of coming up stay out of the median
    // and the percentile. `draw_calls` is not reset and covers those frames too.
    figures.scene_change = std::ranges::max(std::exchange(whole, {}));
    figures.is_3d = find_first<Model>() != nullptr;
    rules.clear();
    if (session.has_pilot())
        session.pilot(play_seconds);
    else
        session.wait(menu_seconds);
    session.around_frame = nullptr;

    figures.median = percentile(whole, 0.5);
    figures.slowest_in_100 = percentile(whole, 0.99);
    figures.rules = std::reduce(rules.begin(), rules.end()) / rules.size();
    return figures;
}

SceneDef reference_scene() {
    const auto paint = [](Painter& painter) {
        static const Art layer = Art::generated("reference layer", [] {
            return R"(<svg viewBox="0 0 1280 720"><rect width="1280" height="720" fill="#3fa7ff" opacity=".5"/></svg>)";
        });
        static const Art sprite{"kit/coin"};
        painter.picture(layer, painter.visible_area());
        painter.picture(layer, painter.visible_area());
        Dice places;
        // A centre at most 608 across and 328 up or down, plus half a sprite of 32, reaches 640
        // and 360, the edges of a 1280 by 720 picture.
        for (int i = 0; i < 500; ++i)
            painter.picture(sprite,
                            Area::around({places.range(-608, 608), places.range(-328, 328)}, Vec2{64}));
    };
    return {"reference", [paint] { add_canvas().add<Sketch>(paint); }, Orientation::landscape};
}

std::pair<StartFigures, StartFigures> measure_starts(const std::string& flag, const std::string& other_flag) {
    // The empty window alone moves by some 15 % from run to run, and a median of a few starts with it.
    constexpr int runs = 15;
    std::array<std::vector<double>, 2> times;
    std::array<double, 2> memory{};
    for (int run = 0; run < runs; ++run) {
        for (const int which : {0, 1}) {
            const std::string& with = which == 0 ? flag : other_flag;
            const Timer::time_point start = Timer::now();
            // The deleter `pclose` waits for the child to exit, so one start is over before the
            // next begins.
            const std::unique_ptr<FILE, int (*)(FILE*)> child{
                popen(fmt::format("'{}' {}", this_program().string(), with).c_str(), "r"), pclose};
            // The child says when its picture was done: what it does after, to exit, is not its start.
            double shown_at = 0;
            if (!child || std::fscanf(child.get(), "%lf %lf", &memory[which], &shown_at) != 2)
                throw std::runtime_error("cannot start with " + with);
            // Both moments are on the same clock: a start at 5000 ms and a picture at 5420 ms give
            // 420 ms. Memory is simply overwritten, so the last run's figure is returned.
            times[which].push_back(shown_at - milliseconds_at(start));
        }
    }
    return {{percentile(times[0], 0.5), memory[0]}, {percentile(times[1], 0.5), memory[1]}};
}

void report_start() {
    // The order, memory and then time, must match what `measure_starts` scans.
    fmt::print("{} {}\n", peak_memory(), milliseconds_at(Timer::now()));
    std::fflush(stdout);
}

double peak_memory() {
    std::ifstream status{"/proc/self/status"};
    double kib = 0;
    for (std::string word; status >> word;) {
        if (word == "VmHWM:")
            status >> kib;
    }
    return kib / 1024;
}

Resident resident_memory() {
    std::ifstream rollup{"/proc/self/smaps_rollup"};
    Resident resident;
    double kib = 0;
    for (std::string word; rollup >> word;) {
        if (word == "Anonymous:" && rollup >> kib)
            resident.anonymous = kib / 1024;
        else if (word == "Rss:" && rollup >> kib)
            resident.file = kib / 1024;
    }
    // "Rss" counts all resident memory, so the anonymous part is taken off after the loop,
    // whichever line came first: 80 MiB with 30 anonymous leaves 50 for files.
    resident.file -= resident.anonymous;
    return resident;
}

void restart_peak() {
    // Writing 5 here makes the kernel set the "VmHWM" value that `peak_memory` reads back to the
    // present resident size.
    std::ofstream{"/proc/self/clear_refs"} << "5";
}

double installed_size() {
    // The game's program must lie beside this one, as `file_size` throws for a missing file.
    double bytes = fs::file_size(this_program().replace_filename("zumbalo"));
    for (const auto& entry :
         fs::recursive_directory_iterator{asset_root(), fs::directory_options::follow_directory_symlink}) {
        if (entry.is_regular_file())
            bytes += entry.file_size();
    }
    return bytes / bytes_per_mib;
}

}  // namespace bench
