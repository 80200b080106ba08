/*
 * Moves a car along its goal in one of two ways: a human's press picks the direction that `Slide`
 * follows at each physics step, while a bot's `Chase` follows the ball its `Sense` reports.
 */
#include "party_vehicles/bumpercar/paddle.h"

namespace party_vehicles {

using namespace host;

namespace {

constexpr float lean = 4;  // degrees

}  // namespace

void BallPlayerscript::on_start() {
    rb = object().get<Body2D>();
    if (!IsAIPlayer)
        return;
    Sense = CheckTarget->get<party::Sense>();
    rb->set(&Body2DDef::kinematic, false);
    playerBoundary = Boundary::from_markers(*PlayerBoundaryHolder);
}

void BallPlayerscript::PressButton() {
    if (IsAIPlayer)
        return;
    IsStart = true;
    // From 0 the presses alternate: the first gives -`Speed`, the second `Speed`, and so on.
    if (RandomSpeed <= 0) {
        ++RandomSpeed;
        Lean(lean);
        curSpeed = -Speed;
    } else {
        Lean(-lean);
        RandomSpeed = 0;
        curSpeed = Speed;
    }
}

void BallPlayerscript::Lean(float degrees) {
    CarObject->set_local_angle(degrees);
}

void BallPlayerscript::on_step() {
    if (IsAIPlayer)
        Chase();
    else
        Slide();
}

void BallPlayerscript::Slide() {
    Vec2 at = object().position2d();
    if (IsStart)
        at += xy(object().right()) * (curSpeed * fixed_step());
    if (IsXPos)
        at.x = std::clamp(at.x, MinPosition.x, MaxPosition.x);
    else
        at.y = std::clamp(at.y, MinPosition.y, MaxPosition.y);
    object().set_position(at);
}

void BallPlayerscript::Chase() {
    Puck = Sense->Puck;
    if (!Puck)
        return;
    // Drawn anew at each step, never below half speed: a `Speed` of 4.2 gives 2.1 to 4.2.
    const float speed = dice().range(Speed * dice().range(0.5f, 1), Speed);
    const Vec2 own = rb->position();
    const Vec2 chase = playerBoundary.clamp(Puck->position());
    // The coordinate across the track stays the car's own.
    targetPosition = IsXPos ? Vec2{chase.x, own.y} : Vec2{own.x, chase.y};
    rb->move_to(move_towards(own, targetPosition, speed * fixed_step()));
}

}  // namespace party_vehicles
