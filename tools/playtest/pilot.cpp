/*
 * Turns the finger positions wanted for a frame into touch events, by comparing them with the
 * fingers already down. Wishes last one frame: end_frame sends the changes and clears them, so a
 * finger not asked for again is lifted. Each event is also recorded as a command line.
 */
#include "playtest/pilot.h"

namespace playtest {

using namespace host;

namespace {

constexpr int first_finger_id = 100;

}  // namespace

void Hands::hold(int finger, const Ref<Object>& control) {
    if (control && control->active())
        touch(finger, control->get<Control>().screen_area().centre());
}

// Asks for the finger only while it is up, so calling this every frame presses and lifts in turn.
void Hands::tap(int finger, const Ref<Object>& control) {
    if (!is_down(finger))
        hold(finger, control);
}

void Hands::steer(int finger, const Ref<Object>& stick, Vec2 push) {
    // Scales down only pushes longer than 1: (3, 4) becomes (0.6, 0.8).
    if (stick && stick->active())
        touch(finger, stick->get<Stick>().pixel_for(push / std::max(glm::length(push), 1.0f)));
}

void Hands::tilt(float x) {
    if (std::exchange(tilt_, x) == x)
        return;
    Input::get().acceleration.x = x;
    record_(fmt::format("tilt {}", x));
}

void Hands::end_frame() {
    send_changes();
    record_(fmt::format("wait {:.4f}", real_frame_time));
}

void Hands::lift_all() {
    wanted_.clear();
    send_changes();
    tilt(0);
}

void Hands::send_changes() {
    Input& input = Input::get();
    for (const auto& [finger, pixel] : down_) {
        if (wanted_.contains(finger))
            continue;
        input.finger_up(first_finger_id + finger);
        record_(fmt::format("up {}", first_finger_id + finger));
    }
    for (const auto& [finger, pixel] : wanted_) {
        const int id = first_finger_id + finger;
        const bool held = is_down(finger);
        if (held && down_[finger] == pixel)
            continue;
        input.touch_seen = true;
        held ? input.finger_move(id, pixel) : input.finger_down(id, pixel);
        record_(fmt::format("{} {} {} {}", held ? "move" : "down", id, pixel.x, pixel.y));
    }
    down_ = std::exchange(wanted_, {});
}

}  // namespace playtest
