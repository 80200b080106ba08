#include "party_arena/bomb/controller.h"
#include "playtest/pilots/party_pilot.h"

namespace playtest {
namespace {

using namespace host;
using namespace party_arena;

/// Runs to the nearest safe spot of the wave that is coming, and waits there. It sees a wave a reaction
/// time after it lands, as a player who has to find the rings among the bombs does.
class BombPilot : public PartyPilot<BombGameController> {
public:
    using PartyPilot::PartyPilot;

private:
    static constexpr float reaction = 0.35f;  // seconds

    void look() override { spots_ = seen_.see(safe_spots()); }

    void play_seat(const Seat& seat) override {
        const Ref<Object>& player = seat.player();
        if (!player)
            return;
        const Vec2 here = player->position2d();
        std::optional<Vec2> spot;
        for (const Vec2 there : spots_) {
            if (!spot || glm::distance(here, there) < glm::distance(here, *spot))
                spot = there;
        }
        if (spot && glm::distance(here, *spot) > 0.12f)
            seat.steer(normalized(*spot - here) * std::min(1.0f, glm::distance(here, *spot) * 3));
    }

    static std::vector<Vec2> safe_spots() {
        std::vector<Vec2> found;
        for_each_active([&](Object& object) {
            if (object.name == "SafeSpot")
                found.push_back(object.position2d());
        });
        return found;
    }

    Hindsight<std::vector<Vec2>> seen_{reaction};
    std::vector<Vec2> spots_;
};

}  // namespace

std::unique_ptr<Pilot> bomb_pilot() {
    return pilot_if_present<BombPilot, BombGameController>();
}

}  // namespace playtest
