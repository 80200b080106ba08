// A mesh on an object.
#pragma once

#include "host/render/mesh.h"
#include "host/render/visual.h"

namespace host {

struct Material {
    Rgba colour;        ///< multiplies the mesh's own; an alpha below 1 makes it see-through
    float outline = 0;  ///< the width of an ink outline, in world units
    bool lit = true;    ///< in two tones
    bool two_sided = false;
    Art pattern;  ///< repeats over the mesh's uv
    Vec2 scroll;  ///< how fast the pattern moves, in uv a second
};

class Model final : public Visual {
public:
    Mesh mesh;
    Material material;
    float draw_distance = 1e6f;  ///< not drawn when farther from the camera
    /// Drawn in place of `mesh` when its centre is farther than `far_from` from the camera: the same shape
    /// and colours in fewer triangles.
    Mesh far_mesh;
    float far_from = 1e6f;

    explicit Model(Mesh mesh, Material material = {}) : mesh(std::move(mesh)), material(material) {}

protected:
    void gather(Gatherer& gatherer, const Inherited& inherited) override;
};

}  // namespace host
