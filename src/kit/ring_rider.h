// A figure sitting in a swim ring, with its name floating above: the riders of the water slides.
#pragma once

#include "kit/figure3d.h"

namespace kit {

struct RingRiderDef {
    host::Rgba ring = red.base;
    host::Rgba figure = yellow.base;
    float size = 1;    ///< across the ring, world units
    std::string name;  ///< none leaves out the label
    host::Rgba name_colour = white;
};

/// What `add_ring_rider` made.
struct RingRider {
    host::Object& root;      ///< sits on its origin and faces +z
    host::Model& ring;       ///< its material colour is the ring's
    Figure3D& figure;        ///< sits in the ring
    host::Animation& moves;  ///< on the root: "sit", "glide" and "cheer"; add more beside them
    host::Particles& spray;  ///< thrown behind while it slides; stopped at first
    host::Label* name;       ///< over the head, turned to the camera
};

RingRider add_ring_rider(host::Object& parent, std::string object_name, const RingRiderDef& def,
                         host::Vec3 at = host::Vec3{0});

/// A name over something, `height` above its origin, always turned to the camera.
host::Label& add_name_tag(host::Object& parent, std::string_view text, float height,
                          host::Rgba colour = white);

/// The swim ring alone, white for a material colour to tint: lies flat, `size` across.
const host::Mesh& ring_mesh();
/// The same with fewer sides, for a rider farther than `coarse_rider_from` (at a size of 1) from the camera.
const host::Mesh& coarse_ring_mesh();

/// Beyond this many world units (at a size of 1) a rider is a few dozen pixels tall, and is drawn with
/// fewer sides.
inline constexpr float coarse_rider_from = 20;

}  // namespace kit
