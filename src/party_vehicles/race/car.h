// The race cars: what every car does, and the car that a seat's stick drives. Each counts its laps
// through three checkpoints and the finish line, takes speed pads, flashes and hums.
#pragma once

#include "party/game_controller.h"

namespace party_vehicles {

class RaceGameController;

/// Layer of the checkpoints and pads, which a bot's feelers do not see.
inline constexpr int effector_layer = host::first_game_layer;

inline constexpr int race_laps = 3;

/// What a human's car and a bot's car share: laps, pads, the flash, bumps and the engine's voice.
class CarRules : public party::Piece {
public:
    int TrackCont = 0;  ///< checkpoints passed in this lap
    int Laps = 0;
    bool IsTrack1 = false, IsTrack2 = false, IsTrack3 = false;

    host::Ref<host::AudioSource> SkidSource;  ///< lap and bump sounds
    host::Ref<host::Object> WhiteBody;        ///< the white overlay that flashes
    host::Clip PowerUpSound, EngineSound, WheelColSound, WheelColSound2, LapsPlus;

    bool IsBonus = false;  ///< a speed pad's push is running
    float BonusTimer = 0;  ///< seconds of it
    float MoveSpeed = 0;   ///< units a second, as of the last step
    float speed = 5;       ///< drive force for a full push
    bool IsGo = false;     ///< the driving clip plays
    host::Quat LastRotation;

    // The engine: its pitch climbs with speed and drops at each of three gear changes.
    float minPitch = 0.7f;
    float maxPitch = 3;
    float pitchModifier = 0;
    float CurPitch = 0;
    float time = 0;           ///< seconds since the car stopped
    int SpeedCount = 0;       ///< the gear, 0..3
    float SpeedTimer = 3.5f;  ///< counts down to the next gear change

    host::Ref<host::Body2D> rb;
    host::Ref<host::Animation> Anim;
    host::Ref<host::AudioSource> Source;  ///< the engine

    /// The flash: shown, hidden, shown, hidden, 0.15 s apart.
    void PlayWhiteAnim();
    void PlayWhiteAnim2();
    void PlayWhiteAnim3();
    void PlayWhiteAnim4();

    void on_create() override;
    void on_start() override;
    void on_trigger_enter(host::Collider2D& other) override;
    void on_contact_begin(const host::Contact2D& contact) override;

protected:
    static constexpr float soft_top_speed = 3;  ///< units a second; the drive is cut above it
    static constexpr float idle_volume = 0.05f;
    static constexpr float driving_volume = 0.2f;

    /// The frame's part of the engine model.
    void RunEngine();
    /// While a pad's push runs, pushes by `impulse` this frame.
    void RunBonus(host::Vec2 impulse);
    virtual void ShowLaps() {}

    host::Ref<RaceGameController> RGC;

private:
    void FinishLine();
    void Park();
};

/// A seat's car. It pushes itself the way the stick points and turns to face it; it faces its local y.
class RaceCar : public CarRules {
public:
    host::Ref<host::Label> LapsText;
    std::string HorizontalAxys, VertivcalAxys;
    float RotationAngle = 0;  ///< degrees: stick up is 0, stick right -90

    void on_start() override;
    void on_step() override;
    void on_frame() override;

protected:
    void ShowLaps() override;

private:
    host::Vec2 stick() const;
};

}  // namespace party_vehicles
