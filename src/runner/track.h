// Builds a level's world from its file: the tube on its route, the sea and islands, and what lies on the
// tube.
#pragma once

#include "host/host.h"
#include "runner/level_def.h"

namespace runner {

/// Measures of the tube, in metres and degrees.
namespace tube {
inline constexpr float radius = 4;
inline constexpr float lane_angle = 22.5f;  ///< between lanes; a finger holds the rider at one
inline constexpr float ride_height = 0.8f;  ///< of the rider's middle above the wall
inline constexpr float pace = 10;           ///< metres a second at a walker speed of 1
inline constexpr float finish_before_end = 10;
inline constexpr float start_at = 10;  ///< where the rider waits for the start
}  // namespace tube

/// Where a thing on the wall goes: `angle` degrees from the bottom, to the right, `height` above it.
host::Vec3 on_tube(const host::Spline& spline, float at, float angle, float height = tube::ride_height);
/// The rotation of the tube's frame there, rolled by `angle`.
host::Quat tube_rotation(const host::Spline& spline, float at, float angle);

/// A white puff, some 17 metres across.
host::Mesh cloud_mesh();

std::shared_ptr<const host::Spline> route_spline(const LevelDef& level);

struct Track {
    std::shared_ptr<const host::Spline> spline;
    host::Ref<host::Object> pool;  ///< the point in the pool that the rider falls to
};

/// Everything of the level under `root`.
Track build_track(host::Object& root, const LevelDef& level);

}  // namespace runner
