// Small motions that keep a screen alive. The interface's run in real time, so they work in a pause.
#pragma once

#include "host/host.h"

namespace kit {

/// Squeezes its object while a finger is on it.
class PressFeedback : public host::Component {
public:
    void on_pointer_enter() override { scale_to(0.92f); }
    void on_pointer_exit() override { scale_to(1); }
    void on_disable() override;

private:
    void scale_to(float scale);
};

/// The answer to a press on something shut: under the finger it squeezes like a button, its lock
/// rattles, and a buzz says no. Its object needs a `Control` to be pressed.
class RefusedPress : public host::Component {
public:
    host::Ref<host::Object> squeezed;
    host::Ref<host::Object> shaken;
    host::Clip sound{"kit/deny"};

    void on_pointer_down() override;
    void on_pointer_up() override;
};

/// Springs up to full size whenever its object is shown.
class PopIn : public host::Component {
public:
    explicit PopIn(float delay = 0) : delay_(delay) {}

    void on_create() override { full_size_ = object().local_scale(); }
    void on_enable() override;

private:
    float delay_;
    host::Vec3 full_size_;
};

/// Makes the label on its object jump whenever its text changes.
class JumpOnChange : public host::Component {
public:
    void on_start() override;
    void on_late_frame() override;

private:
    host::Ref<host::Label> label_;
    std::string shown_;
};

struct SwayDef {
    host::Vec2 move;  ///< to each side
    float turn = 0;   ///< degrees to each side
    float grow = 0;   ///< in parts of its size
    float seconds = 2;
    float phase = 0;  ///< 0..1
};

/// Rocks its object to and fro about the pose it began in.
class Sway : public host::Component {
public:
    explicit Sway(SwayDef def) : def_(def) {}

    void on_start() override;
    void on_frame() override;

private:
    SwayDef def_;
    host::Vec3 position_;
    host::Quat rotation_;
    host::Vec3 scale_;
};

/// Turns its object for ever.
class Spin : public host::Component {
public:
    explicit Spin(float degrees_per_second) : speed_(0, 0, degrees_per_second) {}
    explicit Spin(host::Vec3 degrees_per_second) : speed_(degrees_per_second) {}

    void on_frame() override { object().rotate(speed_ * host::frame_time()); }

private:
    host::Vec3 speed_;
};

/// Stays level with the screen however the object above it turns.
class Upright : public host::Component {
public:
    void on_enable() override { on_late_frame(); }
    void on_late_frame() override { object().set_rotation({}); }
};

/// Stays straight above the object it hangs from, however that object rolls: a name over a rider
/// high on a wall stays over its head on the screen.
class StaysAbove : public host::Component {
public:
    explicit StaysAbove(float height) : height_(height) {}

    void on_enable() override { on_late_frame(); }
    void on_late_frame() override;

private:
    float height_;
};

/// Hides another object for as long as its own is shown, also where something else shows it meanwhile.
class InPlaceOf : public host::Component {
public:
    explicit InPlaceOf(host::Object& other) : other_(other) {}

    void on_enable() override { other_->hide(); }
    void on_late_frame() override {
        if (other_ && other_->active_self())
            other_->hide();
    }
    void on_disable() override {
        if (other_)
            other_->show();
    }

private:
    host::Ref<host::Object> other_;
};

/// A quick swell and return to the scale `rest`.
void punch(host::Object& object, float swell = 1.35f, float rest = 1);

/// Rattles the main camera's view, by `strength` world units at first.
void shake_camera(float strength = 0.12f, float seconds = 0.3f);

}  // namespace kit
