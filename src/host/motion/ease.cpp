/*
 * Shapes progress with easing curves, and reads values off key frames by easing between the two
 * keys around a time. The back and elastic curves leave the range 0..1 on their way.
 */
#include "host/motion/ease.h"

#include "host/math.h"

namespace host {
namespace {

float in_back(float t) {
    constexpr float overshoot = 1.70158f;
    return t * t * ((overshoot + 1) * t - overshoot);
}

/// A fall, and three arcs that each rise a quarter as high as the last.
float out_bounce(float t) {
    // The fall lasts 1, and the arcs last 1, 0.5 and 0.25, which makes 2.75 in all.
    const float time = t * 2.75f;
    const auto arc = [&](float peak_time, float peak) {
        return (time - peak_time) * (time - peak_time) + 1 - peak;
    };
    if (time < 1)
        return arc(0, 1);
    if (time < 2)
        return arc(1.5f, 0.25f);
    return time < 2.5f ? arc(2.25f, 0.0625f) : arc(2.625f, 0.015625f);
}

}  // namespace

float ease(Ease curve, float t) {
    // The ends are exact whatever the curve: out_expo's formula alone would stop at 1 - 1/1024.
    if (t <= 0 || t >= 1)
        return clamp01(t);
    switch (curve) {
        case Ease::linear:
            return t;
        case Ease::in_quad:
            return t * t;
        case Ease::out_quad:
            return t * (2 - t);
        case Ease::in_out_quad:
            return t < 0.5f ? 2 * t * t : 1 - 2 * (1 - t) * (1 - t);
        case Ease::in_out_sine:
            return (1 - std::cos(pi * t)) / 2;
        case Ease::out_expo:
            return 1 - std::exp2(-10 * t);
        case Ease::in_back:
            return in_back(t);
        case Ease::out_back:
            return 1 - in_back(1 - t);
        case Ease::out_bounce:
            return out_bounce(t);
        case Ease::out_elastic:
            return 1 - std::exp2(-10 * t) * std::cos(t * tau / 0.3f);
    }
    return t;
}

float sample(std::initializer_list<Key> keys, float time, Ease between) {
    // Finds the first key later than `time`, so of two keys at the same time the second wins.
    // There must be at least one key.
    const Key* next = std::ranges::upper_bound(keys, time, {}, &Key::time);
    if (next == keys.begin())
        return next->value;
    const Key& last = next[-1];
    if (next == keys.end())
        return last.value;
    return last.value + (next->value - last.value) * ease(between, inverse_lerp(last.time, next->time, time));
}

}  // namespace host
