/*
 * Represents a collider in two Bullet worlds: a probe in `probes`, and, unless it is a trigger, a
 * solid in `moving`. The solid is either a child of its body's compound shape or, without a body,
 * a static scenery object. Moves just queue the collider; take_pose later decides whether shifting
 * what exists is enough or whether it must leave, build a new shape and enter again. The Bullet
 * objects live in parts_, so they must be out of both worlds before parts_ is released.
 */
#include "host/physics3d/world3d.h"

namespace host {
namespace {

constexpr float smallest_size = 0.005f;  // units

// Builds the Bullet shape with the scale worked into its measures. The scale must not be negative,
// which make_shape ensures with glm::abs. Lengths are kept at smallest_size or more, so a
// flattened object still has a usable shape.
struct ShapeMaker {
    Vec3 scale;
    std::unique_ptr<btTriangleMesh>& triangles;
    using Made = std::unique_ptr<btCollisionShape>;

    static float sized(float length) { return std::max(length, smallest_size); }

    Made operator()(const Sphere& sphere) const {
        return std::make_unique<btSphereShape>(sized(sphere.radius * std::max({scale.x, scale.y, scale.z})));
    }
    Made operator()(const Cuboid& cuboid) const {
        // Bullet takes half sizes, and the minimum applies to those: size (2, 1, 0) gives (1, 0.5,
        // 0.005).
        return std::make_unique<btBoxShape>(to_bullet(glm::max(cuboid.size * scale / 2.0f, smallest_size)));
    }
    Made operator()(const Pill& pill) const {
        const float radius = sized(pill.radius * std::max(scale.x, scale.z));
        // Bullet's height runs between the centres of the two caps, while ours includes the caps:
        // height 2 and radius 0.5 give 1. A pill no taller than its caps ends up almost a sphere.
        return std::make_unique<btCapsuleShape>(radius, sized(pill.height * scale.y - 2 * radius));
    }
    Made operator()(const MeshShape& shape) const {
        const MeshData& mesh = *shape.mesh;
        const auto corner = [&](size_t i) {
            return to_bullet(mesh.vertices[mesh.indices[i]].position * scale);
        };
        // The Bullet shape only refers to the triangles, so they are stored through the reference
        // into Parts and have to live as long as the shape.
        triangles = std::make_unique<btTriangleMesh>();
        for (size_t i = 0; i < mesh.indices.size(); i += 3)
            triangles->addTriangle(corner(i), corner(i + 1), corner(i + 2));
        return std::make_unique<btBvhTriangleMeshShape>(triangles.get(), true);
    }
};

Vec3 centre_of(const Shape3D& shape) {
    return std::visit(
        [](const auto& kind) {
            // A kind without a `centre` member takes the other branch and is centred on its
            // object's origin.
            if constexpr (requires { kind.centre; })
                return kind.centre;
            else
                return Vec3{};
        },
        shape);
}

}  // namespace

Collider3D::Collider3D(Shape3D shape, Surface surface) : shape_(std::move(shape)), surface_(surface) {}

Collider3D::~Collider3D() = default;

void Collider3D::on_attach() {
    serial_ = World3D::get().next_serial++;
    watch_pose();
}

void Collider3D::on_disable() {
    World3D::get().touches.forget(*this);
    leave_world();
}

void Collider3D::on_moved() {
    // The flag keeps the collider from being queued twice; take_pose clears it.
    if (!std::exchange(moved_, true))
        World3D::get().moved_colliders.emplace_back(this);
}

void Collider3D::set_trigger(bool trigger) {
    if (std::exchange(surface_.trigger, trigger) == trigger)
        return;
    // leave_world goes by what was built, not by the trigger flag, so the flag can change first.
    // The collider is out of both worlds until its next take_pose finds no parts_ and builds them
    // again.
    on_disable();
    on_moved();
}

void Collider3D::take_pose() {
    moved_ = false;
    object().matrix();  // now up to date, the object reports its next move
    if (!live())
        return;

    Body3D* body = body_above<Body3D>(object());
    const Object& holder = body ? body->object() : object();
    const Mat4 placement = placement_in(holder, object());
    // The placement is relative to the holder, so a body that carries its colliders along leaves
    // it unchanged and their shapes are kept. A new owner, or a move or scaling within the holder,
    // calls for a rebuild.
    const bool changed = !parts_ || placement != parts_->placement || body != body_.get();
    if (changed) {
        // Must come before body_ changes, because it erases this collider from the solids_ of the
        // old body.
        leave_world();
        body_ = body;
        make_shape(holder, placement);
    }

    const btTransform pose = to_bullet(holder.position(), holder.rotation()) * parts_->offset;
    parts_->probe.setWorldTransform(pose);
    if (changed)
        return enter_world();
    // Scenery probes are left asleep and Bullet does not measure them again by itself, so their
    // boxes are updated here. A solid in a body needs nothing more, as the compound shape moves
    // with the body.
    World3D::get().probes.updateSingleAabb(&parts_->probe);
    if (parts_->scenery) {
        parts_->scenery->setWorldTransform(pose);
        World3D::get().moving.updateSingleAabb(parts_->scenery.get());
    }
}

void Collider3D::make_shape(const Object& holder, const Mat4& placement) {
    parts_ = std::make_unique<Parts>();
    parts_->placement = placement;
    // Where the shape sits within its holder. Undoing the holder's rotation leaves the relative
    // one: a holder at 30 degrees and an object at 50 about the same axis give 20.
    parts_->offset = to_bullet(transform_point(placement, centre_of(shape_)),
                               glm::conjugate(holder.rotation()) * object().rotation());
    parts_->shape = std::visit(ShapeMaker{glm::abs(object().scale()), parts_->triangles}, shape_);
}

void Collider3D::enter_world() {
    const auto label = [this](btCollisionObject& object, Role3D role) {
        object.setUserPointer(static_cast<Component*>(this));
        object.setUserIndex(static_cast<int>(role));
    };
    btCollisionObject& probe = parts_->probe;
    probe.setCollisionShape(parts_->shape.get());
    probe.setCollisionFlags(0);
    // Bullet measures active objects anew in every step; scenery says when it has moved.
    probe.forceActivationState(body_ ? DISABLE_DEACTIVATION : ISLAND_SLEEPING);
    label(probe, Role3D::probe);
    // The filter is chosen once, on entering, which is why set_def has to rehome colliders when a
    // body changes between kinematic and dynamic.
    const bool moving_solid = !surface_.trigger && body_ && !body_->def().kinematic;
    World3D::get().probes.addCollisionObject(
        &probe, moving_solid ? moving_solid_probe : btBroadphaseProxy::DefaultFilter);

    if (surface_.trigger)
        return;
    if (body_) {
        // The body's rebuild reads offset and shape from parts_, so make_shape must have run by
        // now.
        body_->solids_.push_back(this);
        return body_->rebuild();
    }
    parts_->scenery = std::make_unique<btRigidBody>(0, nullptr, parts_->shape.get());
    // Set before the object is added, since Bullet measures its box from this pose at that moment.
    parts_->scenery->setWorldTransform(probe.getWorldTransform());
    // Bullet multiplies the two values, so roots yield the geometric mean: 0.4 against 0.9 gives
    // 0.6.
    parts_->scenery->setFriction(std::sqrt(surface_.friction));
    parts_->scenery->setRestitution(std::sqrt(surface_.bounce));
    label(*parts_->scenery, Role3D::scenery);
    World3D::get().moving.addRigidBody(parts_->scenery.get());
}

// Can be called again without effect, since parts_ is then null.
void Collider3D::leave_world() {
    if (!parts_)
        return;
    World3D::get().probes.removeCollisionObject(&parts_->probe);
    if (parts_->scenery)
        World3D::get().moving.removeRigidBody(parts_->scenery.get());
    // Triggers are not in solids_, so they cause no rebuild. For a solid, the rebuild takes the
    // shape out of the compound before reset destroys it.
    if (body_ && std::erase(body_->solids_, this) > 0)
        body_->rebuild();
    parts_.reset();
}

}  // namespace host
