// Cutting a polygon into triangles, for colliders and for drawing.
#pragma once

#include <array>
#include <span>
#include <vector>

#include "host/math.h"

namespace host {

/// Positive when the points run counter-clockwise.
float signed_area(std::span<const Vec2> polygon);

/// Counter-clockwise triangles, as indexes into a polygon whose border does not cross itself.
std::vector<std::array<int, 3>> triangulate(std::span<const Vec2> polygon);

}  // namespace host
