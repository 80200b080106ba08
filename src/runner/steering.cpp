/*
 * Lets the player pick touch or tilt, then rolls the rider's body toward that input; a speed pad
 * sets the walking speed. The choice panel holds the clock at 0 until Close sets it to 1, and its
 * two static flags tell MovePlayer1 which input to read and how fast to follow it.
 */
#include "runner/steering.h"

namespace runner {

using namespace host;

void choosecontrol::on_start() {
    left->hide();
    right->hide();
    set_time_scale(0);
}

void choosecontrol::on_create() {
    set_time_scale(0);
}

void choosecontrol::Tilt() {
    tilt = true;
    touch = false;
    Close();
}

void choosecontrol::Touch() {
    touch = true;
    tilt = false;
    Close();
    // Close hides the side marks for both modes, so they can be shown only after it.
    left->show();
    right->show();
}

void choosecontrol::Close() {
    set_time_scale(1);
    choosecontrolpannal->hide();
    left->hide();
    right->hide();
}

float MovePlayer1::GetSteerInput() const {
    if (choosecontrol::touch) {
        if (input::touches().empty())
            return 0;
        const float half_width = static_cast<float>(screen::width()) / 2;
        // Only the first finger counts. Holding the right half gives 0.75, so the roll eases
        // toward 0.75 * 30 = 22.5 degrees.
        return input::touches().front().position.x >= half_width ? touch_input : -touch_input;
    }
    return input::acceleration().x;
}

void MovePlayer1::on_start() {
    screen::keep_awake();
}

void MovePlayer1::on_frame() {
    const float target = GetSteerInput() * tiltAngle;
    if (choosecontrol::touch)
        tilt = lerp(tilt, target, touchSpeed * frame_time());
    else if (choosecontrol::tilt)
        tilt = lerp(tilt, target, tiltSpeed * frame_time());
    else
        return;
    const Vec3 euler = object().local_euler();
    object().set_local_euler({euler.x, euler.y, tilt});
}

void speedup::on_trigger_enter_3d(Collider3D& other) {
    if (other.has_tag("speedup"))
        object().get<SplineWalker>().walk_speed = pad_speed;
}

}  // namespace runner
