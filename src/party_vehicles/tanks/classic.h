// The classic tank game: up to four tanks fight until one is left, while a plane drops bonus boxes.
#pragma once

#include "party/game_controller.h"

namespace party_vehicles {

class TankGameController : public party::EliminationGameController {
public:
    host::Template PlanePrefab;
    std::array<host::Ref<host::Object>, 2> PlaneStartPos;
    float BonusTimer = 0;   ///< seconds since the last plane
    float RandomTimer = 0;  ///< seconds from the last plane to the next
    // This colour won this game.
    bool IsRedTrue = false, IsBlueTrue = false, IsGreenTrue = false, IsYellowTrue = false;

    TankGameController() { map_panel = party::MapPanel::tanks; }

    void on_start() override;
    void on_frame() override;

protected:
    party::Result Decide() override;

private:
    void LaunchPlane();
};

}  // namespace party_vehicles
