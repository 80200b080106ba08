// Fingers, the keys that stand in for them, and the accelerometer.
#pragma once

#include <array>
#include <deque>
#include <map>

#include "host/system.h"
#include "host/ui/controls.h"

namespace host {

inline constexpr int seat_count = 4;

struct Touch {
    enum class Phase { began, moved, still, ended };

    int id;
    Vec2 position;  ///< pixels from the bottom left
    Vec2 delta;     ///< since the last frame
    Phase phase;
};

class Input : public System<Input> {
public:
    // From the window or the playtest driver; the next frame sees them.

    void finger_down(int id, Vec2 pixel) { events_.push_back({Touch::Phase::began, id, pixel}); }
    void finger_move(int id, Vec2 pixel) { events_.push_back({Touch::Phase::moved, id, pixel}); }
    void finger_up(int id) { events_.push_back({Touch::Phase::ended, id}); }
    void set_key(int seat, Arrow arrow, bool down);
    /// As when the window loses focus: nothing is clicked.
    void lift_everything();
    void end_editing();

    /// Works the controls. Once a frame.
    void process();

    std::vector<Touch> touches;  ///< oldest first
    Vec2 pointer;
    std::optional<Touch::Phase> pointer_phase;
    std::map<std::string, float, std::less<>> axes;
    Vec3 acceleration;
    Ref<TextField> focus;
    Ref<Object> selected;
    bool touch_seen = false;

private:
    struct Event {
        Touch::Phase phase;
        int id;
        Vec2 pixel;
    };
    struct Grip {
        Ref<Control> control;
        bool inside = true;
    };
    using Arrows = std::array<bool, 4>;

    /// False if the event has to wait for the next frame.
    bool apply(const Event& event);
    void follow_pointer();
    void work_keys();
    void grip(int id, Control& control, Vec2 pixel);
    void drag(int id, Vec2 pixel);
    void let_go(int id, bool may_click);

    std::deque<Event> events_;
    std::map<int, Grip> grips_;  ///< by finger; the keys' own fingers are below 0
    std::optional<int> pointer_id_;
    std::array<Arrows, seat_count> keys_down_{};
    std::array<Arrows, seat_count> keys_struck_{};  ///< since the last frame, however briefly
};

namespace input {

/// A stick's axis, -1..1.
float axis(std::string_view name);
inline Vec2 axes(std::string_view horizontal, std::string_view vertical) {
    return {axis(horizontal), axis(vertical)};
}

// The primary pointer: the first finger, or the mouse. It is seen over controls too.

inline Vec2 pointer_position() {
    return Input::get().pointer;
}
inline bool pointer_pressed() {
    return Input::get().pointer_phase == Touch::Phase::began;
}
inline bool pointer_released() {
    return Input::get().pointer_phase == Touch::Phase::ended;
}
inline bool pointer_held() {
    return Input::get().pointer_phase && !pointer_released();
}

inline const std::vector<Touch>& touches() {
    return Input::get().touches;
}
/// x is the tilt: positive to the right, in g.
inline Vec3 acceleration() {
    return Input::get().acceleration;
}
/// The object of the control that was pressed last.
inline Ref<Object> selected_object() {
    return Input::get().selected;
}
/// Until a real touch is seen, controls show their keys.
inline bool touch_seen() {
    return Input::get().touch_seen;
}

}  // namespace input
}  // namespace host
