// Animation clips, played by name.
#pragma once

#include <functional>
#include <map>
#include <string>

#include "host/scene/component.h"

namespace host {

/// One animation clip: a function that poses things for each moment of it.
struct Motion {
    float seconds = 1;
    bool loop = false;
    /// Called every frame with the part of the clip that has passed, 0..1.
    std::function<void(float phase)> pose;
    /// The clip that follows when this one ends; none holds the last pose.
    std::string then;
};

class Animation : public Component {
public:
    float speed = 1;
    bool real_time = false;  ///< ignore the time scale

    Animation() { join(animate_pass); }

    Animation& add(std::string name, Motion motion);
    /// Playing the clip that is already playing does not restart it. An unknown name is a problem.
    void play(std::string_view name);
    void restart(std::string_view name);
    /// Plays that clip from its start whenever the object is shown.
    void play_when_shown(std::string name) { when_shown_ = std::move(name); }
    void stop() { playing_ = false; }

    bool is_playing(std::string_view name) const { return playing_ && current() == name; }
    /// The clip played last, also when it has ended.
    std::string_view current() const { return current_ ? std::string_view{current_->first} : ""; }

protected:
    void on_enable() override;
    void on_animate() override;

private:
    std::map<std::string, Motion, std::less<>> motions_;
    const std::pair<const std::string, Motion>* current_ = nullptr;
    std::string when_shown_;
    float phase_ = 0;
    bool playing_ = false;
};

/// An animation whose clips are also states, entered by named triggers and switches.
class Animator : public Animation {
public:
    Animator& on_trigger(std::string trigger, std::string state);
    Animator& on_bool(const std::string& parameter, std::string state_if_true, std::string state_if_false);

    /// A trigger for the state the animator is in changes nothing.
    void set_trigger(std::string_view trigger);
    void set_bool(std::string_view parameter, bool value);

private:
    std::map<std::string, std::string, std::less<>> states_;
};

}  // namespace host
