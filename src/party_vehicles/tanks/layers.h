// The physics layers of the tank maps.
#pragma once

#include "host/scene/object.h"

namespace party_vehicles::tank_layers {

inline constexpr int tanks = host::first_game_layer;
inline constexpr int shots = host::first_game_layer + 1;
/// Drop zones, boxes, flags, bases, the plane: felt by the tanks, unseen by shots and rays.
inline constexpr int effector = host::first_game_layer + 2;

}  // namespace party_vehicles::tank_layers
