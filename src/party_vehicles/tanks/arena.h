// The scenery of a tank map: its ground, its cover and the props that fight back.
#pragma once

#include "party_vehicles/tanks/map.h"

namespace party_vehicles {

/// Everything of the map that the modes share.
void add_arena(const TankMap& map);
/// The props round the arena, clear of what lies on `hud` for the screen's shape: add it last.
void add_decor(const TankMap& map, host::Object& hud);

/// A mark on the floor, under what stands there.
host::Object& add_floor_mark(const std::string& name, host::Art art, host::Vec2 at, float size);

}  // namespace party_vehicles
