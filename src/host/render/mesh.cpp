/*
 * Builds triangle meshes out of simple shapes. Shapes come down to grids, quads, triangles or
 * appended meshes, which store corners through add and link them through join; the round ones are
 * profiles that lathe spins into a grid. Pose and paint are applied as a corner is stored, so a
 * change affects later corners only. finish measures a bounding sphere, hands the data over and
 * leaves the builder empty, with its pose and paint still set.
 */
#include "host/render/mesh.h"

#include <cmath>
#include <limits>
#include <stdexcept>

#include <glm/matrix.hpp>

namespace host {
namespace {

constexpr float normal_steps = 511;

// Rounds to a whole step and keeps the low ten bits of its two's complement: -1 gives -511, kept
// as 0x201. Without the mask a negative x would fill the bits of y and z.
std::uint32_t ten_bits(float value) {
    const auto step = static_cast<std::int32_t>(std::lround(std::clamp(value, -1.0f, 1.0f) * normal_steps));
    return static_cast<std::uint32_t>(step) & 0x3ff;
}

float from_ten_bits(std::uint32_t bits) {
    // The top bit of the ten is the sign.
    const auto step = static_cast<std::int32_t>(bits & 0x3ff) - (bits & 0x200 ? 0x400 : 0);
    // 0x201 is 513, less 1,024 is -511, which gives -1. Ten bits can also hold -512, which the
    // limit brings back to -1.
    return std::max(static_cast<float>(step) / normal_steps, -1.0f);
}

}  // namespace

PackedVertex::PackedVertex(const MeshVertex& vertex)
    : position{vertex.position},
      packed_normal{ten_bits(vertex.normal.x) | ten_bits(vertex.normal.y) << 10 |
                    ten_bits(vertex.normal.z) << 20},
      packed_colour{static_cast<std::uint8_t>(Rgba::byte(vertex.colour.r)),
                    static_cast<std::uint8_t>(Rgba::byte(vertex.colour.g)),
                    static_cast<std::uint8_t>(Rgba::byte(vertex.colour.b)),
                    static_cast<std::uint8_t>(Rgba::byte(vertex.colour.a))},
      uv{vertex.uv} {}

Vec3 PackedVertex::normal() const {
    return {from_ten_bits(packed_normal), from_ten_bits(packed_normal >> 10),
            from_ten_bits(packed_normal >> 20)};
}

Rgba PackedVertex::colour() const {
    return {packed_colour[0] / 255.0f, packed_colour[1] / 255.0f, packed_colour[2] / 255.0f,
            packed_colour[3] / 255.0f};
}

MeshBuilder& MeshBuilder::paint(Rgba colour) {
    colour_ = colour;
    return *this;
}

MeshBuilder& MeshBuilder::place(const Mat4& matrix) {
    matrix_ = matrix;
    // The inverse transpose keeps normals at right angles to a surface that is scaled unevenly,
    // where the matrix itself would tilt them. The matrix must be invertible, so no scale may be
    // 0.
    normal_matrix_ = glm::transpose(glm::inverse(glm::mat3{matrix}));
    return *this;
}

MeshBuilder& MeshBuilder::within(const Mat4& matrix, const std::function<void()>& build) {
    // place overwrites matrix_, so the outer pose is copied first and put back after the build.
    // The inner pose applies to a corner before the outer one.
    const Mat4 outer = matrix_;
    place(outer * matrix);
    build();
    return place(outer);
}

std::uint32_t MeshBuilder::add(MeshVertex vertex) {
    // Still passes with 65,535 corners stored, so the last index given out is 65,535, the largest
    // that a MeshIndex holds.
    if (data_.vertices.size() > std::numeric_limits<MeshIndex>::max())
        throw std::length_error("a mesh of more than 65,536 corners");
    data_.vertices.emplace_back(MeshVertex{transform_point(matrix_, vertex.position),
                                           normalized(normal_matrix_ * vertex.normal),
                                           vertex.colour * colour_, vertex.uv});
    return data_.vertices.size() - 1;
}

void MeshBuilder::join(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
    const auto& at = data_.vertices;
    const Vec3 face = glm::cross(at[b].position - at[a].position, at[c].position - at[a].position);
    // The cross product is as long as twice the triangle's area, so this drops areas under about
    // 5e-8, such as the collapsed triangles at a sphere's poles. Their corners stay in the list.
    if (glm::dot(face, face) < 1e-14f)
        return;
    // The corner normals decide the winding, so callers may name corners in either order, and a
    // mirroring pose needs no special case.
    if (glm::dot(face, at[a].normal() + at[b].normal() + at[c].normal()) < 0)
        std::swap(b, c);
    data_.indices.insert(data_.indices.end(),
                         {static_cast<MeshIndex>(a), static_cast<MeshIndex>(b), static_cast<MeshIndex>(c)});
}

MeshBuilder& MeshBuilder::triangle(const MeshVertex& a, const MeshVertex& b, const MeshVertex& c) {
    const std::uint32_t first = add(a);
    add(b);
    join(first, first + 1, add(c));
    return *this;
}

MeshBuilder& MeshBuilder::quad(const MeshVertex& a, const MeshVertex& b, const MeshVertex& c,
                               const MeshVertex& d) {
    const std::uint32_t first = add(a);
    add(b);
    add(c);
    add(d);
    join(first, first + 1, first + 2);
    join(first, first + 2, first + 3);
    return *this;
}

MeshBuilder& MeshBuilder::grid(int columns, int rows, const std::function<MeshVertex(int, int)>& at) {
    for (int row = 0; row <= rows; ++row) {
        for (int column = 0; column <= columns; ++column) {
            const std::uint32_t here = add(at(column, row));
            if (row == 0 || column == 0)
                continue;
            // A row holds columns + 1 corners. With 2 columns, corner 4 is at column 1, row 1:
            // below is 1, and the cell's corners are 0, 1, 4 and 3, all stored by now.
            const std::uint32_t below = here - columns - 1;
            join(below - 1, below, here);
            join(below - 1, here, here - 1);
        }
    }
    return *this;
}

MeshBuilder& MeshBuilder::lathe(Vec3 centre, std::span<const Vec2> profile, int sides) {
    const int last = static_cast<int>(profile.size()) - 1;
    // The profile needs at least two points, as uv divides by last. If it ends where it began, the
    // end rows take their neighbours from across the seam, so that the shading runs on smoothly.
    const bool loop = nearly_equal(profile.front(), profile.back());
    return grid(sides, last, [&](int side, int row) {
        const Vec2 here = profile[row];
        const Vec2 before = profile[row > 0 ? row - 1 : loop ? last - 1 : 0];
        const Vec2 after = profile[row < last ? row + 1 : loop ? 1 : last];
        // The normal is at right angles to the mean direction of the two adjoining segments. A
        // profile listed in reverse would turn it, and with it the triangles, to the other side.
        const Vec2 out = -perpendicular(normalized(here - before) + normalized(after - here));
        // Side 0 and the last side share a place but not a uv (0 and 1), so a pattern meets itself
        // at the seam instead of running backwards across one cell.
        const Vec2 round = direction(360.0f * side / sides);
        return MeshVertex{.position = centre + Vec3{round.x * here.x, here.y, round.y * here.x},
                          .normal = {round.x * out.x, out.y, round.y * out.x},
                          .uv = {static_cast<float>(side) / sides, static_cast<float>(row) / last}};
    });
}

MeshBuilder& MeshBuilder::box(Vec3 centre, Vec3 size) {
    // Faces share no corners, which keeps the edges sharp: 24 corners in all. Face 4, for example,
    // has axis 1 and looks down y, with u running along z and v along x.
    for (int face = 0; face < 6; ++face) {
        const int axis = face % 3;
        grid(1, 1, [&](int u, int v) {
            Vec3 normal;
            normal[axis] = face < 3 ? 1 : -1;
            Vec3 corner = normal / 2.0f;
            corner[(axis + 1) % 3] = u - 0.5f;
            corner[(axis + 2) % 3] = v - 0.5f;
            return MeshVertex{.position = centre + corner * size, .normal = normal, .uv = {u, v}};
        });
    }
    return *this;
}

MeshBuilder& MeshBuilder::sphere(Vec3 centre, Vec3 radii, int sides) {
    // The default 12 sides give 8 rows, so 13 by 9, or 117, corners. The profile is a unit half
    // circle; the radii come in through the pose, which also corrects the normals.
    const int rows = std::max(3, sides * 2 / 3);
    std::vector<Vec2> profile;
    for (int row = 0; row <= rows; ++row)
        profile.push_back(direction(180.0f * row / rows - 90));
    return within(compose(centre, {}, radii), [&] { lathe({}, profile, sides); });
}

MeshBuilder& MeshBuilder::ring(Vec3 centre, float radius, float thickness, int sides, int tube_sides) {
    std::vector<Vec2> profile;
    // The last point repeats the first, which is how lathe knows the tube is closed.
    for (int i = 0; i <= tube_sides; ++i)
        profile.push_back(Vec2{radius, 0} + direction(360.0f * i / tube_sides) * (thickness / 2));
    return lathe(centre, profile, sides);
}

MeshBuilder& MeshBuilder::cylinder(Vec3 from, Vec3 to, float from_radius, float to_radius, int sides) {
    const float length = glm::distance(from, to);
    // Bottom centre, bottom rim, top rim, top centre. With a top radius of 0 the last two are
    // equal, and the loop skips that empty cap.
    const std::array<Vec2, 4> profile{{{0, 0}, {from_radius, 0}, {to_radius, length}, {0, length}}};
    return within(compose(from, rotation_between(axis::up, to - from)), [&] {
        // One at a time, so that the rims stay sharp.
        for (size_t i = 0; i < 3; ++i) {
            if (profile[i] != profile[i + 1])
                lathe({}, std::span{profile}.subspan(i, 2), sides);
        }
    });
}

MeshBuilder& MeshBuilder::limb(Vec3 from, Vec3 to, float from_radius, float to_radius, int sides) {
    const Vec2 top{0, glm::distance(from, to)};
    // The round ends reach past the given points by their radii: from height 0 to 4 with radii 0.3
    // and 0.2, the limb spans -0.3 to 4.2.
    const std::array profile{direction(-90) * from_radius,    direction(-45) * from_radius,
                             direction(0) * from_radius,      top + direction(0) * to_radius,
                             top + direction(45) * to_radius, top + direction(90) * to_radius};
    return within(compose(from, rotation_between(axis::up, to - from)), [&] { lathe({}, profile, sides); });
}

MeshBuilder& MeshBuilder::append(const MeshData& mesh) {
    const std::uint32_t first = data_.vertices.size();
    for (const PackedVertex& vertex : mesh.vertices)
        add(vertex.unpacked());
    // The indices count from the other mesh's first corner, so they are shifted by the corners
    // already here. They pass through join again because the present pose may mirror or flatten
    // them.
    for (size_t i = 0; i < mesh.indices.size(); i += 3)
        join(first + mesh.indices[i], first + mesh.indices[i + 1], first + mesh.indices[i + 2]);
    return *this;
}

Mesh MeshBuilder::finish() {
    Vec3 low{1e30f};
    Vec3 high{-1e30f};
    for (const PackedVertex& vertex : data_.vertices) {
        low = glm::min(low, vertex.position);
        high = glm::max(high, vertex.position);
    }
    // The middle of the bounding box, which need not be the centre of the smallest sphere. For an
    // empty mesh the two limits cancel out to a centre and radius of 0.
    data_.centre = (low + high) / 2.0f;
    for (const PackedVertex& vertex : data_.vertices)
        data_.radius = std::max(data_.radius, glm::distance(vertex.position, data_.centre));
    // Grown a shape at a time, the lists hold some 40 % more than they use, for as long as the mesh lives.
    data_.vertices.shrink_to_fit();
    data_.indices.shrink_to_fit();
    return std::make_shared<const MeshData>(std::exchange(data_, {}));
}

}  // namespace host
