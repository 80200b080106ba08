// The Sumo game: wrestlers on an ice floe shove each other into the sea; the last one on the ice wins.
#pragma once

#include "party/game_controller.h"

namespace party_vehicles {

class SumoGameController : public party::EliminationGameController {
public:
    /// A wrestler in the water has no more use for its button.
    void on_frame() override {
        EliminationGameController::on_frame();
        for (const party::Colour colour : party::all_colours) {
            if (!Player[colour] && JoystickObject[colour])
                JoystickObject[colour]->hide();
        }
    }
};

}  // namespace party_vehicles
