#include "host/physics2d/world2d.h"
#include "host/problem.h"

namespace host {
namespace {

b2Vec2 finite(Vec2 v) {
    if (!std::isfinite(v.x + v.y))
        throw Problem("a push or a velocity that is not finite");
    return to_b2(v);
}

}  // namespace

Body2D::~Body2D() {
    World2D::get().world.DestroyBody(body_);
}

void Body2D::on_attach() {
    b2BodyDef def;
    def.enabled = false;
    body_ = World2D::get().world.CreateBody(&def);
    apply_def();
    watch_pose();
    object().smooth_steps();
}

void Body2D::on_enable() {
    take_pose();
    body_->SetEnabled(true);
    body_->SetAwake(true);
    World2D::get().bodies.emplace_back(this);
    rehome_colliders();
}

void Body2D::on_disable() {
    body_->SetEnabled(false);
    destination_.reset();
    std::erase(World2D::get().bodies, Ref<Body2D>{this});
    rehome_colliders();
}

void Body2D::rehome_colliders() {
    for (Collider2D* collider : object().find_all_in_children<Collider2D>()) {
        if (collider->body() == this)
            collider->remove_fixtures();
        collider->on_moved();
    }
}

void Body2D::on_moved() {
    if (!std::exchange(moved_, true))
        World2D::get().moved_bodies.emplace_back(this);
}

void Body2D::set_def(const Body2DDef& def) {
    def_ = def;
    apply_def();
    body_->SetAwake(true);
}

void Body2D::apply_def() {
    body_->SetType(def_.kinematic ? b2_kinematicBody : b2_dynamicBody);
    body_->SetLinearDamping(def_.drag);
    body_->SetAngularDamping(def_.angular_drag);
    body_->SetGravityScale(def_.gravity_scale);
    body_->SetFixedRotation(def_.freeze_rotation);
    body_->SetBullet(def_.fast);
    apply_mass();
}

void Body2D::apply_mass() {
    // The shapes say how the mass is spread; the definition says how much there is.
    const b2Vec2 velocity = body_->GetLinearVelocity();
    body_->ResetMassData();
    b2MassData data;
    body_->GetMassData(&data);
    data.I = data.mass > 0 ? data.I * def_.mass / data.mass : def_.mass;
    data.mass = def_.mass;
    body_->SetMassData(&data);
    body_->SetLinearVelocity(velocity);
}

void Body2D::take_pose() {
    moved_ = false;
    const Vec2 position = object().position2d();
    const float angle = object().angle();
    if (position == known_position_ && angle == known_angle_)
        return;
    // Box2D's angle counts whole turns, and hinges measure by it: keep the turns it has. The rest comes
    // from the object's angle alone, not from the way there, so that a pose taken between steps (a query
    // brings the bodies up to date) leaves the run as it would have been.
    const float wanted = radians(angle);
    const float turns = std::round((body_->GetAngle() - wanted) / (2 * pi));
    body_->SetTransform(to_b2(position), wanted + turns * 2 * pi);
    body_->SetAwake(true);
    known_position_ = position;
    known_angle_ = angle;
}

void Body2D::before_step(float step) {
    if (destination_) {
        body_->SetLinearVelocity(to_b2((*destination_ - known_position_) / step));
        body_->SetLinearDamping(0);
        body_->SetGravityScale(0);
    }
}

bool Body2D::is_cut_short() const {
    // Box2D moves a body at most `b2_maxTranslation` in a step: a longer way takes the next steps too.
    const Vec2 reached = from_b2(body_->GetPosition());
    return glm::distance(reached, known_position_) > 0.99f * b2_maxTranslation &&
           glm::distance(reached, *destination_) > 1e-4f;
}

void Body2D::after_step() {
    const bool at_rest = body_->GetLinearVelocity() == b2Vec2_zero && body_->GetAngularVelocity() == 0;
    // A kinematic body at rest goes wherever its parent takes it.
    if (def_.kinematic ? at_rest && !destination_ : !body_->IsAwake() && !moved_)
        return;

    if (destination_ && !is_cut_short()) {
        destination_.reset();
        body_->SetLinearVelocity(b2Vec2_zero);
        body_->SetLinearDamping(def_.drag);
        body_->SetGravityScale(def_.gravity_scale);
    }
    if (def_.freeze_x || def_.freeze_y) {
        const Vec2 free{def_.freeze_x ? 0 : 1, def_.freeze_y ? 0 : 1};
        body_->SetTransform(to_b2(glm::mix(known_position_, from_b2(body_->GetPosition()), free)),
                            body_->GetAngle());
        body_->SetLinearVelocity(to_b2(velocity() * free));
    }
    object().set_position(from_b2(body_->GetPosition()));
    if (const float turn = delta_angle(object().angle(), degrees(body_->GetAngle())); std::abs(turn) > 1e-3f)
        object().set_rotation(around_z(turn) * object().rotation());
    known_position_ = object().position2d();
    known_angle_ = object().angle();
}

Vec2 Body2D::velocity() const {
    return from_b2(body_->GetLinearVelocity());
}

void Body2D::set_velocity(Vec2 velocity) {
    body_->SetLinearVelocity(finite(velocity));
}

float Body2D::angular_velocity() const {
    return degrees(body_->GetAngularVelocity());
}

void Body2D::set_angular_velocity(float degrees_per_second) {
    body_->SetAngularVelocity(radians(degrees_per_second));
}

void Body2D::add_force(Vec2 force) {
    body_->ApplyForceToCenter(finite(force), true);
}

void Body2D::add_torque(float torque) {
    body_->ApplyTorque(torque, true);
}

void Body2D::add_impulse(Vec2 impulse) {
    body_->ApplyLinearImpulseToCenter(finite(impulse), true);
}

}  // namespace host
