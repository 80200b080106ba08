#include "host/physics3d/world3d.h"

namespace host {
namespace {

/// A joint between two bodies held in the x-y plane, worked as the general joint works it there: the
/// anchors pinned together along the joint's x and y, and the turn about z held between its limits, with
/// a row for each limit that also stops an approach which would pass it within the step. What the bodies
/// cannot do, move along z and turn about x and y, it leaves out, and it reads one angle where the
/// general joint works out three, with their axes: those were most of a ragdoll's time in the solver.
class PlanarJoint final : public btTypedConstraint {
public:
    PlanarJoint(btRigidBody& a, btRigidBody& b, const btTransform& in_a, const btTransform& in_b, float lower,
                float upper)
        // a kind that Bullet never takes for one of its own classes, as it does the others to draw them
        : btTypedConstraint(CONTACT_CONSTRAINT_TYPE, a, b),
          in_a_(in_a),
          in_b_(in_b),
          lower_(lower),
          upper_(upper) {}

    void getInfo1(btConstraintInfo1* info) override {
        measure();
        info->m_numConstraintRows = 2 + (lower_ < upper_ ? 2 : lower_ == upper_ ? 1 : 0);
        info->nub = 0;
    }

    void getInfo2(btConstraintInfo2* info) override {
        const btVector3 up{0, 0, 1};
        const btScalar turning = m_rbA.getAngularVelocity().dot(up) - m_rbB.getAngularVelocity().dot(up);
        int row = 0;
        const auto angular = [&](btScalar error, btScalar low, btScalar high) {
            const int at = row++ * info->rowskip;
            for (int i = 0; i < 3; ++i) {
                info->m_J1angularAxis[at + i] = up[i];
                info->m_J2angularAxis[at + i] = -up[i];
            }
            btScalar& target = info->m_constraintError[at];
            target = info->fps * info->erp * -error;
            // With no bounce, an approach fast enough to pass the limit within the step stops.
            if (low == 0 && target - turning * info->erp > 0)
                target = std::max<btScalar>(target, 0);
            if (high == 0 && target - turning * info->erp < 0)
                target = std::min<btScalar>(target, 0);
            info->m_lowerLimit[at] = low;
            info->m_upperLimit[at] = high;
            info->cfm[at] = info->cfm[0];
        };
        if (lower_ < upper_) {
            angular(angle_ - lower_, 0, SIMD_INFINITY);
            angular(angle_ - upper_, -SIMD_INFINITY, 0);
        } else if (lower_ == upper_) {
            angular(angle_ - lower_, -SIMD_INFINITY, SIMD_INFINITY);
        }
        const btVector3 from_a = a_.getOrigin() - m_rbA.getCenterOfMassTransform().getOrigin();
        const btVector3 from_b = b_.getOrigin() - m_rbB.getCenterOfMassTransform().getOrigin();
        const btVector3 gap = a_.getBasis().transpose() * (b_.getOrigin() - a_.getOrigin());
        for (int axis = 0; axis < 2; ++axis) {
            const int at = row++ * info->rowskip;
            const btVector3 along = a_.getBasis().getColumn(axis);
            const btVector3 turn_a = from_a.cross(along);
            const btVector3 turn_b = from_b.cross(along);
            for (int i = 0; i < 3; ++i) {
                info->m_J1linearAxis[at + i] = along[i];
                info->m_J2linearAxis[at + i] = -along[i];
                info->m_J1angularAxis[at + i] = turn_a[i];
                info->m_J2angularAxis[at + i] = -turn_b[i];
            }
            info->m_constraintError[at] = info->fps * info->erp * gap[axis];
            info->m_lowerLimit[at] = -SIMD_INFINITY;
            info->m_upperLimit[at] = SIMD_INFINITY;
            info->cfm[at] = info->cfm[0];
        }
    }

    void setParam(int, btScalar, int) override {}
    btScalar getParam(int, int) const override { return 0; }

private:
    void measure() {
        a_ = m_rbA.getCenterOfMassTransform() * in_a_;
        b_ = m_rbB.getCenterOfMassTransform() * in_b_;
        const btMatrix3x3 turn = a_.getBasis().inverse() * b_.getBasis();
        angle_ = btAdjustAngleToLimits(btAtan2(-turn[1][0], turn[0][0]), lower_, upper_);
    }

    btTransform in_a_, in_b_;  ///< the joint's frame in each body
    btScalar lower_, upper_;   ///< radians
    btTransform a_, b_;        ///< the frames in the world, in this step
    btScalar angle_ = 0;
};

}  // namespace

Joint3D::Joint3D(Body3D& other, Joint3DDef def) : other_(other), def_(def) {}

Joint3D::~Joint3D() = default;

void Joint3D::on_enable() {
    if (parts_)
        return;
    const btTransform pivot = to_bullet(object().to_world(def_.anchor), object().rotation());
    const auto seen_from = [&](const Object& holder) {
        return to_bullet(holder.position(), holder.rotation()).inverse() * pivot;
    };
    parts_ = std::make_unique<Parts>();
    parts_->in_own = seen_from(object());
    parts_->in_other = seen_from(other_->object());
    const Quat turn = object().rotation();
    parts_->lies_in_plane = turn.x == 0 && turn.y == 0;
    make_constraint();
    World3D::get().joints.emplace_back(this);
}

bool Joint3D::in_plane() const {
    const auto held = [](const Body3D* body) {
        return body && body->def().free_motion.z == 0 && body->def().free_rotation.x == 0 &&
               body->def().free_rotation.y == 0;
    };
    return parts_->lies_in_plane && def_.stiffness == Vec3{0} && held(object().find<Body3D>()) &&
           held(other_.get());
}

void Joint3D::make_constraint() {
    btRigidBody& own = object().get<Body3D>().parts_->body;
    btRigidBody& other = other_->parts_->body;
    parts_->in_plane = in_plane();
    // Bullet's angles run against ours, so the limits are those of the other body as this one sees it.
    if (parts_->in_plane) {
        parts_->constraint = std::make_unique<PlanarJoint>(own, other, parts_->in_own, parts_->in_other,
                                                           radians(def_.lower.z), radians(def_.upper.z));
        return;
    }
    auto constraint =
        std::make_unique<btGeneric6DofSpring2Constraint>(own, other, parts_->in_own, parts_->in_other);
    constexpr int first_angular_axis = 3;
    for (int i = 0; i < 3; ++i) {
        constraint->setLimit(i, 0, 0);
        constraint->setLimit(first_angular_axis + i, radians(def_.lower[i]), radians(def_.upper[i]));
        constraint->enableSpring(first_angular_axis + i, def_.stiffness[i] > 0);
        constraint->setStiffness(first_angular_axis + i, def_.stiffness[i]);
        constraint->setDamping(first_angular_axis + i, def_.damping);
    }
    parts_->constraint = std::move(constraint);
}

void Joint3D::on_disable() {
    update();
}

void Joint3D::update() {
    if (!parts_)
        return;
    const Body3D* own = object().find<Body3D>();
    const bool holds = live() && own && own->live() && other_ && other_->live();
    if (holds && in_plane() != parts_->in_plane) {
        if (std::exchange(parts_->in_world, false))
            World3D::get().moving.removeConstraint(parts_->constraint.get());
        make_constraint();
    }
    if (std::exchange(parts_->in_world, holds) == holds)
        return;
    if (holds)
        World3D::get().moving.addConstraint(parts_->constraint.get(), true);
    else
        World3D::get().moving.removeConstraint(parts_->constraint.get());
}

}  // namespace host
