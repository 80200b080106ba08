/*
 * Sweeps an open cross-section along a spline to make a water slide, and builds the sea, islands
 * and swim rings around it. The slide is cut into chunks, each an object at the middle of its
 * stretch with a wall and a sheet of water whose vertices are relative to that point. The island
 * and the ring come back as bare meshes, coloured by vertex, for the caller to place.
 */
#include "kit/slide3d.h"

namespace kit {

using namespace host;

namespace {

constexpr float tube_step = 2;  ///< metres between rings of the tube's mesh

/// A point on the wall: `angle` degrees from the bottom, to the right.
Vec3 on_wall(const Spline::Frame& frame, float radius, float angle) {
    // Angle 0 is straight down in the frame and 90 is level with the axis. An arc of 200 ends at
    // 100 degrees each side, so a tube of radius 4 has its edges about 0.7 above the axis.
    const float turn = radians(angle);
    return frame.position + frame.rotation * Vec3{std::sin(turn) * radius, -std::cos(turn) * radius, 0};
}

Mesh chunk_mesh(const Spline& spline, float from, float to, const TubeLook& look, Vec3 origin) {
    MeshBuilder mesh;
    // Rounding fits whole rows to the stretch: 40 m gives 20 rows of 2 m, 5 m gives 3 of 1.67 m.
    // At least one row is kept, as the count is a divisor below.
    const int rows = std::max(1, static_cast<int>(std::round((to - from) / tube_step)));
    const float half = look.arc / 2;
    const auto column_angle = [&](int column) { return -half + look.arc * column / look.columns; };
    for (int row = 0; row < rows; ++row) {
        const float a = from + (to - from) * row / rows;
        const float b = from + (to - from) * (row + 1) / rows;
        const Spline::Frame fa = spline.at_distance(a);
        const Spline::Frame fb = spline.at_distance(b);
        // Counted from the start of the spline, not of the chunk, so the checkers carry on across
        // chunks. A row takes its checker from its near end: with tiles of 3 m, rows at 0 and 2 m
        // get 0, 4 m gets 1, 6 m gets 2. The 0.01 keeps a 6 that was rounded to 5.9999 from
        // falling back to 1.
        const int checker_row = static_cast<int>(std::floor((a + 0.01f) / look.tile));
        for (int column = 0; column < look.columns; ++column) {
            const Paint& paint = look.stripes[(column + checker_row) % 2];
            const Rgba colour = row % 2 ? paint.base : lerp(paint.base, paint.shade, 0.25f);
            const float left = column_angle(column);
            const float right = column_angle(column + 1);
            const auto vertex = [&](const Spline::Frame& frame, float angle) {
                const Vec3 point = on_wall(frame, look.radius, angle);
                return MeshVertex{point - origin, normalized(frame.position - point), colour};
            };
            const MeshVertex p0 = vertex(fa, left), p1 = vertex(fa, right), p2 = vertex(fb, right),
                             p3 = vertex(fb, left);
            mesh.triangle(p0, p1, p2).triangle(p0, p2, p3);
        }
        // The outside of the wall, darker, so that the tube reads as a solid shell from the sea.
        for (const float side : {-1.0f, 1.0f}) {
            // The white lip, which bridges the inner and outer walls at both edges. Both sides
            // list their vertices in the same order and so wind opposite ways; the two-sided
            // material in add_tube lets both show.
            const float angle = side * half;
            const Vec3 out_a = on_wall(fa, look.radius + 0.35f, angle) - origin;
            const Vec3 out_b = on_wall(fb, look.radius + 0.35f, angle) - origin;
            const Vec3 in_a = on_wall(fa, look.radius, angle) - origin;
            const Vec3 in_b = on_wall(fb, look.radius, angle) - origin;
            const Vec3 up = fa.rotation * Vec3{0, 1, 0};
            const MeshVertex v0{in_a, up, white}, v1{out_a, up, white}, v2{out_b, up, white},
                v3{in_b, up, white};
            mesh.triangle(v0, v1, v2).triangle(v0, v2, v3);
        }
        // Each outer panel spans two checkers, so the number of columns has to be even for the
        // last panel to end at the edge of the arc. The 0.35 must match the lip's, or the shell
        // comes apart there.
        for (int column = 0; column < look.columns; column += 2) {
            const float left = column_angle(column);
            const float right = column_angle(column + 2);
            const auto vertex = [&](const Spline::Frame& frame, float angle) {
                const Vec3 point = on_wall(frame, look.radius + 0.35f, angle);
                return MeshVertex{point - origin, normalized(point - frame.position), look.stripes[0].shade};
            };
            const MeshVertex q0 = vertex(fa, left), q1 = vertex(fa, right), q2 = vertex(fb, right),
                             q3 = vertex(fb, left);
            mesh.triangle(q0, q1, q2).triangle(q0, q2, q3);
        }
    }
    return mesh.finish();
}

Mesh flow_mesh(const Spline& spline, float from, float to, float radius, Vec3 origin) {
    constexpr float half_width = 24;  ///< degrees of water to each side of the bottom
    const int rows = std::max(1, static_cast<int>(std::round((to - from) / tube_step)));
    MeshBuilder mesh;
    mesh.paint(white);
    mesh.grid(2, rows, [&](int column, int row) {
        const float at = from + (to - from) * row / rows;
        const Spline::Frame frame = spline.at_distance(at);
        const float angle = -half_width + half_width * column;
        // Lies 0.06 inside the wall so that the two surfaces do not coincide. The pattern's second
        // coordinate is the distance along the whole spline, one repeat every 6 m, so it meets
        // itself where chunks join.
        const Vec3 point = on_wall(frame, radius - 0.06f, angle);
        return MeshVertex{point - origin, normalized(frame.position - point), white, {column * 0.5f, at / 6}};
    });
    return mesh.finish();
}

}  // namespace

Object& add_tube(Object& parent, const std::shared_ptr<const Spline>& spline, const TubeLook& look) {
    Object& tube = parent.add_child("Tube");
    // A slide of 100 m gives chunks of 40, 40 and 20 m. Stopping 0.01 short avoids a sliver left
    // by rounding. The chunk length must be above 0, or the loop would not end.
    for (float from = 0; from < spline->length() - 0.01f; from += look.chunk) {
        const float to = std::min(spline->length(), from + look.chunk);
        // The object and both mesh builders must get this same point: the builders subtract it and
        // the object's position adds it back.
        const Vec3 origin = spline->at_distance((from + to) / 2).position;
        Object& chunk = tube.add_child("Chunk", origin);
        Model& wall =
            chunk.add<Model>(chunk_mesh(*spline, from, to, look, origin), Material{.two_sided = true});
        wall.draw_distance = look.draw_distance;
        Object& water = chunk.add_child("Flow");
        Model& flow = water.add<Model>(flow_mesh(*spline, from, to, look.radius, origin),
                                       Material{.colour = rgb(0x7fe6ff).with_alpha(0.75f),
                                                .lit = false,
                                                .pattern = "kit/flow",
                                                .scroll = {0, -1.6f}});
        flow.draw_distance = look.draw_distance * 0.6f;
    }
    return tube;
}

Object& add_sea(Object& parent, Vec3 centre, float size, Paint water) {
    Object& sea = parent.add_child("Sea", centre);
    constexpr int cells = 8;
    MeshBuilder mesh;
    mesh.paint(water.base).grid(cells, cells, [&](int column, int row) {
        // Centres the grid on the object, from -size / 2 to size / 2; the waves repeat every 12
        // units at any size.
        const Vec2 at = (Vec2{column, row} / float{cells} - 0.5f) * size;
        return MeshVertex{{at.x, 0, at.y}, {0, 1, 0}, water.base, at / 12.0f};
    });
    sea.add<Model>(mesh.finish(), Material{.lit = false, .pattern = "kit/sea", .scroll = {0.05f, 0.12f}});
    return sea;
}

Mesh island_mesh(Rgba sand, float radius, float palm_height, float lean) {
    MeshBuilder island;
    const std::array<Vec2, 4> profile{Vec2{radius, -1}, Vec2{radius, 0.2f}, Vec2{radius * 0.7f, 0.9f},
                                      Vec2{0, 1.2f}};
    island.paint(sand).lathe({}, profile, 14);
    // The foot is 0.3 below the island's peak, so the trunk grows out of the sand. The lean is a
    // sideways shift of the top in world units, not an angle.
    const Vec3 foot{0, 0.9f, 0};
    const Vec3 top = foot + Vec3{lean, palm_height, 0};
    island.paint(rgb(0xa8683a)).limb(foot, top, 0.35f, 0.22f, 6);
    island.paint(green.shade).sphere(top, Vec3{0.5f}, 6);
    for (int leaf = 0; leaf < 6; ++leaf) {
        const Vec2 way = direction(leaf * 60.0f + 15) * (palm_height * 0.42f);
        const Vec3 tip = top + Vec3{way.x, -palm_height * 0.18f, way.y};
        island.paint(leaf % 2 ? green.base : green.shade).limb(top, tip, 0.32f, 0.08f, 5);
    }
    return island.finish();
}

Mesh swim_ring_mesh(Paint paint, float radius, float thickness) {
    MeshBuilder ring;
    // An even number lets white and colour alternate all the way round. The pieces are straight
    // and share their corners, which lie on the radius.
    constexpr int pieces = 8;
    for (int piece = 0; piece < pieces; ++piece) {
        ring.paint(piece % 2 ? white : paint.base);
        const float a = radians(360.0f * piece / pieces);
        const float b = radians(360.0f * (piece + 1) / pieces);
        ring.limb(Vec3{std::cos(a), 0, std::sin(a)} * radius, Vec3{std::cos(b), 0, std::sin(b)} * radius,
                  thickness, thickness, 8);
    }
    return ring.finish();
}

}  // namespace kit
