// Steering for a bot on a 2D body: accelerations in, a capped velocity and a heading out.
#pragma once

#include <deque>

#include "party/game_controller.h"
#include "party/props/footsteps.h"

namespace party {

/// Call `Steer` and `LookWhereYoureGoing` in every physics step.
class Steering : public Piece {
public:
    float maxVelocity = 3.5f;
    float turnSpeed = 20;  ///< parts of the remaining turn, a second
    bool smoothing = true;
    int numSamplesForSmoothing = 5;
    bool IsNotMyAI = false;  ///< makes no footsteps
    Footsteps footsteps;
    host::Ref<host::Animation> Anim;  ///< optional

    void Steer(host::Vec2 acceleration);
    void LookWhereYoureGoing();
    /// Eases the object's right axis towards `way`.
    void LookAtDirection(host::Vec2 way);

protected:
    host::Body2D& body() const { return object().get<host::Body2D>(); }

private:
    std::deque<host::Vec2> velocitySamples;
};

/// The usual ways to choose an acceleration.
class AiSteer : public Steering {
public:
    float maxAcceleration = 10;
    float targetRadius = 0.005f;  ///< inside this it has arrived
    float slowRadius = 1;
    float timeToTarget = 0.1f;  ///< seconds in which to reach the wanted velocity

    host::Vec2 Seek(host::Vec2 target) const {
        return host::normalized(target - body().position()) * maxAcceleration;
    }
    host::Vec2 Arrive(host::Vec2 target);
    /// Towards the point halfway between where the two will be.
    host::Vec2 Interpose(const host::Body2D& first, const host::Body2D& second);

    bool IsInFront(host::Vec2 target) const { return IsFacing(target, 0); }
    bool IsFacing(host::Vec2 target, float cosine) const;

    /// Orientations are radians. In 3D they turn from +x towards -z.
    static host::Vec3 OrientationToVector(float orientation, bool in_3d);
    static float VectorToOrientation(host::Vec3 way, bool in_3d) {
        return std::atan2(in_3d ? -way.z : way.y, way.x);
    }
};

}  // namespace party
