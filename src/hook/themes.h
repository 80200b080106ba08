// The looks that the levels are made in.
#pragma once

#include "kit/kit.h"

namespace hook {

enum class Hazard { water, lava, spikes };

struct Theme {
    std::string_view name;
    host::Rgba sky_top, sky_bottom;
    host::Art far;  ///< the skyline, repeated
    host::Rgba far_tint;
    host::Paint ground;  ///< ledges and pillars
    host::Paint hook;
    Hazard hazard;
    host::Paint hazard_paint;
    host::Art prop;  ///< stands about on the ledges
    host::Clip tune;
};

/// Grassy hills over a river; the sea with palm islands; red canyons over spikes; snowy peaks over
/// icy water; a volcano at night over lava.
const std::vector<Theme>& themes();

/// The sky, drifting clouds and the skyline, drawn behind everything the camera sees.
void add_backdrop(host::Camera& camera, const Theme& theme);

}  // namespace hook
