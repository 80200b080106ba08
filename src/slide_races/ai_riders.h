// The slide race's AI riders: they swing up and down the tube wall, speed away when bumped from
// behind, and burst for a reward once the player has caught up with them.
#pragma once

#include "kit/kit.h"
#include "shell/service.h"
#include "slide_races/skins.h"

namespace slide_races {

class AIController : public host::Component {
public:
    host::Ref<shell::Service> service;
    host::Ref<host::Object> toast;  ///< shown for a moment when this rider bursts
    host::Template Depth;           ///< the burst
    host::Ref<host::SplineFollower> follower;
    host::Ref<host::Model> cube;  ///< the ring, whose material is the skin
    host::Rgba skinColour;        ///< the ring's main colour, which the burst takes

    float initialSpeed = 13;  ///< units a second
    float boostSpeed = 27;
    float smooth = 0.03f;  ///< of the way back from a boost, each frame
    float speed = 0;
    bool canFollow = false;
    bool canBoost = true;
    host::Ref<host::Animation> animator;  ///< "Bouee", "Jump"
    host::Vec3 initialLocalPosition;
    host::Ref<host::Body3D> rig;
    host::Ref<host::Label> nameText;
    float timeBetweenChange = 3;  ///< seconds between swings, on average
    float maxAngle = 80;          ///< degrees
    float angleSmooth = 1.2f;     ///< degrees a frame
    float timer = 0;
    float nextTime = 0;
    bool canRotate = true;

    static constexpr int burst_reward = 15;
    static constexpr int bump_vibration = 35;
    static constexpr float finish_jump = 7;

    void SetPercent(double percent) { follower->set_percent(percent); }
    void Boost();
    void Explode();
    void showToast() { toast->show(); }
    void hideToast() { toast->hide(); }
    void HideAI_oo() { object().hide(); }
    void ResetAI();
    /// Back on the grid as at the first race: a solid, kinematic body at rest.
    void Restore();

    void on_start() override;
    void on_frame() override;
    void on_contact_begin_3d(const host::Contact3D& contact) override;
    void on_trigger_enter_3d(host::Collider3D& other) override;

private:
    void Follow();
    host::Routine RotateCoroutine();
    host::Routine BoostCoroutine();
};

/// Puts the AI riders on the grid with random looks and names, and lets them go.
class AIManager : public host::Component {
public:
    double initialPercent = 0.01;
    double percentStep = 0.008;
    std::vector<RingSkin> materials;
    std::vector<std::string> aiNames;
    std::vector<host::Rgba> aiNamesColors;

    void InitializeAIs();
    void ReleaseAIs();
    void Reset();

    void on_start() override { InitializeAIs(); }

private:
    AIController& rider(int index) const;
};

}  // namespace slide_races
