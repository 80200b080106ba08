/*
 * Builds the rider's looks as meshes made in code. Hair is a child of each figure's head, while
 * caps and goggles hang under one shared object that OnHead moves to the first active figure late
 * in each frame. Those meshes are therefore modelled around the head's centre, with y up and +z
 * toward the face, and take their sizes from the head's radius. The indices follow the tables in
 * the header, so their order ties names, colours and shapes together.
 */
#include "runner/rider.h"

#include "kit/kit.h"

namespace runner {

using namespace host;

namespace {

// In the units of the head: its radius is kit::body::head_radius.
constexpr float head = kit::body::head_radius;

Mesh hair_mesh(int character) {
    MeshBuilder hair;
    if (character == 0) {
        hair.paint(rgb(0x6b3b1f))
            .sphere({0, head * 0.35f, -head * 0.15f}, {head * 1.05f, head * 0.8f, head * 1.0f});
    } else if (character == 1) {
        hair.paint(rgb(0xffd23f))
            .sphere({0, head * 0.3f, -head * 0.2f}, {head * 1.08f, head * 0.85f, head * 1.05f});
        hair.limb({0, head * 0.2f, -head * 1.0f}, {0, -head * 1.3f, -head * 1.5f}, head * 0.35f, head * 0.2f);
    } else {
        hair.paint(rgb(0x232946));
        for (int tuft = 0; tuft < 5; ++tuft) {
            // The tufts run from front to back along the crown: 0.7, 0.35, 0, -0.35 and -0.7
            // radii, each tip leaning back by a further 0.2.
            const float z = head * (0.7f - 0.35f * tuft);
            hair.limb({0, head * 0.7f, z}, {0, head * 1.5f, z - head * 0.2f}, head * 0.22f, head * 0.05f, 5);
        }
    }
    return hair.finish();
}

Mesh cap_mesh(int cap) {
    MeshBuilder mesh;
    if (cap == 0) {
        mesh.paint(kit::red.base).sphere({0, head * 0.55f, 0}, {head * 1.05f, head * 0.7f, head * 1.05f});
        // The peak reaches from 0.55 to 1.55 radii along z, so its rear end is buried in the dome.
        mesh.paint(kit::red.shade)
            .box({0, head * 0.55f, head * 1.05f}, {head * 1.4f, head * 0.1f, head * 1.0f});
        mesh.paint(kit::white).sphere({0, head * 1.25f, 0}, Vec3{head * 0.16f}, 6);
    } else if (cap == 1) {
        const std::array<Vec2, 4> crown{Vec2{head * 1.0f, 0}, Vec2{head * 0.95f, head * 0.6f},
                                        Vec2{head * 0.7f, head * 0.8f}, Vec2{0, head * 0.82f}};
        mesh.paint(rgb(0xf2c45a))
            .cylinder({0, head * 0.45f, 0}, {0, head * 0.55f, 0}, head * 2.1f, head * 2.0f, 16);
        // The crown's profile is radius against height and starts at height 0, so the matrix lifts
        // it by half a radius. Its last point has radius 0 and closes the top.
        mesh.place(compose({0, head * 0.5f, 0})).lathe({}, crown, 12);
        // Puts the identity back, or the band would be lifted by the crown's matrix too.
        mesh.place(Mat4{1})
            .paint(kit::red.base)
            .cylinder({0, head * 0.62f, 0}, {0, head * 0.82f, 0}, head * 1.0f, head * 0.98f, 12);
    } else {
        mesh.paint(kit::violet.base).cylinder({0, head * 0.6f, 0}, {0, head * 2.4f, 0}, head * 0.85f, 0, 12);
        mesh.paint(kit::yellow.base).sphere({0, head * 2.45f, 0}, Vec3{head * 0.3f}, 8);
        // The cone has narrowed to about 0.57 radii at this height (0.85 * (1 - 0.6 / 1.8)), so a
        // ring of 0.62 hugs its surface.
        mesh.paint(kit::cyan.base).ring({0, head * 1.2f, 0}, head * 0.62f, head * 0.1f, 12, 5);
    }
    return mesh.finish();
}

Mesh goggles_mesh(int goggles) {
    MeshBuilder mesh;
    const float z = head * 0.92f;
    if (goggles == 0) {
        mesh.paint(kit::ink).ring({0, head * 0.15f, 0}, head * 1.02f, head * 0.08f, 16, 4);
        for (const float side : {-1.0f, 1.0f}) {
            mesh.paint(kit::blue.shade)
                .sphere({side * head * 0.36f, head * 0.15f, z}, {head * 0.3f, head * 0.24f, head * 0.18f}, 8);
            mesh.paint(rgb(0xbdf3ff))
                .sphere({side * head * 0.36f, head * 0.17f, z + head * 0.08f},
                        {head * 0.2f, head * 0.15f, head * 0.12f}, 6);
        }
    } else {
        mesh.paint(kit::ink).box({0, head * 0.2f, z + head * 0.05f},
                                 {head * 1.9f, head * 0.08f, head * 0.08f});
        for (const float side : {-1.0f, 1.0f}) {
            const Vec3 centre{side * head * 0.45f, head * 0.15f, z + head * 0.1f};
            mesh.paint(kit::pink.base);
            // Two overlapping lobes and a cone standing on its tip make up each heart-shaped lens.
            mesh.sphere(centre + Vec3{-head * 0.14f, head * 0.1f, 0},
                        {head * 0.24f, head * 0.24f, head * 0.1f}, 8);
            mesh.sphere(centre + Vec3{head * 0.14f, head * 0.1f, 0},
                        {head * 0.24f, head * 0.24f, head * 0.1f}, 8);
            mesh.cylinder(centre + Vec3{0, -head * 0.32f, 0}, centre + Vec3{0, head * 0.1f, 0}, 0,
                          head * 0.34f, 8);
        }
    }
    return mesh.finish();
}

}  // namespace

void OnHead::on_late_frame() {
    for (const Ref<kit::Figure3D>& figure : figures) {
        // The first active figure in the list wins; the return keeps the hide at the end for the
        // case where none is active.
        if (figure && figure->object().active()) {
            const Object& head_object = figure->head();
            wear->show();
            wear->set_position(head_object.position());
            wear->set_rotation(head_object.rotation());
            // The headwear is a child of this object, so the parent's scale is divided out: a head
            // scale of 1.5 under a parent of 0.5 gives 3. Reading x alone assumes a uniform scale,
            // and the floor keeps a scale of 0 from dividing by zero.
            wear->set_local_scale(head_object.scale() / std::max(1e-4f, object().scale().x));
            return;
        }
    }
    wear->hide();
}

std::vector<Ref<kit::Figure3D>> add_characters(Object& parent, float height) {
    std::vector<Ref<kit::Figure3D>> figures;
    for (int i = 0; i < std::ssize(characters); ++i) {
        kit::Figure3D& figure = kit::add_figure3d(parent, characters[i].skin, height);
        figure.object().name = fmt::format("Character{}", i);
        figure.set_colour(kit::Figure3D::Part::torso, characters[i].suit);
        figure.set_colour(kit::Figure3D::Part::thighs, characters[i].suit);
        figure.head().add_child("Hair").add<Model>(hair_mesh(i), Material{.outline = 0.012f});
        figures.emplace_back(figure);
    }
    return figures;
}

std::pair<std::vector<Ref<Object>>, std::vector<Ref<Object>>> add_headwear(
    Object& parent, const std::vector<Ref<kit::Figure3D>>& figures) {
    Object& wear = parent.add_child("Headwear");
    OnHead& follow = parent.add<OnHead>();
    follow.figures = figures;
    // Headwear has to be a child of the object that carries OnHead, as the follower divides by
    // that object's scale.
    follow.wear = wear;
    std::vector<Ref<Object>> caps;
    std::vector<Ref<Object>> goggles;
    for (int i = 0; i < std::ssize(cap_names); ++i) {
        Object& cap = wear.add_child(fmt::format("Cap{}", i + 1));
        cap.add<Model>(cap_mesh(i), Material{.outline = 0.012f});
        caps.emplace_back(cap);
    }
    for (int i = 0; i < std::ssize(goggle_names); ++i) {
        Object& pair = wear.add_child(fmt::format("Goggles{}", i + 1));
        pair.add<Model>(goggles_mesh(i), Material{.outline = 0.01f});
        goggles.emplace_back(pair);
    }
    return {caps, goggles};
}

void add_ring(Object& parent, Vec3 at, float size) {
    Object& ring = parent.add_child("Ring", at);
    ring.set_local_scale(size);
    ring.add<Model>(kit::ring_mesh(),
                    Material{.colour = kit::red.base, .outline = 0.02f, .pattern = "kit/ring_stripes"});
}

Mesh board_mesh() {
    MeshBuilder board;
    board.paint(kit::violet.base).box({0, 0.16f, 0}, {0.5f, 0.07f, 1.4f});
    board.paint(kit::yellow.base).box({0, 0.2f, 0}, {0.3f, 0.02f, 1.0f});
    board.paint(kit::ink);
    // Wheels of radius 0.08 at height 0.07 put the ground at about y = 0, and their tops sink
    // slightly into the deck, whose underside is at 0.125.
    for (const float z : {-0.5f, 0.5f}) {
        for (const float x : {-0.2f, 0.2f})
            board.sphere({x, 0.07f, z}, Vec3{0.08f}, 6);
    }
    return board.finish();
}

}  // namespace runner
