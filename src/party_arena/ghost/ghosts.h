// The Ghost game's ghosts, and the bots that run from them.
#pragma once

#include "party/game_controller.h"
#include "party/props/steering.h"
#include "party/sensors.h"

namespace party_arena {

/// Runs the game: the last player who is not yet a ghost wins.
class GhostGameController : public party::EliminationGameController {
public:
    std::vector<host::Ref<host::Object>>
        GhostObject;  ///< the arena's own ghosts; the first is let loose at the start

    void StartGame() override;
};

/// A ghost: steered by the stick of a caught human, or hunting the nearest player by itself.
/// Whoever it touches leaves a dead figure and becomes a ghost too.
class GhostAiPlayer : public host::Component {
public:
    bool IsSceneGhost = false;  ///< placed in the arena from the start
    bool IsAIPlayer = false;
    bool IsSMove = false;
    std::string HorizontalAxys, VertivcalAxys;
    float Speed = 2;      ///< a human ghost's, units a second; drawn at its start
    float AiSpeed = 2;    ///< a bot ghost's push; drawn at its start
    float MoveSpeed = 0;  ///< the body's speed, measured every step
    host::Quat LastRotation;
    host::Vec3 NormalScale{1};
    host::Ref<party::GameObjectSens> CheckTarget;
    host::Ref<host::Object> Puck;
    host::Vec2 targetPosition;
    host::Template DeathStickmanPrefab;
    std::array<host::Template, 4> GhostPrefab;    ///< what a caught human becomes, by colour
    std::array<host::Template, 4> GhostPrefabAI;  ///< what a caught bot becomes
    host::Clip GhostLaugh;

    void on_create() override;
    void on_start() override;
    void on_frame() override;
    void on_step() override;
    void on_contact_begin(const host::Contact2D& contact) override;

private:
    void Catch(host::Object& player);

    host::Ref<host::Body2D> rb;
    host::Ref<host::AudioSource> Source;
};

/// The flee rule: away from the nearest ghost, and toward the middle once none is near.
class Flee : public host::Component {
public:
    float panicDist = 3.5f;
    float maxAcceleration = 10;
    float MoveSpeed = 3;  ///< base pace of the calm walk, units a second
    float Timer = 0;      ///< seconds outside `panicDist`
    float RotationAngle = 0;

    host::Vec2 GetSteering(host::Vec2 point);

    void on_create() override { rb = object().find<host::Body2D>(); }

private:
    void CalmWalk();

    host::Ref<host::Body2D> rb;
};

/// A flee bot's legs: the steering that the party's bots share.
class SteeringBasics : public party::Steering {};

/// A flee bot's brain: finds the nearest ghost and runs from it.
class FleeUnit : public host::Component {
public:
    host::Ref<host::Object> target;
    host::Ref<party::GameObjectSens> CheckTarget;
    host::Ref<host::Object> Puck;

    void on_start() override;
    void on_step() override;

private:
    host::Ref<SteeringBasics> steeringBasics;
    host::Ref<Flee> flee;
};

}  // namespace party_arena
