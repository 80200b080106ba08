#include "party_arena/ninja/fighter.h"
#include "playtest/pilots/party_pilot.h"

namespace playtest {
namespace {

using namespace host;
using namespace party_arena;

/// Charges the nearest rival's head, picks up a rocket box on the way, and keeps off the spiked walls.
class NinjaPilot : public PartyPilot<NinjaGameController> {
public:
    using PartyPilot::PartyPilot;

private:
    static constexpr float safe_x = 3.2f;  ///< beyond this the spiked ring is near
    static constexpr float safe_y = 2.4f;

    void play_seat(const Seat& seat) override {
        const Ref<Object>& player = seat.player();
        if (!player)
            return;
        const NinjaScript& ninja = player->get<NinjaScript>();
        const Vec2 here = ninja.Head->position2d();
        if (!ninja.isReady) {
            seat.steer(normalized(Vec2{-here.x, 1}));  // both axes off zero: that lets it go
            return;
        }
        Vec2 way = goal(ninja, here) - here;
        if (std::abs(here.x) > safe_x)
            way.x -= glm::sign(here.x) * 3;
        if (here.y < -safe_y)
            way.y += 3;
        seat.steer(normalized(way));
    }

    static Vec2 goal(const NinjaScript& self, Vec2 here) {
        std::optional<Vec2> best;
        const auto consider = [&](Vec2 there) {
            if (!best || glm::distance(here, there) < glm::distance(here, *best))
                best = there;
        };
        for (const Ref<Object>& box : find_all_tagged("Box"))
            consider(box->position2d());
        for (const NinjaScript* other : find_all<NinjaScript>()) {
            if (other != &self)
                consider(other->Head->position2d());
        }
        return best.value_or(Vec2{0, 0});
    }
};

}  // namespace

std::unique_ptr<Pilot> ninja_pilot() {
    return pilot_if_present<NinjaPilot, NinjaGameController>();
}

}  // namespace playtest
