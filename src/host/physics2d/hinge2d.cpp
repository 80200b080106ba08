/*
 * Keeps a Box2D revolute joint in step with what the hinge was asked to hold. The partner, motor
 * and limits stay in the component, so disabling destroys just the joint, and enabling builds it
 * again with angle 0 at the poses of that moment. Connecting starts with a disconnect, because
 * make_joint does nothing while a joint exists.
 */
#include "host/physics2d/world2d.h"

namespace host {

void Hinge2D::connect(Body2D& other) {
    disconnect();
    other_ = other;
    make_joint();
}

void Hinge2D::connect_to_world() {
    disconnect();
    to_world_ = true;
    make_joint();
}

void Hinge2D::disconnect() {
    drop_joint();
    other_ = nullptr;
    to_world_ = false;
}

void Hinge2D::make_joint() {
    if (!live() || joint_ || !(other_ || to_world_))
        return;
    Body2D& own = object().get<Body2D>();
    // Initialize works out anchors and angle 0 from Box2D's own poses, so poses just written to
    // the objects must go over first.
    own.take_pose();
    if (other_)
        other_->take_pose();

    // Box2D measures the second body against the first, counter-clockwise: so ours comes first.
    b2RevoluteJointDef def;
    def.Initialize(own.body_, other_ ? other_->body_ : World2D::get().ground,
                   to_b2(xy(object().to_world(xyz(anchor_)))));
    def.userData.pointer = reinterpret_cast<std::uintptr_t>(this);
    joint_ = static_cast<b2RevoluteJoint*>(World2D::get().world.CreateJoint(&def));
    apply();
}

void Hinge2D::drop_joint() {
    if (joint_)
        World2D::get().world.DestroyJoint(std::exchange(joint_, nullptr));
}

void Hinge2D::set_motor(Motor motor) {
    motor_ = motor;
    apply();
}

void Hinge2D::set_limits(Limits limits) {
    limits_ = limits;
    apply();
}

void Hinge2D::apply() {
    if (!joint_)
        return;
    joint_->EnableMotor(motor_.on);
    joint_->SetMotorSpeed(radians(motor_.speed));
    joint_->SetMaxMotorTorque(motor_.max_torque);
    joint_->EnableLimit(limits_.on);
    // Box2D requires lower <= upper: limits of 30 and -10 go in as -10 and 30.
    joint_->SetLimits(radians(std::min(limits_.lower, limits_.upper)),
                      radians(std::max(limits_.lower, limits_.upper)));
}

float Hinge2D::angle() const {
    return joint_ ? degrees(joint_->GetJointAngle()) : 0;
}

}  // namespace host
