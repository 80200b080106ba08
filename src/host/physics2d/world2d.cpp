/*
 * Runs the Box2D world and answers queries on it. A step carries queued shapes and poses from the
 * objects to Box2D, advances the world, lets the bodies take their results, and then notes
 * touches, which dispatch later hands to the components. Solid touches come from Box2D's contacts;
 * trigger touches come from overlap tests made here, since sensors are filtered out of contacts.
 * Queries first sync new shapes, and written poses too if the settings ask for it.
 */
#include "host/physics2d/world2d.h"

namespace host {
namespace {

Collider2D& collider_of(b2Fixture& fixture) {
    return *reinterpret_cast<Collider2D*>(fixture.GetUserData().pointer);
}

// Box2D compares enlarged bounding boxes, so `visit` also gets fixtures that are merely near and
// must do its own exact test. A collider made of several pieces can turn up several times.
template <class Visit>
void for_each_in(const b2World& world, const b2AABB& area, Visit visit) {
    struct Query : b2QueryCallback {
        explicit Query(Visit& visit) : visit(visit) {}
        bool ReportFixture(b2Fixture* fixture) override {
            visit(*fixture);
            return true;
        }
        Visit& visit;
    } query{visit};
    world.QueryAABB(&query, area);
}

// Child index 0 is enough, because circles, polygons and edges have just one child each.
bool overlaps(b2Fixture& fixture, const b2Shape& shape, const b2Transform& pose) {
    return b2TestOverlap(fixture.GetShape(), 0, &shape, 0, fixture.GetBody()->GetTransform(), pose);
}

}  // namespace

World2D::World2D()
    : touches({{&Component::on_contact_begin, &Component::on_contact_stay, &Component::on_contact_end},
               {&Component::on_trigger_enter, &Component::on_trigger_stay, &Component::on_trigger_exit}}) {
    world.SetContactFilter(this);
    world.SetContactListener(this);
    world.SetDestructionListener(this);
    // A default b2BodyDef is static. This body has no fixtures and serves as the other end of
    // hinges connected to the world.
    const b2BodyDef fixed;
    ground = world.CreateBody(&fixed);
}

bool World2D::ShouldCollide(b2Fixture* a, b2Fixture* b) {
    // Box2D would miss triggers between kinematic and static bodies, so it is given none at all.
    return !a->IsSensor() && !b->IsSensor() &&
           layers.meet(collider_of(*a).object().layer, collider_of(*b).object().layer);
}

// Box2D calls this when a touch begins during Step, which also catches one that is over before the
// step ends. simulate calls it again for contacts still touching, so a pair can be noted twice in
// one step.
void World2D::BeginContact(b2Contact* contact) {
    b2WorldManifold manifold;
    contact->GetWorldManifold(&manifold);
    // Box2D's normal points from A to B, that is out of A. B therefore goes in as the own collider
    // and A as the other.
    touches.note(collider_of(*contact->GetFixtureB()), collider_of(*contact->GetFixtureA()),
                 from_b2(manifold.points[0]), from_b2(manifold.normal));
}

// Box2D calls this when destroying a body takes its joints along. Clearing joint_ keeps drop_joint
// from destroying the same joint again.
void World2D::SayGoodbye(b2Joint* joint) {
    reinterpret_cast<Hinge2D*>(joint->GetUserData().pointer)->joint_ = nullptr;
}

// Without poses_too, bodies stay queued for a later sync, and a collider is handled just if it has
// no placement_ yet. That makes new shapes visible to queries while written poses wait.
void World2D::sync(bool poses_too) {
    std::erase_if(moved_bodies, [&](const Ref<Body2D>& body) {
        if (body && poses_too)
            body->take_pose();
        return poses_too;
    });
    std::erase_if(moved_colliders, [&](const Ref<Collider2D>& collider) {
        if (!collider)
            return true;
        if (poses_too || !collider->placement_)
            collider->take_pose();
        return !collider->moved_;
    });
}

void World2D::simulate(float step) {
    sync();
    if (bodies.empty())
        return;
    world.SetGravity(to_b2(settings.gravity));
    for (const Ref<Body2D>& body : bodies)
        body->before_step(step);

    constexpr int velocity_iterations = 8;
    constexpr int position_iterations = 3;
    world.Step(step, velocity_iterations, position_iterations);

    for (const Ref<Body2D>& body : bodies)
        body->after_step();
    // Box2D announces a touch once, at its start, so lasting ones are gathered from the contact
    // list after each step.
    for (b2Contact* contact = world.GetContactList(); contact; contact = contact->GetNext()) {
        if (contact->IsTouching())
            BeginContact(contact);
    }
    // Whatever the bodies queued in after_step has to reach Box2D before the overlaps below are
    // measured.
    sync();
    for (const Ref<Body2D>& body : bodies) {
        for (b2Fixture* fixture = body->body_->GetFixtureList(); fixture; fixture = fixture->GetNext())
            find_trigger_pairs(*fixture);
    }
}

// Starts from the fixtures of live bodies, so a static trigger is found from the body's side, and
// two static colliders are not paired. Two bodies can find each other from both sides.
void World2D::find_trigger_pairs(b2Fixture& fixture) {
    Collider2D& own = collider_of(fixture);
    for_each_in(world, fixture.GetAABB(0), [&](b2Fixture& near) {
        if (near.GetBody() == fixture.GetBody() || !(fixture.IsSensor() || near.IsSensor()))
            return;
        Collider2D& other = collider_of(near);
        if (layers.meet(own.object().layer, other.object().layer) &&
            overlaps(near, *fixture.GetShape(), fixture.GetBody()->GetTransform()))
            touches.note(own, other);
    });
}

bool World2D::queries_see(b2Fixture& fixture, LayerMask mask) const {
    return (settings.queries_hit_triggers || !fixture.IsSensor()) &&
           (mask & layer_mask(collider_of(fixture).object().layer));
}

std::optional<RayHit2D> World2D::raycast(Vec2 origin, Vec2 direction, float distance, LayerMask mask) {
    sync(settings.auto_sync_transforms);
    direction = normalized(direction);
    // Box2D needs a ray with some length. This comes before the test around the origin, so a ray
    // without direction finds nothing even inside a collider.
    if (direction == Vec2{} || distance < b2_linearSlop)
        return std::nullopt;

    struct Nearest : b2RayCastCallback {
        float ReportFixture(b2Fixture* fixture, const b2Vec2& point, const b2Vec2& normal,
                            float fraction) override {
            Collider2D* collider = &collider_of(*fixture);
            // Returning -1 makes Box2D go on as if the fixture were not there. A collider around
            // the origin is skipped with all its pieces, not just the one that holds the origin.
            if (!World2D::get().queries_see(*fixture, mask) || std::ranges::count(around_origin, collider))
                return -1;
            hit = RayHit2D{collider, from_b2(point), from_b2(normal), fraction};
            // Cuts the ray off at this hit, so later reports can only be nearer and the last one
            // kept is the nearest.
            return fraction;
        }
        LayerMask mask = 0;
        std::vector<Collider2D*> around_origin;
        std::optional<RayHit2D> hit;
    } nearest;
    nearest.mask = mask;

    // A box without size picks the fixtures near the origin, and TestPoint decides. Edges contain
    // no point, so a fence is not counted as around the origin.
    for_each_in(world, {to_b2(origin), to_b2(origin)}, [&](b2Fixture& fixture) {
        if (queries_see(fixture, mask) && fixture.TestPoint(to_b2(origin)))
            nearest.around_origin.push_back(&collider_of(fixture));
    });
    if (settings.queries_start_in_colliders && !nearest.around_origin.empty())
        return RayHit2D{nearest.around_origin.front(), origin, -direction, 0};

    world.RayCast(&nearest, to_b2(origin), to_b2(origin + direction * distance));
    // The callback stored a fraction of the ray: 0.25 of a ray 8 long becomes a distance of 2.
    if (nearest.hit)
        nearest.hit->distance *= distance;
    return nearest.hit;
}

std::vector<Collider2D*> World2D::overlap_circle(Vec2 centre, float radius, LayerMask mask) {
    sync(settings.auto_sync_transforms);
    b2CircleShape circle;
    circle.m_radius = radius;
    const b2Transform pose{to_b2(centre), b2Rot{0}};

    std::vector<Collider2D*> found;
    for_each_in(world, {to_b2(centre - radius), to_b2(centre + radius)}, [&](b2Fixture& fixture) {
        if (queries_see(fixture, mask) && overlaps(fixture, circle, pose))
            found.push_back(&collider_of(fixture));
    });
    // Sorting by serial also brings the repeats of a many-pieced collider together, which
    // std::unique needs to remove them.
    std::ranges::sort(found, {}, &Collider2D::serial);
    found.erase(std::unique(found.begin(), found.end()), found.end());
    return found;
}

namespace physics2d {

Settings& settings() {
    return World2D::get().settings;
}

std::optional<RayHit2D> raycast(Vec2 origin, Vec2 direction, float distance, LayerMask layers) {
    return World2D::get().raycast(origin, direction, distance, layers);
}

std::vector<Collider2D*> overlap_circle(Vec2 centre, float radius, LayerMask layers) {
    return World2D::get().overlap_circle(centre, radius, layers);
}

void ignore_layers(int a, int b) {
    World2D::get().layers.ignore(a, b);
}

}  // namespace physics2d
}  // namespace host
