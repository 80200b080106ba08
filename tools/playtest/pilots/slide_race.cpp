// Rides the slide race: flies every short cut, rolls around obstacles, bursts the AI riders it has
// caught up with and keeps clear of those still ahead.
#include "playtest/pilots/pilots.h"
#include "slide_races/ai_riders.h"
#include "slide_races/game_controller.h"
#include "slide_races/player_controller.h"
#include "slide_races/slide_world.h"

namespace playtest {
namespace {

using namespace host;
using namespace slide_races;
using Mode = PlayerController::CONTROLMODE;

constexpr int finger = 0;
constexpr float take_off_lead = 3;   // units before a short cut's start at which to begin the roll
constexpr float obstacle_look = 22;  // units ahead
constexpr float dodge = 65;          // degrees to either side of an obstacle

class SlideRacePilot : public Pilot {
public:
    explicit SlideRacePilot(GameController& game) : game_(game), level_(load_slide_level(scene_name())) {
        for (const Ref<Object>& thing : find_all_tagged("Gameover")) {
            if (thing->find<Model>())
                obstacles_.push_back(thing->position());
        }
    }

    void play(Hands& hands) override {
        if (GameController::gameState == GameController::GameState::MENU) {
            hands.tap(finger, find_object("SetGame"));
            return;
        }
        if (GameController::gameState != GameController::GameState::GAME)
            return;
        PlayerController& player = *game_.playerController;
        const Mode mode = player.controlMode;
        // A finger held through a landing would roll back to where it was pressed: lift it once.
        if (std::exchange(mode_, mode) != mode) {
            pressed_ = false;
            return;
        }
        if (mode == Mode::FLY)
            fly(hands, player);
        else if (mode == Mode::ROAD)
            ride(hands, player);
    }

    bool game_has_ended() const override {
        const auto state = static_cast<GameController::GameState>(GameController::gameState);
        return state == GameController::GameState::LEVELCOMPLETE ||
               state == GameController::GameState::GAMEOVER;
    }

private:
    float along(const PlayerController& player) const {
        return static_cast<float>(player.parentFollower->percent()) * level_.spline->length();
    }

    /// The roll the rider should head for now.
    float wanted_roll(const PlayerController& player) const {
        const float here = along(player);
        for (const auto& [from, to] : level_.shortcuts) {
            if (here > from - take_off_lead && here < from + 6)
                return player.maxAngle;
        }
        const float roll = player.parentFollower->rotation_offset.z;
        for (const Vec3& obstacle : obstacles_) {
            const float ahead =
                static_cast<float>(level_.spline->project(obstacle)) * level_.spline->length() - here;
            if (ahead < -1 || ahead > obstacle_look)
                continue;
            const float at = roll_of(obstacle);
            if (std::abs(delta_angle(at, roll)) < dodge)
                return at + (at > 0 || (at == 0 && roll < 0) ? -dodge : dodge);
            return roll;
        }
        return rider_roll(here, roll);
    }

    /// Into an AI rider that the player has drawn level with, around one still ahead, else upright.
    float rider_roll(float here, float roll) const {
        constexpr float pass_wide = 60;  // degrees beside a rider ahead
        for (const AIController* ai : find_all<AIController>()) {
            const float ahead = static_cast<float>(ai->follower->percent()) * level_.spline->length() - here;
            const float at = ai->follower->rotation_offset.z;
            if (ahead > -3 && ahead <= 0)
                return std::clamp(at, -80.0f, 80.0f);
            if (ahead > 0 && ahead < 10 && std::abs(delta_angle(at, roll)) < pass_wide)
                return std::clamp(at + (at > 0 ? -pass_wide : pass_wide), -80.0f, 80.0f);
        }
        return 0;
    }

    float roll_of(Vec3 point) const {
        const Spline::Frame frame = level_.spline->at_percent(level_.spline->project(point));
        const Vec3 local = glm::conjugate(frame.rotation) * (point - frame.position);
        return degrees(std::atan2(local.x, -local.y));
    }

    void ride(Hands& hands, const PlayerController& player) {
        if (!player.canFly) {  // a press now would not count: wait until the rider can roll again
            pressed_ = false;
            return;
        }
        if (!hands.is_down(finger) || !pressed_) {
            hands.touch(finger, screen::size() / 2.0f);
            pressed_roll_ = player.parentFollower->rotation_offset.z;
            pressed_ = true;
            return;
        }
        const float width = screen::size().x;
        const float offset = (wanted_roll(player) - pressed_roll_) * width / player.moveSpeedCoef;
        const float x = std::clamp(width / 2 + offset, 1.0f, width - 1);
        // A roll that one stroke from the middle cannot reach takes a second: once the rider has rolled
        // as far as the edge of the screen takes it, the finger lifts and presses again in the middle.
        const float reached = pressed_roll_ + (x - width / 2) * player.moveSpeedCoef / width;
        if (x != width / 2 + offset && std::abs(player.parentFollower->rotation_offset.z - reached) < 3) {
            pressed_ = false;
            return;
        }
        hands.touch(finger, {x, screen::size().y / 2});
    }

    void fly(Hands& hands, const PlayerController& player) {
        const Object& rider = player.object();
        const Vec3 goal = landing_point(rider.position());
        const Vec3 to_goal = goal - rider.position();
        const Vec3 forward = rider.forward();
        const float error =
            delta_angle(degrees(std::atan2(forward.x, forward.z)), degrees(std::atan2(to_goal.x, to_goal.z)));
        const float width = screen::size().x;
        const float offset =
            std::clamp(error / (0.4f * player.flyingRotationCoef) * width, -0.45f * width, 0.45f * width);
        if (!hands.is_down(finger)) {
            hands.touch(finger, screen::size() / 2.0f);
            return;
        }
        hands.touch(finger, {width / 2 + offset, screen::size().y / 2});
    }

    /// Where the short cut being flown comes back to the slide.
    Vec3 landing_point(Vec3 from) const {
        const float here = static_cast<float>(level_.spline->project(from)) * level_.spline->length();
        for (const auto& [start, end] : level_.shortcuts) {
            if (here < end)
                return level_.spline->at_distance(end + 8).position;
        }
        return level_.spline->at_distance(level_.slide_end).position;
    }

    GameController& game_;
    SlideLevel level_;
    std::vector<Vec3> obstacles_;
    float pressed_roll_ = 0;
    bool pressed_ = false;
    Mode mode_ = Mode::ROAD;
};

}  // namespace

std::unique_ptr<Pilot> slide_race_pilot() {
    return pilot_if_present<SlideRacePilot, GameController>();
}

}  // namespace playtest
