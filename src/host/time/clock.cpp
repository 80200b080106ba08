/*
 * Each frame adds a fixed slice of scaled game time, which begin_step then hands out in physics
 * steps, carrying the rest over.
 */
#include "host/time/clock.h"

#include "host/math.h"

namespace host {

void Clock::begin_frame() {
    const double elapsed = static_cast<double>(scale) / frames_per_second;
    ++frame_;
    delta_ = static_cast<float>(elapsed);
    now_ += elapsed;
    // A step far shorter than a frame must not make the frame endless.
    constexpr int most_steps = 16;
    unstepped_ = std::min<double>(unstepped_ + elapsed, most_steps * fixed_step);
}

bool Clock::begin_step() {
    // With steps of 0.02 at normal speed, the first frame gathers 0.0167 and takes none; the
    // second reaches 0.0333, takes one and keeps 0.0133.
    stepping_ = scale > 0 && unstepped_ >= fixed_step;
    if (stepping_)
        unstepped_ -= fixed_step;
    return stepping_;
}

float Clock::step_fraction() const {
    return clamp01(static_cast<float>(unstepped_ / fixed_step));
}

void set_time_scale(float scale) {
    Clock::get().scale = std::max(0.0f, scale);
}

void set_fixed_step(float seconds) {
    constexpr float shortest = 1e-4f;
    Clock::get().fixed_step = std::max(shortest, seconds);
}

}  // namespace host
