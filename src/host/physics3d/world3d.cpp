#include "host/physics3d/world3d.h"

#include <optional>

namespace host {
namespace {

constexpr float touching_gap = 0.01f;  // units; anything nearer touches

Role3D role_of(const btCollisionObject& object) {
    return static_cast<Role3D>(object.getUserIndex());
}

const Component& owner_of(const btCollisionObject& object) {
    return *static_cast<Component*>(object.getUserPointer());
}

bool is_dynamic(const Body3D* body) {
    return body && !body->def().kinematic;
}

/// Whether a pair is one that the moving world would not report.
bool needs_probing(const Collider3D& a, const Collider3D& b) {
    if (a.body() == b.body())
        return false;
    return a.is_trigger() || b.is_trigger() || !(is_dynamic(a.body()) || is_dynamic(b.body()));
}

}  // namespace

btDefaultCollisionConstructionInfo World3D::small_pools() {
    // Bullet's defaults reserve megabytes; beyond these it takes from the heap.
    btDefaultCollisionConstructionInfo info;
    info.m_defaultMaxPersistentManifoldPoolSize = 128;
    info.m_defaultMaxCollisionAlgorithmPoolSize = 128;
    return info;
}

World3D::World3D()
    : touches(
          {{&Component::on_contact_begin_3d, &Component::on_contact_stay_3d, &Component::on_contact_end_3d},
           {&Component::on_trigger_enter_3d, &Component::on_trigger_stay_3d,
            &Component::on_trigger_exit_3d}}) {
    for (btCollisionWorld* world : {static_cast<btCollisionWorld*>(&moving), &probes}) {
        world->getPairCache()->setOverlapFilterCallback(this);
        world->setForceUpdateAllAabbs(false);
    }
    // A probe's box in the broad phase reaches twice its size ahead the way it last moved, so that a
    // part of a ragdoll is measured into it again every few steps rather than in every one. The probes
    // find few pairs, and a larger box costs them little; the moving world's would be worked through.
    probe_space_.broadphase.m_prediction = 2;
}

bool World3D::needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const {
    // Told apart without reaching the colliders: nearly every pair of probes that meet is one of these.
    if (a->m_collisionFilterGroup & b->m_collisionFilterGroup & moving_solid_probe)
        return false;
    const auto& first = *static_cast<btCollisionObject*>(a->m_clientObject);
    const auto& second = *static_cast<btCollisionObject*>(b->m_clientObject);
    if (!layers.meet(owner_of(first).object().layer, owner_of(second).object().layer))
        return false;
    if (role_of(first) == Role3D::probe)
        return needs_probing(*collider_of(first, 0), *collider_of(second, 0));
    return !first.isStaticOrKinematicObject() || !second.isStaticOrKinematicObject();
}

Collider3D* World3D::collider_of(const btCollisionObject& object, int child) {
    auto* owner = static_cast<Component*>(object.getUserPointer());
    if (role_of(object) != Role3D::body)
        return static_cast<Collider3D*>(owner);
    const auto& solids = static_cast<Body3D*>(owner)->solids_;
    return child >= 0 && child < std::ssize(solids) ? solids[child]
           : solids.empty()                         ? nullptr
                                                    : solids.front();
}

void World3D::sync() {
    for (const Ref<Body3D>& body : bodies)
        body->take_pose();
    // The two lists trade places, so that neither is grown anew in every step.
    std::swap(moved_colliders, taking_poses_);
    for (const Ref<Collider3D>& collider : taking_poses_) {
        if (collider)
            collider->take_pose();
    }
    taking_poses_.clear();
}

void World3D::update_joints() {
    remove_dead(joints);
    for (const Ref<Joint3D>& joint : joints)
        joint->update();
}

void World3D::simulate(float step) {
    sync();
    if (bodies.empty())
        return;
    update_joints();
    if (std::ranges::any_of(bodies, [](const Ref<Body3D>& body) { return is_dynamic(body.get()); })) {
        for (const Ref<Body3D>& body : bodies)
            body->before_step(step);
        moving.stepSimulation(step, 0);
        for (const Ref<Body3D>& body : bodies)
            body->after_step();
        note_touches(moving_space_.dispatcher);
        sync();
    }
    // Every probe's box followed its object as it moved (`sync`), so that the boxes are not measured
    // again here.
    probes.computeOverlappingPairs();
    probe_space_.dispatcher.dispatchAllCollisionPairs(probes.getPairCache(), probes.getDispatchInfo(),
                                                      &probe_space_.dispatcher);
    note_touches(probe_space_.dispatcher);
}

void World3D::note_touches(btDispatcher& dispatcher) {
    for (int i = 0; i < dispatcher.getNumManifolds(); ++i) {
        const btPersistentManifold& manifold = *dispatcher.getManifoldByIndexInternal(i);
        for (int p = 0; p < manifold.getNumContacts(); ++p) {
            const btManifoldPoint& point = manifold.getContactPoint(p);
            if (point.getDistance() > touching_gap && point.getAppliedImpulse() == 0)
                continue;
            Collider3D* a = collider_of(*manifold.getBody0(), point.m_index0);
            Collider3D* b = collider_of(*manifold.getBody1(), point.m_index1);
            if (a && b)
                touches.note(*a, *b, from_bullet(point.getPositionWorldOnB()),
                             from_bullet(point.m_normalWorldOnB));
        }
    }
}

std::vector<Collider3D*> World3D::overlap_sphere(Vec3 centre, float radius, LayerMask mask) {
    sync();
    // A collider whose box lies wholly inside the sphere overlaps it without a closer test: a bot's
    // sensor that reaches across the arena finds every rival that way, and needs no shape of its own.
    struct Gather : btBroadphaseAabbCallback {
        bool process(const btBroadphaseProxy* proxy) override {
            auto& hit = *static_cast<btCollisionObject*>(proxy->m_clientObject);
            if (!(mask & layer_mask(owner_of(hit).object().layer)))
                return true;
            if (!inside(proxy->m_aabbMin, proxy->m_aabbMax) && !touches(hit))
                return true;
            found.push_back(collider_of(hit, 0));
            return true;
        }
        bool inside(const btVector3& low, const btVector3& high) const {
            // the corner farthest from the centre
            const btVector3 far{std::max(centre.x() - low.x(), high.x() - centre.x()),
                                std::max(centre.y() - low.y(), high.y() - centre.y()),
                                std::max(centre.z() - low.z(), high.z() - centre.z())};
            return far.length2() <= radius * radius;
        }
        bool touches(btCollisionObject& hit) {
            struct Touching : btCollisionWorld::ContactResultCallback {
                btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper*, int, int,
                                         const btCollisionObjectWrapper*, int, int) override {
                    found = found || point.getDistance() <= 0;
                    return 0;
                }
                bool found = false;
            } touching;
            if (!query)
                query.emplace(radius, centre);
            world->contactPairTest(&query->object, &hit, touching);
            return touching.found;
        }
        struct Query {
            Query(float radius, const btVector3& centre) : shape(radius) {
                object.setCollisionShape(&shape);
                object.setWorldTransform(btTransform{btQuaternion::getIdentity(), centre});
            }
            btSphereShape shape;
            btCollisionObject object;
        };
        btCollisionWorld* world = nullptr;
        btVector3 centre;
        float radius = 0;
        LayerMask mask = 0;
        std::optional<Query> query;  ///< made for the first collider that needs the closer test
        std::vector<Collider3D*> found;
    } gather;
    gather.world = &probes;
    gather.centre = to_bullet(centre);
    gather.radius = radius;
    gather.mask = mask;
    const btVector3 reach{radius, radius, radius};
    probes.getBroadphase()->aabbTest(gather.centre - reach, gather.centre + reach, gather);

    std::ranges::sort(gather.found, {}, &Collider3D::serial);
    gather.found.erase(std::unique(gather.found.begin(), gather.found.end()), gather.found.end());
    return std::move(gather.found);
}

namespace physics3d {

Vec3 gravity() {
    return World3D::get().gravity;
}

void set_gravity(Vec3 gravity) {
    World3D::get().gravity = gravity;
}

std::vector<Collider3D*> overlap_sphere(Vec3 centre, float radius, LayerMask layers) {
    return World3D::get().overlap_sphere(centre, radius, layers);
}

void ignore_layers(int a, int b) {
    World3D::get().layers.ignore(a, b);
}

}  // namespace physics3d
}  // namespace host
