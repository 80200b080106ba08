// The shared party props: paths and movers, and water that floats bodies.

#include "party/props/buoyancy.h"
#include "party/props/movers.h"
#include "support/game.h"

namespace test {
namespace {

using namespace host;
using namespace party;

// One round of the triangle is 4 + 4 + 5.7 units, about 1.7 s at speed 8. The 240 frames, 4 s at
// sixty a second, therefore hold more than two rounds.
TEST(Props, AMoverGoesRoundItsPathAndAnEmptyPathDoesNoHarm) {
    Fixture game{[] {
        const std::array<Vec2, 3> corners{Vec2{0, 0}, Vec2{4, 0}, Vec2{4, 4}};
        TransformPathScript& path = add_path("Path", corners);
        MoveOnPath& mover = add_object("Mover").add<MoveOnPath>();
        mover.PathToFollow = path;
        mover.speed = 8;
        mover.ReachDistance = 0.1f;
        MoveOnPath& idle = add_object("Idle", Vec2{1, 1}).add<MoveOnPath>();
        idle.PathToFollow = add_path("Empty", {});
        idle.speed = 8;
    }};
    std::set<int> visited;
    // The waypoint is sampled after every single frame, so that none is missed between two looks.
    for (int frame = 0; frame < 240; ++frame) {
        game.run_frames(1);
        visited.insert(find_object("Mover")->get<MoveOnPath>().CurrentWayPointID);
    }
    EXPECT_EQ(visited, (std::set<int>{0, 1, 2})) << "round and round";
    EXPECT_EQ(find_object("Idle")->position2d(), (Vec2{1, 1}));
}

// The water is centred at y = -5 and is 10 high, so its surface lies at y = 0. It is a trigger and
// cannot hold a body up by contact: a crate that stays near 0 is carried by buoyancy alone.
TEST(Props, WaterFloatsABodyAndForgetsOneThatIsDestroyed) {
    Fixture game{[] {
        Object& water = add_object("Water", Vec3{0, -5, 0});
        water.add<Collider3D>(Cuboid{.size = {20, 10, 20}}, Surface{.trigger = true});
        water.add<Buoyancy2D>().buoyancyFactor = 2;  // floats half under
        for (const float x : {-2.0f, 2.0f}) {
            Object& crate = add_object(x < 0 ? "Crate" : "Doomed", Vec3{x, -1, 0});
            crate.add<Body3D>();
            crate.add<Collider3D>(Cuboid{});
            crate.add<FloatingObject>();
        }
    }};
    // Both crates must have been in the water for a while before one is destroyed; the 4 s after
    // that run the water with the destroyed body gone.
    game.wait(0.5);
    find_object("Doomed")->destroy();
    game.wait(4);
    const float depth = find_object("Crate")->position().y;
    EXPECT_NEAR(depth, 0, 0.6f) << "afloat at the surface";
}

}  // namespace
}  // namespace test
