/*
 * Drives a computer tank by pressing and releasing the one button that a player has. Each physics
 * step casts rays ahead and to both sides and turns what they meet into timers and the IsStand
 * state; each frame runs those timers down, pressing when WaitTime is used up and releasing when
 * AImoveTime is. IsButtonUp says which of the two is due next. A target seen at the side starts an
 * ambush, which ends with a charge once a target is straight ahead, or by itself after
 * ambush_time.
 */
#include "party_vehicles/tanks/layers.h"
#include "party_vehicles/tanks/tank.h"

namespace party_vehicles {

using namespace host;

namespace {

// In seconds.
constexpr float ambush_time = 4;
constexpr float shot_gap = 0.5f;
constexpr float first_wait_low = 1.7f, first_wait_high = 3.5f;
constexpr float wait_low = 0.3f, wait_high = 5.5f;
constexpr float drive_low = 1, drive_high = 3;
constexpr float charge_low = 0.2f, charge_high = 1.5f;
constexpr float lane_low = 0.5f, lane_high = 2;

// In world units, ahead of the ray's origin.
constexpr float stop_before = 1;
constexpr float open_lane_from = 4.8f, open_lane_to = 8.5f;

}  // namespace

void TankAI::on_create() {
    TankScript::on_create();
    // MyTag holds the tag of the enemy team, not the bot's own, and must be filled in before this
    // copies it.
    PlayerTag = IsCaptureFlag ? MyTag : StartTag;
}

void TankAI::on_start() {
    layerMask = all_layers & ~layer_mask(tank_layers::effector);
    CanMove = true;
    WaitTime = dice().range(first_wait_low, first_wait_high);
    TankScript::on_start();
}

void TankAI::on_enable() {
    TankScript::on_enable();
    if (IsReset) {
        AImoveTime = 0;
        IsStand = true;
    }
}

float TankAI::NextWait() const {
    return IsStand ? ambush_time : dice().range(wait_low, wait_high);
}

void TankAI::PlayerButton() {
    // CanMove latches the press: until ButtonUp sets it again, further presses do nothing, so one
    // press asks for one shot.
    if (!IsSMove || !CanMove)
        return;
    IsShoot = true;
    IsRotation = false;
    Reverse();
    CanMove = false;
}

void TankAI::ButtonUp() {
    IsRotation = true;
    MoveTimer = 0;
    WaitTime = NextWait();
    CanMove = true;
}

// While the button is already down, PlayerButton returns early and this just draws a new drive
// time, so the drive goes on without a second shot.
void TankAI::Charge(float shortest, float longest) {
    PlayerButton();
    AImoveTime = dice().range(shortest, longest);
    IsButtonUp = false;
}

void TankAI::TimedPress() {
    if (WaitTime > 0) {
        WaitTime -= frame_time();
        IsButtonUp = true;
    } else if (IsButtonUp) {
        Charge(drive_low, drive_high);
    }
}

void TankAI::TimedRelease() {
    if (AImoveTime > 0) {
        AImoveTime -= frame_time();
    } else if (!IsButtonUp) {
        // NextWait reads IsStand inside this call, so an ambush must be set before the release to
        // get its 4 s wait.
        ButtonUp();
        IsButtonUp = true;
    }
}

void TankAI::on_frame() {
    if (IsStand) {
        StandWaitTimer -= frame_time();
        if (StandWaitTimer <= 0) {
            IsStand = false;
            StandWaitTimer = ambush_time;
        }
    }
    if (IsNiidUI)
        Reload();
    if (IsSMove) {
        MoveTimer += frame_time();
        TimedPress();
        TimedRelease();
    }
    Steer(AImoveTime > 0);
    // A shot asked for too early is kept, not dropped. If the press comes 0.3 s after a release,
    // MoveTimer stands at 0.3 and the shot leaves 0.2 s later.
    if (IsShoot && MoveTimer >= shot_gap) {
        Fire(false);
        IsShoot = false;
        MoveTimer = 0;
    }
    RunBonus();
}

bool TankAI::Sees(const std::optional<RayHit2D>& hit) const {
    return hit && hit->has_tag(PlayerTag);
}

void TankAI::on_step() {
    const Vec2 origin = object().position2d() + xy(object().right()) * frontSensorPos.x +
                        xy(object().up()) * frontSensorPos.y;
    const Vec2 ahead = xy(object().right()) * SensorLenght;
    const Vec2 left = xy(object().up()) * SensorLenght;
    const auto cast = [&](Vec2 direction) {
        return physics2d::raycast(origin, direction, physics2d::no_limit, layerMask);
    };
    if (!IsStand && (Sees(cast(left)) || Sees(cast(-left)))) {
        // A drive time of zero makes the next TimedRelease let go of a pressed button.
        AImoveTime = 0;
        IsStand = true;
    }

    const std::optional<RayHit2D> front = cast(ahead);
    if (IsStand) {
        if (Sees(front)) {
            // The wait must be cleared before the charge. With time left on it, TimedPress would
            // set IsButtonUp back to true, and TimedRelease would not let go when the drive ends.
            WaitTime = 0;
            Charge(charge_low, charge_high);
            IsStand = false;
        }
        return;
    }
    // With something 6 units ahead the bot charges down the lane, and at 1 unit or less it stops.
    // At 3 or at 9 units the timers are left as they are.
    const float distance = front ? glm::length(front->point - origin) : physics2d::no_limit;
    if (front && distance <= stop_before) {
        AImoveTime = 0;
    } else if (!front || (distance > open_lane_from && distance < open_lane_to)) {
        WaitTime = 0;
        Charge(lane_low, lane_high);
    }
}

}  // namespace party_vehicles
