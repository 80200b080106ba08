// The Sea battle game: four shore cannons shoot at ships of the four colours for a minute. A ship of
// another colour scores one, a ship of one's own colour costs one.
#pragma once

#include "party/game_controller.h"

namespace party_vehicles {

class SeaBattleController : public party::TimedGameController {
public:
    static constexpr float game_seconds = 60;

    int RedValue = 0, BlueValue = 0, GreenValue = 0, YellowValue = 0;  ///< the counts, as of this frame
    std::vector<int> TournamentArray;  ///< the counts, highest first, made at game over

    SeaBattleController() : TimedGameController(game_seconds) {}

    void AddPoint(party::Colour colour) { ++ColorCount[colour]; }
    void DeletePoint(party::Colour colour) { --ColorCount[colour]; }

    void AddRedPoint() { AddPoint(party::Colour::red); }
    void AddBluePoint() { AddPoint(party::Colour::blue); }
    void AddGreenPoint() { AddPoint(party::Colour::green); }
    void AddYellowPoint() { AddPoint(party::Colour::yellow); }
    void DeleteRedPoint() { DeletePoint(party::Colour::red); }
    void DeleteBluePoint() { DeletePoint(party::Colour::blue); }
    void DeleteGreenPoint() { DeletePoint(party::Colour::green); }
    void DeleteYellowPoint() { DeletePoint(party::Colour::yellow); }

    void on_start() override {
        Source->volume = 0.8f;
        TimedGameController::on_start();
    }
    void on_frame() override;

protected:
    party::Result Decide() override;
};

}  // namespace party_vehicles
