// A stand-alone bot for puck games: it guards a line, chasing the puck only while it is in its own half.
#pragma once

#include "party/sensors.h"
#include "party_vehicles/boundary.h"

namespace party_vehicles {

/// Moves its kinematic body towards the puck that `CheckTarget`'s sensor finds, inside `playerBoundary`.
/// While the puck is beyond `puckBoundary.Down` it falls back to its starting line.
class AiScript : public host::Component {
public:
    float MaxMovementSpeed = 0;  ///< units a second
    host::Ref<host::Body2D> Puck;
    host::Ref<host::Object> PlayerBoundaryHolder, PuckBoundaryHolder;
    host::Ref<host::Object> CheckTarget;  ///< carries a `Sense`

    Boundary playerBoundary, puckBoundary;
    host::Vec2 startingPosition;
    host::Vec2 targetPosition;
    bool isFirstTimeInOpponentsHalf = true;
    float offsetXFromTarget = 0;
    bool StartThink = false;

    void StartGame() { StartThink = true; }

    void on_start() override;
    void on_enable() override;
    void on_step() override;
    void on_trigger_enter(host::Collider2D& other) override { other.object().tag = "Field"; }

private:
    /// The point to go for, and the speed to go at.
    std::pair<host::Vec2, float> Aim(host::Vec2 puck);

    host::Ref<host::Body2D> rb;
};

}  // namespace party_vehicles
