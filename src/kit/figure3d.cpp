/*
 * Builds a figure from a head, a torso and eight limb bones, each a child object with its own
 * model, and moves them to the eased pose every late frame. The meshes are shared between figures,
 * while colour and outline belong to each model's material. on_attach fills bones_ in the order in
 * which place_parts later walks through it, so the two loops must stay in step.
 */
#include "kit/figure3d.h"

namespace kit {

using namespace host;

namespace {

struct Meshes {
    Mesh head;
    Mesh torso;
    Mesh bone;
};

Mesh head_mesh(int sides, int eye_sides) {
    constexpr float radius = body::head_radius;
    const auto on_face = [](float x, float y) {
        // Lifts a point of the unit disc onto the front of the head, 1% outside its surface. x² +
        // y² must not exceed 1, or the root is not a number; the smile reaches about 0.51 from the
        // middle at most.
        return Vec3{x, y, std::sqrt(1 - x * x - y * y)} * (radius * 1.01f);
    };
    MeshBuilder head;
    head.sphere({}, Vec3{radius}, sides).paint(ink);
    for (const float side : {-1.0f, 1.0f})
        head.sphere(on_face(side * 0.33f, 0.08f) * 0.96f, {0.026f, 0.038f, 0.02f}, eye_sides);
    constexpr int smile_pieces = 4;
    head.grid(smile_pieces, 1, [&](int piece, int edge) {
        // An arc around 270 degrees, the lowest point, curves as a smile. Four pieces make steps
        // of 27.5 degrees, and the two edges lie at 0.33 and 0.43.
        const Vec2 along =
            direction(lerp(215.0f, 325.0f, static_cast<float>(piece) / smile_pieces)) * (0.33f + 0.1f * edge);
        const Vec3 point = on_face(along.x, along.y - 0.08f);
        return MeshVertex{point, normalized(point)};
    });
    return head.finish();
}

Meshes make_meshes(int head_sides, int eye_sides, int torso_sides, int limb_sides) {
    constexpr float limb = body::limb_width / 2;
    constexpr float chest = body::torso_width / 2;
    return {head_mesh(head_sides, eye_sides),
            MeshBuilder{}
                .limb({0, body::torso_length * 0.15f, 0}, {0, body::torso_length * 0.8f, 0}, chest, chest,
                      torso_sides)
                .finish(),
            MeshBuilder{}.limb({}, {0, body::bone_length, 0}, limb, limb, limb_sides).finish()};
}

const Meshes& meshes() {
    static const Meshes all = make_meshes(14, 6, 8, 6);
    return all;
}

/// For a figure a few dozen pixels tall.
const Meshes& coarse_meshes() {
    static const Meshes all = make_meshes(8, 4, 6, 4);
    return all;
}

// Only moves and turns the part, whose mesh runs from its origin along y. Nothing is stretched, so
// a bone meets the next joint only if the joints are body::bone_length apart.
void span(Object& part, Vec3 from, Vec3 to) {
    part.set_local_position(from);
    part.set_local_rotation(rotation_between(axis::up, to - from));
}

}  // namespace

void Figure3D::on_attach() {
    head_ = add_part(Part::head, meshes().head);
    torso_ = add_part(Part::torso, meshes().torso);
    for (int side = 0; side < 2; ++side) {
        // Upper arm, forearm, thigh and shin of one side, then of the other.
        for (const Part part : {Part::arms, Part::arms, Part::thighs, Part::shins})
            bones_.emplace_back(add_part(part, meshes().bone));
    }
    // Without this the parts would lie unposed until the first late frame.
    place_parts();
}

Object& Figure3D::add_part(Part part, const Mesh& mesh) {
    Object& child = object().add_child(part == Part::head ? "Head" : "Bone");
    // Taken from the object's scale once, when the part is made; scaling the object later leaves
    // the outline's width as it was.
    const float outline = 0.7f * body::outline * object().scale().x;
    models_.emplace_back(part, child.add<Model>(mesh, Material{.colour = colour_, .outline = outline}));
    return child;
}

void Figure3D::draw_coarse_from(float distance) {
    for (const auto& [part, model] : models_) {
        const Meshes& coarse = coarse_meshes();
        model->far_mesh = part == Part::head ? coarse.head : part == Part::torso ? coarse.torso : coarse.bone;
        model->far_from = distance;
    }
}

void Figure3D::set_colour(Rgba colour) {
    // Kept for parts that are made later, since add_part reads it. Colours set for single parts
    // are overwritten here.
    colour_ = colour;
    for (const auto& [part, model] : models_)
        model->material.colour = colour;
}

void Figure3D::set_colour(Part part, Rgba colour) {
    for (const auto& [each, model] : models_) {
        if (each == part)
            model->material.colour = colour;
    }
}

void Figure3D::on_late_frame() {
    ease();
    place_parts();
}

void Figure3D::place_parts() {
    const Skeleton bones{shown()};
    head_->set_local_position(bones.head);
    head_->set_local_rotation(bones.head_rotation);
    span(*torso_, bones.hip, bones.neck);
    auto part = bones_.begin();
    for (int side = 0; side < 2; ++side) {
        for (const Skeleton::Chain& limb : {bones.arms[side], bones.legs[side]}) {
            span(**part++, limb[0], limb[1]);
            span(**part++, limb[1], limb[2]);
        }
    }
}

Figure3D& add_figure3d(Object& parent, Rgba colour, float height, Vec3 feet) {
    Object& object = parent.add_child("Figure", feet);
    // Must come before the figure is added, because its outlines are worked out from this scale as
    // it attaches.
    object.set_local_scale(height / body::height);
    return object.add<Figure3D>(colour);
}

}  // namespace kit
