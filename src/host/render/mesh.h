// Meshes, made in code.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <vector>

#include "host/math.h"
#include "host/render/rgba.h"

namespace host {

/// A corner as it is given to the builder.
struct MeshVertex {
    Vec3 position;
    Vec3 normal{0, 1, 0};
    Rgba colour;
    Vec2 uv;
};

/// A corner as a mesh keeps it, and the driver too: 28 bytes, where the builder's takes 48. The uv stays in
/// floats, as a pattern repeats many times along a slide or across the ground, where halves would shift it.
struct PackedVertex {
    Vec3 position;
    /// x, y and z in ten signed bits each, from -511 to 511 (the driver reads -1 to 1), and two bits unused.
    std::uint32_t packed_normal = 0;
    /// Red, green, blue and alpha, 0 to 255.
    std::array<std::uint8_t, 4> packed_colour{};
    Vec2 uv;

    PackedVertex() = default;
    explicit PackedVertex(const MeshVertex& vertex);

    Vec3 normal() const;
    Rgba colour() const;
    MeshVertex unpacked() const { return {position, normal(), colour(), uv}; }
};
static_assert(sizeof(PackedVertex) == 28);

/// A mesh holds up to 65,536 corners, so that each corner of a triangle is named in two bytes; the builder
/// throws past that. Meshes here hold a few thousand: a bigger thing is built in pieces, which are also
/// left out of view one at a time.
using MeshIndex = std::uint16_t;

struct MeshData {
    std::vector<PackedVertex> vertices;
    std::vector<MeshIndex> indices;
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
