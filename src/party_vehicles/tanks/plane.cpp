/*
 * Moves the bonus plane and works the laser turret of the tank maps. The plane gets one push at
 * launch; a drop zone then starts a timer that releases a box, and the finish edge destroys it.
 * The turret picks its target and turns in on_step, while on_frame counts the time and fires.
 */
#include "party_vehicles/tanks/plane.h"

namespace party_vehicles {

using namespace host;

namespace {

constexpr float shortest_drop = 0.1f, longest_drop = 0.5f;  // seconds
constexpr float turn_rate = 1.3f;                           // of the way, each second

}  // namespace

void PlaneScript::on_start() {
    object().get<Body2D>().add_impulse(xy(object().right()) * ForcePower);
    // Drawn once for each plane, so its delay is the same at each zone.
    RandomCount = dice().range(shortest_drop, longest_drop);
}

void PlaneScript::on_trigger_enter(Collider2D& other) {
    if (other.has_tag("SpawnPos"))
        IsPosition = true;
    else if (other.has_tag("Finish"))
        object().destroy();
}

void PlaneScript::on_frame() {
    if (!IsPosition)
        return;
    WaitTime += frame_time();
    if (WaitTime >= RandomCount) {
        spawn(BoxPrefab, SpawnTransform->position());
        WaitTime = 0;
        IsPosition = false;
    }
}

void TurrelScript::on_frame() {
    ShhotTimer += frame_time();
    // The timer runs on without a target, so an aiming turret may fire as soon as one appears.
    if (ShhotTimer < ShootTime || (IsNeedRotation && !Puck))
        return;
    for (const Ref<Object>& muzzle : LaserTransform)
        spawn_at(LaserPrefab, *muzzle).name = object().name;
    if (ShotSound)
        play_sound(ShotSound, 0.6f);
    ShhotTimer = 0;
}

void TurrelScript::on_step() {
    if (!IsNeedRotation)
        return;
    Puck = CheckTarget->Puck;
    if (!Puck)
        return;
    targetPosition = Puck->object().position();
    const Vec3 to_target = targetPosition - object().position();
    const float angle = degrees(std::atan2(to_target.y, to_target.x));
    object().set_rotation(slerp(object().rotation(), around_z(angle), frame_time() * turn_rate));
}

}  // namespace party_vehicles
