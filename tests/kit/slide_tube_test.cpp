// The far slide: fewer cross-sections, the same stripes where they were.
#include <gtest/gtest.h>

#include <map>

#include "kit/slide_tube.h"
#include "support/game.h"

namespace {

using namespace host;

using Corner = std::tuple<float, float, float>;

Corner corner_of(const PackedVertex& vertex) {
    return {vertex.position.x, vertex.position.y, vertex.position.z};
}

/// The inside cells of a slide whose inside is all stripes, in the order they were laid: a cross-section's
/// cells from one rim to the other, then the next cross-section's.
std::vector<const PackedVertex*> inside_cells(const MeshData& mesh, const kit::TubeDef& def) {
    std::vector<const PackedVertex*> cells;
    for (size_t quad = 0; quad * 4 < mesh.vertices.size(); ++quad) {
        const PackedVertex& first = mesh.vertices[quad * 4];
        const std::uint32_t hex = first.colour().hex();
        if (std::ranges::any_of(def.stripes, [&](Rgba stripe) { return stripe.hex() == hex; }))
            cells.push_back(&first);
    }
    return cells;
}

TEST(SlideTube, TheCoarseSlideKeepsEveryStripeWhereTheFineOneHasIt) {
    const std::vector<Vec3> points{{0, 0, 0}, {0, -5, 40}, {30, -12, 80}, {60, -20, 90}, {90, -26, 60}};
    const Spline spline{points};
    kit::TubeDef def;
    def.water_band = 0;  // all stripes, which the coarse cells must keep exactly
    const size_t sides = def.sides;

    // Stretches that start on an odd and on an even cross-section.
    for (const auto& [from, to] : {std::pair{12.5f, 57.5f}, std::pair{5.0f, 50.0f}, std::pair{0.0f, 3.0f}}) {
        const Mesh fine = kit::tube_mesh(spline, def, from, to);
        const Mesh coarse = kit::coarse_tube_mesh(spline, def, from, to);
        EXPECT_LT(coarse->vertices.size(), fine->vertices.size() * 0.6 + 4 * (2 * sides + 4)) << from;

        // The inside cells of the coarse slide, by their first corner.
        std::map<Corner, std::uint32_t> coarse_cells;
        for (const PackedVertex* cell : inside_cells(*coarse, def))
            coarse_cells.emplace(corner_of(*cell), cell->colour().hex());
        // Each fine inside cell has the colour of the coarse cell it lies in.
        const std::vector<const PackedVertex*> fine_cells = inside_cells(*fine, def);
        ASSERT_EQ(fine_cells.size() % sides, 0u);
        std::vector<std::uint32_t> covering(sides);
        int kept = 0;
        for (size_t i = 0; i < fine_cells.size(); ++i) {
            const size_t across = i % sides;
            if (const auto cell = coarse_cells.find(corner_of(*fine_cells[i])); cell != coarse_cells.end()) {
                covering[across] = cell->second;
                ++kept;
            }
            ASSERT_TRUE(i >= sides || kept > 0) << "the first cross-section is kept";
            EXPECT_EQ(fine_cells[i]->colour().hex(), covering[across]) << "a stripe moved, from " << from;
        }
        EXPECT_EQ(kept, static_cast<int>(coarse_cells.size())) << from;
    }
}

TEST(SlideTube, AFarPieceIsBuiltFineOnlyOnceTheCameraComesNear) {
    const std::vector<Vec3> points{{0, 0, 0}, {0, 0, 100}, {0, 0, 200}, {0, 0, 300}, {0, 0, 400}};
    const Spline spline{points};
    const kit::TubeDef def{.piece = 50, .coarse_from = 60};
    test::Fixture game{[&] {
        add_main_camera().perspective = true;
        kit::add_tube(add_object("World"), spline, def);
    }};
    const auto piece = [](std::string_view name) -> Model& {
        return find_object("Slide")->child(name).get<Model>();
    };
    const auto triangles = [&](std::string_view name) { return piece(name).mesh->indices.size() / 3; };
    const size_t coarse = kit::coarse_tube_mesh(spline, def, 0, 50)->indices.size() / 3;
    const size_t fine = kit::tube_mesh(spline, def, 0, 50)->indices.size() / 3;
    ASSERT_LT(coarse, fine);

    // The camera at the start: the first pieces are fine, the far end is not yet.
    EXPECT_EQ(triangles("Piece0"), fine);
    EXPECT_EQ(triangles("Piece7"), coarse);
    Camera::main->object().set_position({0, 0, 300});
    game.run_frames(1);
    EXPECT_EQ(triangles("Piece7"), fine);
    EXPECT_EQ(piece("Piece7").far_mesh->indices.size() / 3, coarse);
}

}  // namespace
