/*
 * Keeps the Box2D fixtures of a collider in line with its shape and its object's pose. A change
 * only queues the collider; take_pose does the work later, attaching the fixtures to the body
 * above it or to a static body of its own. Queries sync the world before they read the fixtures.
 */
#include "host/physics2d/world2d.h"

namespace host {

void Collider2D::on_attach() {
    serial_ = World2D::get().next_serial++;
    watch_pose();
}

void Collider2D::on_disable() {
    World2D::get().touches.forget(*this);
    remove_fixtures();
}

void Collider2D::on_moved() {
    // The flag keeps the collider from being queued twice before take_pose clears it.
    if (!std::exchange(moved_, true))
        World2D::get().moved_colliders.emplace_back(this);
}

void Collider2D::set_shape(Shape2D shape) {
    shape_ = std::move(shape);
    // An empty placement equals no matrix, so the next take_pose builds the fixtures anew.
    placement_.reset();
    on_moved();
}

void Collider2D::set_trigger(bool trigger) {
    if (std::exchange(surface_.trigger, trigger) == trigger)
        return;
    World2D::get().touches.forget(*this);
    placement_.reset();
    on_moved();
}

void Collider2D::take_pose() {
    moved_ = false;
    const b2Vec2 position = to_b2(object().position2d());
    if (!live())
        return;

    Body2D* body = body_above<Body2D>(object());
    const Mat4 placement = placement_in(body ? body->object() : object(), object());
    if (placement != placement_ || body != body_.get()) {
        // Must come before body_ and placement_ are set: it takes the fixtures off the old body
        // and clears the placement.
        remove_fixtures();
        body_ = body;
        placement_ = placement;
        if (!body) {
            b2BodyDef def;
            def.position = position;
            def.angle = radians(object().angle());
            static_body_ = World2D::get().world.CreateBody(&def);
        }
        add_fixtures(body ? *body->body_ : *static_body_);
    } else if (static_body_) {
        static_body_->SetTransform(position, radians(object().angle()));
        // Moving a static body wakes nothing, so a sleeping body that rests on it would stay where
        // it was.
        for (b2ContactEdge* edge = static_body_->GetContactList(); edge; edge = edge->next)
            edge->other->SetAwake(true);
    }
}

void Collider2D::add_fixtures(b2Body& holder) {
    b2FixtureDef def;
    def.isSensor = surface_.trigger;
    def.friction = surface_.friction;
    def.restitution = surface_.bounce;
    def.userData.pointer = reinterpret_cast<std::uintptr_t>(this);
    for_each_piece(shape_, *placement_, [&](const b2Shape& piece) {
        // A trigger has no density, so it adds nothing to the body's mass.
        def.shape = &piece;
        // Set afterwards, or Box2D weighs the body anew for every piece.
        fixtures_.emplace_back(holder.CreateFixture(&def))->SetDensity(surface_.trigger ? 0 : 1);
    });
    if (body_) {
        body_->apply_mass();
        holder.SetAwake(true);
    }
}

void Collider2D::remove_fixtures() {
    if (static_body_) {
        // Destroying the static body destroys its fixtures too.
        World2D::get().world.DestroyBody(std::exchange(static_body_, nullptr));
    } else if (body_) {
        // Removing a fixture can shift the centre of mass, and Box2D then changes the velocity of
        // a turning body; the old velocity is put back.
        const b2Vec2 velocity = body_->body_->GetLinearVelocity();
        for (b2Fixture* fixture : fixtures_)
            body_->body_->DestroyFixture(fixture);
        body_->body_->SetLinearVelocity(velocity);
        body_->apply_mass();
    }
    fixtures_.clear();
    placement_.reset();
}

bool Collider2D::contains(Vec2 point) const {
    World2D::get().sync();
    return std::ranges::any_of(fixtures_,
                               [&](const b2Fixture* fixture) { return fixture->TestPoint(to_b2(point)); });
}

std::pair<Vec2, Vec2> Collider2D::bounds() const {
    World2D::get().sync();
    // Starts empty, because a default box would give the union a part that is no piece of the
    // shape.
    std::optional<b2AABB> all;
    for (b2Fixture* fixture : fixtures_) {
        b2AABB piece;
        fixture->GetShape()->ComputeAABB(&piece, fixture->GetBody()->GetTransform(), 0);
        if (all)
            all->Combine(piece);
        else
            all = piece;
    }
    // Without fixtures, as when disabled, the bounds shrink to the object's position.
    if (!all)
        return {object().position2d(), object().position2d()};
    return {from_b2(all->lowerBound), from_b2(all->upperBound)};
}

}  // namespace host
