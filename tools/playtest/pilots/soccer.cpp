#include "party_vehicles/soccer/player.h"
#include "playtest/pilots/party_pilot.h"

namespace playtest {
namespace {

using namespace party_vehicles;

/// Gets behind the ball, seen from the goal it attacks, and dribbles it in. Green keeps goal.
class SoccerPilot : public PartyPilot<SoccerGameController> {
public:
    using PartyPilot::PartyPilot;

private:
    static constexpr float behind = 0.75f;      // units behind the ball
    static constexpr float close = 0.45f;       // units from that spot
    static constexpr float stuck_after = 1.5f;  // seconds with the ball hardly moving
    static constexpr float back_off = 0.9f;     // seconds

    /// Once a frame, before the seats: notices a ball pinned between players.
    void watch(const host::Object& ball) {
        const double now = host::real_time();
        if (now == last_frame_)
            return;
        last_frame_ = now;
        if (glm::distance(ball.position2d(), pinned_at_) > 0.3f) {
            pinned_at_ = ball.position2d();
            pinned_for_ = 0;
        }
        pinned_for_ += host::real_frame_time;
        if (pinned_for_ > stuck_after + back_off)
            pinned_for_ = 0;
    }
    bool backing_off() const { return pinned_for_ > stuck_after; }

    host::Vec2 pinned_at_;
    float pinned_for_ = 0;
    double last_frame_ = -1;

    void play_seat(const Seat& seat) override {
        const host::Object& ball = *game.BallObject;
        if (!ball.active())
            return;
        watch(ball);
        const bool red_team = seat.colour == party::Colour::red || seat.colour == party::Colour::yellow;
        const host::Vec2 goal{red_team ? 7.0f : -7.0f, 0};
        const host::Vec2 at = seat.player()->position2d();
        const host::Vec2 to_goal = host::normalized(goal - ball.position2d());
        // Never beyond a wall: by a wall, it goes beside the ball and pushes it along.
        const host::Vec2 spot = glm::clamp(ball.position2d() - to_goal * behind, host::Vec2{-5.8f, -3.8f},
                                           host::Vec2{5.8f, 3.8f});
        if (seat.colour == party::Colour::green) {
            // The blue team's keeper stays on its goal line, level with the ball.
            seat.steer(host::Vec2{5.6f, std::clamp(ball.position().y, -1.2f, 1.2f)} - at);
            return;
        }
        if (backing_off()) {
            seat.steer(at - ball.position2d() - at * 0.3f);  // away from the ball, and towards the middle
            return;
        }
        // Behind the ball, it runs through it towards the goal; elsewhere it goes round to get behind.
        const host::Vec2 to_ball = ball.position2d() - at;
        const bool behind_ball = glm::dot(host::normalized(to_ball), to_goal) > 0.5f;
        if (behind_ball || glm::distance(at, spot) < close)
            seat.steer(host::normalized(to_ball) + to_goal * 0.5f);
        else
            seat.steer(spot - at);
    }
};

}  // namespace

std::unique_ptr<Pilot> soccer_pilot() {
    return pilot_if_present<SoccerPilot, SoccerGameController>();
}

}  // namespace playtest
