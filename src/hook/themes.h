// The looks that the levels are made in.
#pragma once

#include "kit/kit.h"

namespace hook {

enum class Hazard { water, lava, spikes };

/// What moves in the sky besides the clouds.
enum class Weather { birds, snow, smoke };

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
    host::Rgba bank_tint;  ///< the nearer ground of the backdrop
    host::Art bank_prop;   ///< stands along it
    Weather weather;
};

/// Grassy hills over a river; the sea with palm islands; red canyons over spikes; snowy peaks over
/// icy water; a volcano at night over lava.
const std::vector<Theme>& themes();

/// The sky with its sun, two skylines, drifting clouds, a nearer bank with trees or rocks along it, and
/// birds, snow or smoke, each layer moving slower than the camera the further off it is.
void add_backdrop(host::Camera& camera, const Theme& theme);

}  // namespace hook
