// How a track looks: its theme, and the pictures of its road for the scene and for the menu.
#pragma once

#include "party_vehicles/race/track.h"

namespace party_vehicles {

/// How a track is dressed.
struct TrackTheme {
    std::string_view name;
    host::Art ground;
    host::Rgba verge;  ///< the strip beside the kerbs
    host::Rgba asphalt;
    host::Paint kerb;  ///< its two colours
    host::Rgba barrier;
};

/// The theme that the track's file names.
const TrackTheme& theme_of(const Track& track);
/// From the centre line to the barrier on either side.
float barrier_reach(const Track& track);
/// The road with its kerbs, barriers and finish line, as a picture of the area around `centre` of that size.
host::Art road_picture(const Track& track, host::Vec2 centre, host::Vec2 size);
/// The whole track at a glance, with the cars on the grid.
host::Art track_picture(const Track& track);

}  // namespace party_vehicles
