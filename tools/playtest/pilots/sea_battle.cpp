#include "party_vehicles/sea_battle/cannon.h"
#include "party_vehicles/sea_battle/controller.h"
#include "party_vehicles/sea_battle/ships.h"
#include "playtest/pilots/party_pilot.h"

namespace playtest {
namespace {

using namespace party_vehicles;

/// Pulls the sling back from the nearest ship of another colour, a little ahead of it, and lets go
/// once the cannon points there.
class SeaBattlePilot : public PartyPilot<SeaBattleController> {
public:
    using PartyPilot::PartyPilot;

private:
    static constexpr float ball_pace = 8;         // units a second, on average over a shot
    static constexpr float good_enough = 4;       // degrees
    static constexpr float farthest_shot = 7.5f;  // units

    void play_seat(const Seat& seat) override {
        const SeaBattlePlayer& cannon = seat.player()->get<SeaBattlePlayer>();
        const std::optional<host::Vec2> aim = aim_for(cannon);
        if (!aim || !cannon.IsReady)
            return;
        const host::Vec2 way = host::normalized(*aim - cannon.object().position2d());
        const float pointing = host::angle_of(host::xy(cannon.Balltransform->right()));
        const bool lined_up = std::abs(host::delta_angle(pointing, host::angle_of(way))) < good_enough;
        if (!(lined_up && cannon.isFire))
            seat.steer(-way);
    }

    /// Where the nearest ship of another colour will be when a ball reaches it.
    static std::optional<host::Vec2> aim_for(const SeaBattlePlayer& cannon) {
        const host::Vec2 from = cannon.object().position2d();
        std::optional<host::Vec2> best;
        float nearest = farthest_shot;
        for (const SharkScript* ship : host::find_all<SharkScript>()) {
            const host::Object& object = ship->object();
            if (!ship->IsShip || object.name == cannon.BolletName || object.doomed())
                continue;
            const float distance = glm::distance(object.position2d(), from);
            if (distance >= nearest)
                continue;
            nearest = distance;
            const host::Vec2 heading = host::xy(object.right()) * ship->MoveSpeed;
            best = object.position2d() + heading * (distance / ball_pace);
        }
        return best;
    }
};

}  // namespace

std::unique_ptr<Pilot> sea_battle_pilot() {
    return pilot_if_present<SeaBattlePilot, SeaBattleController>();
}

}  // namespace playtest
