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
    static constexpr float shove_reach = 1.6f;     // units to a rival that can be shoved over the edge
    static constexpr double patience = 20;         // seconds without a fall

    void play_seat(const Seat& seat) override {
        if (!seat.player())
            return;
        // Among humans alone only the first attacks; the others turn on the spot until it shoves them
        // off, and one that has waited too long gives up and walks off the ice.
        if (!leads_the_humans(seat.colour)) {
            if (stalled())
                seat.hold();
            return;
        }
        // Above 0 it is charging; below 0 it rests, turning, before it may charge again.
        float& charging = charge_time_[party::slot_of(seat.colour)];
        const host::Object& self = *seat.player();
        const host::Vec2 at = self.position2d();
        const host::Vec2 heading = host::xy(self.up());
        // Near the edge it charges only a rival just ahead, who goes over first.
        const bool heading_out =
            glm::length(at + heading * look_ahead) > edge && !faces_rival(self, heading, shove_reach);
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
    int left_ = 0;
    double last_fall_ = 0;

    /// Whether nobody has fallen in the water for a long while.
    bool stalled() {
        const auto left = std::ranges::count_if(
            party::all_colours, [&](party::Colour colour) { return bool(game.Player[colour]); });
        if (left != left_) {
            left_ = static_cast<int>(left);
            last_fall_ = host::game_time();
        }
        return host::game_time() - last_fall_ > patience;
    }

    bool faces_rival(const host::Object& self, host::Vec2 heading, float within = 1e9f) const {
        for (const host::Ref<host::Object>& other : game.Players) {
            if (!other || other.get() == &self)
                continue;
            const host::Vec2 way = other->position2d() - self.position2d();
            if (glm::length(way) > within)
                continue;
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
