// The small pieces of the slide race's scene: the clock, the finish board, a rank label, the pool's
// lift, a fixed-offset camera and an effect that plays on through a pause.
#pragma once

#include <set>

#include "kit/kit.h"

namespace slide_races {

class PlayerController;

/// The race clock: minutes, seconds and hundredths, counted in physics steps while shown.
class OnTime : public host::Component {
public:
    static inline host::Ref<OnTime> instance;
    int hour = 0, minute = 0, second = 0, millisecond = 0;  ///< millisecond holds hundredths
    float timeSpend = 0;                                    ///< seconds
    host::Ref<host::Label> text_timeSpend;

    /// "01:01:25" for 61.25 s.
    static std::string format(float seconds);

    void on_start() override;
    void on_step() override;
};

/// The finish board: the first six riders across the line, each once.
class Leaderboard : public host::Component {
public:
    static inline host::Ref<Leaderboard> instance;
    static constexpr int rows = 6;
    int count = 0;
    std::array<host::Ref<host::Label>, rows> list;
    std::string str;  ///< the latest finisher's name

    void InItName();

    void on_start() override;
    void on_frame() override;
    void on_trigger_enter_3d(host::Collider3D& other) override;

private:
    void Finish(const host::Object& rider, std::string name);
    std::vector<std::string> finishers_;
    std::set<const host::Object*> counted_;
};

/// A label of the player's live rank.
class CountName : public host::Component {
public:
    static inline host::Ref<CountName> instance;
    std::vector<host::Ref<host::SplineFollower>> followers;

    void on_start() override { instance = this; }
    void on_frame() override;
};

/// The pool: lifts whatever sinks below its surface, the harder the deeper.
class Water : public host::Component {
public:
    float floatingForce = 12;

    void on_trigger_stay_3d(host::Collider3D& other) override;
};

/// Follows a target at a fixed offset, without turning.
class CameraController : public host::Component {
public:
    host::Ref<host::Object> target;
    host::Vec3 initialOffset;

    void on_start() override;
    void on_late_frame() override;
};

/// What the race camera follows: the player across the slide, level with where it is along the slide,
/// while it rides, and the rider itself in flight.
class CameraTarget : public host::Component {
public:
    host::Ref<PlayerController> player;
    host::Ref<host::FollowCamera> camera;  ///< the race camera, which looks down on the pool after a win
    float height = 1.2f;                   ///< above the rider's seat
    float rise = 0.5f;                     ///< how much of the rider's climb up the wall it follows
    float catch_up = 6;                    ///< how quickly it eases into a flight, per second
    /// After a win, from in front of the rider and higher, looking down past it into the pool, so that
    /// the rider floats in the top half of the screen, clear of the finish board.
    host::Vec3 pool_offset{0, 3.5f, -9};
    host::Vec3 pool_aim{0, -1.2f, 0};

    void on_late_frame() override;

private:
    bool placed_ = false;
    bool was_flying_ = false;
    host::Vec3 lag_{0};  ///< behind the point followed, after a take-off
    host::Vec3 race_offset_;
    host::Vec3 race_aim_;
};

/// The race's sounds beside its countdown: a whoosh at every take-off, a splash at every landing, and a
/// jingle for the result.
class RaceSounds : public host::Component {
public:
    host::Ref<PlayerController> player;
    host::Clip takeOff = "kit/whoosh";
    host::Clip landing = "kit/splash";
    host::Clip won = "kit/win";
    host::Clip lost = "kit/lose";

    void on_frame() override;

private:
    int mode_ = 0;
    int state_ = 0;
};

/// Keeps an effect playing while the game is paused.
class IgnoreTimeScale : public host::Component {
public:
    host::Ref<host::Particles> particle;
    double lastTime = 0;

    void on_create() override;
    void on_start() override;
    void on_frame() override;
};

}  // namespace slide_races
