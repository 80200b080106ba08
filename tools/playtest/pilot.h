// A pilot plays every human seat of a scene well enough to finish it. It may read the scene, but it
// acts only through its hands, and draws nothing from the game's dice.
#pragma once

#include <functional>
#include <map>

#include "host/host.h"

namespace playtest {

/// Fingers by number. In each frame a pilot says where they are; one it does not mention lifts.
class Hands {
public:
    /// `record` is told each change, as a playtest command.
    explicit Hands(std::function<void(const std::string&)> record) : record_(std::move(record)) {}

    void touch(int finger, host::Vec2 pixel) { wanted_[finger] = pixel; }
    /// On a control's centre. A control that is hidden or gone is left alone.
    void hold(int finger, const host::Ref<host::Object>& control);
    /// Down in one frame and up in the next; called in every frame, it taps again and again.
    void tap(int finger, const host::Ref<host::Object>& control);
    /// Pushes a stick that way, all the way at a length of 1.
    void steer(int finger, const host::Ref<host::Object>& stick, host::Vec2 push);
    void tilt(float x);
    bool is_down(int finger) const { return down_.contains(finger); }

    /// For the session: sends this frame's changes.
    void end_frame();
    void lift_all();

private:
    void send_changes();

    std::function<void(const std::string&)> record_;
    std::map<int, host::Vec2> wanted_;
    std::map<int, host::Vec2> down_;
    float tilt_ = 0;
};

class Pilot {
public:
    virtual ~Pilot() = default;

    /// Before every frame of a scene that has started.
    virtual void play(Hands& hands) = 0;
    virtual bool game_has_ended() const = 0;
};

}  // namespace playtest
