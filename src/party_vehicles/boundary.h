// The rectangle that keeps a bot in its own part of a field.
#pragma once

#include "host/host.h"

namespace party_vehicles {

/// World edges. A value, copied freely.
struct Boundary {
    float Up = 0;
    float Down = 0;
    float Left = 0;
    float Right = 0;

    Boundary() = default;
    Boundary(float up, float down, float left, float right) : Up(up), Down(down), Left(left), Right(right) {}

    /// From the first four children of `holder`: the top, the bottom, the left and the right marker.
    static Boundary from_markers(const host::Object& holder);

    /// The nearest point inside.
    host::Vec2 clamp(host::Vec2 point) const {
        return {std::clamp(point.x, Left, Right), std::clamp(point.y, Down, Up)};
    }
};

/// A holder with the four markers that `Boundary::from_markers` reads, for a scene function.
host::Object& add_boundary_markers(host::Object& parent, std::string name, const Boundary& edges);

}  // namespace party_vehicles
