// What every top-down arena stands on: ground to the screen's edges, a floor with a border, and walls.
#pragma once

#include "kit/kit.h"

namespace party_arena {

struct ArenaDef {
    host::Vec2 size;           ///< of the floor, world units
    host::Art ground;          ///< around it, to the edges of any screen
    float ground_tile = 2.4f;  ///< world units
    host::Art floor;           ///< none leaves the floor to the scene
    float floor_tile = 2.2f;
    host::Paint border;
};

struct Arena {
    host::Object& around;  ///< for scenery beyond the walls
    host::Object& floor;   ///< for what lies inside them
    host::Object& walls;   ///< tagged "Wall"
};

/// Solid walls round the floor, so that nobody leaves it.
Arena add_arena(std::string name, const ArenaDef& def);

}  // namespace party_arena
