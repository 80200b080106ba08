/*
 * Turns a course into a scene of objects. build loads the level, makes the match and passes its
 * controller to the adders that need it, while the others only read the course and place things in
 * the world. The controller's object doubles as the camera, so parts hung under it, such as the
 * sky and the death zones, travel along while the course stands still. Runners are told apart from
 * the course by their layer, and the parts from each other by their tags.
 */
#include "party_vehicles/run/scene.h"

#include "kit/kit.h"
#include "party/catalogue.h"
#include "party/hud.h"
#include "party/props/movers.h"
#include "party/props/props.h"
#include "party_vehicles/run/controller.h"
#include "party_vehicles/run/course.h"
#include "party_vehicles/run/look.h"
#include "party_vehicles/run/runner.h"

namespace party_vehicles {

using namespace host;
using party::Colour;

namespace {

// World units.
constexpr float ground_depth = 4;
constexpr float runner_height = 1.1f;
const Vec2 runner_size{0.5f, 1.05f};
// Places 0.9 apart leave 0.4 between runners 0.5 wide. The front one reaches to -1.75, short of
// the gate, whose bars begin at -1.4.
constexpr std::array start_x{-2.0f, -2.9f, -3.8f, -4.7f};  // front to back
constexpr float start_gate_x = -1.1f;
constexpr float left_edge = -6.8f;  // from the camera
constexpr float right_edge = 2.6f;
constexpr float death_strip_y = 5.9f;
constexpr float crusher_size = 1.3f;
constexpr float crusher_speed = 7;

// A slab with its inner face on the surface and the rest outside the lane. A span from 3 to 7
// gives a box 4 wide and 4 deep, centred at x 5 and two units beyond the surface.
Object& add_surface(Object& parent, std::string name, Span span, Side side, const CourseTheme& theme) {
    const Vec2 size{span.to - span.from, ground_depth};
    const Vec2 centre{(span.from + span.to) / 2, surface_y(side) - inwards(side) * ground_depth / 2};
    Object& ground = parent.add_child(std::move(name), centre);
    ground.tag = "Ground";
    ground.add<Collider2D>(Box{size}, Surface{.friction = 0});
    Sprite& sprite = ground.add<Sprite>(theme.ground, kit::layer::pieces);
    sprite.size = size;
    sprite.tile = theme.ground.size() * (ground_depth / theme.ground.size().y);
    if (side == Side::ceiling)
        ground.set_angle(180);
    return ground;
}

void add_ground(const Course& course, const CourseTheme& theme) {
    Object& ground = add_object("Course");
    for (const Span span : course.floor)
        add_surface(ground, "Floor", span, Side::floor, theme);
    for (const Span span : course.ceiling)
        add_surface(ground, "Ceiling", span, Side::ceiling, theme);
}

void add_blocks(const Course& course) {
    Object& parent = add_object("Blocks");
    for (const Course::Block& block : course.blocks) {
        // Half a height inwards from its surface, so the crate stands on the floor or hangs from
        // the ceiling: one 1.2 high has its centre 0.6 from the surface.
        const Vec2 at{block.x, surface_y(block.side) + inwards(block.side) * block.size.y / 2};
        Object& crate = parent.add_child("Block", at);
        crate.tag = "Box";
        crate.add<Collider2D>(Box{block.size}, Surface{.friction = 0});
        Sprite& sprite = crate.add<Sprite>("run/crate", kit::above(kit::layer::pieces));
        sprite.size = block.size;
        sprite.border = 18;
    }
    for (const Course::Spikes& spikes : course.spikes) {
        constexpr float height = 0.9f;
        const Vec2 at{spikes.x, surface_y(spikes.side) + inwards(spikes.side) * height / 2};
        Object& row = parent.add_child("Spikes", at);
        row.tag = "Track1";
        row.add<Collider2D>(Box{{spikes.width, height * 0.8f}});
        Sprite& sprite = row.add<Sprite>("run/spikes", kit::above(kit::layer::pieces));
        sprite.size = {spikes.width, height};
        sprite.tile = {height * 0.8f, height};
        if (spikes.side == Side::ceiling)
            row.set_angle(180);
    }
}

void add_saws(const Course& course) {
    for (const Course::Saw& saw : course.saws) {
        Object& mount = add_object("SawPost", saw.at);
        const Side nearer = saw.at.y < 0 ? Side::floor : Side::ceiling;
        // The post runs from the saw's centre to the surface: with the floor at -3 and a saw at -1
        // it is 2 long and centred 1 below the saw.
        const float reach = std::abs(surface_y(nearer) - saw.at.y);
        Sprite& post = kit::add_sprite(mount, "Post", "run/post", {0, -inwards(nearer) * reach / 2}, 0,
                                       kit::layer::pieces);
        post.size = {0.3f, reach};
        Object& blade = mount.add_child("Saw");
        blade.tag = "Finish";
        // A little smaller than the picture: a saw of radius 1 is drawn 2 across but collides only
        // within 0.85 of its centre.
        blade.add<Collider2D>(Circle{saw.radius * 0.85f});
        blade.add<party::SawScript>().RotationSpeed = -300;
        kit::add_sprite(blade, "Blade", "run/saw", {}, 2 * saw.radius, kit::above(kit::layer::pieces, 2));
    }
}

// Chain, ball and hook are children of the pivot at the top of the lane, so turning the pivot
// alone swings them all.
void add_pendulums(const Course& course) {
    for (const Course::Pendulum& swing : course.pendulums) {
        Object& pivot = add_object("Pendulum", Vec2{swing.x, Course::half_height});
        pivot.add<Body2D>(Body2DDef{.kinematic = true});
        party::Pendulum& pendulum = pivot.add<party::Pendulum>();
        pendulum.angle = swing.swing;
        pendulum.speed = swing.speed;
        Sprite& chain = kit::add_sprite(pivot, "Chain", "run/chain", {0, -swing.length / 2}, 0,
                                        kit::above(kit::layer::pieces, 1));
        chain.size = {0.22f, swing.length};
        chain.tile = {0.22f, 0.44f};
        Object& ball = pivot.add_child("Ball", Vec2{0, -swing.length});
        ball.tag = "Hazard";
        ball.add<Collider2D>(Circle{0.62f}, Surface{.friction = 0, .bounce = 0.4f});
        kit::add_sprite(ball, "Look", "run/ball", {}, 1.4f, kit::above(kit::layer::pieces, 2));
        kit::add_sprite(pivot, "Hook", "run/hook", {0, -0.1f}, 0.5f, kit::above(kit::layer::pieces, 3));
    }
}

void add_crushers(const Course& course) {
    for (const Course::Crusher& crusher : course.crushers) {
        // The first stop must be the resting place, as the weight is created there, with the lower
        // edge of its skin 0.65 above the top of the lane. At the second stop that edge just meets
        // the floor.
        const std::array<Vec2, 2> stops{Vec2{crusher.x, Course::half_height + crusher_size},
                                        Vec2{crusher.x, -Course::half_height + crusher_size / 2}};
        party::TransformPathScript& path = party::add_path("CrusherPath", stops);
        // A solid block that the bots' look ahead passes over, as it does a swinging ball, in a skin
        // that ends whoever it touches.
        Object& weight = add_object("Crusher", stops[0]);
        weight.tag = "Hazard";
        weight.add<Body2D>(Body2DDef{.kinematic = true});
        // 0.05 smaller than the skin on each side, so a runner meets the skin before the solid
        // block.
        weight.add<Collider2D>(Box{Vec2{crusher_size - 0.1f}});
        Object& skin = weight.add_child("Skin");
        skin.tag = "Finish";
        skin.add<Collider2D>(Box{Vec2{crusher_size}}, as_trigger);
        kit::add_sprite(weight, "Look", "run/crusher", {}, crusher_size * 1.15f,
                        kit::above(kit::layer::pieces, 2));
        party::MoveOnPathScript& mover = weight.add<party::MoveOnPathScript>();
        mover.PathToFollow = path;
        mover.speed = crusher_speed;
        mover.ReachDistance = 0.05f;

        Object& trigger = add_object("CrusherTrigger", Vec2{crusher.trigger, 0});
        // As tall as the lane, so a runner on the ceiling crosses it just as one on the floor
        // does.
        trigger.add<Collider2D>(Box{{0.4f, 2 * Course::half_height}}, as_trigger);
        trigger.add<party::HazardTrigger>().MS = mover;
        kit::add_sprite(trigger, "Warning", "run/warning", {0, Course::half_height - 0.5f}, 0.7f,
                        kit::above(kit::layer::marks));
    }
}

void add_pads(const Course& course) {
    for (const Course::Pad& pad : course.pads) {
        // The box is 1.1 high with its centre 0.55 from the surface, so it begins at the surface
        // and covers a runner, 1.05 tall, passing on that side.
        Object& gate = add_object("SpeedUp", Vec2{pad.x, surface_y(pad.side) + inwards(pad.side) * 0.55f});
        gate.tag = "SpeedUp";
        gate.add<Collider2D>(Box{{1.2f, 1.1f}}, as_trigger);
        gate.add<AudioSource>();
        Sprite& arrows = kit::add_sprite(gate, "Pad", "run/pad", {0, -inwards(pad.side) * 0.4f}, 0.5f,
                                         kit::above(kit::layer::pieces));
        if (pad.side == Side::ceiling)
            arrows.object().set_angle(180);
        arrows.object().add<kit::Sway>(kit::SwayDef{.grow = 0.08f, .seconds = 0.4f});
    }
}

/// A board on a post, behind the runners, with the flip button on it and what it does.
void add_signs(const Course& course) {
    const Vec2 size{3.8f, 2.85f};
    for (const float x : course.signs) {
        Object& sign = add_object("Sign", Vec2{x, -Course::half_height + size.y / 2});
        sign.add<Sprite>("run/sign", kit::above(kit::layer::distance, 6)).size = size;
        sign.add_child("Words", Vec2{0.73f, 0.59f})
            .add<Label>("点按钮翻转", kit::plain(0.4f), kit::above(kit::layer::distance, 7));
    }
}

void add_finish(const Course& course) {
    Object& line = add_object("FinishLine", Vec2{course.length, 0});
    line.tag = "FinishLine";
    // As tall as the lane, so that a runner can finish on either surface, and a trigger, so that
    // the line stops nobody.
    line.add<Collider2D>(Box{{0.6f, 2 * Course::half_height}}, as_trigger);
    Sprite& band = line.add<Sprite>("run/finish", kit::layer::marks);
    band.size = {0.7f, 2 * Course::half_height};
    band.tile = {0.7f, 0.7f};
    kit::add_sprite(line, "Flag", "race/flag", {0.6f, -Course::half_height + 0.7f}, 1.2f,
                    kit::above(kit::layer::pieces));
}

/// The sky, the death zones that travel with the camera, and the edge that keeps runners in sight.
void add_camera_parts(RunGameController& controller, const CourseTheme& theme) {
    Object& camera = controller.object();
    // The painter runs after this function has returned, so it holds its own copy of the theme and
    // not the reference.
    camera.add_child("Sky", Vec3{0, 0, 20})
        .add<Sketch>(
            [theme](Painter& painter) {
                painter.gradient(painter.visible_area(), theme.sky_top, theme.sky_bottom);
            },
            kit::layer::sky);
    if (theme.light) {
        Sprite& light = camera.add_child("Light", Vec3{theme.light_at, 19})
                            .add<Sprite>(theme.light, kit::above(kit::layer::sky, 1));
        light.size = Vec2{theme.light_size};
    }
    // The death zones and the wall ahead share this body. Being kinematic, it keeps its place on
    // the camera however hard the runners push against the wall.
    Object& edges = camera.add_child("Edges", Vec3{0, 0, 10});
    edges.add<Body2D>(Body2DDef{.kinematic = true});
    // Triggers, which a bot's rays do not see: they would see the strips through the ground.
    const auto add_zone = [&](std::string name, Vec2 at, Vec2 size) {
        Object& zone = edges.add_child(std::move(name), at);
        zone.tag = "Finish";
        zone.add<Collider2D>(Box{size}, as_trigger);
    };
    add_zone("Behind", {left_edge - 0.5f, 0}, {1, 14});
    // What the holes open onto, across the widest view: 25.2 units at 21:9.
    for (const Side side : {Side::floor, Side::ceiling}) {
        Object& pit =
            camera.add_child("Pit", Vec3{0, surface_y(side) - inwards(side) * ground_depth / 2, 15});
        if (side == Side::ceiling)
            pit.set_local_angle(180);
        Sprite& drop = pit.add<Sprite>("run/pit", kit::above(kit::layer::distance, 5));
        drop.size = {28, ground_depth};
        drop.tile = Vec2{ground_depth / 2, ground_depth};
    }
    add_zone("Below", {0, -death_strip_y}, {24, 0.6f});
    add_zone("Above", {0, death_strip_y}, {24, 0.6f});
    // A solid wall with its near face at 2.6: a runner 0.5 wide is stopped with its centre at 2.35
    // and stays in view. It is on the runners' layer so that a bot's forward rays do not take it
    // for an obstacle, and without friction so that a runner pressed against it can still fall.
    Object& ahead = edges.add_child("Ahead", Vec2{right_edge + 0.5f, 0});
    ahead.layer = runner_layer;
    ahead.add<Collider2D>(Box{{1, 14}}, Surface{.friction = 0});
}

void add_parallax(RunGameController& controller, const Course& course, const CourseTheme& theme) {
    // Of the extra 120, 40 lie before the start and 80 beyond the finish, so that the landscape's
    // ends stay far from the course: a course of 100 gives a width of 220, centred at 70.
    const float width = course.length + 120;
    const std::array<std::pair<Art, float>, 2> layers{{{theme.far, far_height}, {theme.near, near_height}}};
    // The index serves twice, as the sorting step and as the slot in FP, so the far layer must
    // come first to lie behind the near one.
    for (int i = 0; i < 2; ++i) {
        const auto& [art, height] = layers[i];
        Object& layer =
            add_object(fmt::format("Parallax{}", i), Vec2{width / 2 - 40, -Course::half_height + height / 2});
        Sprite& sprite = layer.add<Sprite>(art, kit::above(kit::layer::distance, i));
        sprite.size = {width, height};
        sprite.tile = art.size() * (height / art.size().y);
        controller.FP[i] = layer.add<FreeParallax>();
    }
}

void add_start_gate(RunGameController& controller) {
    // The bars have no collider. They are a picture handed to the controller, and it is SetGate
    // that makes a runner stand or run.
    Object& gate = add_object("StartLaval", Vec2{start_gate_x, 0});
    Sprite& bars = gate.add<Sprite>("run/gate", kit::above(kit::layer::pieces, 4));
    bars.size = {0.6f, 2 * Course::half_height};
    controller.StartLaval = gate;
}

/// The ghost that a dash leaves behind, for a moment. The runner tints it.
Template after_image() {
    return {"SpeedPrefab", [](Object& image) {
                kit::add_sprite(image, "Ghost", "run/ghost", {0, runner_height / 2}, runner_height,
                                kit::above(kit::layer::pieces, 4));
                image.destroy_after(0.2f);
            }};
}

void add_runner(const party::Match<RunGameController>& match, Colour colour, int place) {
    RunGameController& controller = match.controller;
    // Starts 0.02 above the floor, so that the capsule does not begin inside the ground and get
    // pushed out of it.
    Object& object =
        party::add_player(colour, Vec2{start_x[place], -Course::half_height + runner_size.y / 2 + 0.02f});
    object.layer = runner_layer;
    object.add<Body2D>(Body2DDef{.gravity_scale = 2, .freeze_rotation = true});
    object.add<Collider2D>(Capsule{runner_size}, Surface{.friction = 0});
    object.add<AudioSource>();
    kit::Figure& figure =
        kit::add_figure(object, party::paint_of(colour), runner_height, {0, -runner_height / 2});
    figure.turn = 90;
    figure.sorting = kit::above(kit::layer::pieces, 5);

    PlayerScript& runner = object.add<PlayerScript>();
    runner.MySR = figure.object();
    runner.Jump1 = "run/flip_up";
    runner.Jump2 = "run/flip_down";
    runner.Powerup = "run/dash";
    runner.FinishStarsPrefab = kit::effects::sparkle(2.2f);
    runner.DustPrefab = kit::effects::puff(0.5f);
    runner.SpeedPrefab = after_image();
    runner.DeathPrefab = kit::effects::explosion(1.4f);

    Animation& animation = object.add<Animation>();
    animation.add("StayAnim", kit::clip(figure, kit::moves::stand))
        .add("RunAnimation", kit::clip(figure, kit::moves::run));
    // Appended in the order of the colours, whatever place each drew on the grid, while Player is
    // indexed by the colour itself.
    controller.AnimList.emplace_back(animation);
    controller.Player[colour] = object;
    // Neighbours on the grid stand close: every other bubble floats higher, so that none hides another.
    party::add_you_marker(object, colour, runner_height + 0.7f * static_cast<float>(place % 2));
    party::add_seat_button(match.hud, controller, colour, "PlayerButton", "run/flip")
        .on_press(runner, &PlayerScript::PlayerButton);
}

// The match comes first, since later steps need its controller and HUD. The course is a local, so
// a part that uses its data after this call must hold a copy.
void build(const std::string& name) {
    const Course course = Course::load(name);
    const CourseTheme& theme = theme_of(course);
    // The countdown up in the lane, over the runners' heads and their markers.
    const auto match = party::add_match<RunGameController>(
        {"点按钮翻转重力，跳过缺口、躲开机关，先到终点者胜", "run/tune", {{0, 120}}});
    RunGameController& controller = match.controller;
    controller.Movespeed = course.camera_speed;
    controller.StartPos = controller.object().position();
    // The camera stops one unit short of the line: from x 0 on a course of 100 it ends at 99. The
    // line is then 1 ahead of its centre, nearer than the wall at 2.6, so runners can get to it.
    controller.EndPos = controller.StartPos + Vec3{course.length - 1, 0, 0};
    add_camera_parts(controller, theme);
    add_parallax(controller, course, theme);
    add_ground(course, theme);
    add_blocks(course);
    add_saws(course);
    add_pendulums(course);
    add_crushers(course);
    add_pads(course);
    add_signs(course);
    add_finish(course);
    add_start_gate(controller);
    // At one speed for all, whoever starts in front stays in front unless a pad or a stumble changes it, so
    // the grid is drawn anew for each game.
    std::array places{0, 1, 2, 3};
    dice().shuffle(places);
    // The places are a permutation, so no two runners share a spot: with {2, 0, 3, 1} the colour
    // in slot 0 starts at -3.8 and the one in slot 1 in front, at -2.
    for (const Colour colour : party::all_colours)
        add_runner(match, colour, places[party::slot_of(colour)]);
}

}  // namespace

void add_run_courses(SceneList& scenes) {
    // Paired by index with run_maps, which must not have more entries than this list.
    const std::array files{"course1", "course2", "course3", "course4"};
    for (int i = 0; i < std::ssize(party::run_maps); ++i) {
        const std::string file = files[i];
        // Each function keeps its own copy of the file name, as it may be called after the loop
        // has moved on, and loads the course anew on each call.
        scenes.add(party::game_scene(
            party::run_maps[i], [file] { build(file); },
            SceneTitle{[file] { return Course::load(file).title; }},
            [file] { return course_picture(Course::load(file)); }));
    }
}

}  // namespace party_vehicles
