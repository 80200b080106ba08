/*
 * Drives the computer riders of the slide race, each carried along the track by a spline follower.
 * The manager places them and sets `canFollow`; from then on each rider feeds its speed to its
 * follower every frame and now and then starts a swing to a new roll. A bump by the player ends in
 * a burst or a boost, depending on who is further along. Restoring stops running routines and
 * resets their flags, after which the manager deals new places and looks.
 */
#include "slide_races/ai_riders.h"

#include "slide_races/game_controller.h"
#include "slide_races/player_controller.h"

namespace slide_races {

using namespace host;

namespace {

/// The cruising and boosting speeds of each race.
struct Pace {
    float cruise;
    float boost;
};
constexpr Pace pace = {13, 27};
constexpr Pace fast_pace = {35, 60};

}  // namespace

void AIController::on_start() {
    const Pace chosen = scene_name() == "Fly3" ? fast_pace : pace;
    initialSpeed = chosen.cruise;
    boostSpeed = chosen.boost;
    toast->hide();
    rig = object().get<Body3D>();
    canFollow = false;
    speed = initialSpeed;
    initialLocalPosition = object().local_position();
    // With the default of 3 seconds the wait falls between 1 and 5, which keeps the riders from
    // swinging in unison.
    nextTime = timeBetweenChange + dice().range(-2.0f, 2.0f);
}

void AIController::on_frame() {
    if (!canFollow) {
        follower->speed = 0;
        return;
    }
    Follow();
}

void AIController::Follow() {
    follower->speed = speed;
    object().set_local_position(initialLocalPosition);
    timer += frame_time();
    if (timer >= nextTime) {
        timer = 0;
        nextTime = timeBetweenChange + dice().range(-2.0f, 2.0f);
        // One swing at a time: two would pull the same offset towards different targets. If one is
        // still running, this turn is skipped and the timer starts again.
        if (canRotate)
            start(RotateCoroutine());
    }
}

// Moves by a fixed step per frame, not per second. At 1.2 degrees, a swing from 0 to 80 takes 67
// frames.
Routine AIController::RotateCoroutine() {
    canRotate = false;
    Vec3 target = follower->rotation_offset;
    target.z = dice().range(-maxAngle, maxAngle);
    while (!nearly_equal(follower->rotation_offset, target)) {
        follower->rotation_offset = move_towards(follower->rotation_offset, target, angleSmooth);
        co_await next_frame();
    }
    canRotate = true;
    co_await next_frame();
}

void AIController::on_contact_begin_3d(const Contact3D& contact) {
    if (!contact.has_tag("Player"))
        return;
    service->CallShowPhoneShake(bump_vibration);
    const PlayerController* player = contact.object().find<PlayerController>();
    if (!player)
        return;
    // Progress along the track decides, not the side of the contact. A player at 0.42 bursts a
    // rider at 0.40, a player at 0.38 speeds it up, and a tie counts as caught up.
    if (player->parentFollower->percent() >= follower->percent())
        Explode();
    else
        Boost();
}

void AIController::Boost() {
    if (canBoost)
        start(BoostCoroutine());
}

// Jumps to the boost speed, then closes 3% of the remaining gap each frame. Such a lerp only
// approaches its goal, so the last 0.1 is cut off: from 27 down to 13 takes about 163 frames.
Routine AIController::BoostCoroutine() {
    canBoost = false;
    speed = boostSpeed;
    while (std::abs(speed - initialSpeed) > 0.1f) {
        speed = lerp(speed, initialSpeed, smooth);
        co_await next_frame();
    }
    speed = initialSpeed;
    canBoost = true;
}

// The rider is hidden rather than destroyed, because the next race uses it again. Restore makes
// its collider solid once more, and InitializeAIs replaces the blanked name.
void AIController::Explode() {
    showToast();
    after(1.5f, &AIController::hideToast);
    GameController::AddCoins(burst_reward);
    nameText->set_text("");
    object().get<Collider3D>().set_trigger(true);
    object().hide();

    Object& burst = spawn(Depth, object().position());
    for (Particles* particles : burst.find_all_in_children<Particles>())
        particles->def.colours = {skinColour, kit::white};
    burst.destroy_after(3);
}

void AIController::on_trigger_enter_3d(Collider3D& other) {
    if (!other.has_tag("Finish"))
        return;
    animator->play("Jump");
    rig->set_def({.kinematic = false, .drag = 0.5f, .use_gravity = true});
    // With `finish_jump` at 7 this is 7 forward and 10.5 up.
    rig->set_velocity((object().forward() + 1.5f * axis::up) * finish_jump);
}

void AIController::ResetAI() {
    animator->play("Bouee");
    // `rig` and the start position are filled in by on_start, so a reset that comes earlier stops
    // at the animation.
    if (!rig)
        return;
    object().set_local_position(initialLocalPosition);
    rig->set(&Body3DDef::use_gravity, false);
    rig->set(&Body3DDef::drag, 0.0f);
    rig->set_velocity(Vec3{0});
}

void AIController::Restore() {
    stop_routines();
    // A stopped routine does not reach the lines that set these again. Left false, they would
    // block boosts and swings for the whole next race.
    canBoost = true;
    canRotate = true;
    speed = initialSpeed;
    timer = 0;
    follower->rotation_offset = Vec3{0};
    follower->speed = 0;
    if (!rig)
        return;
    rig->set_velocity(Vec3{0});
    rig->set_def({.kinematic = true, .use_gravity = false});
    object().get<Collider3D>().set_trigger(false);
    object().set_local_euler(Vec3{0});
    ResetAI();
}

// Expects each child of this object to have the rider as its own first child.
AIController& AIManager::rider(int index) const {
    return object().child(index).child(0).get<AIController>();
}

void AIManager::InitializeAIs() {
    for (int i = 0; i < std::ssize(object().children()); ++i) {
        AIController& ai = rider(i);
        // Evenly spaced along the track: with the defaults, rider 0 starts at 0.01 and rider 3 at
        // 0.034.
        ai.SetPercent(initialPercent + i * percentStep);
        const RingSkin& skin = dice().pick(materials);
        ai.cube->material = skin.material;
        ai.skinColour = skin.colour;
        ai.nameText->set_text(dice().pick(aiNames));
        ai.nameText->colour = dice().pick(aiNamesColors);
    }
}

void AIManager::ReleaseAIs() {
    for (int i = 0; i < std::ssize(object().children()); ++i)
        rider(i).canFollow = true;
}

void AIManager::Reset() {
    for (int i = 0; i < std::ssize(object().children()); ++i) {
        AIController& ai = rider(i);
        ai.object().show();
        ai.canFollow = false;
        ai.Restore();
    }
    // Comes last because Restore leaves the place on the track, the skin and the name as the race
    // ended.
    InitializeAIs();
}

}  // namespace slide_races
