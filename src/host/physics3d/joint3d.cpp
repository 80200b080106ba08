#include "host/physics3d/world3d.h"

namespace host {

Joint3D::Joint3D(Body3D& other, Joint3DDef def) : other_(other), def_(def) {}

Joint3D::~Joint3D() = default;

void Joint3D::on_enable() {
    if (parts_)
        return;
    Body3D& own = object().get<Body3D>();
    const btTransform pivot = to_bullet(object().to_world(def_.anchor), object().rotation());
    const auto seen_from = [&](const Object& holder) {
        return to_bullet(holder.position(), holder.rotation()).inverse() * pivot;
    };
    parts_ = std::make_unique<Parts>(Parts{std::make_unique<btGeneric6DofSpring2Constraint>(
        own.parts_->body, other_->parts_->body, seen_from(object()), seen_from(other_->object()))});
    const Quat turn = object().rotation();
    parts_->lies_in_plane = turn.x == 0 && turn.y == 0;
    hold_axes();
    World3D::get().joints.emplace_back(this);
}

bool Joint3D::in_plane() const {
    const auto held = [](const Body3D* body) {
        return body && body->def().free_motion.z == 0 && body->def().free_rotation.x == 0 &&
               body->def().free_rotation.y == 0;
    };
    return parts_->lies_in_plane && held(object().find<Body3D>()) && held(other_.get());
}

void Joint3D::hold_axes() {
    btGeneric6DofSpring2Constraint& constraint = *parts_->constraint;
    // Bullet's angles run against ours, so the limits are those of the other body as this one sees it.
    constexpr int first_angular_axis = 3;
    for (int i = 0; i < 3; ++i) {
        constraint.setLimit(i, 0, 0);
        constraint.setLimit(first_angular_axis + i, radians(def_.lower[i]), radians(def_.upper[i]));
        constraint.enableSpring(first_angular_axis + i, def_.stiffness[i] > 0);
        constraint.setStiffness(first_angular_axis + i, def_.stiffness[i]);
        constraint.setDamping(first_angular_axis + i, def_.damping);
    }
    // Between two bodies held in the plane of a joint that lies in it, the pull along z and the turns
    // about x and y have nothing to do, and the solver would work them in every step.
    parts_->in_plane = in_plane();
    if (parts_->in_plane) {
        for (const int axis : {2, first_angular_axis, first_angular_axis + 1}) {
            constraint.setLimit(axis, 1, -1);  // free
            constraint.enableSpring(axis, false);
        }
    }
}

void Joint3D::on_disable() {
    update();
}

void Joint3D::update() {
    if (!parts_)
        return;
    const Body3D* own = object().find<Body3D>();
    const bool holds = live() && own && own->live() && other_ && other_->live();
    if (holds && in_plane() != parts_->in_plane)
        hold_axes();
    if (std::exchange(parts_->in_world, holds) == holds)
        return;
    if (holds)
        World3D::get().moving.addConstraint(parts_->constraint.get(), true);
    else
        World3D::get().moving.removeConstraint(parts_->constraint.get());
}

}  // namespace host
