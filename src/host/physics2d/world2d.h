// The Box2D world behind the 2D components.
#pragma once

#include <box2d/box2d.h>

#include "host/physics2d/physics2d.h"
#include "host/scene/touches.h"
#include "host/system.h"

namespace host {

inline b2Vec2 to_b2(Vec2 v) {
    return {v.x, v.y};
}
inline Vec2 from_b2(b2Vec2 v) {
    return {v.x, v.y};
}

/// Calls `add` with each Box2D shape that `shape` is made of. Pieces too small to be solid are left out.
void for_each_piece(const Shape2D& shape, const Mat4& placement,
                    const std::function<void(const b2Shape&)>& add);

class World2D : public System<World2D>, b2ContactFilter, b2ContactListener, b2DestructionListener {
public:
    World2D();

    /// Simulates one step. Handlers run in `dispatch`.
    void simulate(float step);
    void dispatch() { touches.dispatch(); }

    /// Carries new shapes, and if asked new poses, from the objects to Box2D.
    void sync(bool poses_too = true);

    std::optional<RayHit2D> raycast(Vec2 origin, Vec2 direction, float distance, LayerMask mask);
    std::vector<Collider2D*> overlap_circle(Vec2 centre, float radius, LayerMask mask);

    physics2d::Settings settings;
    LayerRules layers;
    b2World world{{0, 0}};
    b2Body* ground;
    Touches<Collider2D, Contact2D> touches;
    std::vector<Ref<Body2D>> bodies;  ///< the live ones
    std::vector<Ref<Body2D>> moved_bodies;
    std::vector<Ref<Collider2D>> moved_colliders;
    int next_serial = 0;

private:
    bool ShouldCollide(b2Fixture* a, b2Fixture* b) override;
    void BeginContact(b2Contact* contact) override;
    void SayGoodbye(b2Joint* joint) override;
    void SayGoodbye(b2Fixture*) override {}

    void find_trigger_pairs(b2Fixture& fixture);
    bool queries_see(b2Fixture& fixture, LayerMask mask) const;
};

}  // namespace host
