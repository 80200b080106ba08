#include "party_vehicles/sumo/wrestler.h"
#include "playtest/pilots/party_pilot.h"

namespace playtest {
namespace {

using namespace party_vehicles;

/// Holds the button while the wrestler faces a rival, and lets go before it runs out of ice.
class SumoPilot : public PartyPilot<SumoGameController> {
public:
    using PartyPilot::PartyPilot;

private:
    static constexpr float aim = 14;               // degrees either side of a rival
    static constexpr float edge = 3.5f;            // units from the middle of the ice
    static constexpr float look_ahead = 1.2f;      // units
    static constexpr float longest_charge = 1.1f;  // seconds, so that two pushing heads never stick
    static constexpr float rest = 0.6f;            // seconds

    void play_seat(const Seat& seat) override {
        if (!seat.player())
            return;
        // Above 0 it is charging; below 0 it rests, turning, before it may charge again.
        float& charging = charge_time_[party::slot_of(seat.colour)];
        const host::Object& self = *seat.player();
        const host::Vec2 at = self.position2d();
        const host::Vec2 heading = host::xy(self.up());
        const bool heading_out = glm::length(at + heading * look_ahead) > edge;
        const bool go = charging >= 0 && !heading_out && (charging > 0 || faces_rival(self, heading));
        if (go && charging < longest_charge) {
            seat.hold();
            charging += host::real_frame_time;
        } else if (charging > 0) {
            charging = -rest;
        } else {
            charging = std::min(charging + host::real_frame_time, 0.0f);
        }
    }

    std::array<float, 4> charge_time_{};

    bool faces_rival(const host::Object& self, host::Vec2 heading) const {
        for (const host::Ref<host::Object>& other : game.Players) {
            if (!other || other.get() == &self)
                continue;
            const host::Vec2 way = other->position2d() - self.position2d();
            if (std::abs(host::delta_angle(host::angle_of(heading), host::angle_of(way))) < aim)
                return true;
        }
        return false;
    }
};

}  // namespace

std::unique_ptr<Pilot> sumo_pilot() {
    return pilot_if_present<SumoPilot, SumoGameController>();
}

}  // namespace playtest
