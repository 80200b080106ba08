#pragma once

#include "party_vehicles/spin_drive.h"
#include "party_vehicles/sumo/controller.h"

namespace party_vehicles {

/// A wrestler. It turns on the spot until its button is held, then charges straight ahead. A fast one
/// shoves a slower one it runs into; an ice spike throws it back and breaks. Off the ice, it falls in.
class SumoPlayer : public party::Piece {
public:
    static constexpr float shove_speed = 2;  ///< units a second: slower than this, a bump shoves nobody

    SpinDrive drive;            ///< turning speed, turning sense and the charge
    float force = 5;            ///< the shove given to a slower wrestler
    float IceForce = 20;        ///< the recoil from a spike
    host::Vec3 MyScale{1};      ///< whenever it is enabled
    host::Vec3 NewScale{0.7f};  ///< falling in
    host::Template WaterSplash;
    host::Template IceBreak;  ///< where a spike breaks
    host::Ref<host::AudioSource> IceSource;
    host::Clip Ball1, Ball2, Step1, Step2;
    float StepTimer = 0;
    float SensorLenght = 1.5f;
    float RandomWait = 0;        ///< a bot's seconds since its charge timer ran out
    float RandomTimer = 0;       ///< a bot's least time between charges
    float InvokeRandomWait = 0;  ///< seconds into a bot's charge before its timer is reset
    bool fallen = false;
    /// Its speed going into the last physics step. A bump is judged by these, since the contact has
    /// already evened out the speeds of the two by the time it is reported.
    float StepSpeed = 0;

    void PressButton();
    void ButtonUp();
    void Wait() { RandomWait = 0; }
    void CreateWaterSplash();

    void on_enable() override { object().set_local_scale(MyScale); }
    void on_start() override;
    void on_step() override;
    void on_contact_begin(const host::Contact2D& contact) override;
    void on_trigger_stay(host::Collider2D& other) override { other.object().tag = "Ground"; }
    void on_trigger_exit(host::Collider2D& other) override;

private:
    /// The clip chosen by this step's turning or charging.
    std::string_view Move();
    void Charge();
    void Turn(std::string_view clip);
    void BotSense();
    void Shove(const host::Contact2D& contact);
    void Recoil(const host::Contact2D& contact);

    host::Ref<host::Body2D> rb;
    host::Ref<host::Animation> Anim;
    host::Ref<host::AudioSource> Source;
};

}  // namespace party_vehicles
