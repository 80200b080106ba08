// Meshes keep their corners packed: what the builder was given must come back, and be drawn, as it was.
#include "host/render/mesh.h"
#include "host/render/model.h"
#include "support/game.h"

namespace {

using namespace host;

TEST(Mesh, APackedCornerGivesBackItsNormalAndColour) {
    // Negative and mixed signs too, whose top bit a packing can lose.
    for (const Vec3 normal : {Vec3{1, 0, 0}, Vec3{-1, 0, 0}, Vec3{0, -1, 0}, Vec3{0, 0, -1},
                              normalized(Vec3{-0.6f, 0.8f, -0.1f}), normalized(Vec3{0.3f, -0.2f, 0.93f})}) {
        for (const Rgba colour : {rgb(0x232946), rgb(0xff8000, 0.5f), Rgba{0, 0, 0, 0}}) {
            // Position and uv are values a float holds exactly and lie well outside 0 to 1, so
            // equality is fair and a packing into that range would show.
            const PackedVertex packed{MeshVertex{{1.5f, -2, 1e4f}, normal, colour, {37.25f, -0.125f}}};
            EXPECT_LT(glm::distance(packed.normal(), normal), 0.004f) << normal.x << " " << normal.y;
            EXPECT_EQ(packed.colour().hex(), colour.hex());
            // hex() carries no alpha, so it is compared apart, and as a byte, since 0.5 has no
            // exact value in eight bits.
            EXPECT_EQ(Rgba::byte(packed.colour().a), Rgba::byte(colour.a));
            // Both are kept whole: a pattern far along a slide must not shift.
            EXPECT_EQ(packed.position, (Vec3{1.5f, -2, 1e4f}));
            EXPECT_EQ(packed.uv, (Vec2{37.25f, -0.125f}));
        }
    }
}

TEST(Mesh, ABuiltBoxFacesOutwardWithItsPaintAndAnAppendedCopyKeepsBoth) {
    const Rgba orange = rgb(0xf08030);
    const Mesh box = MeshBuilder{}.paint(orange).box({1, 2, 3}, {2, 2, 2}).finish();
    // A quarter turn about the vertical carries the side faces onto each other's directions: a
    // normal left unturned by append would stand at right angles to its face and give a dot
    // product of 0.
    const Mat4 turned = compose({}, glm::angleAxis(glm::radians(90.0f), axis::up));
    const Mesh copy = MeshBuilder{}.paint(rgb(0x808080)).place(turned).append(*box).finish();

    // Appending multiplies the box's own paint by the builder's: red 0xf0 by 0x80 comes to about
    // 0x78.
    for (const auto& [mesh, tone] : {std::pair{box, orange}, std::pair{copy, orange * rgb(0x808080)}}) {
        ASSERT_EQ(mesh->indices.size(), 36u);
        for (size_t i = 0; i < mesh->indices.size(); i += 3) {
            const PackedVertex& a = mesh->vertices[mesh->indices[i]];
            const PackedVertex& b = mesh->vertices[mesh->indices[i + 1]];
            const PackedVertex& c = mesh->vertices[mesh->indices[i + 2]];
            const Vec3 face = normalized(glm::cross(b.position - a.position, c.position - a.position));
            EXPECT_GT(glm::dot(face, a.normal()), 0.99f) << "a triangle turned away from its normal";
            // The check above would also pass with winding and normal both reversed; this one
            // settles which side is out.
            EXPECT_GT(glm::dot(a.normal(), a.position - mesh->centre), 0) << "a normal points inward";
            EXPECT_EQ(a.colour().hex(), tone.hex());
        }
    }
}

TEST(Mesh, AMeshOfMoreCornersThanTwoBytesNameIsRefusedRatherThanWrapped) {
    const auto flat = [](int column, int row) { return MeshVertex{.position = {column, 0, row}}; };
    // 255 cells a side have 256 corners, and 256 × 256 = 65536 uses up the indices from 0 to
    // 65535.
    const Mesh largest = MeshBuilder{}.grid(255, 255, flat).finish();
    ASSERT_EQ(largest->vertices.size(), 65536u);
    EXPECT_EQ(*std::ranges::max_element(largest->indices), 65535);
    EXPECT_EQ(largest->vertices[largest->indices.back()].position, (Vec3{255, 0, 255}));
    // One more column makes 257 × 256 = 65792 corners, and grid itself throws, before any finish.
    EXPECT_THROW(MeshBuilder{}.grid(256, 255, flat), std::length_error);
}

// Gives the pixel as 0xrrggbb, without alpha, to compare with Rgba::hex(). Screen y counts up from
// the bottom while rows are stored from the top, hence the flip: in a picture 1280 high, y = 0
// reads row 1279. The point must lie within the picture, as the index is not checked.
std::uint32_t hex_at(const Bitmap& bitmap, Vec2 screen) {
    const size_t at = (static_cast<size_t>(bitmap.height - 1 - static_cast<int>(screen.y)) * bitmap.width +
                       static_cast<size_t>(screen.x)) *
                      4;
    return bitmap.pixels[at] << 16 | bitmap.pixels[at + 1] << 8 | bitmap.pixels[at + 2];
}

TEST(Mesh, APackedMeshIsDrawnInItsColoursShadedAwayFromTheLightAndOutlinedOutside) {
    const Rgba plain = rgb(0x3c9a5f);
    const Rgba lit = rgb(0xe0c050);
    test::Fixture game{[&] {
        add_main_camera(5).background = rgb(0xffffff);
        add_object("Plain", {-2, 2, 0})
            .add<Model>(MeshBuilder{}.paint(plain).box({}, Vec3{1.5f}).finish(), Material{.lit = false});
        add_object("Lit", {0, -1.5f, 0})
            .add<Model>(MeshBuilder{}.paint(lit).sphere({}, Vec3{2}, 24).finish(), Material{.outline = 0.3f});
    }};
    game.run_frames(2);
    const Bitmap bitmap = game.display().capture();
    const Camera& camera = *Camera::main;

    EXPECT_EQ(hex_at(bitmap, camera.to_screen({-2, 2, 0})), plain.hex());
    // The sun shines from the upper left and the front: that side is in its own colour, the other darker.
    const Vec3 centre{0, -1.5f, 0};
    EXPECT_EQ(hex_at(bitmap, camera.to_screen(centre + Vec3{-1, 1, 0})), lit.hex());
    // 1.3 each way is 1.84 from the centre, still on the sphere of radius 2; the outline fills 2
    // to 2.3, where the points at 2.12 fall.
    const std::uint32_t shaded = hex_at(bitmap, camera.to_screen(centre + Vec3{1.3f, -1.3f, 0}));
    EXPECT_NE(shaded, lit.hex());
    EXPECT_LT(shaded >> 16, lit.hex() >> 16) << "the shade is darker";
    // The outline is the mesh swollen along its normals: ink just outside the sphere, all round.
    for (const Vec3 out : {Vec3{0, 1, 0}, Vec3{-1, 0, 0}, Vec3{0.7f, -0.7f, 0}})
        EXPECT_EQ(hex_at(bitmap, camera.to_screen(centre + out * 2.12f)), 0x232946u) << out.x << " " << out.y;
}

}  // namespace
