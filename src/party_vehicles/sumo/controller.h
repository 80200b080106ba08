// The Sumo game: wrestlers on an ice floe shove each other into the sea; the last one on the ice wins.
#pragma once

#include "party/game_controller.h"

namespace party_vehicles {

class SumoGameController : public party::EliminationGameController {};

}  // namespace party_vehicles
