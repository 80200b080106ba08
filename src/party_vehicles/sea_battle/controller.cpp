/*
 * Copies the counts into one field per colour ahead of the base class's frame, and for the result
 * sorts a copy, so ColorCount stays indexed by colour.
 */
#include "party_vehicles/sea_battle/controller.h"

namespace party_vehicles {

void SeaBattleController::on_frame() {
    std::tie(RedValue, BlueValue, GreenValue, YellowValue) =
        std::tuple{ColorCount.at(0), ColorCount.at(1), ColorCount.at(2), ColorCount.at(3)};
    TimedGameController::on_frame();
}

party::Result SeaBattleController::Decide() {
    TournamentArray.assign(ColorCount.begin(), ColorCount.end());
    std::ranges::sort(TournamentArray, std::greater{});
    return TimedGameController::Decide();
}

}  // namespace party_vehicles
