/*
 * Builds the ground, bordered floor and walls that a top-down game stands on, and keeps scenery
 * placed as the screen changes shape. add_arena hands its parts back in an Arena, whose around and
 * edge then feed add_beside. Beside measures its contents once and lays them out again when the
 * screen size changes, while InCorner works out its place every frame.
 */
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
    return {around, floor, walls, h.x + kit::border_width};
}

void Beside::on_start() {
    // Sprites are measured once, by their offset from their own parent, so scenery has to be added
    // before the start to count.
    for (const Sprite* sprite : object().find_all_in_children<Sprite>())
        reach_ = std::max(reach_, std::abs(sprite->object().local_position().x) + sprite->size.x / 2);
}

void Beside::on_frame() {
    if (std::exchange(laid_out_for_, screen::size()) == screen::size())
        return;
    constexpr float gap = 0.15f;  ///< world units, on each side
    constexpr float least_fit = 0.7f;
    const float half_width = party::view_half_size().x;
    const float per_canvas_unit = half_width / (canvas_size().x / 2);
    const float outer = half_width - party::side_column * per_canvas_unit - gap;
    const float start = inner + gap;
    // A strip 3 units wide with a reach of 2 gives 0.75 and shrinks the group; 2.5 wide gives
    // 0.625, under least_fit, and the group goes off screen.
    const float fit = reach_ > 0 ? (outer - start) / (2 * reach_) : 1;
    if (fit < least_fit) {
        object().set_local_position(Vec2{side * (half_width + reach_ + 1), 0});
        return;
    }
    object().set_local_scale(std::min(fit, 1.0f));
    object().set_local_position(Vec2{side * (start + outer) / 2, 0});
}

Object& add_beside(Object& parent, float inner, float side) {
    Object& group = parent.add_child(side < 0 ? "Left" : "Right");
    Beside& beside = group.add<Beside>();
    beside.side = side;
    beside.inner = inner;
    return group;
}

Object& add_beside(const Arena& arena, float side) {
    return add_beside(arena.around, arena.edge, side);
}

void InCorner::on_frame() {
    const Vec2 half = party::view_half_size();
    object().set_local_position(corner * (half - inset));
}

}  // namespace party_arena
