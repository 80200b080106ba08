#include "party_vehicles/soccer/player.h"
#include "playtest/pilots/party_pilot.h"

namespace playtest {
namespace {

using namespace party_vehicles;

/// Gets behind the ball, seen from the goal it attacks, and dribbles it in.
class SoccerPilot : public PartyPilot<SoccerGameController> {
public:
    using PartyPilot::PartyPilot;

private:
    static constexpr float behind = 0.75f;  // units behind the ball
    static constexpr float close = 0.45f;   // units from that spot

    void play_seat(const Seat& seat) override {
        const host::Object& ball = *game.BallObject;
        if (!ball.active())
            return;
        const bool red_team = seat.colour == party::Colour::red || seat.colour == party::Colour::yellow;
        const host::Vec2 goal{red_team ? 7.0f : -7.0f, 0};
        const host::Vec2 at = seat.player()->position2d();
        const host::Vec2 to_goal = host::normalized(goal - ball.position2d());
        const host::Vec2 spot = ball.position2d() - to_goal * behind;
        const host::Vec2 wanted = glm::distance(at, spot) > close ? spot : goal;
        seat.steer(wanted - at);
    }
};

}  // namespace

std::unique_ptr<Pilot> soccer_pilot() {
    return pilot_if_present<SoccerPilot, SoccerGameController>();
}

}  // namespace playtest
