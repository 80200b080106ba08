// A runner of the gravity-flip course: it runs right by itself and its one control turns gravity over.
// A bot decides when to flip from seven rays with thresholds drawn afresh every step.
#pragma once

#include "party/game_controller.h"

namespace party_vehicles {

class RunGameController;

/// The runners' layer, which a bot's forward rays look through.
inline constexpr int runner_layer = host::first_game_layer + 1;

class PlayerScript : public party::Piece {
public:
    float Movespeed = 4.5f;  ///< units a second
    int NumCount = 0;        ///< 0 falls to the floor, 1 to the ceiling
    bool IsGrounded = false;
    bool GoTimer = false;  ///< counting the time since the last contact ended
    float GroundTimer = 0;
    int IsSpeedUp = 0;      ///< 1 during a pad's dash
    float MyGravety = 0;    ///< the gravity scale that a dash gives back
    float timer = 0;        ///< to the next after-image
    bool IsJump = false;    ///< a bot's cool-down
    bool IsGound = false;   ///< a bot sees floor ahead
    bool IsGound2 = false;  ///< and ceiling ahead
    float SensorLenght = 1.5f;
    host::Vec3 frontSensorPos{0.4f, -0.37f, 0};
    float FrontSideSensorPosition = 0.2f;
    host::LayerMask layerMask = 0;

    host::Ref<host::Object> MySR;  ///< the figure
    host::Rgba MyColor;            ///< of the after-images
    host::Template FinishStarsPrefab, DustPrefab, SpeedPrefab, DeathPrefab;
    host::Clip Jump1, Jump2, Powerup;

    /// Let go it runs; stopped it stands.
    void SetGate(bool open) override;
    void PlayerButton();  ///< A human's flip.
    void AiPlayerJump();  ///< A bot's flip.
    void JumpOff() { IsJump = false; }
    void SpeedDown();

    void on_create() override;
    void on_start() override;
    void on_frame() override;
    void on_step() override;
    void on_trigger_enter(host::Collider2D& other) override;
    void on_contact_begin(const host::Contact2D& contact) override;
    void on_contact_stay(const host::Contact2D& contact) override;
    void on_contact_end(const host::Contact2D&) override { GoTimer = true; }

private:
    void Flip();
    void Land();
    void Sense();
    /// Flips here, and makes no new decision until the cool-down is over.
    void SenseFlip();
    void CoolDown(float seconds);
    void Die(host::Object& zone);

    host::Ref<RunGameController> controller_;
    host::Ref<host::Body2D> rb;
    host::Ref<host::AudioSource> Source;
};

}  // namespace party_vehicles
