/*
 * Moves the player's rider and manages its name and skins. On the track the rider is a kinematic
 * child of a spline follower, and dragging changes the follower's roll; rolled far enough, it
 * leaves the parent and flies as a free body until it touches road again. The control mode says
 * which of these on_frame handles, and NONE leaves the body to physics after the finish jump or a
 * crash. Skins live in the store, where one key holds the skin on show and one key per skin
 * records ownership.
 */
#include "slide_races/player_controller.h"

#include "shell/global_value.h"
#include "slide_races/game_controller.h"
#include "slide_races/nicknames.h"

namespace slide_races {

using namespace host;

namespace {

/// The pointer, from the centre of the screen.
Vec2 pointer() {
    return input::pointer_position() - glm::floor(screen::size() / 2.0f);
}

float screen_width() {
    return screen::size().x;
}

/// The rider never tumbles: it turns only as its player steers.
Body3DDef rider_body(bool kinematic, bool gravity, float drag = 0) {
    return {.kinematic = kinematic, .drag = drag, .use_gravity = gravity, .free_rotation = Vec3{0}};
}

}  // namespace

void PlayerController::on_start() {
    // The first skin is granted and selected at each start, so the menu opens on one that can be
    // played.
    store().set_int(skin_key(0), 1);
    store().set_int("ColorIndex", 0);
    locked->hide();
    playBtn->show();
    Ui->set_text(saved_name());

    instance = this;
    // These starting values are what landing and Reset return to. The falling speed in particular
    // grows during a flight.
    initialFallingSpeed = fallingSpeed;
    initialLocalPos = object().local_position();
    parentFollower = rotationCenter->get<SplineFollower>();
    parentFollower->rotation_offset = Vec3{0};
    parentFollower->speed = 0;
    initialPercent = parentFollower->percent();
    rig = object().get<Body3D>();
    controlMode = CONTROLMODE::ROAD;
    started_ = true;
}

// The looks are refreshed in every mode, so a new name or a switch between coin and video buttons
// shows up without further calls.
void PlayerController::on_frame() {
    RefreshLooks();
    switch (controlMode) {
        case CONTROLMODE::NONE:
            break;
        case CONTROLMODE::FLY:
            ManageFlying();
            if (canCheckRoad)
                ManageRoadDetection();
            ManageSpeed();
            break;
        case CONTROLMODE::ROAD:
            if (canFly)
                ManageRotationControl();
            break;
    }
}

void PlayerController::Go() {
    rig->set_def(rider_body(true, false));
    parentFollower->speed = roadSpeed;
}

// A press records the pointer and the current roll, and dragging then sets a roll relative to
// both. Dividing by the screen width makes the same share of any screen count alike: a quarter of
// the width adds a quarter of `moveSpeedCoef`.
void PlayerController::ManageRotationControl() {
    Vec3 offset = parentFollower->rotation_offset;
    if (input::pointer_pressed()) {
        slidePressedPos = pointer();
        pressedRot = offset.z;
        return;
    }
    if (!input::pointer_held() || !GameController::instance->isBegin)
        return;
    const float target = pressedRot + (pointer().x - slidePressedPos.x) * moveSpeedCoef / screen_width();
    // Goes a fifth of the way to the target per frame. The clamp comes before the take-off test,
    // so take-off can happen only if `take_off_roll` is below `maxAngle`.
    offset.z = std::clamp(lerp(offset.z, target, 0.2f), -maxAngle, maxAngle);
    if (std::abs(offset.z) > take_off_roll)
        StartFlying();
    // The roll is written after the take-off too: the rider has left, and the follower rolls on alone.
    parentFollower->rotation_offset = offset;
}

void PlayerController::StartFlying() {
    bubbleParticles->stop();
    animator->play("Planer");
    controlMode = CONTROLMODE::FLY;

    parentFollower->rotation_offset = Vec3{0};
    // Once detached, the rider is no longer carried by the follower and moves by its own velocity.
    object().set_parent(nullptr);
    rig->set_def(rider_body(false, false));
    rig->set_velocity(object().forward() * flySpeed - axis::up * fallingSpeed);
    object().move(Vec3{0, 1, 0});
    // Keeps the heading but drops pitch and roll, so the flight starts level.
    object().set_local_euler({0, object().local_euler().y, 0});

    // Road detection waits for `landing_delay`; otherwise the road just left could be found at
    // once and end the flight.
    canCheckRoad = false;
    start(CanCheckRoadCoroutine());
}

Routine PlayerController::CanCheckRoadCoroutine() {
    co_await seconds(landing_delay);
    canCheckRoad = true;
}

Routine PlayerController::CanFlyCoroutine() {
    co_await seconds(steering_delay);
    canFly = true;
}

// The fall quickens by a fixed amount per frame. Unlike on the road, a held drag sets a turning
// rate: the rider goes on turning for as long as the pointer stays off its pressed position.
void PlayerController::ManageFlying() {
    fallingSpeed += fallingSpeedIncreaseCoef;
    if (input::pointer_pressed()) {
        slidePressedPos = pointer();
    } else if (input::pointer_held()) {
        const float turn =
            (pointer().x - slidePressedPos.x) * frame_time() * flyingRotationCoef / screen_width();
        object().set_rotation(around(axis::up, turn) * object().rotation());
    }
}

// Rewrites the whole velocity each frame of flight, so a velocity set elsewhere lasts only once
// the mode is no longer FLY.
void PlayerController::ManageSpeed() {
    const Vec3 forward = object().forward();
    rig->set_velocity({forward.x * flySpeed, -fallingSpeed, forward.z * flySpeed});
}

void PlayerController::ManageRoadDetection() {
    for (const Collider3D* collider : physics3d::overlap_sphere(object().position(), landing_reach)) {
        // The mode is tested inside the loop because several road colliders may be in reach, and
        // the first one already lands the rider.
        if (collider->has_tag("Road") && controlMode == CONTROLMODE::FLY) {
            controlMode = CONTROLMODE::ROAD;
            AttachToRoad();
        }
    }
}

void PlayerController::AttachToRoad() {
    bubbleParticles->play();
    animator->play("Bouee");
    // Steering stays off until `steering_delay` has passed.
    canFly = false;
    start(CanFlyCoroutine());
    rig->set(&Body3DDef::kinematic, true);

    // The follower rolled on alone during the flight, so its own progress is not the rider's. The
    // projector's value replaces it before the rider is attached again.
    parentFollower->set_percent(projector->percent());
    parentFollower->rotation_offset = Vec3{0};
    object().set_parent(rotationCenter.get());
    object().set_local_position(initialLocalPos);
    object().set_local_euler(Vec3{0});
    fallingSpeed = initialFallingSpeed;
}

void PlayerController::on_trigger_enter_3d(Collider3D& other) {
    if (other.has_tag("Finish")) {
        JumpInWater();
        confettiParticles->play();
    } else if (other.has_tag("Water")) {
        // Checked before SetLevelComplete changes the state, so bobbing back into the water makes
        // no second splash.
        if (splash && controlMode == CONTROLMODE::NONE &&
            GameController::gameState == GameController::GameState::GAME)
            spawn(splash, object().position());
        gameController->SetLevelComplete();
        // Undoes the slow motion of the finish jump and the stop that SetLevelComplete has just
        // made, so the rider keeps moving behind the result screen.
        set_time_scale(1);
        rig->set_velocity(rig->velocity() / 2.0f);
    }
}

void PlayerController::on_trigger_stay_3d(Collider3D& other) {
    if (!other.has_tag("Water"))
        return;
    Vec3 at = object().position();
    // Eases the rider to the surface at height 0, a tenth of the way per call: from 2 to 1.8, then
    // 1.62.
    at.y = lerp(at.y, 0.0f, 0.1f);
    object().set_position(at);
    bubbleParticles->stop();
}

void PlayerController::on_contact_begin_3d(const Contact3D& contact) {
    if (!contact.has_tag("Gameover"))
        return;
    if (controlMode == CONTROLMODE::NONE) {
        // A finish jump that comes down beside the pool still ends the race, rather than never.
        if (GameController::gameState == GameController::GameState::GAME)
            gameController->SetGameover();
        return;
    }
    // Leaving the road or flight mode first keeps on_frame from giving the stopped rider a new
    // velocity.
    controlMode = CONTROLMODE::NONE;
    rig->set_velocity(Vec3{0});
    gameController->SetGameover();
    animator->play("Bouee");
}

void PlayerController::JumpInWater() {
    animator->play("Jump");
    set_time_scale(0.5f);
    // Without NONE, a rider finishing in flight would have its launch velocity overwritten by
    // ManageSpeed.
    controlMode = CONTROLMODE::NONE;
    object().set_parent(nullptr);
    rig->set_def(rider_body(false, true, 0.5f));
    rig->set_velocity((object().forward() + 1.5f * axis::up) * waterJumpVelocity);
    gameController->CameraJump();
}

void PlayerController::Reset() {
    // The controller may open the menu before on_start has run here, when the body, the follower
    // and the start values are not yet known.
    if (!started_)
        return;
    confettiParticles->stop();
    animator->play("Bouee");
    bubbleParticles->play();
    rig->set_def(rider_body(true, false));
    // The parent comes first, because the local position and angles below are relative to it.
    object().set_parent(rotationCenter.get());
    parentFollower->rotation_offset = Vec3{0};
    parentFollower->speed = 0;
    parentFollower->set_percent(initialPercent);
    object().set_local_position(initialLocalPos);
    object().set_local_euler(Vec3{0});
    controlMode = CONTROLMODE::ROAD;
    fallingSpeed = initialFallingSpeed;
}

// Name and skins

std::string PlayerController::saved_name() {
    return saved_name_under("Name");
}

void PlayerController::RefreshLooks() {
    if (shell::GlobalValue::VideoAppear == 1) {
        coinBtn->hide();
        videoBtn->show();
    } else if (shell::GlobalValue::VideoAppear == 0) {
        coinBtn->show();
        videoBtn->hide();
    }
    name_Player->set_text(saved_name());
    name_Player->colour = worn_colour;
}

// An empty entry keeps the current name, or stores the default if there is none to show.
void PlayerController::GetInput(const std::string& name) {
    store().set_string("Name", name.empty() ? saved_name() : name);
    Ui->set_text("");
}

void PlayerController::GetInputName() {
    store().set_string("Name", std::string{dice().pick(nicknames)});
    Ui->set_text(saved_name());
}

void PlayerController::Wear(int index) {
    cube->material = cubeMaterial.at(index).material;
    worn_colour = cubeMaterial.at(index).colour;
}

// The choice is saved even for a skin not yet owned. Unlocking relies on that, since it looks up
// the skin on show; IsUnlock meanwhile keeps the play button hidden.
void PlayerController::ShowSkin(int index) {
    Wear(index);
    store().set_int("ColorIndex", index);
    IsUnlock(index);
}

void PlayerController::ChangeColor() {
    const int next = store().get_int("ColorIndex") + 1;
    // Wraps around at both ends: with nine skins, 8 leads to 0 here, and 0 leads to 8 in
    // ChangeColor_left.
    ShowSkin(next > skin_count - 1 ? 0 : next);
}

void PlayerController::ChangeColor_left() {
    const int previous = store().get_int("ColorIndex") - 1;
    ShowSkin(previous < 0 ? skin_count - 1 : previous);
}

void PlayerController::StartColor() {
    const int shown = chosen_skin();
    Wear(shown);
    IsUnlock(shown);
}

void PlayerController::IsUnlock(int index) {
    const bool owned = store().get_int(skin_key(index)) == 1;
    locked->set_active(!owned);
    playBtn->set_active(owned);
}

void PlayerController::UnLockByCoin() {
    const int shown = chosen_skin();
    // A second tap on an owned skin must not charge again.
    if (store().get_int(skin_key(shown)) == 1)
        return;
    // Takes the hub's current balance, which a video may have raised since COINS was last set.
    GameController::COINS = shell::hub_coins;
    if (GameController::COINS < skin_price) {
        service->CallShowToast("金币不足");
        return;
    }
    GameController::AddCoins(-skin_price);
    store().set_int(skin_key(shown), 1);
    IsUnlock(shown);
}

// Follows the same flag that RefreshLooks uses to show the coin or the video button, so the tap
// does what the visible button offers.
void lockLogo::UnLockByTwo() {
    if (shell::GlobalValue::VideoAppear == 1)
        service->CallVideo(shell::Service::video_for_skin);
    else if (shell::GlobalValue::VideoAppear == 0)
        PlayerController::instance->UnLockByCoin();
}

}  // namespace slide_races
