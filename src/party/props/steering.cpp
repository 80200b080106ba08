/*
 * Turns an acceleration into a capped velocity and a smoothed heading for a 2D body. `AiSteer`
 * computes accelerations from targets, the caller passes one to `Steer`, and `LookWhereYoureGoing`
 * then reads the resulting velocity to turn the object. Both work by frame time.
 */
#include "party/props/steering.h"

#include <numeric>

namespace party {

using namespace host;

void Steering::Steer(Vec2 acceleration) {
    if (!IsSMove) {
        footsteps.rest();
        if (Anim)
            Anim->play("PlayerStopAnimation");
        return;
    }
    const Vec2 wanted = body().velocity() + acceleration * frame_time();
    // Moving from zero towards `wanted` by at most `maxVelocity` cuts the length and keeps the
    // direction: a speed of 5 becomes 3.5.
    body().set_velocity(move_towards({}, wanted, maxVelocity));
    if (Anim && glm::length(wanted) > maxVelocity)
        Anim->play("PlayerMoveAnimation");
    if (!IsNotMyAI)
        footsteps.walk();
}

void Steering::LookWhereYoureGoing() {
    velocitySamples.push_back(body().velocity());
    // A loop, so that lowering the sample count or switching smoothing off drops all the surplus
    // at once.
    while (std::ssize(velocitySamples) > (smoothing ? numSamplesForSmoothing : 1))
        velocitySamples.pop_front();
    // The sum serves as well as the mean, since only its direction is used.
    LookAtDirection(std::reduce(velocitySamples.begin(), velocitySamples.end()));
}

void Steering::LookAtDirection(Vec2 way) {
    // No movement gives no direction, so a standing body keeps its heading.
    if (normalized(way) == Vec2{})
        return;
    const float angle = object().angle();
    // At 20 a second, a step of 0.02 s covers 0.4 of the remaining turn. The clamp stops a long
    // frame from overshooting.
    object().set_angle(angle + delta_angle(angle, angle_of(way)) * clamp01(frame_time() * turnSpeed));
}

Vec2 AiSteer::Arrive(Vec2 target) {
    const Vec2 offset = target - body().position();
    const float distance = glm::length(offset);
    if (distance < targetRadius) {
        body().set_velocity({});
        return {};
    }
    // Full speed outside `slowRadius`, then in proportion: at 0.5 of a radius of 1, 3.5 falls to
    // 1.75.
    const Vec2 wanted = normalized(offset) * (maxVelocity * clamp01(distance / slowRadius));
    // The velocity error over `timeToTarget`: an error of 0.5 in 0.1 s asks for 5, below the cap
    // of 10.
    return move_towards({}, (wanted - body().velocity()) / timeToTarget, maxAcceleration);
}

Vec2 AiSteer::Interpose(const Body2D& first, const Body2D& second) {
    const Vec2 midpoint = (first.position() + second.position()) / 2.0f;
    // How far ahead to predict: the time to reach today's midpoint at top speed.
    const float travel_time = glm::distance(midpoint, body().position()) / maxVelocity;
    return Arrive(midpoint + (first.velocity() + second.velocity()) / 2.0f * travel_time);
}

bool AiSteer::IsFacing(Vec2 target, float cosine) const {
    // A cosine of 0 accepts the whole front half; 0.707 accepts about 45 degrees to each side.
    return glm::dot(xy(object().right()), normalized(target - body().position())) >= cosine;
}

Vec3 AiSteer::OrientationToVector(float orientation, bool in_3d) {
    const Vec2 way = direction(degrees(orientation));
    return in_3d ? Vec3{way.x, 0, -way.y} : xyz(way);
}

}  // namespace party
