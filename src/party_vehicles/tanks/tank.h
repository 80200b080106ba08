// The tank of the three tank games: one body, driven by a finger (`TankScript`) or by its own timers and
// rays (`TankAI`). It fires from a magazine of five that refills by itself, takes bonus boxes, and in
// capture the flag carries the enemy flag home.
#pragma once

#include "party/game_controller.h"
#include "party_vehicles/spin_drive.h"

namespace party_vehicles {

class FlagGameController;

/// The body of every tank, and the human's one-button control over it.
class TankScript : public party::Piece, public SpinDrive {
public:
    /// The bonus a box gives: none, a smaller tank, the laser head, or a shield.
    enum Bonus { none = 0, shrink = 1, laser = 2, shield = 3 };
    static constexpr int magazine_size = 5;

    // The mode, from scene data. Both flags false is the classic game.
    bool Deathmatch = false;
    bool IsCaptureFlag = false;

    // Capture the flag.
    bool isRed = false;
    std::string FlagTag;           ///< the enemy flag
    std::string MyBaseTag;         ///< the own base
    std::string StartTag;          ///< the tag that a shield's end gives back
    host::Ref<host::Object> Flag;  ///< the marker shown while it carries the enemy flag
    bool IsGetFlag = false;
    host::Clip powerUp;
    host::Ref<FlagGameController> FlagController;

    // The magazine.
    std::array<host::Ref<host::Object>, magazine_size> Bullet;  ///< its icons; any may be empty
    int BulletCount = magazine_size;
    float BulletTimer = 0;  ///< seconds of the reload under way
    float MoveTimer = 0;    ///< seconds since the button last came up, while the gate is open
    bool IsShoot = false;   ///< a shot leaves this frame

    // Bonuses.
    int RandomBonus = none;
    bool IsBonus = false;
    float BonusTimer = 0;  ///< seconds that the running bonus has lasted
    host::Ref<host::Object> Shield;
    std::array<host::Ref<host::Object>, 2> TankHead;  ///< [0] the gun, [1] the laser
    host::Vec3 StartScale{1};
    float scalingRate = 0.05f;
    host::Vec3 NewScale{0.6f};

    // What it makes.
    host::Template BulletPrefab, LaserPrefab, StarEffect, TankBody, BigExplosion;
    host::Ref<host::Object> BulletTransform;
    std::array<host::Ref<host::Object>, 2> LaserTransform;
    std::vector<host::Ref<host::Object>> Trails;  ///< track marks, left behind when it is destroyed

    // How it sounds and moves.
    host::Ref<host::AudioSource> Source, FireSource;
    host::Ref<host::Animation> Anim;  ///< "New Animation", "TankShoot", "TankShootLaser"
    host::Clip TankSound, ShotFiring, LaserShootSound, LaserBonusSound, ShieldOnSound, ShieldOffSound,
        ToySound;
    bool IsReset = false;  ///< from its start on, every enable is a respawn

    void PressButton();           ///< The button goes down.
    void ButtonUp();              ///< The button comes up.
    virtual void PlayerButton();  ///< The tap: a shot if one is allowed, and the other sense of turning.
    void Go() { IsSMove = true; }
    /// The end of a tank in the classic game.
    void DestroyTank();

    void on_create() override;
    void on_start() override;
    void on_enable() override;
    void on_frame() override;
    void on_trigger_enter(host::Collider2D& other) override;

protected:
    /// Shows the magazine and refills it.
    void Reload();
    /// Turns, or drives while `driving`.
    void Steer(bool driving);
    void Fire(bool recoil);
    void RunBonus();
    float BonusLength() const;
};

/// The bot: it presses its own button on timers and when its rays see an enemy or an open lane.
class TankAI : public TankScript {
public:
    bool IsNiidUI = true;   ///< the magazine and its reload run only while set
    std::string PlayerTag;  ///< whom it hunts
    std::string MyTag;      ///< capture the flag: the enemy team
    float AImoveTime = 0;   ///< seconds of driving left
    float WaitTime = 0;     ///< seconds until the next timed press
    bool IsButtonUp = false;
    bool CanMove = true;
    bool IsStand = false;  ///< an ambush: an enemy was seen to one side
    float StandWaitTimer = 4;
    float SensorLenght = 0.5f;
    host::Vec3 frontSensorPos{0};
    host::LayerMask layerMask = host::all_layers;

    void PlayerButton() override;
    void ButtonUp();

    void on_create() override;
    void on_start() override;
    void on_enable() override;
    void on_frame() override;
    void on_step() override;

private:
    void TimedPress();
    void TimedRelease();
    /// Presses at once, and drives for a time drawn from that span.
    void Charge(float shortest, float longest);
    bool Sees(const std::optional<host::RayHit2D>& hit) const;
    float NextWait() const;
};

}  // namespace party_vehicles
