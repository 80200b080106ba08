// A newcomer's first races on the slides: crude mouse swipes, or none at all, over several seeds. The
// start gives them a fair run, and the camera never loses the rider.
#include <random>

#include "slide_races/game_controller.h"
#include "slide_races/player_controller.h"
#include "slide_races/speed_race.h"
#include "support/game.h"

namespace {

using namespace host;
using namespace slide_races;
using State = GameController::GameState;

/// How a first-timer works the mouse.
enum class Hand {
    still,   ///< watches and does nothing
    swipes,  ///< quick strokes now and then, left or right, of any length
    drags,   ///< presses, drags aside and holds there a while
    wiggle,  ///< keeps the button down and waves the mouse from side to side
};

struct FirstRace {
    double seconds = 0;  ///< from the start until the race ended, or the time allowed
    bool crashed = false;
    bool flying = false;  ///< when it ended
    int frames = 0;
    int lost_frames = 0;  ///< frames in which part of the rider was out of the picture
};

/// True when a rider's ring and head, `head` above its `seat`, are inside the picture, clear of its edges.
bool rider_in_picture(const Object& seat, float ring, float head) {
    const Camera& camera = *Camera::main;
    const Vec3 up = seat.up();
    for (const Vec3 point : {seat.drawn_position() + up * ring, seat.drawn_position() + up * head}) {
        if (glm::dot(point - camera.object().position(), camera.object().forward()) <= 0)
            return false;
        const Vec2 pixel = camera.to_screen(point);
        const Vec2 margin = screen::size() * 0.08f;
        if (glm::any(glm::lessThan(pixel, margin)) ||
            glm::any(glm::greaterThan(pixel, screen::size() - margin)))
            return false;
    }
    return true;
}

class Newcomer : public test::Game {
public:
    Newcomer(std::uint32_t seed, glm::ivec2 size)
        : Game({.seed = seed, .portrait_size = size}), dice_(seed) {}

    FirstRace ride(std::string_view scene, Hand hand, double allowed) {
        reach_hub();
        if (scene == "NewFlyBoyGirl")
            return ride_speed_race(hand, allowed);
        tap_through(scene == "Fly3" ? std::initializer_list<std::string_view>{"GameBtn_1Selected"}
                                    : std::initializer_list<std::string_view>{"game_1", "GameBtn_Start"});
        EXPECT_TRUE(wait_for_scene(scene, 2));
        run_frames(2);
        tap_through({"SetGame"});
        EXPECT_TRUE(wait_until(4, [] { return PlayerController::instance->parentFollower->speed > 0; }));

        FirstRace run;
        const PlayerController& player = *PlayerController::instance;
        while (run.seconds < allowed && GameController::gameState == State::GAME) {
            act(hand);
            run_frames(1);
            run.seconds += 1.0 / 60;
            ++run.frames;
            // The finish jump and the pool have a camera of their own.
            if (player.controlMode != PlayerController::CONTROLMODE::NONE &&
                !rider_in_picture(player.object(), 0.3f, 1.4f))
                ++run.lost_frames;
            if (player.controlMode != PlayerController::CONTROLMODE::NONE)
                run.flying = player.IsFlying();
        }
        run.crashed = GameController::gameState == State::GAMEOVER;
        return run;
    }

private:
    /// Nobody leaves this slide: what there is to see is whether the camera keeps the rider, from the
    /// swing round behind it at the start to the end of the slide.
    FirstRace ride_speed_race(Hand hand, double allowed) {
        tap_through({"game_5", "GameBtn_Start"});
        EXPECT_TRUE(wait_for_scene("NewFlyBoyGirl", 2));
        run_frames(2);
        tap_through({"StartTheGame"});
        const Object& ring = find_object("Player")->child(0).child(0);
        FirstRace run;
        while (run.seconds < allowed && Global_newFly::OurPlayerFinishLvl == 0) {
            act(hand);
            run_frames(1);
            run.seconds += 1.0 / 60;
            ++run.frames;
            run.lost_frames += !rider_in_picture(ring, 0, 1.1f);
        }
        return run;
    }

    float uniform(float low, float high) { return std::uniform_real_distribution<float>{low, high}(dice_); }
    float side() { return uniform(0, 1) < 0.5f ? -1.0f : 1.0f; }
    Vec2 clamp_to_screen(Vec2 pixel) const { return glm::clamp(pixel, Vec2{1}, Vec2{screen::size()} - 1.0f); }

    /// One frame of the hand: a stroke under way goes on, else it waits, then begins another.
    void act(Hand hand) {
        if (hand == Hand::still)
            return;
        if (frames_left_ > 0) {
            --frames_left_;
            if (hand == Hand::wiggle)
                at_.x = from_.x + reach_ * std::sin(phase_ += step_);
            else if (moves_left_ > 0 && moves_left_--)
                at_.x += reach_ / static_cast<float>(moves_total_);
            move(0, clamp_to_screen(at_));
            if (frames_left_ == 0)
                up(0);
            return;
        }
        if (idle_ > 0) {
            --idle_;
            return;
        }
        from_ = at_ = {uniform(0.3f, 0.7f) * screen::size().x, uniform(0.55f, 0.85f) * screen::size().y};
        down(0, at_);
        switch (hand) {
            case Hand::swipes:
                reach_ = side() * uniform(0.1f, 0.5f) * screen::size().x;
                moves_total_ = moves_left_ = static_cast<int>(uniform(5, 14));
                frames_left_ = moves_total_ + 1;
                idle_ = static_cast<int>(uniform(0.6f, 2) * 60);
                break;
            case Hand::drags:
                reach_ = side() * uniform(0.2f, 0.55f) * screen::size().x;
                moves_total_ = moves_left_ = static_cast<int>(uniform(10, 25));
                frames_left_ = moves_total_ + static_cast<int>(uniform(0.5f, 2.5f) * 60);
                idle_ = static_cast<int>(uniform(0.3f, 1.5f) * 60);
                break;
            case Hand::wiggle:
                reach_ = uniform(0.1f, 0.3f) * screen::size().x;
                step_ = 2 * pi / (uniform(1, 2) * 60);
                phase_ = 0;
                frames_left_ = static_cast<int>(uniform(3, 8) * 60);
                idle_ = static_cast<int>(uniform(0.5f, 1.5f) * 60);
                break;
            case Hand::still:
                break;
        }
    }

    std::mt19937 dice_;
    Vec2 from_{}, at_{};
    float reach_ = 0, phase_ = 0, step_ = 0;
    int frames_left_ = 0, moves_left_ = 0, moves_total_ = 0, idle_ = 0;
};

constexpr std::array hands{Hand::still, Hand::swipes, Hand::drags, Hand::wiggle};
constexpr std::array<std::string_view, 4> hand_names{"still", "swipes", "drags", "wiggle"};

// Each line gives, for one way of working the mouse, each seed's seconds from the start to the end of the
// race (x: crashed on the slide, f: in flight) and the share of frames without the whole rider in the
// picture.
TEST(SlideRaceNewcomer, FirstRacesOutlastTheOpeningAndTheCameraNeverLosesTheRider) {
    constexpr double allowed = 40;    // seconds
    constexpr double opening = 9;     // seconds that any first try outlasts
    constexpr double untouched = 15;  // seconds that a rider left alone outlasts
    for (const glm::ivec2 size : {glm::ivec2{720, 1280}, glm::ivec2{960, 1280}, glm::ivec2{720, 1680}}) {
        for (const std::string_view scene : {"Main_Fly", "Fly3", "NewFlyBoyGirl"}) {
            for (size_t h = 0; h < hands.size(); ++h) {
                std::string line = fmt::format("{}x{} {:13} {:7}", size.x, size.y, scene, hand_names[h]);
                for (std::uint32_t seed = 1; seed <= 4; ++seed) {
                    SCOPED_TRACE(fmt::format("{}, seed {}", line, seed));
                    Newcomer game(seed, size);
                    const FirstRace run = game.ride(scene, hands[h], allowed);
                    line += fmt::format("  {:4.1f}{} {:3.1f}%", run.seconds,
                                        run.crashed ? (run.flying ? "f" : "x") : " ",
                                        100.0 * run.lost_frames / std::max(run.frames, 1));
                    EXPECT_EQ(run.lost_frames, 0);
                    if (hands[h] == Hand::still) {
                        EXPECT_GT(run.seconds, untouched);
                    } else {
                        EXPECT_GT(run.seconds, opening);
                    }
                }
                std::cout << line << "\n";
            }
        }
    }
}

}  // namespace
