// A gravity-flip course as its level file gives it: floor and ceiling with gaps, and what stands in
// the way along them.
#pragma once

#include "host/host.h"

namespace party_vehicles {

enum class Side { floor, ceiling };

/// A span of x, from the left.
struct Span {
    float from = 0;
    float to = 0;
};

struct Course {
    struct Block {
        float x = 0;  ///< its middle
        Side side = Side::floor;
        host::Vec2 size{1, 1};
    };
    struct Spikes {
        float x = 0;
        Side side = Side::floor;
        float width = 1;
    };
    struct Saw {
        host::Vec2 at;
        float radius = 0.7f;
    };
    struct Pendulum {
        float x = 0;  ///< of its pivot on the ceiling
        float length = 4;
        float swing = 60;  ///< degrees to each side
        float speed = 2;   ///< radians of phase a second
    };
    struct Crusher {
        float x = 0;        ///< it drops through a hole in the ceiling here
        float trigger = 0;  ///< when the first runner passes this x
    };
    struct Pad {
        float x = 0;
        Side side = Side::floor;
    };

    std::string title;
    std::string theme;
    float length = 150;         ///< x of the finish line
    float camera_speed = 4.5f;  ///< units a second: as fast as a runner, so that a runner never gains ground
    std::vector<Span> floor, ceiling;
    std::vector<Block> blocks;
    std::vector<Spikes> spikes;
    std::vector<Saw> saws;
    std::vector<Pendulum> pendulums;
    std::vector<Crusher> crushers;
    std::vector<Pad> pads;
    std::vector<float> signs;  ///< x of each sign on the floor that shows how to flip

    /// The top of the floor and the bottom of the ceiling are this far from the middle.
    static constexpr float half_height = 3.2f;

    /// assets/levels/run/NAME.toml.
    static Course load(std::string_view name);
    static Course read(const host::LevelData& level);
};

/// How far from the middle a surface lies, signed: the floor's is negative.
inline float surface_y(Side side) {
    return side == Side::floor ? -Course::half_height : Course::half_height;
}
/// Away from the surface, into the course.
inline float inwards(Side side) {
    return side == Side::floor ? 1.0f : -1.0f;
}

}  // namespace party_vehicles
