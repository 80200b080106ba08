#include "party_arena/common/arena.h"

#include "party/hud.h"

namespace party_arena {

using namespace host;

Arena add_arena(std::string name, const ArenaDef& def) {
    Object& around = add_object("Around");
    kit::add_floor(around, def.ground, party::ground_size, def.ground_tile, kit::layer::distance);
    Object& floor = add_object(std::move(name));
    if (def.floor)
        kit::add_floor(floor, def.floor, def.size, def.floor_tile);
    kit::add_border(floor, def.size, def.border);
    Object& walls = floor.add_child("Walls");
    walls.tag = "Wall";
    const Vec2 h = def.size / 2.0f;
    walls.add<Collider2D>(Fence{{{-h.x, -h.y}, {h.x, -h.y}, {h.x, h.y}, {-h.x, h.y}}, true});
    return {around, floor, walls};
}

}  // namespace party_arena
