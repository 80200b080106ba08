// The speed race: boy and girl riders down a slide, the player's rolling from side to side and knocking
// AI riders off, each rider counted as it reaches the end.
#pragma once

#include "kit/kit.h"
#include "shell/service.h"

namespace slide_races {

/// The race's shared state and its menu. On the main camera, beside the bridge.
class Global_newFly : public host::Component {
public:
    static inline host::Static<bool> GameStarted{false};
    static inline host::Static<int> PlayerFinished{0};      ///< riders at the finish so far
    static inline host::Static<int> OurPlayerFinishLvl{0};  ///< that count at the player's own finish
    static inline host::Static<int> Killed{0};              ///< AI riders knocked off

    host::Ref<shell::Service> service;
    host::Ref<host::Label> nameP;
    host::Ref<host::Label> OurPlayerName;
    host::Ref<host::Object> KillText;
    host::Ref<host::Object> mam;
    host::Ref<host::Object> FinishedPos;
    host::Ref<host::Object> SplineFollowerObject;
    host::Ref<host::Object> UiObject;
    host::Ref<host::Object> newCamPos;
    host::Template Women;
    host::Template Man;
    std::vector<host::Rgba> BuoyColor;
    host::Ref<host::Object> Btn1;
    host::Ref<host::Object> Btn2;

    static constexpr int video_for_swap = 10;  ///< pays nothing

    void GetInput(const std::string& name);
    void GetInputName();
    void SwitchToWomen() { Swap(Women); }
    void SwitchToMan() { Swap(Man); }
    void StartTheGame();
    void mm();

    static std::string saved_name();

    void on_start() override;
    void on_frame() override;

private:
    void ShowVideoButtons();
    void Swap(const host::Template& rider);
};

/// The menu's nickname: the stored one, or a prompt.
/// The race's sounds: the start, a knock for every rider knocked off, a splash for every finish and a
/// jingle for the player's own.
class SpeedSounds : public host::Component {
public:
    host::Clip start = "slide_races/go";
    host::Clip knock = "kit/hit";
    host::Clip finish = "kit/splash";
    host::Clip won = "kit/win";

    void on_frame() override;

private:
    bool started_ = false;
    int knocked_ = 0;
    int finished_ = 0;
    bool won_ = false;
};

class SetNameAsText : public host::Component {
public:
    void on_frame() override;
};

/// The player's place, once it has finished.
class YouAre : public host::Component {
public:
    void SetText();
};

/// Follows a rider at a fixed offset, easing after it.
class CameraFollow_newFly : public host::Component {
public:
    host::Ref<host::Object> FollowedObject;
    float Xoffset = 0, Yoffset = 0, Zoffset = 0;
    float Smoothness = 0.2f;  ///< of the way each frame

    void on_start() override;
    void on_frame() override;
};

/// The player's rider: rolls across the tube with a drag, tilts its ring into the roll, and goes faster
/// and faster.
class PlayerController_newFly : public host::Component {
public:
    host::Ref<host::Object> ObjectFollowingSpline;
    host::Ref<host::Object> Buoy;
    host::Vec3 current;
    host::Vec3 TargetNormal, TargetOne, TargetTwo;
    float driftingSmoothness = 4;             ///< a second
    float driftingSmoothnessOnTheMiddle = 6;  ///< a second
    float RotatingSpeedMobile = 0.3f;         ///< degrees a pixel
    host::Ref<host::Object> RotatedPoint;
    float cur = 0;
    bool Outside = false;

    static constexpr float roll_limit = 60;    ///< degrees each way
    static constexpr float speed_step = 0.5f;  ///< units a second, every few seconds
    static constexpr float speed_period = 3;   ///< seconds of real time

    /// Keeps an angle within 300..360 or 0..60 for (-60, 60).
    static float ClampAngle(float angle, float from, float to);

    void on_start() override { start(increaseSpeed()); }
    void on_frame() override;

private:
    host::Routine increaseSpeed();
};

/// On every rider: counts it at the end of the slide and flings it off.
class FinishPointTrigger : public host::Component {
public:
    static inline host::Ref<FinishPointTrigger> instance;
    host::Ref<host::SplineFollower> SF;
    host::Ref<host::Body3D> rb;
    host::Ref<host::Particles> confettiParticles;
    host::Ref<host::Object> pivotPoint;  ///< the player's only

    void FinishBehaviour();

    void on_start() override;

private:
    host::Routine finish();
};

/// The player's hit box: an AI rider it touches is knocked off.
class KillOtherPlayer : public host::Component {
public:
    void on_trigger_enter_3d(host::Collider3D& other) override;
};

/// An AI rider: a boy or a girl, whose speed drifts up and down, and who wobbles.
class AiBehaviour : public host::Component {
public:
    host::Template Women;
    host::Template Man;
    bool Shooted = false;
    float CurrentFollowSpeed = 0;

    void ShootAndKill();

    void on_start() override;
    void on_frame() override;

private:
    host::Routine RandomizeSpeed();
    host::Routine Kill();
};

/// A name label: a random one from "OurListOfNames" for an AI rider ("PlayerAi"), else the player's.
class GetNameOnCreated : public host::Component {
public:
    host::Ref<host::Label> name;
    std::string TheNameTodisplay;

    /// The names of the list, without empty lines.
    static std::vector<std::string> names(std::string_view text);

    void on_start() override;
};

/// Random body, clothes and hair colours for a boy ("Man") or a girl ("Women").
class ColorChangerChar : public host::Component {
public:
    std::vector<host::Rgba> HairColor, ClothesColor, BodyColor;
    host::Ref<kit::Figure3D> figure;
    host::Ref<host::Model> hair;
    host::Ref<host::Model> skirt;  ///< a girl's

    /// Never the list's last colour.
    static const host::Rgba& draw(const std::vector<host::Rgba>& colours);

    void on_start() override;
};

}  // namespace slide_races
