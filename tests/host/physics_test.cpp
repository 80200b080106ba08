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

/// Turns its object about a point every frame, as a swing on a rope does.
class Turner : public Component {
public:
    void on_frame() override {
        const Vec2 centre{0, 3};
        const float turn = 7.3f * std::sin(game_time() * 3);
        object().set_position(centre + rotated(object().position2d() - centre, turn));
        object().set_rotation(around_z(turn) * object().rotation());
    }
};

/// A box turned by game code that falls onto a tumbling stack. Asking a collider for its bounds before
/// each frame, as a pilot does, brings the bodies up to date between steps.
std::uint64_t tumble(bool ask_between_frames) {
    Fixture game{[] {
        add_object("Floor", Vec2{0, -2}).add<Collider2D>(Box{{20, 1}});
        for (int i = 0; i < 4; ++i) {
            Object& block = add_object(fmt::format("Block{}", i), Vec2{0.3f * i, -1.0f + 1.01f * i});
            block.add<Body2D>();
            block.add<Collider2D>(Box{{1.2f, 1}});
        }
        Object& turned = add_object("Turned", Vec2{1.5f, 2});
        turned.add<Body2D>(Body2DDef{.gravity_scale = 0.2f});
        turned.add<Collider2D>(Box{{0.8f, 0.4f}});
        turned.add<Turner>();
    }};
    const Collider2D& turned = find_object("Turned")->get<Collider2D>();
    for (int frame = 0; frame < 240; ++frame) {
        if (ask_between_frames)
            (void)turned.bounds();
        game.run_frames(1);
    }
    return game.hash();
}

TEST(Physics2D, AQueryBetweenStepsDoesNotChangeTheRun) {
    EXPECT_EQ(tumble(true), tumble(false));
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

TEST(Physics3D, ASphereQueryFindsWhatOverlapsItOnTheAskedLayersWhereItIsNow) {
    Fixture game{[] {
        add_object("Inside", Vec3{1, 0, 0}).add<Collider3D>(Cuboid{});
        add_object("Edge", Vec3{5.3f, 0, 0}).add<Collider3D>(Sphere{});
        // its box reaches into the sphere, its shape does not
        add_object("Beyond", Vec3{4.5f, 4.5f, 0}).add<Collider3D>(Sphere{.radius = 1});
        Object& masked = add_object("Masked");
        masked.layer = first_game_layer;
        masked.add<Collider3D>(Sphere{});
        add_object("Trigger", Vec3{0, -3, 0}).add<Collider3D>(Cuboid{}, Surface{.trigger = true});
        Object& moved = add_object("Moved", Vec3{20, 0, 0});
        moved.add<Body3D>(Body3DDef{.use_gravity = false});
        moved.add<Collider3D>(Pill{});
    }};
    game.wait(0.1);
    find_object("Moved")->set_position({0, 2, 0});
    std::vector<std::string> found;
    for (const Collider3D* collider :
         physics3d::overlap_sphere({}, 5, all_layers & ~layer_mask(first_game_layer)))
        found.push_back(collider->object().name);
    EXPECT_EQ(found, (std::vector<std::string>{"Inside", "Edge", "Trigger", "Moved"}));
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

/// Pushes its body sideways in every step.
class Shove : public Component {
public:
    void on_step() override { object().get<Body3D>().add_force({30, 0, 0}); }
};

struct Swung {
    Vec3 limb;
    float turn;  ///< of the limb from the trunk, degrees
    float gap;   ///< between the two ends of the joint
};

/// A trunk and a limb below it, jointed with a limit of 30 degrees, and the limb shoved sideways past it.
Swung swing_limb(Vec3 free_motion) {
    Fixture game{[free_motion] {
        const Body3DDef def{.use_gravity = false, .free_motion = free_motion, .free_rotation = {0, 0, 1}};
        Object& trunk = add_object("Trunk", Vec3{0, 1, 0});
        Body3DDef heavy = def;
        heavy.mass = 20;
        trunk.add<Body3D>(heavy);
        trunk.add<Collider3D>(Pill{0.2f, 1});
        Object& limb = add_object("Limb");
        limb.add<Body3D>(def);
        limb.add<Collider3D>(Pill{0.1f, 1});
        limb.add<Joint3D>(trunk.get<Body3D>(),
                          Joint3DDef{.anchor = {0, 0.5f, 0}, .lower = {0, 0, -30}, .upper = {0, 0, 30}});
        limb.add<Shove>();
    }};
    game.wait(1.5);
    const Object& trunk = *find_object("Trunk");
    const Object& limb = *find_object("Limb");
    return {limb.position(), delta_angle(trunk.angle(), limb.angle()),
            glm::distance(limb.to_world({0, 0.5f, 0}), trunk.to_world({0, -0.5f, 0}))};
}

TEST(Physics3D, AJointHoldsItsBodiesTogetherWithinItsLimitAndInThePlaneAsAnywhere) {
    // Held in the x-y plane, the bodies are jointed by a constraint that works the plane alone; free to
    // leave it, and never pushed out of it, by the general one. The two must go the same way.
    const Swung flat = swing_limb({1, 1, 0});
    const Swung free = swing_limb({1, 1, 1});
    for (const Swung& swung : {flat, free}) {
        EXPECT_LT(swung.gap, 0.01f);
        EXPECT_GT(std::abs(swung.turn), 25) << "swung as far as its limit";
        EXPECT_LT(std::abs(swung.turn), 31) << "and no further";
    }
    EXPECT_GT(flat.limb.x, 0.5f) << "dragging the trunk along";
    EXPECT_NEAR(flat.limb.x, free.limb.x, 1e-4);
    EXPECT_NEAR(flat.limb.y, free.limb.y, 1e-4);
    EXPECT_NEAR(flat.turn, free.turn, 1e-3);
}

}  // namespace
}  // namespace test
