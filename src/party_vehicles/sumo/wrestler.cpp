/*
 * Runs a wrestler by the physics step: on_step notes its speed, Move turns or pushes it, and a bot
 * then looks ahead and settles what its next step does. A player changes the same drive state
 * through PressButton and ButtonUp. Contacts lead to a shove or a recoil, and leaving the ice
 * starts a short fall that ends with the object destroyed.
 */
#include "party_vehicles/sumo/wrestler.h"

#include "party/options.h"

namespace party_vehicles {

using namespace host;

namespace {

constexpr float step_seconds = 0.25f;
constexpr float splash_after = 0.15f;

}  // namespace

void SumoPlayer::on_start() {
    rb = object().get<Body2D>();
    Anim = object().get<Animation>();
    Source = object().get<AudioSource>();
    Anim->play("PlayerStopAnimation");
    drive.TurnForward();
    RandomTimer = dice().range(0.4f, 1.3f);
    InvokeRandomWait = dice().range(0.5f, 1.2f);
}

void SumoPlayer::on_step() {
    StepSpeed = rb->speed();
    const std::string_view clip = Move();
    if (!IsAIPlayer)
        Anim->play(clip);
    else if (IsSMove)
        BotSense();
}

std::string_view SumoPlayer::Move() {
    // While IsSMove is false the wrestler turns whatever the drive says. Clearing StepTimer puts
    // the first skid sound a full 0.25 s into a charge.
    if (drive.IsRotation || !IsSMove) {
        StepTimer = 0;
        drive.Turn(object(), fixed_step());
        return "PlayerStopAnimation";
    }
    StepTimer += fixed_step();
    if (StepTimer >= step_seconds) {
        Source->play_once(dice().chance() ? Step1 : Step2);
        StepTimer = 0;
    }
    rb->add_force(xy(object().up()) * drive.Movespeed);
    return "PlayerMoveAnimation";
}

void SumoPlayer::BotSense() {
    RandomWait += fixed_step();
    const std::optional<RayHit2D> hit = physics2d::raycast(
        object().position2d(), xy(object().up()) * SensorLenght, physics2d::no_limit, all_layers);
    // With no hit the bot keeps its last state, so a charge would simply go on.
    if (!hit)
        return;
    if (hit->has_tag("Player") && RandomWait >= RandomTimer)
        Charge();
    else
        Turn("PlayerStopAnimation");
}

void SumoPlayer::Charge() {
    drive.IsRotation = false;
    rb->set_angular_velocity(0);
    Anim->play("PlayerMoveAnimation");
    // Wait zeroes RandomWait, which fails the timer test in BotSense, so the next look that hits
    // something ends the charge.
    after(InvokeRandomWait, &SumoPlayer::Wait);
}

void SumoPlayer::Turn(std::string_view clip) {
    drive.IsRotation = true;
    Anim->play(clip);
}

void SumoPlayer::PressButton() {
    if (IsAIPlayer || !drive.Press(IsSMove))
        return;
    // Drops any slide left from a shove, so a charge starts from rest.
    rb->set_angular_velocity(0);
    rb->set_velocity({});
}

void SumoPlayer::ButtonUp() {
    drive.Release();
}

void SumoPlayer::on_contact_begin(const Contact2D& contact) {
    if (contact.has_tag("Player"))
        Shove(contact);
    else if (contact.has_tag("Hazard"))
        Recoil(contact);
}

void SumoPlayer::Shove(const Contact2D& contact) {
    Source->play_once(dice().chance() ? Ball1 : Ball2);
    const SumoPlayer* other = contact.object().find<SumoPlayer>();
    // Both wrestlers get this contact, but only the faster one pushes: 3 against 2.5 shoves, while
    // equal speeds, or exactly 2, shove nobody.
    if (!other || StepSpeed <= shove_speed || StepSpeed <= other->StepSpeed)
        return;
    other->rb->add_force(normalized(contact.point - rb->position()) * force);
}

void SumoPlayer::Recoil(const Contact2D& contact) {
    Object& spike = contact.object();
    // A spike that an earlier contact has already broken gives no second recoil.
    if (spike.doomed())
        return;
    IceSource->play_once(dice().chance() ? Ball1 : Ball2);
    rb->add_force(normalized(rb->position() - contact.point) * IceForce);
    rb->set_angular_velocity(0);
    if (IceBreak)
        spawn(IceBreak, spike.position());
    spike.destroy();
}

void SumoPlayer::on_trigger_exit(Collider2D& other) {
    // The tag is set by on_trigger_stay. The exchange runs only for ground, so the first such exit
    // starts the fall and later ones stop here.
    if (!other.has_tag("Ground") || std::exchange(fallen, true))
        return;
    party::haptic_vibrate();
    object().set_local_scale(NewScale);
    after(splash_after, &SumoPlayer::CreateWaterSplash);
    if (party::in_tournament())
        party::controller<SumoGameController>().AddName(object().name);
}

void SumoPlayer::CreateWaterSplash() {
    spawn(WaterSplash, object().position(), object().rotation());
    object().destroy();
}

}  // namespace party_vehicles
