// The monkey: random fingers, back keys, SDK answers, tilt and calendar jumps all over the app, with a
// check after every act. It draws from a generator of its own, so a seed repeats a whole run, and a
// failure names the seed and the step that bring it back.
#pragma once

#include <deque>
#include <set>

#include "playtest/session.h"

namespace playtest {

struct MonkeyDef {
    std::uint32_t seed = 1;
    double play_seconds = 600;  ///< of app time, 60 frames a second
    long max_steps = 0;         ///< stops after this many acts; 0 for no limit
    /// After this long in one scene it loads another, the least visited first.
    double linger_seconds = 90;
    /// The growth of the resident memory that fails a run: from the median of its second quarter to the
    /// median of its last, so that a scene's art coming and going is no growth. 0 does not watch it.
    double memory_growth_mib = 0;
    /// Draws the screen this often, in seconds of play, so that art is loaded and let go; 0 never draws.
    double draw_every_seconds = 0;
    /// Fails a run in which an amount is saved below zero. Off for runs that start from such values.
    bool check_counts = true;
    /// Told each act, for a trace.
    std::function<void(const std::string&)> on_act;
};

struct MonkeyReport {
    long steps = 0;
    double play_seconds = 0;
    std::map<std::string, double> seconds_in_scene;
    std::vector<double> rss_mib;        ///< the resident memory at each 32nd of the run
    double rss_mib_second_quarter = 0;  ///< medians of those
    double rss_mib_last_quarter = 0;
    std::optional<std::string> failure;  ///< with the seed and step that repeat it
};

/// The resident memory of this process.
double resident_mib();

/// Saved ints that hold an amount, which can never be below zero.
bool is_count_key(std::string_view key);

class Monkey {
public:
    Monkey(Session& session, MonkeyDef def);
    Monkey(const Monkey&) = delete;
    ~Monkey();

    /// Acts until the time or the steps run out, or something fails.
    MonkeyReport run();
    /// One act and the checks after it. Returns what failed, if anything did.
    std::optional<std::string> step();

private:
    struct Answer {
        double due = 0;  ///< app time
        std::string callback;
        std::string text;
    };

    std::string act();
    std::string tap_control();
    std::string tap_point();
    std::string drag();
    std::string press_several();
    std::string press_back();
    std::string answer_something();
    std::string jump_clock();
    std::string tilt();
    std::string type_text();
    std::string play_with_pilot();
    std::string load_by_chance();
    std::string wait_a_while();
    std::string load_another(std::string_view why);

    void answer_requests();
    void send_due_answers();
    std::string random_answer_text();
    host::Vec2 random_pixel();
    host::Vec2 point_on(const host::Control& control);
    void wait_frames(int count);
    std::optional<std::string> check();
    std::string failure(const std::string& what) const;

    Session& session_;
    MonkeyDef def_;
    host::Dice dice_;
    long steps_ = 0;
    int problems_seen_ = 0;
    int scene_load_seen_ = -1;
    double scene_entered_ = 0;
    double last_drawn_ = 0;
    std::map<std::string, int> visits_;
    std::deque<Answer> answers_;
    std::deque<std::string> recent_acts_;
};

}  // namespace playtest
