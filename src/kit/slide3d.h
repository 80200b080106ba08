// Water slides in 3D: an open tube along a spline, the sea under it, islands with palms, and swim rings.
#pragma once

#include <memory>

#include "host/host.h"
#include "kit/palette.h"

namespace kit {

struct TubeLook {
    float radius = 4;
    float arc = 200;  ///< degrees of wall, centred on the bottom
    std::array<host::Paint, 2> stripes{red, yellow};
    float tile = 3;    ///< metres along each checker
    int columns = 10;  ///< checkers across the wall
    float chunk = 40;  ///< metres a model; the rest is culled
    float draw_distance = 260;
};

/// Checkered walls with a lip, and a sheet of moving water along the bottom. One model for each chunk.
host::Object& add_tube(host::Object& parent, const std::shared_ptr<const host::Spline>& spline,
                       const TubeLook& look = {});

/// Flat water, `size` metres square, with waves that move.
host::Object& add_sea(host::Object& parent, host::Vec3 centre, float size, host::Paint water);

/// A sandy island, `radius` metres, with a palm on it that leans.
host::Mesh island_mesh(host::Rgba sand, float radius, float palm_height, float lean);

/// A swim ring that lies flat, with stripes.
host::Mesh swim_ring_mesh(host::Paint paint, float radius, float thickness);

}  // namespace kit
