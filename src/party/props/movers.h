// Moving obstacles: along a path, swinging, or spinning.
#pragma once

#include "host/host.h"

namespace party {

/// A path. Every object below its own is a waypoint, depth first.
class TransformPathScript : public host::Component {
public:
    std::vector<host::Ref<host::Object>> path_objs;

    void on_create() override;
};

/// The same list under the name that closed tracks use.
class PathWay : public TransformPathScript {
public:
    const std::vector<host::Ref<host::Object>>& nodes() const { return path_objs; }
};

/// A root object with a waypoint at each point.
TransformPathScript& add_path(std::string name, std::span<const host::Vec2> points);

/// Goes round a path for ever.
class MoveOnPath : public host::Component {
public:
    host::Ref<TransformPathScript> PathToFollow;
    int CurrentWayPointID = 0;
    float speed = 0;  ///< units a second
    float ReachDistance = 1;

    void on_frame() override;
};

/// Waits until `IsMove` is set.
class MoveOnPathScript : public MoveOnPath {
public:
    bool IsMove = false;

    void on_frame() override {
        if (IsMove)
            MoveOnPath::on_frame();
    }
};

/// Sets a mover off when the first player enters its trigger.
class HazardTrigger : public host::Component {
public:
    host::Ref<MoveOnPathScript> MS;
    bool ChackPlayer = false;  ///< it has fired

    void on_trigger_enter(host::Collider2D& other) override;
};

/// Swings to both sides of the angle it starts at.
class Pendulum : public host::Component {
public:
    float angle = 90;    ///< degrees to each side
    float speed = 1.5f;  ///< radians of phase a second
    float startTime = 0;

    void resetTimer() { startTime = 0; }

    void on_start() override;
    void on_step() override;

private:
    host::Quat qStart;
    host::Quat qEnd;
};

class SawScript : public host::Component {
public:
    float RotationSpeed = 0;  ///< degrees a second

    void on_frame() override { object().rotate(RotationSpeed * host::frame_time()); }
};

}  // namespace party
