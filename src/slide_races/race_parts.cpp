#include "slide_races/race_parts.h"

#include "slide_races/ai_riders.h"
#include "slide_races/game_controller.h"
#include "slide_races/player_controller.h"

namespace slide_races {

using namespace host;

std::string OnTime::format(float seconds) {
    const int whole = static_cast<int>(seconds);
    const int hundredths = static_cast<int>((seconds - whole) * 100);
    return fmt::format("{:02}:{:02}:{:02}", whole % 3600 / 60, whole % 60, hundredths);
}

void OnTime::on_start() {
    instance = this;
    timeSpend = 0;
    text_timeSpend->set_text(format(0));
}

void OnTime::on_step() {
    timeSpend += frame_time();
    const int whole = static_cast<int>(timeSpend);
    millisecond = static_cast<int>((timeSpend - whole) * 100);
    hour = whole / 3600;
    minute = whole % 3600 / 60;
    second = whole % 60;
    text_timeSpend->set_text(format(timeSpend));
}

void Leaderboard::on_start() {
    count = 0;
    instance = this;
}

void Leaderboard::InItName() {
    finishers_.clear();
    counted_.clear();
    for (const Ref<Label>& row : list)
        row->set_text(str);
}

void Leaderboard::on_trigger_enter_3d(Collider3D& other) {
    const Object& rider = other.object();
    if (other.has_tag("Player") && rider.name == "Character") {
        if (const PlayerController* player = rider.find<PlayerController>())
            Finish(rider, player->name_Player->text());
    } else if (other.has_tag("AI") && rider.name == "AI_00") {
        if (const AIController* ai = rider.find<AIController>())
            Finish(rider, ai->nameText->text());
    }
}

void Leaderboard::Finish(const Object& rider, std::string name) {
    // A rider that bobs back across the line is on the board already.
    if (!counted_.insert(&rider).second)
        return;
    ++count;
    str = name;
    finishers_.push_back(std::move(name));
}

void Leaderboard::on_frame() {
    for (int row = 0; row < std::min<int>(rows, std::ssize(finishers_)); ++row)
        list[row]->set_text(fmt::format(" 第{}：{}", row + 1, finishers_[row]));
}

void CountName::on_frame() {
    object().get<Label>().set_text(fmt::format("第 {} 名", GameController::rank_of(followers)));
}

void Water::on_trigger_stay_3d(Collider3D& other) {
    const float depth = other.object().position().y;
    if (depth < 0 && other.body() && !other.body()->def().kinematic)
        other.body()->add_force(axis::up * floatingForce * std::abs(depth));
}

void RaceSounds::on_frame() {
    using Mode = PlayerController::CONTROLMODE;
    using State = GameController::GameState;
    const auto was = static_cast<Mode>(std::exchange(mode_, static_cast<int>(player->controlMode)));
    const auto before =
        static_cast<State>(std::exchange(state_, static_cast<int>(*GameController::gameState)));
    const Mode mode = player->controlMode;
    const State state = *GameController::gameState;
    if (state == State::GAME && was == Mode::ROAD && mode == Mode::FLY)
        play_sound(takeOff);
    if (state == State::GAME && was == Mode::FLY && mode == Mode::ROAD)
        play_sound(landing, 0.6f);
    if (before == State::GAME && state == State::LEVELCOMPLETE)
        play_sound(won);
    if (before == State::GAME && state == State::GAMEOVER)
        play_sound(lost);
}

void CameraController::on_start() {
    initialOffset = object().position() - target->position();
}

void CameraController::on_late_frame() {
    object().set_position(target->position() + initialOffset);
}

void CameraTarget::on_late_frame() {
    const Object& rider = player->object();
    Vec3 wanted = rider.drawn_position();
    Quat facing = rider.rotation();
    if (!player->IsFlying()) {
        // Across the slide the camera goes where the rider goes, up the wall too, so that a rider high
        // on the wall stays in the picture; along it, the slide's own line keeps the view steady.
        const SplineFollower& follower = *player->parentFollower;
        const Spline::Frame frame = follower.spline().at_percent(follower.percent());
        const Vec3 across = glm::conjugate(frame.rotation) * (wanted - frame.position);
        const float seat = player->initialLocalPos.y;
        wanted =
            frame.position + frame.rotation * Vec3{across.x, seat + height + (across.y - seat) * rise, 0};
        facing = frame.rotation;
    }
    if (!placed_) {
        race_offset_ = camera->offset;
        race_aim_ = camera->aim;
    }
    const bool won = GameController::gameState == GameController::GameState::LEVELCOMPLETE;
    if (won) {
        // Won and afloat in the pool: the camera comes round in front of the rider, clear of the
        // slide's end, which would otherwise hang over it and fill the top of the screen.
        const SplineFollower& follower = *player->parentFollower;
        facing = around(axis::up, 180) * follower.spline().at_percent(1).rotation;
    }
    camera->offset = won ? pool_offset : race_offset_;
    camera->aim = won ? pool_aim : race_aim_;
    // The rider is followed without delay, so that a fast fall never takes it out of the picture; only
    // the step from the slide to the rider itself at a take-off is eased. A landing puts the rider back
    // on the slide at once, and the camera goes with it.
    const bool flying = player->IsFlying();
    const float t = std::exchange(placed_, true) ? clamp01(catch_up * frame_time()) : 1;
    if (std::exchange(was_flying_, flying) != flying)
        lag_ = flying ? object().position() - wanted : Vec3{0};
    lag_ *= 1 - t;
    object().set_position(wanted + lag_);
    object().set_rotation(slerp(object().rotation(), facing, t));
}

void IgnoreTimeScale::on_create() {
    particle = object().find<Particles>();
}

void IgnoreTimeScale::on_start() {
    lastTime = real_time();
    // The host advances real-time particles by real time: all there is to do is to ask.
    for (Particles* each : object().find_all_in_children<Particles>())
        each->def.real_time = true;
}

void IgnoreTimeScale::on_frame() {
    lastTime = real_time();
}

}  // namespace slide_races
