// The physics rules that games are tuned to and that the libraries do not give by themselves.

#include "support/game.h"

namespace test {
namespace {

using namespace host;

/// Counts the events that reach its object.
class Events : public Component {
public:
    int triggers = 0, trigger_exits = 0, contacts = 0;

    void on_trigger_enter(Collider2D&) override { ++triggers; }
    void on_trigger_exit(Collider2D&) override { ++trigger_exits; }
    void on_contact_begin(const Contact2D&) override { ++contacts; }
    void on_trigger_enter_3d(Collider3D&) override { ++triggers; }
    void on_trigger_exit_3d(Collider3D&) override { ++trigger_exits; }
    void on_contact_begin_3d(const Contact3D&) override { ++contacts; }
};

Events& events_of(std::string_view name) {
    return find_object(name)->get<Events>();
}

/// A pair of pieces in 2D that overlap from the start; the first moves.
struct Pair2D {
    bool kinematic;
    bool mover_is_trigger;
    bool other_has_body;
    bool other_is_trigger;
    int triggers;  ///< each side hears the pair once
    int contacts;
};

class Pairs2D : public testing::TestWithParam<Pair2D> {};

TEST_P(Pairs2D, ReportAsTheHostPromises) {
    const Pair2D pair = GetParam();
    Fixture game{[&] {
        Object& mover = add_object("Mover", Vec2{0, 0});
        mover.add<Body2D>(Body2DDef{.kinematic = pair.kinematic, .gravity_scale = 0});
        mover.add<Collider2D>(Box{}, Surface{.trigger = pair.mover_is_trigger});
        mover.add<Events>();
        Object& other = add_object("Other", Vec2{0.5f, 0});
        if (pair.other_has_body)
            other.add<Body2D>(Body2DDef{.kinematic = true});
        other.add<Collider2D>(Box{}, Surface{.trigger = pair.other_is_trigger});
        other.add<Events>();
    }};
    game.wait(0.2);
    for (const std::string_view name : {"Mover", "Other"}) {
        EXPECT_EQ(events_of(name).triggers, pair.triggers) << name;
        EXPECT_EQ(events_of(name).contacts, pair.contacts) << name;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Host, Pairs2D,
    testing::Values(Pair2D{.kinematic = true, .mover_is_trigger = true, .triggers = 1},
                    Pair2D{.kinematic = true, .other_is_trigger = true, .triggers = 1},
                    Pair2D{
                        .kinematic = true, .mover_is_trigger = true, .other_is_trigger = true, .triggers = 1},
                    Pair2D{.kinematic = true, .other_has_body = true, .contacts = 0},
                    Pair2D{.kinematic = false, .contacts = 1}));

TEST(Physics2D, ATriggerPairEndsWhenOneSideIsDestroyed) {
    Fixture game{[] {
        Object& mover = add_object("Mover");
        mover.add<Body2D>(Body2DDef{.kinematic = true});
        mover.add<Collider2D>(Circle{}, as_trigger);
        mover.add<Events>();
        add_object("Wall", Vec2{0.2f, 0}).add<Collider2D>(Box{});
    }};
    game.wait(0.1);
    ASSERT_EQ(events_of("Mover").triggers, 1);
    find_object("Wall")->destroy();
    game.wait(0.1);
    EXPECT_EQ(events_of("Mover").trigger_exits, 1);
}

TEST(Physics2D, MassIsOneWhateverTheShapeAndDragDividesVelocity) {
    Fixture game{[] {
        for (const float size : {0.5f, 4.0f}) {
            Object& piece = add_object(fmt::format("Box{}", size), Vec2{size * 10, 0});
            piece.add<Body2D>(Body2DDef{.drag = 1, .gravity_scale = 0});
            piece.add<Collider2D>(Box{Vec2{size}});
        }
    }};
    for (const char* name : {"Box0.5", "Box4"})
        find_object(name)->get<Body2D>().add_impulse({2, 0});
    EXPECT_NEAR(find_object("Box0.5")->get<Body2D>().velocity().x, 2, 1e-4) << "an impulse acts at once";
    game.wait(1.0);
    // Fifty steps of v /= 1 + drag × step.
    const float expected = 2 / std::pow(1.02f, 50.0f);
    for (const char* name : {"Box0.5", "Box4"})
        EXPECT_NEAR(find_object(name)->get<Body2D>().velocity().x, expected, 0.01) << name;
}

TEST(Physics2D, AForceActsThroughOneStepAndMovingToAPointLeavesNoVelocity) {
    Fixture game{[] {
        Object& piece = add_object("Piece");
        piece.add<Body2D>(Body2DDef{.gravity_scale = 0});
        piece.add<Collider2D>(Circle{});
    }};
    Body2D& body = the<Body2D>();
    body.add_force({10, 0});
    game.wait(0.5);
    EXPECT_NEAR(body.velocity().x, 10 * fixed_step(), 1e-4) << "Δv = F / m × step, once";

    body.set_velocity({});
    body.move_to({3, 1});
    game.wait(0.1);
    EXPECT_NEAR(glm::distance(body.position(), Vec2{3, 1}), 0, 1e-3);
    EXPECT_NEAR(body.speed(), 0, 1e-4);
}

TEST(Physics3D, KinematicBodiesReportTriggersAndContactsWithEachOtherAndStatics) {
    Fixture game{[] {
        Object& mover = add_object("Mover");
        mover.add<Body3D>(Body3DDef{.kinematic = true});
        mover.add<Collider3D>(Sphere{});
        mover.add<Events>();
        Object& kinematic = add_object("Kinematic", Vec3{0.9f, 0, 0});
        kinematic.add<Body3D>(Body3DDef{.kinematic = true});
        kinematic.add<Collider3D>(Sphere{});
        kinematic.add<Events>();
        Object& gate = add_object("Gate", Vec3{-0.5f, 0, 0});
        gate.add<Collider3D>(Cuboid{}, Surface{.trigger = true});
        gate.add<Events>();
        Object& gate2 = add_object("Gate2", Vec3{-0.5f, 0, 0});
        gate2.add<Collider3D>(Cuboid{}, Surface{.trigger = true});
        gate2.add<Events>();
    }};
    game.wait(0.2);
    EXPECT_EQ(events_of("Mover").contacts, 1) << "kinematic against kinematic";
    EXPECT_EQ(events_of("Kinematic").contacts, 1);
    EXPECT_EQ(events_of("Mover").triggers, 2) << "kinematic against static triggers";
    EXPECT_EQ(events_of("Gate").triggers, 1);
    EXPECT_EQ(events_of("Gate2").triggers, 1) << "and not static trigger against static trigger";
}

TEST(Physics3D, DragScalesVelocityAndGravityPulls) {
    Fixture game{[] {
        Object& falling = add_object("Falling");
        falling.add<Body3D>();
        falling.add<Collider3D>(Sphere{});
        Object& sliding = add_object("Sliding", Vec3{10, 0, 0});
        sliding.add<Body3D>(Body3DDef{.drag = 2, .use_gravity = false});
        sliding.add<Collider3D>(Sphere{.radius = 2});
    }};
    Body3D& sliding = find_object("Sliding")->get<Body3D>();
    sliding.set_velocity({4, 0, 0});
    game.wait(0.5);
    // 25 steps of v *= 1 − drag × step: a drag of 2 slows it, it does not stop it dead.
    EXPECT_NEAR(sliding.velocity().x, 4 * std::pow(0.96f, 25.0f), 0.01);
    EXPECT_NEAR(find_object("Falling")->get<Body3D>().velocity().y, -9.81f * 0.5f, 0.05);
}

}  // namespace
}  // namespace test
