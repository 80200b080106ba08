// Game time, real time and the calendar.
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>

#include "host/system.h"

namespace host {

inline constexpr int frames_per_second = 60;
inline constexpr float default_fixed_step = 0.02f;

using DateTime = std::chrono::system_clock::time_point;
using Calendar = std::function<DateTime()>;

class Clock : public System<Clock> {
public:
    explicit Clock(Calendar calendar) : calendar(std::move(calendar)) {}

    void begin_frame();
    /// Enters the next physics step if enough game time has gathered.
    bool begin_step();
    void end_step() { stepping_ = false; }

    float delta() const { return stepping_ ? fixed_step : delta_; }
    double now() const { return now_; }
    double real_now() const { return static_cast<double>(frame_) / frames_per_second; }
    std::int64_t frame() const { return frame_; }
    /// How far the frame is past the last step, 0..1.
    float step_fraction() const;

    Calendar calendar;
    float scale = 1;
    float fixed_step = default_fixed_step;

private:
    std::int64_t frame_ = 0;
    double now_ = 0;
    double unstepped_ = 0;
    float delta_ = 0;
    bool stepping_ = false;
};

/// Seconds of game time that this frame covers; inside a physics step, the step.
inline float frame_time() {
    return Clock::get().delta();
}
inline constexpr float real_frame_time = 1.0f / frames_per_second;

/// Seconds since the app started.
inline double game_time() {
    return Clock::get().now();
}
inline double real_time() {
    return Clock::get().real_now();
}

inline float time_scale() {
    return Clock::get().scale;
}
void set_time_scale(float scale);
inline float fixed_step() {
    return Clock::get().fixed_step;
}
void set_fixed_step(float seconds);

inline DateTime calendar_now() {
    return Clock::get().calendar();
}

}  // namespace host
