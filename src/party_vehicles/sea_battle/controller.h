// The Sea battle game: four shore cannons shoot at ships of the four colours for a minute. A ship of
// another colour scores one, a ship of one's own colour costs one.
#pragma once

#include "party/game_controller.h"

namespace party_vehicles {

class SeaBattleController : public party::TimedGameController {
public:
    static constexpr float game_seconds = 60;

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
};

}  // namespace party_vehicles
