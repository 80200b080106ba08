// The open sea and its islands, solid, for scenes seen through a perspective camera.
#pragma once

#include "host/host.h"
#include "kit/palette.h"

namespace kit {

struct SeaDef {
    float size = 1600;  ///< world units across, centred on the object
    float level = -6;   ///< height of the water
    float tile = 14;    ///< world units of one repeat of the waves
    host::Vec2 drift{0.05f, 0.03f};
};

/// A moving sea. Given a camera, sets its sky and haze to match.
host::Object& add_sea(host::Object& parent, const SeaDef& def = {}, host::Camera* camera = nullptr);

/// A palm as one mesh, standing on its origin, `height` tall; its fronds are a second mesh. The far trunk
/// is the same in fewer triangles.
struct PalmMeshes {
    host::Mesh trunk;
    host::Mesh fronds;
    host::Mesh far_trunk;
};
const PalmMeshes& palm_meshes();

/// A child palm, leaning `lean` degrees towards its own +x.
host::Object& add_palm3d(host::Object& parent, host::Vec3 foot, float height, float lean = 8, float turn = 0);

/// A sandy island of `radius` on the sea at `centre` (its y is the water level), with palms.
host::Object& add_island3d(host::Object& parent, host::Vec3 centre, float radius, int palms = 2);

}  // namespace kit
