// The player's rider on the slide race: rolls up the tube wall with a swipe, takes off past 90 degrees,
// steers in flight and lands on any stretch of slide below; and, on the menu, its nickname and skins.
#pragma once

#include "kit/kit.h"
#include "shell/service.h"
#include "slide_races/skins.h"

namespace slide_races {

class GameController;

class PlayerController : public shell::SkinPicker {
public:
    enum class CONTROLMODE { ROAD, FLY, NONE };

    static inline host::Ref<PlayerController> instance;

    host::Ref<GameController> gameController;
    host::Ref<host::Object> rotationCenter;  ///< carries the follower; the rider's parent on the slide
    host::Ref<host::SplineFollower> parentFollower;
    host::Ref<host::SplineProjector> projector;
    CONTROLMODE controlMode = CONTROLMODE::ROAD;

    float maxAngle = 120;           ///< degrees of roll each way
    float moveSpeedCoef = 260;      ///< degrees of roll for a swipe across the screen
    float flyingRotationCoef = 90;  ///< degrees a second of turn for a finger held a screen width aside
    host::Vec2 slidePressedPos;
    float pressedRot = 0;

    float roadSpeed = 7;                     ///< units a second along the slide
    float flySpeed = 14;                     ///< units a second forwards in flight
    float fallingSpeed = 1;                  ///< units a second downwards in flight
    float fallingSpeedIncreaseCoef = 0.05f;  ///< added to the fall every frame of flight
    float initialFallingSpeed = 0;
    float waterJumpVelocity = 9;

    host::Ref<host::Body3D> rig;
    host::Vec3 initialLocalPos;
    double initialPercent = 0;
    bool canCheckRoad = false;
    bool canFly = true;

    host::Ref<host::Animation> animator;  ///< "Bouee", "Planer", "Jump"
    host::Ref<host::Particles> bubbleParticles;
    host::Ref<host::Particles> confettiParticles;
    host::Template splash;  ///< where the rider lands in the pool

    // Name and skins
    host::Ref<host::Label> name_Player;
    host::Ref<host::Label> Ui;    ///< the menu's name display
    host::Ref<host::Model> cube;  ///< the ring, whose material is the skin
    std::array<RingSkin, skin_count> cubeMaterial{};
    host::Ref<host::Object> locked;
    host::Ref<host::Object> playBtn;
    host::Ref<host::Object> videoBtn;
    host::Ref<host::Object> coinBtn;
    host::Ref<shell::Service> service;

    static constexpr float take_off_roll = 90;
    static constexpr float landing_reach = 1;   ///< units around the rider searched for slide
    static constexpr float landing_delay = 2;   ///< seconds after a take-off
    static constexpr float steering_delay = 1;  ///< seconds after a landing
    static constexpr int skin_price = 200;

    bool IsFlying() const { return controlMode != CONTROLMODE::ROAD; }
    void Go();
    void Reset();

    void GetInput(const std::string& name);
    void GetInputName();
    void ChangeColor();
    void ChangeColor_left();
    void StartColor();
    void IsUnlock(int index) override;
    void UnLockByCoin();

    static std::string saved_name();

    void on_start() override;
    void on_frame() override;
    void on_trigger_enter_3d(host::Collider3D& other) override;
    void on_trigger_stay_3d(host::Collider3D& other) override;
    void on_contact_begin_3d(const host::Contact3D& contact) override;

private:
    void ManageRotationControl();
    void StartFlying();
    void ManageFlying();
    void ManageSpeed();
    void ManageRoadDetection();
    void AttachToRoad();
    void JumpInWater();
    void Wear(int index);
    void ShowSkin(int index);
    void RefreshLooks();
    host::Routine CanCheckRoadCoroutine();
    host::Routine CanFlyCoroutine();

    bool started_ = false;
    host::Rgba worn_colour = kit::yellow.base;  ///< of the ring on show; the name takes it
};

/// The padlock's unlock button: a video while videos are offered, else coins.
class lockLogo : public host::Component {
public:
    host::Ref<shell::Service> service;
    void UnLockByTwo();
};

}  // namespace slide_races
