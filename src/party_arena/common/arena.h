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
    float edge;            ///< the border's outer side, world units from the middle
};

/// Solid walls round the floor, so that nobody leaves it.
Arena add_arena(std::string name, const ArenaDef& def);

/// Holds scenery beside the floor, in the strip between the floor's border and the seats' controls and
/// counts at that side of the screen, which is as wide as the screen is long. Where the strip is a
/// little narrow it shrinks what it holds; where it is much too narrow, as on 16:9 and squarer
/// screens, it waits beyond the screen's edge.
class Beside : public host::Component {
public:
    float side = 1;   ///< 1 on the right, -1 on the left
    float inner = 0;  ///< where the strip starts, world units from the middle

    void on_start() override;
    void on_frame() override;

private:
    float reach_ = 0;  ///< half the width of what it holds
    host::Vec2 laid_out_for_;
};

/// A group for scenery at one side of the arena, its middle at x = 0: mirror what is set off
/// to the side by `side`. `inner` is where the arena ends.
host::Object& add_beside(host::Object& parent, float inner, float side);
host::Object& add_beside(const Arena& arena, float side);

/// Keeps its object `inset` in from a corner of the screen, whatever the screen's shape.
class InCorner : public host::Component {
public:
    host::Vec2 corner{1, 1};  ///< -1 or 1 each way
    host::Vec2 inset;         ///< world units

    void on_frame() override;
};

}  // namespace party_arena
