// Meshes, made in code.
#pragma once

#include <functional>
#include <memory>
#include <span>
#include <vector>

#include "host/math.h"
#include "host/render/rgba.h"

namespace host {

struct MeshVertex {
    Vec3 position;
    Vec3 normal{0, 1, 0};
    Rgba colour;
    Vec2 uv;
};

struct MeshData {
    std::vector<MeshVertex> vertices;
    std::vector<std::uint32_t> indices;
    Vec3 centre;  ///< of a sphere around it
    float radius = 0;
};

/// Models that share a mesh and a kind of material are drawn in one call.
using Mesh = std::shared_ptr<const MeshData>;

/// Collects shapes into one mesh:
///
///     MeshBuilder palm;
///     palm.paint(brown).limb({0, 0, 0}, {0, 4, 0}, 0.3f, 0.2f).paint(green).sphere({0, 4, 0}, Vec3{1});
///     Mesh mesh = palm.finish();
///
/// The software renderer affords some 15,000 triangles in view: keep `sides` low.
class MeshBuilder {
public:
    /// The colour of the shapes that follow.
    MeshBuilder& paint(Rgba colour);
    /// The pose of the shapes that follow.
    MeshBuilder& place(const Mat4& matrix);

    /// Each triangle is turned to face the way its normals do.
    MeshBuilder& triangle(const MeshVertex& a, const MeshVertex& b, const MeshVertex& c);
    /// Two triangles, a b c and a c d, that share their corners.
    MeshBuilder& quad(const MeshVertex& a, const MeshVertex& b, const MeshVertex& c, const MeshVertex& d);
    /// A sheet of `columns` by `rows` cells, whose corners `at` gives.
    MeshBuilder& grid(int columns, int rows, const std::function<MeshVertex(int column, int row)>& at);
    /// A profile of (radius, height) points from bottom to top, spun about the y axis through `centre`.
    MeshBuilder& lathe(Vec3 centre, std::span<const Vec2> profile, int sides = 12);

    MeshBuilder& box(Vec3 centre, Vec3 size);
    MeshBuilder& sphere(Vec3 centre, Vec3 radii, int sides = 12);
    /// Lies flat, around the y axis.
    MeshBuilder& ring(Vec3 centre, float radius, float thickness, int sides = 16, int tube_sides = 8);
    /// With flat ends; a cone if one radius is 0.
    MeshBuilder& cylinder(Vec3 from, Vec3 to, float from_radius, float to_radius, int sides = 10);
    /// With round ends.
    MeshBuilder& limb(Vec3 from, Vec3 to, float from_radius, float to_radius, int sides = 8);
    MeshBuilder& append(const MeshData& mesh);

    Mesh finish();

private:
    std::uint32_t add(MeshVertex vertex);
    void join(std::uint32_t a, std::uint32_t b, std::uint32_t c);
    /// Runs `build` with a further pose inside the present one.
    MeshBuilder& within(const Mat4& matrix, const std::function<void()>& build);

    MeshData data_;
    Rgba colour_;
    Mat4 matrix_;
    glm::mat3 normal_matrix_;
};

}  // namespace host
