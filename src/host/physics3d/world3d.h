// The Bullet worlds behind the 3D components.
//
// One world moves the bodies and reports their contacts. Bullet reports nothing for triggers,
// kinematic and static colliders among each other, so a second world holds a probe for every
// collider, finds those pairs and answers queries.
#pragma once

#include <btBulletDynamicsCommon.h>

#include "host/physics3d/physics3d.h"
#include "host/scene/touches.h"
#include "host/system.h"

namespace host {

inline btVector3 to_bullet(Vec3 v) {
    return {v.x, v.y, v.z};
}
inline Vec3 from_bullet(const btVector3& v) {
    return {v.x(), v.y(), v.z()};
}
inline btTransform to_bullet(Vec3 position, Quat rotation) {
    return btTransform{btQuaternion{rotation.x, rotation.y, rotation.z, rotation.w}, to_bullet(position)};
}

struct Body3D::Parts {
    btCompoundShape shape{false};
    btRigidBody body{1, nullptr, &shape};
    bool in_world = false;
    bool was_kinematic = false;  ///< Bullet gives a kinematic body the velocity of its last move
};

struct Collider3D::Parts {
    Mat4 placement;      ///< what the shape was built for
    btTransform offset;  ///< from the body, or from the own object if there is none
    std::unique_ptr<btTriangleMesh> triangles;
    std::unique_ptr<btCollisionShape> shape;
    btCollisionObject probe;
    std::unique_ptr<btRigidBody> scenery;  ///< what stands in the moving world for a static collider
};

struct Joint3D::Parts {
    btTransform in_own, in_other;  ///< the joint's frame, in each body
    std::unique_ptr<btTypedConstraint> constraint;
    bool in_world = false;
    bool lies_in_plane = false;  ///< the x-y plane, where it was made
    bool in_plane = false;       ///< and so do the bodies, as the constraint was made
};

class World3D : public System<World3D>, btOverlapFilterCallback {
public:
    World3D();

    /// Simulates one step. Handlers run in `dispatch`.
    void simulate(float step);
    void dispatch() { touches.dispatch(); }
    /// Carries new poses and shapes from the objects to Bullet.
    void sync();
    void update_joints();

    std::vector<Collider3D*> overlap_sphere(Vec3 centre, float radius, LayerMask mask);

private:
    struct Space {
        btDefaultCollisionConfiguration configuration{small_pools()};
        btCollisionDispatcher dispatcher{&configuration};
        btDbvtBroadphase broadphase;
    };

    static btDefaultCollisionConstructionInfo small_pools();
    static Collider3D* collider_of(const btCollisionObject& object, int child);
    bool needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const override;
    void note_touches(btDispatcher& dispatcher);

    Space moving_space_;
    Space probe_space_;
    std::vector<Ref<Collider3D>> taking_poses_;  ///< the moved colliders, while `sync` works them
    btSequentialImpulseConstraintSolver solver_;

public:
    btDiscreteDynamicsWorld moving{&moving_space_.dispatcher, &moving_space_.broadphase, &solver_,
                                   &moving_space_.configuration};
    btCollisionWorld probes{&probe_space_.dispatcher, &probe_space_.broadphase, &probe_space_.configuration};
    Vec3 gravity{0, -9.81f, 0};
    LayerRules layers;
    Touches<Collider3D, Contact3D> touches;
    std::vector<Ref<Body3D>> bodies;  ///< the live ones
    std::vector<Ref<Joint3D>> joints;
    std::vector<Ref<Collider3D>> moved_colliders;
    int next_serial = 0;
};

/// The broad phase group of a probe for a solid of a body that is not kinematic: two of them are never
/// a pair of probes, since the moving world reports them.
inline constexpr int moving_solid_probe = 1 << 10;

/// What a Bullet object's user pointer is, kept in its user index.
enum class Role3D { body, scenery, probe };

}  // namespace host
