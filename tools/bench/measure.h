// The measurements behind the budgets table. Times are milliseconds and sizes MiB.
#pragma once

#include <string>

#include "playtest/session.h"

namespace bench {

struct FrameFigures {
    double median = 0;
    double slowest_in_100 = 0;  ///< the 99th percentile
    double rules = 0;           ///< the mean of a frame without its picture
    double scene_change = 0;    ///< the longest frame while the scene came up
    int draw_calls = 0;
    bool is_3d = false;
};

/// Loads a scene and draws every frame while its pilot, if it has one, plays, or else for `menu_seconds`.
FrameFigures measure_scene(playtest::Session& session, const std::string& scene, double menu_seconds = 2.5);

/// Two blended full-screen layers and 500 sprites of 64 pixels.
host::SceneDef reference_scene();

struct StartFigures {
    double milliseconds = 0;
    double memory = 0;
};

/// Starts this program with each flag in turn, several times; a flag makes it call `report_start` after its
/// first picture, and the time is taken to that moment. Taking turns gives both the same load of a busy
/// machine.
std::pair<StartFigures, StartFigures> measure_starts(const std::string& flag, const std::string& other_flag);
void report_start();

double peak_memory();
/// The resident size now, of the heap and other anonymous memory, and of files mapped (code, mostly).
struct Resident {
    double anonymous = 0;
    double file = 0;
};
Resident resident_memory();
/// Starts the peak again from the resident size now, so that the next peak is one scene's own.
void restart_peak();
double installed_size();

}  // namespace bench
