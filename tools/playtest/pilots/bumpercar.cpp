#include "party_vehicles/bumpercar/ball.h"
#include "party_vehicles/bumpercar/paddle.h"
#include "playtest/pilots/party_pilot.h"

namespace playtest {
namespace {

using namespace party_vehicles;

/// Turns the car back whenever it is heading away from the ball nearest its goal.
class BumpercarPilot : public PartyPilot<BumperCarGameController> {
public:
    using PartyPilot::PartyPilot;

private:
    static constexpr float dead_zone = 0.2f;  // units either side of the car's middle

    void play_seat(const Seat& seat) override {
        if (!seat.player())
            return;
        const BallPlayerscript& car = seat.player()->get<BallPlayerscript>();
        const host::Object* ball = nearest_ball(car);
        if (!ball)
            return;
        const auto along = [&](host::Vec2 point) { return glm::dot(point, host::xy(car.object().right())); };
        const float gap = along(ball->position2d()) - along(car.object().position2d());
        const bool wrong_way =
            !car.IsStart || (gap > dead_zone && car.curSpeed < 0) || (gap < -dead_zone && car.curSpeed > 0);
        if (wrong_way)
            seat.tap();
    }

    /// Of the balls still in play, the one nearest the car's track.
    static const host::Object* nearest_ball(const BallPlayerscript& car) {
        const host::Object* nearest = nullptr;
        float best = 1e9f;
        for (const MetalBallScript* ball : host::find_all<MetalBallScript>()) {
            const float distance = glm::distance(ball->object().position2d(), car.object().position2d());
            if (distance < best && !ball->has_scored()) {
                best = distance;
                nearest = &ball->object();
            }
        }
        return nearest;
    }
};

}  // namespace

std::unique_ptr<Pilot> bumpercar_pilot() {
    return pilot_if_present<BumpercarPilot, BumperCarGameController>();
}

}  // namespace playtest
