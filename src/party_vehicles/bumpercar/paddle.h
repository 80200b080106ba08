#pragma once

#include "party/game_controller.h"
#include "party/sensors.h"
#include "party_vehicles/boundary.h"

namespace party_vehicles {

/// The car that guards one side. A human's slides along its track and turns back at every press; a
/// bot's chases the nearest ball inside its rectangle. Neither waits for the start.
class BallPlayerscript : public party::Piece {
public:
    bool IsStart = false;                 ///< a human's car has been set going
    float Speed = 0;                      ///< units a second; a bot's top speed
    float curSpeed = 0;                   ///< `Speed` or -`Speed`
    int RandomSpeed = 0;                  ///< at or below 0 the next press goes the negative way
    host::Ref<host::Object> CarObject;    ///< leans into its way
    host::Vec2 MinPosition, MaxPosition;  ///< the ends of a human's track
    bool IsXPos = true;                   ///< slides along x, or else along y

    host::Ref<host::Object> CheckTarget;  ///< carries a bot's `Sense`
    host::Ref<host::Object> PlayerBoundaryHolder;
    Boundary playerBoundary;
    host::Ref<host::Body2D> Puck;
    host::Vec2 targetPosition;

    void PressButton();

    void on_start() override;
    void on_step() override;

private:
    void Slide();
    void Chase();
    void Lean(float degrees);

    host::Ref<party::Sense> Sense;
    host::Ref<host::Body2D> rb;
};

}  // namespace party_vehicles
