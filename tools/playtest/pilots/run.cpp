#include "party_vehicles/run/controller.h"
#include "party_vehicles/run/course.h"
#include "party_vehicles/run/runner.h"
#include "playtest/pilots/party_pilot.h"

namespace playtest {
namespace {

using namespace party_vehicles;
using host::Vec2;

/// Flips each human's runner when its own side is blocked or falls away ahead and the other side is clear.
class RunPilot : public PartyPilot<RunGameController> {
public:
    using PartyPilot::PartyPilot;

private:
    // World units.
    static constexpr float look_ahead = 3.4f;  // a flip takes about this far to cross
    static constexpr float last_moment = 1.0f;
    static constexpr float body_half = 0.4f;
    static constexpr float landing = 3.4f;
    static constexpr float standing_reach = 0.8f;
    static constexpr int rest_frames = 20;

    static constexpr host::LayerMask course = host::raycast_layers & ~host::layer_mask(runner_layer);

    static std::optional<float> blocked(Vec2 from, float reach) {
        std::optional<float> nearest;
        for (const float level : {-body_half, 0.0f, body_half}) {
            const auto hit = host::physics2d::raycast(from + Vec2{0, level}, {1, 0}, reach, course);
            if (hit && (!nearest || hit->distance < *nearest))
                nearest = hit->distance;
        }
        return nearest;
    }

    /// Whether the surface below (`down` -1) or above (+1) that point is missing.
    static bool hole(Vec2 at, float down) { return !host::physics2d::raycast(at, {0, down}, 1.2f, course); }

    void play_seat(const Seat& seat) override {
        const host::Ref<host::Object>& body = seat.player();
        if (!body)
            return;
        const PlayerScript& runner = body->get<PlayerScript>();
        if (!runner.IsSMove || !runner.IsGrounded || runner.IsSpeedUp == 1)
            return;
        const Vec2 at = body->position2d();
        const float towards_own = runner.NumCount == 0 ? -1.0f : 1.0f;
        const float other_y = -at.y;
        int& resting = rest_[party::slot_of(seat.colour)];
        // Only from a stand, and not again while the last flip is still under way.
        if (resting > 0 && --resting > 0)
            return;
        if (!host::physics2d::raycast(at, {0, towards_own}, standing_reach, course))
            return;

        const std::optional<float> wall = blocked(at, look_ahead);
        bool danger = wall.has_value();
        for (const float ahead : {1.2f, 2.2f, 3.2f})
            danger = danger || hole(at + Vec2{ahead, 0}, towards_own);
        if (!danger)
            return;
        const Vec2 landing_at{at.x + landing, other_y};
        const bool clear = !hole(landing_at, -towards_own) && !blocked({at.x + 1.5f, other_y}, 4).has_value();
        if (clear || (wall && *wall < last_moment)) {
            seat.tap();
            resting = rest_frames;
        }
    }

    std::array<int, 4> rest_{};
};

}  // namespace

std::unique_ptr<Pilot> run_pilot() {
    return pilot_if_present<RunPilot, RunGameController>();
}

}  // namespace playtest
