// The race cars: one driven by a seat's stick, one by a bot along the waypoints. Both count their laps
// through three checkpoints and the finish line, take speed pads, flash and hum the same way.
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

/// A bot's car. It drives to each waypoint in turn, dodges cars that its two feelers touch, and takes
/// itself back two waypoints after being stuck. It faces its local x.
class AIcarScript : public CarRules {
public:
    host::Ref<host::Object> Path;
    std::vector<host::Ref<host::Object>> nodes;
    int curnode = 0;
    host::LayerMask layerMask = 0;
    float SensorLenght = 0.5f;
    host::Vec3 frontSensorPos{0.4f, 0, 0};
    float FrontSideSensorPosition = 0.2f;
    bool avoiding = false;
    bool IsRestartTimer = false;  ///< in a slow contact
    float Restarttimer = 0;       ///< seconds of slow contacts, added up

    void on_create() override;
    void on_start() override;
    void on_step() override;
    void on_frame() override;
    void on_contact_begin(const host::Contact2D& contact) override;
    void on_contact_end(const host::Contact2D&) override { IsRestartTimer = false; }

    /// Waypoint `index` of the loop, counted round it either way.
    host::Object& node(int index) const;

private:
    void Feel();
    void Steer();
    void Rewind();
    /// Turns by `factor` of the way towards facing `angle`.
    void TurnTowards(float angle, float factor);
};

}  // namespace party_vehicles
