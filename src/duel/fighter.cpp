/*
 * Drives the fighters' legs and decides when a kick pushes off the ground. Push starts Jump, which
 * swings both leg hinges and adds force only while InContact is true. A component on the lower leg
 * keeps that flag: CreatePollygonCollider, or for the bot AiController_Vo, which also calls Push
 * some time after a landing. Fighters are told apart by "One" or "Two" in the root's name, and
 * their parts are reached by child index, from 0 for the body to 2 for the lower leg.
 */
#include "duel/fighter.h"

#include "duel/keys.h"
#include "duel/menu.h"

namespace duel {

using namespace host;

namespace {

bool named(const Object& object, std::string_view part) {
    return object.name.find(part) != std::string::npos;
}

/// The fighter whose lower leg `leg` is.
FighterController* fighter_of_leg(const Object& leg) {
    return leg.parent() ? fighter_of(*leg.parent()) : nullptr;
}

}  // namespace

// The name decides which controller type is looked for, so a root must carry both the right word
// and the matching component. A name with neither word gives null.
FighterController* fighter_of(const Object& root) {
    if (named(root, "One"))
        return root.find<VoPlayerController>();
    if (named(root, "Two"))
        return root.find<PlayerTwoController>();
    return nullptr;
}

void FighterController::on_create() {
    // A kick button pressed in the arena's first frame comes before the start.
    UpperLegJoint = object().child(1).get<Hinge2D>();
    LowerLegJoint = object().child(2).get<Hinge2D>();
}

void FighterController::on_start() {
    // The skin comes first, because the collider below is traced from the picture the leg then
    // wears.
    wear_skin();
    Object& lower_leg = object().child(2);
    const Sprite& picture = lower_leg.get<Sprite>();
    std::vector<Vec2> outline = picture.art.outline();
    if (picture.flip_x) {
        for (Vec2& point : outline)
            point.x = -point.x;
        // Negating x turns a counter-clockwise outline clockwise; reversing the points restores
        // the direction. (0,0), (1,0), (0,1) becomes (0,1), (-1,0), (0,0).
        std::ranges::reverse(outline);
    }
    lower_leg.add<Collider2D>(Outline{std::move(outline)});
}

void FighterController::wear_skin() {
    // Asked once for all three parts, since the bot's answer is random and a second call could mix
    // two skins. No value leaves the pictures the fighter was built with.
    const std::optional<int> skin = skin_index();
    if (!skin)
        return;
    const auto& looks = main_camera().get<CharacaterSelection>();
    const auto wear = [&](int child, const std::vector<Art>& arts) {
        object().child(child).get<Sprite>().art = arts.at(static_cast<size_t>(*skin));
    };
    const bool mirror = wears_mirror(*skin);
    wear(0, mirror ? looks.MirrorUpBody : looks.UpBody);
    wear(1, mirror ? looks.MirrorUpLeg : looks.UpLeg);
    wear(2, mirror ? looks.MirrorDownLeg : looks.DownLeg);
}

std::optional<int> VoPlayerController::skin_index() const {
    // The stored number counts from 1 and the picture lists from 0, so character 1 wears picture
    // 0.
    return keys::CurrentPlayerOne - 1;
}

std::optional<int> PlayerTwoController::skin_index() const {
    if (keys::mode == keys::two_players)
        return keys::CurrentPlayerTwo - 1;
    if (keys::mode == keys::against_bot)
        return dice().between(0, bot_skins - 1);
    return std::nullopt;
}

// Before the game has started a press is dropped, not saved for later.
void FighterController::Push() {
    if (Global::GameStart)
        start(Jump());
}

// Motors and limits are read as copies, changed and written back, so their other settings survive.
// The copies live on in the coroutine across the wait and serve again for the return to rest.
Routine FighterController::Jump() {
    play_sound(KickSound, 0.8f);
    Hinge2D::Motor upper_motor = UpperLegJoint->motor();
    upper_motor.speed = kick_motor_speed;
    UpperLegJoint->set_motor(upper_motor);
    Hinge2D::Motor lower_motor = LowerLegJoint->motor();
    lower_motor.speed = kick_motor_speed;
    LowerLegJoint->set_motor(lower_motor);

    Hinge2D::Limits upper_limits = UpperLegJoint->limits();
    // Setting both ends to one angle leaves the joint a single pose to go to.
    upper_limits.lower = upper_limits.upper = mirror_.upper_leg_lock;
    Hinge2D::Limits lower_limits = LowerLegJoint->limits();
    lower_limits.lower = lower_limits.upper = mirror_.lower_leg_lock;
    UpperLegJoint->set_limits(upper_limits);
    LowerLegJoint->set_limits(lower_limits);

    // In the air the leg still swings, but nothing pushes the fighter. The force acts on the lower
    // leg and is set for the side it faces.
    if (InContact)
        object().child(2).get<Body2D>().add_force(mirror_.push);

    // Real time, so slow motion does not lengthen the kick.
    co_await real_seconds(kick_seconds);

    upper_motor.speed = lower_motor.speed = rest_motor_speed;
    UpperLegJoint->set_motor(upper_motor);
    LowerLegJoint->set_motor(lower_motor);
    upper_limits.lower = upper_limits.upper = 0;
    lower_limits.lower = lower_limits.upper = 0;
    UpperLegJoint->set_limits(upper_limits);
    LowerLegJoint->set_limits(lower_limits);
}

void CreatePollygonCollider::on_start() {
    // Against the bot, fighter two's leg gets the AI component instead. That one keeps InContact
    // as well, so this one removes itself.
    if (named(*object().parent(), "Two") && keys::mode == keys::against_bot) {
        object().add<AiController_Vo>();
        remove();
    }
}

void CreatePollygonCollider::on_contact_stay(const Contact2D& contact) {
    if (!contact.has_tag(ground_tag))
        return;
    // Set again for as long as the contact lasts: if the leg leaves one block while it rests on
    // another, the end of the first clears the flag and the second restores it.
    if (FighterController* fighter = fighter_of_leg(object()))
        fighter->InContact = true;
}

void CreatePollygonCollider::on_contact_end(const Contact2D& contact) {
    if (!contact.has_tag(ground_tag))
        return;
    if (FighterController* fighter = fighter_of_leg(object()))
        fighter->InContact = false;
}

PlayerTwoController* AiController_Vo::fighter() const {
    const Object* root = object().parent();
    return root && named(*root, "Two") ? root->find<PlayerTwoController>() : nullptr;
}

// A landing, not a timer, starts the bot's next kick, so it waits for a fresh touch of the ground.
void AiController_Vo::on_contact_begin(const Contact2D& contact) {
    if (contact.has_tag(ground_tag) && fighter())
        start(JumpRandomly());
}

void AiController_Vo::on_contact_stay(const Contact2D& contact) {
    if (PlayerTwoController* two = fighter(); two && contact.has_tag(ground_tag))
        two->InContact = true;
}

void AiController_Vo::on_contact_end(const Contact2D& contact) {
    if (PlayerTwoController* two = fighter(); two && contact.has_tag(ground_tag))
        two->InContact = false;
}

Routine AiController_Vo::JumpRandomly() {
    // A random wait of up to longest_wait keeps the bot from kicking in a steady rhythm. The
    // fighter is looked up again afterwards, and Push still checks that the game has started.
    co_await real_seconds(dice().range(0.0f, longest_wait));
    if (PlayerTwoController* two = fighter())
        two->Push();
}

}  // namespace duel
