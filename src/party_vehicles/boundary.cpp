/*
 * Writes a rectangle as four marker objects and reads it back. Both functions rely on one child
 * order, up, down, left, right, so they must change together.
 */
#include "party_vehicles/boundary.h"

namespace party_vehicles {

using namespace host;

Boundary Boundary::from_markers(const Object& holder) {
    // Only one coordinate of each marker counts: y for the first two, x for the others.
    return {holder.child(0).position().y, holder.child(1).position().y, holder.child(2).position().x,
            holder.child(3).position().x};
}

Object& add_boundary_markers(Object& parent, std::string name, const Boundary& edges) {
    Object& holder = parent.add_child(std::move(name));
    const Vec2 middle{(edges.Left + edges.Right) / 2, (edges.Up + edges.Down) / 2};
    holder.set_position(middle);
    holder.add_child("Up").set_position(Vec2{middle.x, edges.Up});
    holder.add_child("Down").set_position(Vec2{middle.x, edges.Down});
    holder.add_child("Left").set_position(Vec2{edges.Left, middle.y});
    holder.add_child("Right").set_position(Vec2{edges.Right, middle.y});
    return holder;
}

}  // namespace party_vehicles
