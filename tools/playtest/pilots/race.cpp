#include "party/props/movers.h"
#include "party_vehicles/race/car.h"
#include "party_vehicles/race/controller.h"
#include "playtest/pilots/party_pilot.h"

namespace playtest {
namespace {

using namespace party_vehicles;
using host::Vec2;

/// Steers each human's car from waypoint to waypoint of the middle of the road, pushing towards the
/// velocity it wants. When a car has been stuck for a moment it backs away for a moment.
class RacePilot : public PartyPilot<RaceGameController> {
public:
    explicit RacePilot(RaceGameController& controller)
        : PartyPilot(controller), path_(host::find_object("CentreLine")->find<party::PathWay>()) {}

private:
    static constexpr float reached = 1.3f;  // units
    static constexpr float cruise_speed = 2.8f;
    static constexpr float stuck_speed = 0.6f;
    static constexpr int stuck_frames = 40;
    static constexpr int backing_frames = 30;

    struct Driver {
        int target = 0;
        int slow_frames = 0;
        int backing = 0;
    };

    void play_seat(const Seat& seat) override {
        const host::Ref<host::Object>& car = seat.player();
        if (!car || !path_)
            return;
        const auto& nodes = path_->nodes();
        const int count = std::ssize(nodes);
        Driver& driver = drivers_[party::slot_of(seat.colour)];
        const Vec2 at = car->position2d();
        const auto node = [&](int index) { return nodes[index % count]->position2d(); };
        while (glm::distance(node(driver.target), at) < reached ||
               glm::distance(node(driver.target + 1), at) < glm::distance(node(driver.target), at))
            driver.target = (driver.target + 1) % count;

        const Vec2 velocity = car->get<host::Body2D>().velocity();
        driver.slow_frames = glm::length(velocity) < stuck_speed ? driver.slow_frames + 1 : 0;
        if (driver.slow_frames > stuck_frames) {
            driver.slow_frames = 0;
            driver.backing = backing_frames;
        }
        const Vec2 way = host::normalized(node(driver.target) - at);
        if (driver.backing > 0) {
            --driver.backing;
            seat.steer(host::normalized(at - node(driver.target)));
            return;
        }
        // Push towards the velocity it should have, from the one it has.
        seat.steer(host::normalized(way * cruise_speed - velocity));
    }

    host::Ref<party::PathWay> path_;
    std::array<Driver, 4> drivers_{};
};

}  // namespace

std::unique_ptr<Pilot> race_pilot() {
    return pilot_if_present<RacePilot, RaceGameController>();
}

}  // namespace playtest
