/*
 * Runs the speed race from its menu to the riders' finish. The started flag, the knock-out count
 * and the finish count belong to the class Global_newFly, not to an object, so riders, sounds and
 * texts follow the race by reading them; its on_start sets them back before a race begins.
 * Starting the race enables the spline followers, which carry the riders along. A rider leaves its
 * spline either at the end, where its finish handler counts it and flings it, or, for an AI, when
 * it is hit and later destroyed.
 */
#include "slide_races/speed_race.h"

#include <ranges>

#include "shell/global_value.h"
#include "slide_races/nicknames.h"
#include "slide_races/slide_world.h"

namespace slide_races {

using namespace host;

namespace {

constexpr std::string_view name_key = "NameNewFly";

Global_newFly& race() {
    return main_camera().get<Global_newFly>();
}

/// Rider root, then its pivot, then the ring.
Object& ring_of(const Object& rider) {
    return rider.child(0).child(0);
}

constexpr int ring_name_child = 1;
constexpr int ring_model_child = 2;

}  // namespace

// The menu and the race's state

std::string Global_newFly::saved_name() {
    return saved_name_under(name_key);
}

void Global_newFly::on_start() {
    service = object().get<shell::Service>();
    ShowVideoButtons();
    Killed = 0;
    PlayerFinished = 0;
    OurPlayerFinishLvl = 0;
    GameStarted = false;
}

void Global_newFly::on_frame() {
    ShowVideoButtons();
}

void Global_newFly::ShowVideoButtons() {
    show_while_videos_offered({Btn1, Btn2});
}

void Global_newFly::GetInput(const std::string& name) {
    store().set_string(name_key, name.empty() || name == " " ? std::string{default_name} : name);
    OurPlayerName->set_text(saved_name());
}

void Global_newFly::GetInputName() {
    store().set_string(name_key, std::string{dice().pick(nicknames)});
    nameP->set_text(saved_name());
    OurPlayerName->set_text(saved_name());
}

void Global_newFly::Swap(const Template& rider) {
    Object& ring = ring_of(*SplineFollowerObject);
    ring.get<Model>().material.colour = dice().pick(BuoyColor);
    Object& old = ring.child(ring_model_child);
    const Vec3 seat = old.position();
    const Quat facing = old.rotation();
    // The seat is read before this, as old is gone afterwards. Destroying at once lets the new
    // figure take the same child number, which the next Swap looks up; the model has to be the
    // ring's last child for that.
    old.destroy_now();
    spawn(rider, seat, facing, &ring);
    if (shell::GlobalValue::VideoAppear == 1)
        service->CallVideo(video_for_swap);
}

void Global_newFly::StartTheGame() {
    KillText->show();
    GameStarted = true;
    for (const Ref<Object>& ai : find_all_tagged("Ai")) {
        if (SplineFollower* follower = ai->find<SplineFollower>())  // none once knocked off
            follower->set_enabled(true);
    }
    SplineFollowerObject->get<SplineFollower>().set_enabled(true);
    UiObject->hide();
    Object& camera = main_camera();
    tween::stop(camera);
    // Both ease out steeply, so that the camera is soon behind the rider, and turned to it all the way.
    tween::local_move(camera, newCamPos->local_position(), 1).ease(Ease::out_expo);
    tween::local_rotate(camera, newCamPos->local_euler(), 0.5f).ease(Ease::out_expo);
}

void Global_newFly::mm() {
    if (FinishPointTrigger::instance && FinishPointTrigger::instance->confettiParticles)
        FinishPointTrigger::instance->confettiParticles->stop();
    load_scene("NewFlyBoyGirl");
}

void SpeedSounds::on_frame() {
    // The left side of && is finished first, so started_ on the right is already this frame's
    // flag: the sound plays only on the frame where it turns true.
    if (!std::exchange(started_, *Global_newFly::GameStarted) && started_)
        play_sound(start);
    if (std::exchange(knocked_, *Global_newFly::Killed) < knocked_)
        play_sound(knock, 0.8f);
    if (std::exchange(finished_, *Global_newFly::PlayerFinished) < finished_)
        play_sound(finish, 0.5f);
    if (!std::exchange(won_, *Global_newFly::OurPlayerFinishLvl > 0) && won_)
        play_sound(won);
}

void SetNameAsText::on_frame() {
    object().get<Label>().set_text(saved_name_under(name_key, "你 的 名 字"));
}

void YouAre::SetText() {
    // Each rider carries one finish handler, so the count at the player's finish is its place.
    object().find_in_children<Label>()->set_text(
        fmt::format("获得第{}名", *Global_newFly::OurPlayerFinishLvl));
}

void CameraFollow_newFly::on_start() {
    // The host runs the game at 60 frames a second whatever the display does: there is no rate to set.
}

void CameraFollow_newFly::on_frame() {
    const Vec3 wanted = FollowedObject->position() + Vec3{Xoffset, Yoffset, Zoffset};
    // Each frame closes a fixed share of the gap: at 0.1, a gap of 10 shrinks to 9, then 8.1.
    // Frame time is left out, so the pace is tied to the frame rate.
    object().set_position(lerp(object().position(), wanted, Smoothness));
}

// The player's rider

float PlayerController_newFly::ClampAngle(float angle, float from, float to) {
    if (angle < 0)
        angle += 360;
    // Angles run from 0 to 360, so the lower limit is shifted by a turn for the upper half. With
    // limits of -60 and 60, 350 stays, 200 becomes 300 and 100 becomes 60.
    return angle > 180 ? std::max(angle, from + 360) : std::min(angle, to);
}

Routine PlayerController_newFly::increaseSpeed() {
    while (true) {
        // Looked up afresh each round because the finish removes the follower; the loop itself
        // goes on but then adds nothing.
        SplineFollower* follower = ObjectFollowingSpline->find<SplineFollower>();
        if (!Outside && follower)
            follower->speed += speed_step;
        co_await real_seconds(speed_period);
    }
}

void PlayerController_newFly::on_frame() {
    if (!Global_newFly::GameStarted)
        return;
    Object& pivot = object();
    if (!input::touches().empty()) {
        const float drag = input::touches().front().delta.x;
        pivot.set_rotation(around(axis::forward, drag * RotatingSpeedMobile) * pivot.rotation());
        Vec3 angles = pivot.euler();
        angles.z = ClampAngle(angles.z, -roll_limit, roll_limit);
        pivot.set_euler(angles);
        // cur is still the previous frame's roll here, as it is read again only below.
        // RotatedPoint follows the pivot within 60 degrees one way and 50 the other.
        if (cur > 300 || cur < 50)
            RotatedPoint->set_local_rotation(pivot.local_rotation());
    }
    cur = pivot.local_euler().z;
    const auto drift = [&](Vec3 target, float rate) {
        current = lerp(current, target, frame_time() * rate);
        Buoy->set_local_euler(current);
    };
    if (cur < 30 || cur > 330)
        drift(TargetNormal, driftingSmoothnessOnTheMiddle);
    if (!input::pointer_held())
        return;
    if (cur > 30 && cur < 130)
        drift(TargetOne, driftingSmoothness);
    if (cur > 220 && cur < 330)
        drift(TargetTwo, driftingSmoothness);
}

// Every rider's finish

void FinishPointTrigger::on_start() {
    instance = this;
    SF = object().find<SplineFollower>();
    rb = object().find<Body3D>();
    SF->add_trigger(1.0, [this] { FinishBehaviour(); });
}

void FinishPointTrigger::FinishBehaviour() {
    const Vec3 push = object().forward() * dice().range(300.0f, 700.0f);
    if (object().tag == "Ai") {
        ++*Global_newFly::PlayerFinished;
        // AiBehaviour::on_frame fetches the follower with get while this is false, so it has to be
        // set before the follower is removed below.
        object().get<AiBehaviour>().Shooted = true;
    } else {
        pivotPoint->get<PlayerController_newFly>().Outside = true;
        ++*Global_newFly::PlayerFinished;
        // The player is counted first, so its place includes itself: after two AI finishes it gets
        // 3. SetText reads this value and must come later.
        Global_newFly::OurPlayerFinishLvl = *Global_newFly::PlayerFinished;
        race().mam->show();
        ring_of(object()).child(ring_name_child).hide();
        race().FinishedPos->show();
        race().FinishedPos->get<YouAre>().SetText();
        if (confettiParticles)
            confettiParticles->play();
    }
    // The follower goes first, so that it no longer moves the rider, and the body must stop being
    // kinematic before forces can act on it.
    SF->remove();
    rb->set(&Body3DDef::kinematic, false);
    // Flung, but it stays sitting in its ring: a rider that tumbled would come to rest upside down.
    rb->set(&Body3DDef::free_rotation, Vec3{0});
    rb->add_force(push);
    rb->add_force({dice().range(-300.0f, 300.0f), 0, 0});
    start(finish());
}

Routine FinishPointTrigger::finish() {
    co_await real_seconds(1.5f);
    rb->set(&Body3DDef::kinematic, true);
}

void KillOtherPlayer::on_trigger_enter_3d(Collider3D& other) {
    Object& rider = other.object();
    if (rider.tag != "Ai")
        return;
    // With its collider off, a rider cannot trigger this again and be counted twice.
    other.set_enabled(false);
    ++*Global_newFly::Killed;
    race().KillText->child(0).find_in_children<Label>()->set_text(
        fmt::format("击败 : {}", *Global_newFly::Killed));
    rider.get<AiBehaviour>().ShootAndKill();
}

// The AI riders

void AiBehaviour::on_start() {
    // The routine waits at least 4 seconds before it adds to CurrentFollowSpeed, so setting that
    // on the next line is soon enough.
    start(RandomizeSpeed());
    CurrentFollowSpeed = object().get<SplineFollower>().speed;
    const Template& chosen = dice().between(0, 1) == 1 ? Women : Man;
    Object& ring = ring_of(object());
    Object& placeholder = ring.child(ring_model_child);
    const Vec3 seat = placeholder.position();
    const Quat facing = placeholder.rotation();
    placeholder.destroy_now();
    spawn(chosen, seat, facing, &ring);
}

void AiBehaviour::on_frame() {
    if (Shooted)
        return;
    SplineFollower& follower = object().get<SplineFollower>();
    follower.speed = lerp(follower.speed, CurrentFollowSpeed, 0.2f);
}

Routine AiBehaviour::RandomizeSpeed() {
    while (true) {
        co_await real_seconds(dice().range(4.0f, 7.0f));
        // The rider may have finished or been hit during the wait, so the flag is tested after it.
        if (Shooted)
            co_return;
        Object& pivot = object().child(0);
        const Vec3 angles = pivot.local_euler();
        tween::local_rotate(pivot, {angles.x, angles.y, dice().range(-40.0f, 40.0f)}, 1);
        // The range leans upwards, by 1 on average, so AI riders tend to get faster as the race
        // goes on; on_frame eases towards the new value.
        CurrentFollowSpeed += dice().range(-3.0f, 5.0f);
    }
}

void AiBehaviour::ShootAndKill() {
    Shooted = true;
    if (SplineFollower* follower = object().find<SplineFollower>())
        follower->remove();
    Body3D& body = object().get<Body3D>();
    body.set(&Body3DDef::kinematic, false);
    body.add_force({500, 200, 0});
    body.add_torque({500, 200, 0});
    start(Kill());
}

Routine AiBehaviour::Kill() {
    co_await real_seconds(4);
    object().destroy();
}

// Looks and names

std::vector<std::string> GetNameOnCreated::names(std::string_view text) {
    std::vector<std::string> all;
    while (!text.empty()) {
        // On a last line without a line feed, find returns npos and min makes it the end of the
        // text; the min further down keeps remove_prefix inside the view.
        const size_t end = std::min(text.find('\n'), text.size());
        std::string name{text.substr(0, end)};
        text.remove_prefix(std::min(end + 1, text.size()));
        std::erase(name, '\r');
        // An empty line, such as the one after a final line feed, is no name.
        if (!name.empty())
            all.push_back(std::move(name));
    }
    return all;
}

void GetNameOnCreated::on_start() {
    name = object().get<Label>();
    if (object().name == "PlayerAi") {
        const std::vector<std::string> all = names(load_text("OurListOfNames"));
        TheNameTodisplay = all.empty() ? std::string{default_name} : dice().pick(all);
    } else {
        TheNameTodisplay = Global_newFly::saved_name();
    }
    name->set_text(TheNameTodisplay);
}

// Three colours draw from the first two, and a single colour is used as it is. An empty list makes
// at() throw.
const Rgba& ColorChangerChar::draw(const std::vector<Rgba>& colours) {
    // The last colour of a list is never drawn.
    return colours.at(colours.size() < 2 ? 0 : dice().between(0, static_cast<int>(colours.size()) - 2));
}

void ColorChangerChar::on_start() {
    using Part = kit::Figure3D::Part;
    if (object().tag == "Man") {
        // The whole figure is coloured first and the clothes after it, or the body colour would
        // cover them.
        figure->set_colour(draw(BodyColor));
        const Rgba clothes = draw(ClothesColor);
        figure->set_colour(Part::torso, clothes);
        figure->set_colour(Part::thighs, clothes);
        hair->material.colour = draw(HairColor);
    } else if (object().tag == "Women") {
        const Rgba clothes = draw(ClothesColor);
        const Rgba hair_colour = draw(HairColor);
        figure->set_colour(draw(BodyColor));
        figure->set_colour(Part::torso, clothes);
        skirt->material.colour = clothes;
        hair->material.colour = hair_colour;
    }
}

}  // namespace slide_races
