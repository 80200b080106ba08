/*
 * Plays both fetching games through one template, which varies only in its controller type. Each
 * frame a seat picks its goal afresh, home when `IsHaveChikken` is set and the closest tagged item
 * otherwise, so nothing is remembered between frames. The traffic check then decides whether the
 * stick is pushed at all.
 */
#include "party_arena/bank/controller.h"
#include "party_arena/chicken/controller.h"
#include "playtest/pilots/party_pilot.h"

namespace playtest {
namespace {

using namespace host;
using namespace party_arena;

/// Walks to the nearest item, then home with it; in traffic it waits for the cars to pass.
template <class Controller>
class CarryPilot : public PartyPilot<Controller> {
public:
    using PartyPilot<Controller>::PartyPilot;

private:
    using Seat = typename PartyPilot<Controller>::Seat;

    void play_seat(const Seat& seat) override {
        const Ref<Object>& player = seat.player();
        if (!player || !player->active())
            return;
        const ChikkenPlayer& carrier = player->get<ChikkenPlayer>();
        const Vec2 here = player->position2d();
        const std::optional<Vec2> goal = carrier.IsHaveChikken
                                             ? std::optional{this->game.HomeObject[seat.colour]->position2d()}
                                             : nearest_item(here);
        if (!goal)
            return;
        const Vec2 way = *goal - here;
        // With no steer this frame the finger lifts, so the player waits until a later frame finds
        // the way free.
        if (car_in_the_way(here, way))
            return;
        seat.steer(normalized(way));
    }

    static std::optional<Vec2> nearest_item(Vec2 here) {
        std::optional<Vec2> nearest;
        for (const Ref<Object>& item : find_all_tagged("Chikken")) {
            const Vec2 there = item->position2d();
            if (!nearest || glm::distance(here, there) < glm::distance(here, *nearest))
                nearest = there;
        }
        return nearest;
    }

    /// A car within a short walk that the way would cross.
    static bool car_in_the_way(Vec2 here, Vec2 way) {
        constexpr float caution = 1.6f;
        for (const Ref<Object>& car : find_all_tagged("car")) {
            const Vec2 offset = car->position2d() - here;
            const Vec2 car_way = xy(car->up());
            // A car one unit to the left that faces right gives -1 and counts as coming; facing
            // left it gives 1 and does not.
            const bool coming = glm::dot(offset, car_way) < 0.5f;
            // `way` keeps its full length, so the slack behind the player shrinks with distance:
            // with the goal 3 units off, a car more than 0.1 behind is ignored.
            if (glm::length(offset) < caution && coming && glm::dot(offset, way) > -0.3f)
                return true;
        }
        return false;
    }
};

}  // namespace

std::unique_ptr<Pilot> chicken_pilot() {
    return pilot_if_present<CarryPilot<ChickenGameController>, ChickenGameController>();
}

std::unique_ptr<Pilot> bank_pilot() {
    return pilot_if_present<CarryPilot<BankgameController>, BankgameController>();
}

}  // namespace playtest
