// A runner level as its file describes it: the route of the tube, its colours and what lies on it.
#pragma once

#include "host/host.h"

namespace runner {

/// What can lie on the tube.
enum class Thing {
    coins,
    bottle,
    key,
    heart,
    magnet,
    skateboard,
    bucket,
    pad,
    maybe_key,    ///< there one time in five
    maybe_heart,  ///< likewise
    barrel,       ///< blocks one lane
    buoy,         ///< blocks one lane, and bobs
    gate,         ///< a bar across two lanes
};

bool is_obstacle(Thing thing);

/// One thing, or a row of them, at a distance along the tube.
struct Placement {
    Thing thing;
    float at;                ///< metres from the start
    std::vector<int> lanes;  ///< -1 left, 0 middle, 1 right
    int count = 1;           ///< of a row of coins
};

/// One stretch of the route.
struct Bend {
    float length;  ///< metres
    float turn;    ///< degrees, to the right
    float drop;    ///< metres down over the stretch
};

struct LevelDef {
    std::string file;
    std::string name;  ///< its title, shown under the level number
    host::Sky sky;
    host::Rgba haze;
    std::array<host::Paint, 2> stripes;  ///< of the tube
    host::Paint sea;
    host::Rgba island;  ///< sand
    float start_speed = 1;
    int palms = 20;  ///< islands with palms along the way
    std::vector<Bend> route;
    std::vector<Placement> things;

    float length() const;
};

/// How far apart the coins of a row are, in metres.
inline constexpr float coin_spacing = 3;

/// "runner/level01" and so on. A mistake in the file throws a problem that names its file and line.
LevelDef load_level_def(std::string_view name);
LevelDef parse_level_def(const host::LevelData& data, std::string file);
std::string level_file(int number);

}  // namespace runner
