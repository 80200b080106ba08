/*
 * Builds a sea, sandy islands and palms from code and hangs them under a parent as child objects.
 * The palm and island meshes are made once, about one unit in size, and get their real size from
 * the scale of the object that shows them; the sea is built at full size.
 */
#include "kit/seaside3d.h"

namespace kit {

using namespace host;

namespace {

constexpr Rgba sand = rgb(0xf6d98b);
constexpr Rgba wet_sand = rgb(0xe3b864);
constexpr Rgba shallows = rgb(0x7fe6e8);
/// In palm heights: farther away, a trunk is some ten pixels wide.
constexpr float palm_far_from = 12;

// Texture coordinates come from the position, not the cell, so waves keep their size on a sea of
// any width: 1600 across with a tile of 14 gives some 114 repeats.
Mesh sea_mesh(const SeaDef& def) {
    constexpr int cells = 8;
    const float half = def.size / 2;
    return MeshBuilder{}
        .grid(cells, cells,
              [&](int column, int row) {
                  const Vec2 at = Vec2{column, row} / static_cast<float>(cells) * def.size - half;
                  return MeshVertex{.position = {at.x, 0, at.y}, .normal = axis::up, .uv = at / def.tile};
              })
        .finish();
}

// Profiles run from the outside in, as radius and height, where 1 is the edge of the dry sand.
// Foam reaches 1.5, so an island of radius 10 covers 15. Both sands use the point {1, 0.1}, where
// they meet.
Mesh island_mesh() {
    const std::array<Vec2, 6> profile{
        {{1.25f, -0.6f}, {1.15f, 0.02f}, {1, 0.1f}, {0.8f, 0.3f}, {0.4f, 0.45f}, {0, 0.5f}}};
    const std::array<Vec2, 3> foam{{{1.5f, 0.0f}, {1.3f, 0.04f}, {1.0f, 0.0f}}};
    MeshBuilder island;
    island.paint(shallows).lathe({}, foam, 18);
    island.paint(wet_sand).lathe({0, -0.02f, 0}, std::span{profile}.first(3), 18);
    island.paint(sand).lathe({}, std::span{profile}.last(4), 18);
    return island.finish();
}

/// Far away, `joints` and `sides` are halved and the knob at the top left out: the trunk is a few pixels
/// wide.
Mesh trunk_mesh(int joints, int sides, bool knob) {
    MeshBuilder trunk;
    for (int i = 0; i < joints; ++i) {
        const float t0 = static_cast<float>(i) / joints, t1 = static_cast<float>(i + 1) / joints;
        // Squaring t bends the trunk more towards its top, {0.18, 1, 0}. The knob and the fronds
        // repeat that point and must move with it.
        const auto at = [](float t) { return Vec3{0.18f * t * t, t, 0}; };
        trunk.paint(i % 2 ? rgb(0xb9733f) : rgb(0x9a5a2e))
            .cylinder(at(t0), at(t1), lerp(0.06f, 0.035f, t0), lerp(0.06f, 0.035f, t1), sides);
    }
    if (knob)
        trunk.paint(rgb(0x6b3d1f)).sphere({0.18f, 1, 0}, Vec3{0.06f}, 6);
    return trunk.finish();
}

Mesh frond_mesh() {
    MeshBuilder fronds;
    constexpr int count = 7;
    const Vec3 top{0.18f, 1, 0};
    for (int i = 0; i < count; ++i) {
        const Vec2 out = direction(360.0f * i / count + 10);
        const Vec3 side = Vec3{-out.y, 0, out.x} * 0.12f;
        const Vec3 middle = top + Vec3{out.x * 0.3f, 0.08f, out.y * 0.3f};
        const Vec3 tip = top + Vec3{out.x * 0.55f, -0.2f, out.y * 0.55f};
        const Vec3 up = axis::up;
        // One triangle widens from the crown to the raised middle, the other narrows to the
        // drooping tip. Both are single sheets, hence the two-sided material.
        fronds.paint(i % 2 ? green.base : green.shade)
            .triangle({top, up}, {middle + side, up}, {middle - side, up})
            .triangle({middle - side, up}, {middle + side, up}, {tip, up});
    }
    return fronds.finish();
}

}  // namespace

Object& add_sea(Object& parent, const SeaDef& def, Camera* camera) {
    Object& sea = parent.add_child("Sea", Vec3{0, def.level, 0});
    static const Art waves{"kit/sea_tile"};
    sea.add<Model>(sea_mesh(def),
                   Material{.colour = white, .lit = false, .pattern = waves, .scroll = def.drift});
    if (camera) {
        camera->sky = Sky{rgb(0x3fa7ff), rgb(0xe6fbff)};
        camera->haze = Haze{rgb(0xd6f4ff), 150, 400};
        camera->background = rgb(0x9fdcff);
    }
    return sea;
}

const PalmMeshes& palm_meshes() {
    static const PalmMeshes meshes{trunk_mesh(6, 6, true), frond_mesh(), trunk_mesh(3, 4, false)};
    return meshes;
}

Object& add_palm3d(Object& parent, Vec3 foot, float height, float lean, float turn) {
    Object& palm = parent.add_child("Palm", foot);
    palm.set_local_euler({0, turn, -lean});
    palm.set_local_scale(height);
    Model& trunk = palm.add<Model>(palm_meshes().trunk, Material{.outline = 0.02f});
    trunk.far_mesh = palm_meshes().far_trunk;
    // Scales with the palm: one 5 tall changes its trunk at 60.
    trunk.far_from = palm_far_from * height;
    palm.add_child("Fronds").add<Model>(palm_meshes().fronds, Material{.outline = 0.01f, .two_sided = true});
    return palm;
}

Object& add_island3d(Object& parent, Vec3 centre, float radius, int palms) {
    static const Mesh mesh = island_mesh();
    Object& island = parent.add_child("Island", centre);
    // The flattening scale stays on this child, so the palms, which hang from the island, keep
    // their shape.
    Object& ground = island.add_child("Sand");
    ground.set_local_scale(Vec3{radius, radius * 0.5f, radius});
    ground.add<Model>(mesh, Material{.outline = 0.05f});
    for (int i = 0; i < palms; ++i) {
        // The first palm stands near the middle, the others at 0.35 of the radius, each 137
        // degrees on, so that they spread out. Heights drop by 0.12 of the radius each time and
        // stay above 0 for up to eight palms.
        const Vec2 at = direction(90.0f + 137.0f * i) * radius * 0.35f * (i > 0 ? 1.0f : 0.3f);
        add_palm3d(island, {at.x, radius * 0.2f, at.y}, radius * (0.9f - 0.12f * i), 10 + 6.0f * i,
                   70.0f * i);
    }
    return island;
}

}  // namespace kit
