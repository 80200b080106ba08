// Easing curves, and curves through key frames.
#pragma once

#include <initializer_list>

namespace host {

enum class Ease {
    linear,
    in_quad,
    out_quad,
    in_out_quad,
    in_out_sine,
    out_expo,
    in_back,
    out_back,
    out_bounce,
    out_elastic
};

/// Maps 0..1 to the curve; `t` is clamped.
float ease(Ease curve, float t);

struct Key {
    float time;
    float value;
};

/// The value at `time` of the curve through `keys`, which are in order of time.
float sample(std::initializer_list<Key> keys, float time, Ease between = Ease::in_out_sine);

}  // namespace host
