// The slow-motion finish of a round, and the arena's camera.
#pragma once

#include "host/host.h"

namespace duel {

/// Eases the time scale down to a floor at a round's end, holds it there in real time, and eases it back.
/// The physics step follows the time scale, so the fall stays smooth.
class SlowTimeHandler : public host::Component {
public:
    float MinTimeScaleToReach = 0.15f;
    float NormalTime = 1;
    bool SlowMotion = false;      ///< the round end asks for it
    bool done = false;            ///< the hold has begun
    float SlowmotionTime = 0.6f;  ///< real seconds at the floor

    static constexpr float step_per_scale = 0.02f;  ///< the physics step at time scale 1, in seconds

    void on_frame() override;

private:
    host::Routine BackToNormalTime();
    /// One easing frame towards `goal`.
    static void ease_towards(float goal);
};

/// Keeps the camera on an object, and eases its size towards `CameraSize`.
class CameraFollow : public host::Component {
public:
    host::Ref<host::Object> FollowedObject;
    float Yoffset = 0;
    float Xoffset = 0;
    float FollowSmoothness = 0.1f;  ///< part of the way, each physics step
    float CameraSize = 5;           ///< half the visible height that it eases towards

    void on_start() override;
    void on_step() override;
};

/// Keeps its object half way between two others: what an arena's camera follows. While `lean_to` is set
/// it stays within `reach` of that object across.
class Midpoint : public host::Component {
public:
    host::Ref<host::Object> a;
    host::Ref<host::Object> b;
    host::Ref<host::Object> lean_to;
    float reach = 0;

    void on_step() override;
};

/// The part of the view's height kept free at the top, for the score plates.
inline constexpr float plates_band = 0.15f;

/// Half the width and height that an orthographic camera shows at that size.
host::Vec2 half_view(const host::Camera& camera, float orthographic_size);

/// While a round is live, and once the match is over, widens the arena camera's target size so that both
/// fighters, their name tags included, stay in view and below the score plates along the top; it never goes
/// below `BaseSize`. Between a round's end and the next round, when the close-up cannot hold both fighters,
/// it leads the camera to the one whose fall ended the round rather than to the bare ground between them.
class KeepFightersInView : public host::Component {
public:
    std::array<host::Ref<host::Object>, 2> bodies;
    float BaseSize = 3.6f;
    float LargestSize = 8;
    float TopClear = plates_band;
    float Headroom = 1.5f;  ///< from a body's centre to the top of its name tag
    float SideRoom = 1;     ///< from a body's centre to the view's side
    float Lead = 0.25f;     ///< seconds ahead that it looks along a body's flight

    void on_step() override;

private:
    void lean_towards_fall(const CameraFollow& follow);

    std::optional<float> written_;  ///< the size it asked for last
};

/// Keeps its object upright at a height above another: a name tag over a tumbling fighter. It never rises
/// into the band of the main camera's view that `plates_band` keeps for the plates, where a close-up on
/// the other fighter would put it: there it sits just below them, moved aside off the fighter's head.
class Hover : public host::Component {
public:
    host::Ref<host::Object> over;
    float height = 1;
    float half_height = 0.2f;  ///< of what it holds
    float aside = 0.75f;       ///< the furthest it moves across, off the head below it

    void on_late_frame() override;
};

}  // namespace duel
