// A race track as its level file gives it: a closed centre line from which the road, its kerbs and
// barriers, the checkpoints, the waypoints and the grid all follow.
#pragma once

#include "host/host.h"

namespace party_vehicles {

/// Scenery of one kind, at several places.
struct TrackProps {
    std::string art;  ///< under assets/art/race
    std::vector<host::Vec2> at;
    float size = 1;  ///< width in world units
    float turn = 0;  ///< degrees
};

struct Track {
    std::string title;  ///< what the menu calls it
    std::string theme;
    float width = 1.7f;  ///< of the road, in world units
    /// The centre line, sampled every `spacing` units in driving order; point 0 is on the finish line.
    std::vector<host::Vec2> line;
    std::vector<float> pads;  ///< along the lap, in parts of its length
    std::vector<TrackProps> props;

    static constexpr float spacing = 0.2f;

    /// assets/levels/race/NAME.toml.
    static Track load(std::string_view name);
    static Track read(const host::LevelData& level);

    float length() const { return spacing * static_cast<float>(line.size()); }
    /// At a distance along the lap, which wraps either way.
    host::Vec2 at(float distance) const;
    /// The way the road runs there, as a unit vector.
    host::Vec2 heading(float distance) const;
    /// That far to the left of the centre line.
    host::Vec2 beside(float distance, float left) const {
        return at(distance) + host::perpendicular(heading(distance)) * left;
    }
    /// Where the car of seat `slot` starts: in two rows behind the finish line.
    host::Vec2 grid_place(int slot) const;
    /// The road's edge on that side, as a closed line.
    std::vector<host::Vec2> edge(float left) const;
};

}  // namespace party_vehicles
