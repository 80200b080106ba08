#include "party_arena/bomb/controller.h"
#include "playtest/pilots/party_pilot.h"

namespace playtest {
namespace {

using namespace host;
using namespace party_arena;

/// Runs to the nearest safe spot of the wave that is coming, and waits there.
class BombPilot : public PartyPilot<BombGameController> {
public:
    using PartyPilot::PartyPilot;

private:
    void play_seat(const Seat& seat) override {
        const Ref<Object>& player = seat.player();
        if (!player)
            return;
        const Vec2 here = player->position2d();
        std::optional<Vec2> spot;
        for (Object* each : find_all_named("SafeSpot")) {
            const Vec2 there = each->position2d();
            if (!spot || glm::distance(here, there) < glm::distance(here, *spot))
                spot = there;
        }
        if (spot && glm::distance(here, *spot) > 0.12f)
            seat.steer(normalized(*spot - here) * std::min(1.0f, glm::distance(here, *spot) * 3));
    }

    static std::vector<Object*> find_all_named(std::string_view name) {
        std::vector<Object*> found;
        for_each_active([&](Object& object) {
            if (object.name == name)
                found.push_back(&object);
        });
        return found;
    }
};

}  // namespace

std::unique_ptr<Pilot> bomb_pilot() {
    return pilot_if_present<BombPilot, BombGameController>();
}

}  // namespace playtest
