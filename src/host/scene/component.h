// The base of every behaviour, and the handlers through which the host calls it.
#pragma once

#include <functional>
#include <string_view>

#include "host/scene/ref.h"
#include "host/time/routine.h"

namespace host {

class Collider2D;
class Collider3D;
class Object;
class Visual;
struct Contact2D;
struct Contact3D;

/// One behaviour of an object. Override the handlers you need.
class Component : public Tracked {
public:
    /// Not yet set inside a constructor: look around in `on_create` or `on_start`.
    Object& object() const { return *object_; }

    bool enabled() const { return enabled_; }
    void set_enabled(bool enabled);
    /// Enabled, on an active object.
    bool live() const { return live_; }
    /// Removes this component from its object at the end of the frame.
    void remove();

    /// Runs `routine` up to its first wait. It ends when the object is deactivated or destroyed.
    Task start(Routine routine);
    void stop_routines() { ++routine_epoch_; }

    /// Calls back after `delay` seconds of game time, even if the object is inactive by then.
    Task after(float delay, std::function<void()> call);
    template <class T>
    Task after(float delay, void (T::*call)()) {
        return after(delay, std::bind_front(call, static_cast<T*>(this)));
    }
    /// Calls back after `delay`, then every `period` seconds, at most once a frame.
    Task every(float delay, float period, std::function<void()> call);
    template <class T>
    Task every(float delay, float period, void (T::*call)()) {
        return every(delay, period, std::bind_front(call, static_cast<T*>(this)));
    }

    virtual void on_create() {}  ///< once, when the object is first active
    virtual void on_enable() {}
    virtual void on_start() {}  ///< once, before the first step or frame
    virtual void on_step() {}   ///< before each physics step
    virtual void on_frame() {}
    virtual void on_late_frame() {}  ///< after tweens and animation
    virtual void on_gui() {}         ///< last in the frame, after any scene load
    virtual void on_disable() {}
    virtual void on_destroy() {}  ///< only after `on_create`

    virtual void on_contact_begin(const Contact2D&) {}
    virtual void on_contact_stay(const Contact2D&) {}
    virtual void on_contact_end(const Contact2D&) {}
    virtual void on_trigger_enter(Collider2D& /*other*/) {}
    virtual void on_trigger_stay(Collider2D& /*other*/) {}
    virtual void on_trigger_exit(Collider2D& /*other*/) {}

    virtual void on_contact_begin_3d(const Contact3D&) {}
    virtual void on_contact_stay_3d(const Contact3D&) {}
    virtual void on_contact_end_3d(const Contact3D&) {}
    virtual void on_trigger_enter_3d(Collider3D& /*other*/) {}
    virtual void on_trigger_stay_3d(Collider3D& /*other*/) {}
    virtual void on_trigger_exit_3d(Collider3D& /*other*/) {}

    /// Sent to the object of a control: a button, a stick, a pressable collider.
    virtual void on_pointer_enter() {}
    virtual void on_pointer_down() {}
    virtual void on_pointer_up() {}
    virtual void on_pointer_click() {}
    virtual void on_pointer_exit() {}

    /// A callback from the activity, sent to the main camera's object.
    virtual void on_message(std::string_view /*callback*/, std::string_view /*text*/) {}

protected:
    friend class Object;
    friend class Scheduler;
    friend class World;
    friend class Gatherer;

    /// For the host's own components: the object is known, and may still be under construction.
    virtual void on_attach() {}
    /// For the host's own components: the object, or one above it, has a new pose.
    virtual void on_moved() {}
    virtual void on_animate() {}
    virtual Visual* as_visual() { return nullptr; }

    /// The passes of a frame that have a list of their own, so that idle components cost nothing.
    enum Pass { step_pass, frame_pass, animate_pass, late_pass, gui_pass, pass_count };
    void join(Pass pass) { passes_ |= 1u << pass; }
    void watch_pose();

private:
    void refresh();
    void finish();

    Object* object_ = nullptr;
    unsigned passes_ = 0;
    unsigned routine_epoch_ = 0;
    bool enabled_ = true;
    bool live_ = false;
    bool created_ = false;
    bool started_ = false;
};

/// Reports the exception being handled as a problem of that component.
void report_exception(const Component& component);

template <class Call>
void guarded(const Component& component, Call&& call) {
    try {
        call();
    } catch (...) {
        report_exception(component);
    }
}

}  // namespace host
