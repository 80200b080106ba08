#pragma once

#include "party/arena/stick_walker.h"
#include "party/sensors.h"
#include "party_vehicles/boundary.h"
#include "party_vehicles/soccer/controller.h"

namespace party_vehicles {

/// A footballer. A human walks with its stick; the bot chases the ball inside its rectangle, and runs
/// for the goal while it has the ball and sees the goal straight ahead.
class SoccerPlayer : public party::StickWalker {
public:
    float force = 3;  ///< the push-off between two players
    host::Clip Ball1, Ball2;
    host::Ref<party::Sense> CheckTarget;
    host::Ref<host::Body2D> Ball;  ///< the bot's target, from its sensor
    host::Ref<host::Object> PlayerBoundaryHolder, PuckBoundaryHolder;
    Boundary playerBoundary, puckBoundary;
    host::LayerMask layerMask = host::raycast_layers;
    bool BallColl = false;  ///< touching the ball

    void on_start() override;
    void on_frame() override;
    void on_contact_begin(const host::Contact2D& contact) override;
    void on_contact_end(const host::Contact2D& contact) override;

protected:
    void BotStep() override;

private:
    void BotLooks();
};

/// The ball: pushed away from whoever touches it, and a goal for the other team in either net.
class BallScript : public host::Component {
public:
    float force = 5;
    host::Ref<SoccerGameController> SGC;

    void on_start() override { rb = object().get<host::Body2D>(); }
    void on_contact_begin(const host::Contact2D& contact) override;
    void on_trigger_enter(host::Collider2D& other) override;

private:
    host::Ref<host::Body2D> rb;
};

}  // namespace party_vehicles
