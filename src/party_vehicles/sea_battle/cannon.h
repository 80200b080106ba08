// A shore cannon: a sling that a human draws by holding the stick and fires by letting go, or that a bot
// draws and fires at the ship straight ahead.
#pragma once

#include "party/game_controller.h"
#include "party/sensors.h"

namespace party_vehicles {

class SeaBattlePlayer : public party::Piece {
public:
    static constexpr float reload_seconds = 2;
    /// Units: a bot draws on what it sees straight ahead within the draw range, and fires at what it sees
    /// within the fire range.
    static constexpr float bot_fire_range = 5.5f;
    static constexpr float bot_draw_range = 7.5f;

    host::Template CannonBall;
    host::Ref<host::Object> Balltransform;  ///< the muzzle
    std::string BolletName;                 ///< the ship name of the cannon's colour, given to its balls
    host::Ref<host::Line> LeftLine, RightLine;
    std::array<host::Ref<host::Object>, 4> LineTransforms;  ///< left start, right start, left end, right end
    host::Ref<host::Object> FakeBall;                       ///< the loaded ball, on show
    host::Quat LastRotation;
    float RotationAngle = 0;  ///< degrees
    std::string HorizontalAxys, VertivcalAxys;
    host::Clip RopeSound, ShootSound1, ShootSound2, ReloadSound;

    float ReloadTimer = 0;
    bool IsReady = false;  ///< a ball is loaded
    bool isShoot = true;   ///< the last action was a shot
    bool isFire = false;   ///< the sling is drawn

    host::Ref<party::GameObjectSens> CheckTarget;
    host::Ref<host::Object> Puck;
    host::Vec3 targetPosition;

    void on_start() override;
    void on_step() override;
    void on_frame() override;

private:
    void Reload();
    void HumanAim();
    void BotDecide();
    void Fire(std::string_view clip);
    void Draw(std::string_view clip);

    host::Ref<host::Animation> Anim;
    host::Ref<host::AudioSource> Source;
};

/// A fired ball. It splashes once it has slowed down, and sinks the ship it hits, scoring for the colour
/// in its name.
class CannonBallScript : public host::Component {
public:
    static constexpr float splash_speed = 3.5f;  ///< units a second

    float ForcePower = 0;  ///< the launch impulse
    float LifeTime = 3.5f;
    float MoveSpeed = 0;
    host::Template ShipRuin, Splash, BigExplosion, TextPrefab;

    void on_start() override;
    void on_step() override;
    void on_contact_begin(const host::Contact2D& contact) override;

private:
    host::Ref<host::Body2D> rb;
};

}  // namespace party_vehicles
