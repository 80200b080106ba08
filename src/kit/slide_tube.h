// A water slide: an open tube along a spline, striped outside and wet inside, cut into pieces that are
// culled one by one.
#pragma once

#include "host/host.h"
#include "kit/palette.h"

namespace kit {

struct TubeDef {
    float radius = 3;       ///< of the inside, world units
    float arc = 220;        ///< degrees of the cross-section, centred on the bottom
    float wall = 0.35f;     ///< thickness of the wall
    float step = 2.5f;      ///< world units between cross-sections
    int sides = 14;         ///< cells across the arc
    float piece = 45;       ///< world units of slide in one mesh
    float water_band = 40;  ///< degrees to each side of the bottom that run with water
    float rim_line = 3;     ///< degrees of ink along the inside of each rim
    float draw_distance = 320;
    /// Pieces whose middle is farther from the camera have half the cross-sections, and are built fine only
    /// once the camera comes near.
    float coarse_from = 0;
    std::vector<host::Rgba> stripes{orange.base, red.base, yellow.base};
    host::Rgba water = cyan.base;
    host::Rgba foam = host::rgb(0xa8f3ff);
    host::Rgba outside = red.shade;
};

/// The point of the inside wall at `roll` degrees from the bottom, `distance` along the spline.
host::Vec3 tube_wall(const host::Spline& spline, float distance, float roll, float radius);

/// The slide from `from` to `to` world units along the spline, as one mesh in world space.
host::Mesh tube_mesh(const host::Spline& spline, const TubeDef& def, float from, float to);

/// The same with every other cross-section, for far away: each cell one whole stripe.
host::Mesh coarse_tube_mesh(const host::Spline& spline, const TubeDef& def, float from, float to);

/// The inside of the same stretch alone, coarser: what riders touch.
host::Mesh tube_floor_mesh(const host::Spline& spline, const TubeDef& def, float from, float to);

/// A child that holds the slide in pieces, from the spline's start to `until` units along it (0: to
/// its end). With `road_tag`, each piece is also a collider with that tag.
host::Object& add_tube(host::Object& parent, const host::Spline& spline, const TubeDef& def,
                       std::string_view road_tag = {}, float until = 0);

}  // namespace kit
