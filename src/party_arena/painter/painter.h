// The painter avatar: every tile it steps on takes its colour; a colour box cashes its tiles in.
#pragma once

#include "party/arena/stick_walker.h"
#include "party/colour.h"
#include "party/sensors.h"

namespace party_arena {

/// A game that counts what painters cash in.
class PaintCounter {
public:
    virtual ~PaintCounter() = default;
    virtual void AddPaint(party::Colour colour, int tiles) = 0;
};

/// Paints the floor tiles it walks over, cashes in its own with a colour box, fires rockets from a rocket
/// box. A bot seeks the nearest box its sensor finds, and otherwise wanders with one ray ahead.
class ColorPlayer : public party::StickWalker {
public:
    party::Colour i{};
    host::Rgba MyColor;     ///< of a tile stepped on
    host::Rgba BlockColor;  ///< of a tile cashed in
    std::string BlockName;  ///< of a tile stepped on
    host::Clip GetColor;
    host::Template CountTextPrefab;     ///< "+12", in its child "Text"
    host::Template RocketPrefabPrefab;  ///< what a rocket box fires
    host::Template SparkPrefab;         ///< where a box was taken
    float force = 3;                    ///< of the recoil from another player
    host::Ref<party::GameObjectSens> CheckTarget;

    // The wander of a bot without a target.
    host::Vec2 frontSensorPos{0.4f, 0};  ///< y: the ray's offset along the up axis
    float AiSpeed = 5.2f;                ///< push
    host::Vec3 euler;                    ///< z: the heading, degrees
    bool IsRotation = false;             ///< a heading has been chosen

    /// A rocket's stun: frozen for three seconds.
    void MoveOff();
    void MoveOn() { IsSMove = true; }
    void OnRotation() { IsRotation = true; }
    void OffRotation() { IsRotation = false; }

    void on_start() override;
    void on_trigger_enter(host::Collider2D& other) override;
    void on_contact_begin(const host::Contact2D& contact) override;

protected:
    void BotStep() override;

private:
    void Wander();
    void CashIn(host::Object& box);
    void FireRockets(host::Object& box);
};

/// Flies along its right axis and stuns the first player it meets.
class RocketScript : public host::Component {
public:
    float Speed = 9;      ///< units a second
    float LifeTime = 10;  ///< seconds
    host::Template DizzyStars;
    host::Template SmallExplosion;

    void on_create() override;
    void on_start() override;
    void on_trigger_enter(host::Collider2D& other) override;

private:
    void Burst();
};

}  // namespace party_arena
