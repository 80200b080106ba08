/*
 * Plays the app at random and stops at the first thing that fails. Each step takes one weighted
 * act, queues answers to the SDK requests that the app made, sends the answers that have come due,
 * and then checks the session's problems and the saved amounts. run() repeats steps until the time
 * or the step limit is reached, sampling memory between them. Acts pass time by running frames
 * through the session, and every choice comes from one seeded generator, so adding, dropping or
 * reordering a draw changes all that follows for a given seed.
 */
#include "playtest/monkey.h"

#include <unistd.h>

#include <fstream>
#include <numeric>
#include <span>

namespace playtest {

using namespace host;

namespace {

// Kept far from the ids that the pilot's hands use, which start at 100, so that the two never move
// or lift each other's fingers.
constexpr int first_finger_id = 2000;
constexpr std::size_t acts_remembered = 12;

/// Amounts a player owns: none of them may go below zero.
constexpr std::array balance_keys{"COINS", "Coin", "coins", "CoinNumber", "bottle", "keys"};

/// Every callback the SDK may send, whatever the app asked.
constexpr std::array callbacks{
    "GetVideoCallback",          "GetCmCallback", "GetValueOfVideoCallback",
    "GetValueOfCommentCallback", "GetUIType",     "GetPercentCallback",
    "GetShowAdsLevel",           "OpenInfo",      "GameExit",
};

/// What an SDK may say: the expected words in several spellings, numbers, and nonsense.
constexpr std::array answer_texts{
    "true",
    "false",
    "True",
    " TRUE ",
    "false\n",
    "1",
    "0",
    "2",
    "-1",
    "99",
    "7",
    "",
    "yes",
    "null",
    "3.5",
    "1e9",
    "99999999999999999999",
    "\xff\xfe",
    "真",
    "{\"a\":1}",
};

/// The requests whose answer comes later, from a dialog or a video.
constexpr std::array<std::pair<std::string_view, std::string_view>, 5> answered_requests{{
    {"show_Inter_Video_Ad", "GetVideoCallback"},
    {"show_Cm_Dialog", "GetCmCallback"},
    {"get_Show_Video_Button", "GetValueOfVideoCallback"},
    {"get_Show_Cm_Button", "GetValueOfCommentCallback"},
    {"get_UI_Type", "GetUIType"},
}};

constexpr std::array typed_texts{"",         "玩家",        "a", "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789",
                                 "\xe4\xb8", "🙂🙂🙂"};

// Needs at least one value. With an even count it takes the upper of the two middle values: of 8
// sorted samples, the one at index 4.
double median_of(std::span<const double> values) {
    std::vector<double> sorted{values.begin(), values.end()};
    std::ranges::sort(sorted);
    return sorted[sorted.size() / 2];
}

bool contains_word(std::string_view key, std::string_view word) {
    return key.find(word) != std::string_view::npos;
}

}  // namespace

// The kernel counts statm in pages, so 25600 resident pages of 4096 bytes give 100 MiB. If the
// file cannot be read the counts stay 0, and so does the result.
double resident_mib() {
    std::ifstream statm{"/proc/self/statm"};
    long pages_total = 0;
    long pages_resident = 0;
    statm >> pages_total >> pages_resident;
    return static_cast<double>(pages_resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1 << 20);
}

// Matches parts of names, with case: "BestScore" counts because it contains "Score", while
// "highscore" does not.
bool is_count_key(std::string_view key) {
    if (std::ranges::find(balance_keys, key) != balance_keys.end())
        return true;
    constexpr std::array words{"coin", "Coin", "COIN", "Count", "count", "Number", "bottle", "keys", "Score"};
    return std::ranges::any_of(words, [&](std::string_view word) { return contains_word(key, word); });
}

// dice_ reads its seed from def_, not from the moved parameter, so def_ must stay declared before
// dice_. Problems the session already has are counted as seen and do not fail the first step.
Monkey::Monkey(Session& session, MonkeyDef def)
    : session_(session),
      def_(std::move(def)),
      dice_(def_.seed),
      problems_seen_(static_cast<int>(session.problems().size())) {
    if (def_.draw_every_seconds <= 0)
        return;
    // Frames are drawn as the app draws them, between frames, whatever the act.
    session_.around_frame = [this](const std::function<void()>& run_frame) {
        run_frame();
        // Measured in app time and tested once after each frame, so an interval shorter than a
        // frame draws every frame.
        if (real_time() - last_drawn_ >= def_.draw_every_seconds) {
            session_.display().draw();
            last_drawn_ = real_time();
        }
    };
}

// The hook holds this monkey's address and the session outlives the monkey, so it must be taken
// off here.
Monkey::~Monkey() {
    session_.around_frame = nullptr;
}

MonkeyReport Monkey::run() {
    constexpr std::size_t memory_samples = 32;
    MonkeyReport report;
    const double start = real_time();
    // Spacing of the samples: 600 seconds of play give one every 18.75.
    const double sample_every = def_.play_seconds / memory_samples;
    double last = start;
    while (real_time() - start < def_.play_seconds && (def_.max_steps == 0 || steps_ < def_.max_steps)) {
        report.failure = step();
        // The name is read after the act, so an act that changes the scene gives all its time to
        // the scene it ended in.
        report.seconds_in_scene[scene_name()] += real_time() - last;
        last = real_time();
        // The next sample is due at the count so far plus one. An act adds at most one, so after a
        // long act that passes several marks, the following acts catch up one sample each.
        if (real_time() - start >= sample_every * static_cast<double>(report.rss_mib.size() + 1))
            report.rss_mib.push_back(resident_mib());
        if (report.failure)
            break;
    }
    report.steps = steps_;
    report.play_seconds = real_time() - start;
    // The quarters below are cut at fixed indices and need all 32 samples. A run that ends with
    // fewer, after a failure or at the step limit, keeps zero medians and skips the growth check.
    if (report.rss_mib.size() < memory_samples)
        return report;
    // Samples 8 to 15 are the second quarter and 24 to 31 the last. The first quarter is left out,
    // as memory still climbs while the app warms up.
    report.rss_mib_second_quarter = median_of(std::span{report.rss_mib}.subspan(8, 8));
    report.rss_mib_last_quarter = median_of(std::span{report.rss_mib}.subspan(24, 8));
    // Signed, so memory that shrinks never fails a run. With a limit of 20 MiB, going from 180 to
    // 210 fails and going from 210 to 180 passes.
    const double growth = report.rss_mib_last_quarter - report.rss_mib_second_quarter;
    if (!report.failure && def_.memory_growth_mib > 0 && growth > def_.memory_growth_mib)
        report.failure =
            failure(fmt::format("the resident memory grew by {:.1f} MiB, from {:.1f} to {:.1f}", growth,
                                report.rss_mib_second_quarter, report.rss_mib_last_quarter));
    return report;
}

std::optional<std::string> Monkey::step() {
    ++steps_;
    // A load is noticed by its count rather than by the scene's name, so loading the same scene
    // again also restarts the linger time and counts as a visit. The initial -1 makes the first
    // step register the opening scene.
    if (scene_load_seen_ != session_.scene_loads()) {
        scene_load_seen_ = session_.scene_loads();
        scene_entered_ = real_time();
        ++visits_[scene_name()];
    }
    try {
        // A copy: acting may change the scene.
        const std::string scene = scene_name();  // NOLINT(performance-unnecessary-copy-initialization)
        std::string what = act();
        answer_requests();
        send_due_answers();
        if (def_.on_act)
            def_.on_act(fmt::format("{} {}: {}", steps_, scene, what));
        // Stored only once the act and its answers went through. An act that throws is therefore
        // missing from the list in its failure message, while one that check() rejects is the last
        // in it.
        recent_acts_.push_back(std::move(what));
        if (recent_acts_.size() > acts_remembered)
            recent_acts_.pop_front();
    } catch (const std::exception& error) {
        // Turns an escaped exception into an ordinary failure, so the report still carries the
        // seed, the step and the recent acts.
        return failure(fmt::format("an exception escaped: {}", error.what()));
    }
    return check();
}

// Picks an act by weight: the roll falls somewhere in the sum of the weights, and each weight is
// subtracted until the rest drops below zero. The weights add up to 100, so a roll of 50 leaves 12
// after tap_control, 4 after tap_point and -4 after drag, which is then run.
std::string Monkey::act() {
    struct Act {
        float weight;  ///< in parts of all the weights
        std::string (Monkey::*run)();
    };
    static constexpr std::array acts{
        Act{38, &Monkey::tap_control},
        Act{8, &Monkey::tap_point},
        Act{8, &Monkey::drag},
        Act{5, &Monkey::press_several},
        Act{6, &Monkey::press_back},
        Act{7, &Monkey::answer_something},
        Act{2, &Monkey::jump_clock},
        Act{3, &Monkey::tilt},
        Act{2, &Monkey::type_text},
        Act{11, &Monkey::play_with_pilot},
        Act{0.5f, &Monkey::load_by_chance},
        Act{9.5f, &Monkey::wait_a_while},
    };
    // Tested before any roll, so a scene from which no tap leads out cannot hold the run for good.
    if (real_time() - scene_entered_ > def_.linger_seconds)
        return load_another("lingered");
    static constexpr float total = std::accumulate(acts.begin(), acts.end(), 0.0f,
                                                   [](float sum, const Act& a) { return sum + a.weight; });
    float roll = dice_.range(0, total);
    for (const Act& each : acts) {
        if ((roll -= each.weight) < 0)
            return (this->*each.run)();
    }
    // Reached only when no subtraction takes the roll below zero, as with a roll equal to the
    // total.
    return wait_a_while();
}

std::string Monkey::press_back() {
    session_.back();
    return "back";
}

std::string Monkey::load_by_chance() {
    return load_another("by chance");
}

std::string Monkey::wait_a_while() {
    const int frames = dice_.between(1, 180);
    wait_frames(frames);
    return fmt::format("wait {} frames", frames);
}

std::string Monkey::tap_control() {
    const std::vector<Control*> controls = workable_controls();
    if (controls.empty())
        return tap_point();
    const Control& control = *dice_.pick(controls);
    // The name and the point are copied before any frame runs, because the tap may change the
    // scene and destroy the control that the reference names.
    const std::string name = control.object().name;
    const Vec2 at = point_on(control);
    // Most taps last a single frame; the rest are long presses, to reach controls that react to
    // holding.
    const int held = dice_.chance(0.85f) ? 1 : dice_.between(2, 90);
    session_.down(first_finger_id, at);
    wait_frames(held);
    session_.up(first_finger_id);
    wait_frames(dice_.between(1, 40));
    return fmt::format("tap {} at {:.0f},{:.0f} for {} frames", name, at.x, at.y, held);
}

std::string Monkey::tap_point() {
    const Vec2 at = random_pixel();
    session_.down(first_finger_id, at);
    wait_frames(1);
    session_.up(first_finger_id);
    wait_frames(dice_.between(1, 30));
    return fmt::format("tap {:.0f},{:.0f}", at.x, at.y);
}

std::string Monkey::drag() {
    const std::vector<Control*> controls = workable_controls();
    Vec2 at = !controls.empty() && dice_.chance(0.6f) ? point_on(*dice_.pick(controls)) : random_pixel();
    const Vec2 from = at;
    const Vec2 to =
        dice_.chance(0.3f) ? random_pixel() : at + Vec2{dice_.range(-300, 300), dice_.range(-300, 300)};
    const int frames = dice_.between(2, 120);
    session_.down(first_finger_id, at);
    for (int i = 1; i <= frames; ++i) {
        // Worked out from the start each time, so rounding does not add up and the last frame
        // lands on the target. From x 100 to 200 in 10 frames, the third is at 130.
        at = from + (to - from) * (static_cast<float>(i) / static_cast<float>(frames));
        session_.move(first_finger_id, at);
        wait_frames(1);
    }
    session_.up(first_finger_id);
    wait_frames(1);
    return fmt::format("drag {:.0f},{:.0f} to {:.0f},{:.0f} in {} frames", from.x, from.y, to.x, to.y,
                       frames);
}

// Presses all the fingers before running a frame, so the app meets them together. Their ids begin
// one above first_finger_id, which the single-finger acts use.
std::string Monkey::press_several() {
    const std::vector<Control*> controls = workable_controls();
    const int fingers = dice_.between(2, 11);
    for (int finger = 0; finger < fingers; ++finger) {
        const Vec2 at =
            !controls.empty() && dice_.chance(0.7f) ? point_on(*dice_.pick(controls)) : random_pixel();
        session_.down(first_finger_id + 1 + finger, at);
    }
    const int frames = dice_.between(1, 240);
    for (int i = 0; i < frames; ++i) {
        if (dice_.chance(0.1f))
            session_.move(first_finger_id + 1 + dice_.index(static_cast<std::size_t>(fingers)),
                          random_pixel());
        wait_frames(1);
    }
    // Lifted in the order they were pressed, at times with frames between, so the app also sees
    // some fingers leave while others stay down.
    for (int finger = 0; finger < fingers; ++finger) {
        session_.up(first_finger_id + 1 + finger);
        if (dice_.chance(0.3f))
            wait_frames(dice_.between(1, 10));
    }
    wait_frames(1);
    return fmt::format("{} fingers for {} frames", fingers, frames);
}

// Sends answers at once, past the queue and whether or not the app asked, so a callback can come
// unexpected or several times in a row.
std::string Monkey::answer_something() {
    const std::string callback = dice_.pick(callbacks);
    const std::string text = random_answer_text();
    const int times = dice_.chance(0.2f) ? dice_.between(2, 4) : 1;
    for (int i = 0; i < times; ++i)
        session_.answer(callback, text);
    return fmt::format("answer {} \"{}\" {} times", callback, text, times);
}

std::string Monkey::jump_clock() {
    constexpr std::array spans{60.0, 3600.0, 6 * 3600.0, 86400.0, 7 * 86400.0, 400 * 86400.0};
    // Four times in five the factor lies between 0 and 1.5 and the clock goes forward. Otherwise
    // it starts at -1 and may turn the clock back: an hour times -0.5 moves it by -1800 seconds.
    const double seconds = dice_.pick(spans) * dice_.range(dice_.chance(0.2f) ? -1.0f : 0.0f, 1.5f);
    session_.move_clock(seconds);
    wait_frames(1);
    return fmt::format("clock {:.0f}", seconds);
}

std::string Monkey::tilt() {
    const float x = dice_.chance(0.2f) ? 0 : dice_.range(-1.5f, 1.5f);
    session_.tilt(x);
    const int frames = dice_.between(1, 120);
    wait_frames(frames);
    return fmt::format("tilt {:.2f} for {} frames", x, frames);
}

std::string Monkey::type_text() {
    // Without a focused field there is nowhere to type, so the act becomes a tap, and the trace
    // shows that tap.
    if (!Input::get().focus)
        return tap_control();
    const std::string text = dice_.pick(typed_texts);
    session_.type(text);
    return fmt::format("type \"{}\"", text);
}

std::string Monkey::play_with_pilot() {
    if (!session_.has_pilot())
        return tap_control();
    const double seconds = dice_.range(1, 40);
    const bool ended = session_.pilot(seconds);
    return fmt::format("pilot {:.1f}{}", seconds, ended ? ", ended" : "");
}

// Looks up every scene in visits_, which adds unseen ones with a count of 0, so they come first.
// With visits of 3, 1 and 1, four draws in five choose between the last two, and the rest take any
// scene. The count itself goes up in step(), once the load is noticed.
std::string Monkey::load_another(std::string_view why) {
    const std::vector<SceneDef>& scenes = scene_list().all();
    int fewest = INT_MAX;
    for (const SceneDef& scene : scenes)
        fewest = std::min(fewest, visits_[scene.name]);
    std::vector<std::string> least_visited;
    for (const SceneDef& scene : scenes) {
        if (visits_[scene.name] == fewest)
            least_visited.push_back(scene.name);
    }
    const std::string scene = dice_.chance(0.8f) ? dice_.pick(least_visited) : dice_.pick(scenes).name;
    // Restarts the linger time now, as step() notices the load only at the next act.
    scene_entered_ = real_time();
    if (dice_.chance(0.3f)) {
        // Built but not started: the press reaches the scene before any of its start handlers.
        load_scene(scene);
        wait_frames(1);
        return fmt::format("load {} ({}) and in its first frame {}", scene, why, tap_control());
    }
    session_.load(scene);
    return fmt::format("load {} ({})", scene, why);
}

// Leaves some requests without an answer and gives others two. Each answer draws its own delay and
// text, so a pair may disagree and arrive in either order.
void Monkey::answer_requests() {
    for (const auto& [method, argument] : session_.take_calls()) {
        const auto found = std::ranges::find(answered_requests, method,
                                             &std::pair<std::string_view, std::string_view>::first);
        if (found == answered_requests.end() || dice_.chance(0.15f))
            continue;
        const int times = dice_.chance(0.15f) ? 2 : 1;
        for (int i = 0; i < times; ++i) {
            const bool plain = dice_.chance(0.7f);
            // Due within 3 seconds as a rule, and within 30 for one in five, by which time the app
            // may be in another scene.
            answers_.push_back({.due = real_time() + dice_.range(0, dice_.chance(0.2f) ? 30.0f : 3.0f),
                                .callback = std::string{found->second},
                                .text = plain ? (dice_.chance() ? "true" : "false") : random_answer_text()});
        }
    }
}

// New answers are added with random due times, so the queue is sorted before its front is trusted
// to be the earliest. It runs once a step, so an answer that falls due during a long act waits for
// the act's end.
void Monkey::send_due_answers() {
    std::ranges::sort(answers_, {}, &Answer::due);
    while (!answers_.empty() && answers_.front().due <= real_time()) {
        // Copied and removed before it is sent: a reference would dangle after the pop, and an
        // answer that throws is not left in the queue.
        const Answer answer = answers_.front();
        answers_.pop_front();
        session_.answer(answer.callback, answer.text);
    }
}

std::string Monkey::random_answer_text() {
    return dice_.pick(answer_texts);
}

Vec2 Monkey::random_pixel() {
    // Now and then just off the screen.
    return {dice_.range(-20, static_cast<float>(screen::width()) + 20),
            dice_.range(-20, static_cast<float>(screen::height()) + 20)};
}

Vec2 Monkey::point_on(const Control& control) {
    const Area area = control.screen_area();
    if (dice_.chance(0.6f))
        return area.centre();
    return {dice_.range(area.low.x, area.high.x), dice_.range(area.low.y, area.high.y)};
}

void Monkey::wait_frames(int count) {
    session_.run_frames(count);
}

// Compares the number of problems with the number seen, so each batch fails one step only, and the
// message quotes the newest.
std::optional<std::string> Monkey::check() {
    const std::vector<std::string>& problems = session_.problems();
    if (std::cmp_greater(problems.size(), problems_seen_)) {
        problems_seen_ = static_cast<int>(problems.size());
        return failure("a problem: " + problems.back());
    }
    if (!def_.check_counts)
        return std::nullopt;
    for (const auto& [key, value] : store().values()) {
        // Only ints and floats can be amounts; a saved value of another type gives two null
        // pointers and passes.
        const int* number = std::get_if<int>(&value);
        const float* amount = std::get_if<float>(&value);
        if (is_count_key(key) && ((number && *number < 0) || (amount && *amount < 0)))
            return failure(fmt::format("the saved \"{}\" is negative", key));
    }
    return std::nullopt;
}

std::string Monkey::failure(const std::string& what) const {
    std::string message = fmt::format("monkey seed {} failed at step {}, {:.1f} s in, in scene {}: {}\n",
                                      def_.seed, steps_, real_time(), scene_name(), what);
    message += "  the acts before it:";
    for (const std::string& recent : recent_acts_)
        message += "\n    " + recent;
    return message;
}

}  // namespace playtest
