/*
 * Builds a rider from parts under one root: a ring, a seated figure with its clips, a spray and
 * perhaps a name tag. Only the ring object is scaled, so the other parts multiply their own
 * measures by the size. The caller gets references to the parts and drives the rider through them,
 * by playing clips and starting the spray.
 */
#include "kit/ring_rider.h"

#include "kit/reactions.h"

namespace kit {

using namespace host;

namespace {

constexpr float ring_radius = 0.36f;  // at a size of 1
constexpr float ring_thickness = 0.26f;

}  // namespace

const Mesh& ring_mesh() {
    // Built on the first call and then shared by all riders. The radius runs to the middle of the
    // tube, so the ring is 2 * (0.36 + 0.13) = 0.98 across.
    static const Mesh mesh = MeshBuilder{}.ring({}, ring_radius, ring_thickness, 18, 8).finish();
    return mesh;
}

const Mesh& coarse_ring_mesh() {
    static const Mesh mesh = MeshBuilder{}.ring({}, ring_radius, ring_thickness, 12, 6).finish();
    return mesh;
}

Label& add_name_tag(Object& parent, std::string_view text, float height, Rgba colour) {
    Object& tag = parent.add_child("NameTag", Vec3{0, height, 0});
    Label& label = tag.add<Label>(text, TextStyle{.size = 0.42f, .colour = colour, .max_width = 4},
                                  Sorting{layer::labels});
    label.billboard = true;
    // Takes over the position given above, and keeps the tag upright over a parent that rolls.
    tag.add<StaysAbove>(height);
    return label;
}

RingRider add_ring_rider(Object& parent, std::string object_name, const RingRiderDef& def, Vec3 at) {
    Object& root = parent.add_child(std::move(object_name), at);
    // Raised by half its thickness, so that the underside of the ring rests on the root's origin.
    Object& ring_object = root.add_child("Ring", Vec3{0, ring_thickness / 2 * def.size, 0});
    ring_object.set_local_scale(def.size);
    Model& ring = ring_object.add<Model>(
        ring_mesh(), Material{.colour = def.ring, .outline = 0.025f, .pattern = "kit/ring_stripes"});

    ring.far_mesh = coarse_ring_mesh();
    // Grows with the rider, so that the change comes at the same apparent size: a rider of size
    // 1.5 changes at 30 units.
    ring.far_from = coarse_rider_from * def.size;

    // Sitting, so that the legs hang over the front of the ring.
    Figure3D& figure = add_figure3d(root, def.figure, 0.95f * def.size, Vec3{0, -0.12f, -0.1f} * def.size);
    // The same distance as the ring's, so that both change together.
    figure.draw_coarse_from(coarse_rider_from * def.size);
    Animation& animation = root.add<Animation>();
    // The clips only set the wanted pose, and the figure eases into it, so switching from one to
    // another needs no blending here.
    animation.add("sit", clip(figure, moves::sit)).add("glide", clip(figure, moves::glide));
    animation.add("cheer", clip(figure, moves::cheer)).play("sit");

    Object& wake = root.add_child("Spray", Vec3{0, 0.05f, -0.45f} * def.size);
    // Thrown backwards and a little up, as the rider faces +z, and pulled down by gravity. It
    // stays off until someone plays it.
    Particles& spray = wake.add<Particles>(ParticleDef{.art = "kit/drop",
                                                       .rate = 26,
                                                       .life = {0.35f, 0.6f},
                                                       .speed = {1, 2.4f},
                                                       .size = {0.08f, 0.2f},
                                                       .end_scale = 0.4f,
                                                       .direction = {0, 0.6f, -1},
                                                       .spread = 50,
                                                       .flat = false,
                                                       .area = {0.6f, 0.1f, 0.1f},
                                                       .gravity = {0, -6, 0},
                                                       .autoplay = false},
                                           Sorting{layer::effects});
    spray.billboard = true;

    // An empty name gives a null pointer, which users of `RingRider::name` must check for.
    Label* name =
        def.name.empty() ? nullptr : &add_name_tag(root, def.name, 1.35f * def.size, def.name_colour);
    // The references last only as long as the objects under `root`.
    return {root, ring, figure, animation, spray, name};
}

}  // namespace kit
