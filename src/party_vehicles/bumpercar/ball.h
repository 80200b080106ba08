#pragma once

#include "party_vehicles/bumpercar/controller.h"

namespace party_vehicles {

/// A metal ball. It keeps its speed off walls, gains half again off a car until it is fast, and costs
/// a side a life in its goal.
class MetalBallScript : public host::Component {
public:
    static constexpr int first_layer = host::first_game_layer;  ///< meets no other ball
    static constexpr float fast = 5;                            ///< units a second

    float Speed = 0;  ///< launch speed, units a second
    host::Vec2 oldVel;
    float mySpeed = 0;
    host::Clip SpawnSound, TriggerSound1, TriggerSound2, HitSound1, HitSound2, HitSound3;

    /// Wall bounces since it last met a car. A long run of them may be a loop that reaches no goal.
    int WallRun = 0;

    /// It has gone into a net, and is about to go.
    bool has_scored() const { return std::ranges::count(scored_, true) > 0; }

    void ChangeLayer() { object().layer = host::default_layer; }
    void DestroyObject() { object().destroy(); }

    void on_start() override;
    void on_step() override;
    void on_contact_begin(const host::Contact2D& contact) override;
    void on_trigger_enter(host::Collider2D& other) override;

private:
    void Bounce(host::Vec2 normal, float gain);
    /// Turns a bounce off a wall a little, so that no path repeats for ever without reaching a goal.
    void BreakLoop(host::Vec2 normal);
    void Scored(party::Colour side);

    host::Ref<host::Body2D> rb;
    host::Ref<host::AudioSource> Source;
    host::Ref<BumperCarGameController> BGC;
    party::PerColour<bool> scored_{};  ///< a net that has counted this ball already
};

}  // namespace party_vehicles
