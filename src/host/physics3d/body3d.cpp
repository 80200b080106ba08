/*
 * Drives one Bullet rigid body whose compound shape is put together from the solid colliders that
 * belong to it. Colliders add themselves to or erase themselves from solids_ and call rebuild,
 * which takes the body out of the world, sets it up afresh and puts it back if the component is
 * live. Around a step, take_pose carries the object's pose to Bullet, before_step applies gravity
 * and drag, and after_step writes the result back. A kinematic body skips the last two, as its
 * object leads.
 */
#include "host/physics3d/world3d.h"

namespace host {

Body3D::Body3D(Body3DDef def) : def_(def), parts_(std::make_unique<Parts>()) {}

Body3D::~Body3D() = default;

void Body3D::on_attach() {
    // The pointer passes through void*, so it is stored as a Component*, the same type colliders
    // store, and must be read back as that. The user index tells which role the object has.
    parts_->body.setUserPointer(static_cast<Component*>(this));
    parts_->body.setUserIndex(static_cast<int>(Role3D::body));
    // Otherwise addRigidBody would overwrite the gravity that before_step sets for this body.
    parts_->body.setFlags(BT_DISABLE_WORLD_GRAVITY);
    rebuild();
    watch_pose();
    object().smooth_steps();
}

void Body3D::on_enable() {
    World3D::get().bodies.emplace_back(this);
    // The pose goes over before rebuild adds the body, so that it enters the world where its
    // object is.
    take_pose();
    rebuild();
    rehome_colliders();
}

void Body3D::on_disable() {
    World3D::get().update_joints();
    std::erase(World3D::get().bodies, Ref<Body3D>{this});
    rebuild();
    rehome_colliders();
}

// Colliders of this body leave at once, which clears them from solids_. Those below it are all
// queued, and their next take_pose looks up the nearest body again.
void Body3D::rehome_colliders() {
    for (Collider3D* collider : object().find_all_in_children<Collider3D>()) {
        if (collider->body() == this)
            collider->leave_world();
        collider->on_moved();
    }
}

void Body3D::set_def(const Body3DDef& def) {
    const bool kind_changed = def.kinematic != def_.kinematic;
    def_ = def;
    rebuild();
    // Which world reports a pair depends on the kind.
    if (kind_changed)
        rehome_colliders();
}

void Body3D::rebuild() {
    btRigidBody& body = parts_->body;
    btCompoundShape& shape = parts_->shape;
    // Bullet sorts bodies into static and moving when they are added, so the body has to be out
    // while its mass, flags and shape change. in_world remembers whether there is anything to
    // remove.
    if (std::exchange(parts_->in_world, live()))
        World3D::get().moving.removeRigidBody(&body);

    while (shape.getNumChildShapes() > 0)
        shape.removeChildShapeByIndex(0);
    shape.recalculateLocalAabb();
    for (const Collider3D* solid : solids_) {
        shape.addChildShape(solid->parts_->offset, solid->parts_->shape.get());
        body.setFriction(std::sqrt(solid->surface_.friction));  // Bullet multiplies the two sides' values
        body.setRestitution(std::sqrt(solid->surface_.bounce));
    }

    const float mass = def_.kinematic ? 0 : def_.mass;
    // Stands in while there are no solids, since an empty compound has no extent to work out an
    // inertia from: mass 2 gives (2, 2, 2).
    btVector3 inertia{mass, mass, mass};
    if (!solids_.empty())
        shape.calculateLocalInertia(mass, inertia);
    body.setMassProps(mass, inertia);
    // Must follow setMassProps, which marks a body of zero mass as static; this replaces that
    // mark.
    body.setCollisionFlags(def_.kinematic ? btCollisionObject::CF_KINEMATIC_OBJECT : 0);
    body.setLinearFactor(to_bullet(def_.free_motion));
    body.setAngularFactor(to_bullet(def_.free_rotation));
    body.updateInertiaTensor();
    body.forceActivationState(DISABLE_DEACTIVATION);
    // Bullet gives a kinematic body a velocity from its motion. Clearing it here, also in the
    // first rebuild after the switch, lets the body start at rest as a dynamic one. Other rebuilds
    // keep the velocity.
    if (def_.kinematic || std::exchange(parts_->was_kinematic, false)) {
        parts_->was_kinematic = def_.kinematic;
        body.setLinearVelocity({0, 0, 0});
        body.setAngularVelocity({0, 0, 0});
        body.clearForces();
    }
    if (live())
        World3D::get().moving.addRigidBody(&body);
}

void Body3D::take_pose() {
    if (std::exchange(moved_, false))
        parts_->body.setCenterOfMassTransform(to_bullet(object().position(), object().rotation()));
}

void Body3D::before_step(float step) {
    if (def_.kinematic)
        return;
    btRigidBody& body = parts_->body;
    body.setGravity(to_bullet(def_.use_gravity ? World3D::get().gravity : Vec3{}));
    // Bullet's own damping follows another rule, under which a drag of 1 stops a body dead.
    body.setLinearVelocity(body.getLinearVelocity() * body.getLinearFactor() *
                           std::max(0.0f, 1 - def_.drag * step));
    body.setAngularVelocity(body.getAngularVelocity() * body.getAngularFactor() *
                            std::max(0.0f, 1 - def_.angular_drag * step));
}

void Body3D::after_step() {
    if (def_.kinematic)
        return;
    const btTransform& pose = parts_->body.getWorldTransform();
    const btQuaternion rotation = pose.getRotation();
    object().set_position(from_bullet(pose.getOrigin()));
    object().set_rotation({rotation.w(), rotation.x(), rotation.y(), rotation.z()});
    object().matrix();  // now up to date, the object reports its next move
    // Writing the pose above may have set the flag, and the next take_pose would then send
    // Bullet's own result back to it.
    moved_ = false;
}

Vec3 Body3D::velocity() const {
    return def_.kinematic ? Vec3{} : from_bullet(parts_->body.getLinearVelocity());
}

void Body3D::set_velocity(Vec3 velocity) {
    if (!def_.kinematic)
        parts_->body.setLinearVelocity(to_bullet(velocity));
}

Vec3 Body3D::angular_velocity() const {
    return def_.kinematic ? Vec3{} : from_bullet(parts_->body.getAngularVelocity());
}

void Body3D::set_angular_velocity(Vec3 velocity) {
    if (!def_.kinematic)
        parts_->body.setAngularVelocity(to_bullet(velocity));
}

// Bullet sums forces and clears them after stepping, so a lasting push has to be added anew for
// each step.
void Body3D::add_force(Vec3 force) {
    parts_->body.applyCentralForce(to_bullet(force));
}

void Body3D::add_torque(Vec3 torque) {
    parts_->body.applyTorque(to_bullet(torque));
}

// Changes the velocity at once by impulse / mass: 6 on a mass of 2 adds 3. A kinematic body has no
// inverse mass and stays unaffected.
void Body3D::add_impulse(Vec3 impulse) {
    parts_->body.applyCentralImpulse(to_bullet(impulse));
}

}  // namespace host
