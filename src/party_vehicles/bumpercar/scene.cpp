/*
 * Lays out the arena by describing each part as the red side would have it and turning it to the
 * other three. `build` makes the match first, because the parts enter themselves in its
 * controller. Within a side the goal comes first, since the barrier, the sensor and the boundary
 * markers hang on its net. In play the ball reads the side off the tag of a goal's trigger, and
 * the controller closes a goal by swapping its line for its wall.
 */
#include "party_vehicles/bumpercar/scene.h"

#include "kit/kit.h"
#include "party/catalogue.h"
#include "party/hud.h"
#include "party_vehicles/bumpercar/ball.h"
#include "party_vehicles/bumpercar/paddle.h"

namespace party_vehicles {

using namespace host;
using party::Colour;

namespace {

// In world units. The arena is a square whose corners are cut off by padded walls; what is left of
// each side is a goal, with a net behind it.
constexpr float half_side = 3.7f;
constexpr float goal_half_width = 1.9f;
constexpr float net_depth = 0.9f;
constexpr float car_line = half_side - 0.5f;  ///< where the cars slide, from the middle
constexpr float car_length = 1.5f;
constexpr float car_depth = 0.62f;
// 1.9 - 0.75 = 1.15: at the end of its track a car's own end is level with the goal post.
constexpr float track_end = goal_half_width - car_length / 2;
constexpr float ball_radius = 0.27f;

// Physics layers. Balls meet walls and cars; a new ball meets no other ball.
constexpr int wall_layer = MetalBallScript::first_layer + 1;
constexpr int car_layer = MetalBallScript::first_layer + 2;
// A ball changes layer 1.5 seconds after launch, so a bot's sensor needs both layers to find new
// and older balls alike.
constexpr LayerMask ball_layers = layer_mask(default_layer, MetalBallScript::first_layer);

/// The angle that turns the red side, at the bottom, into `side`.
float angle_of_side(Colour side) {
    return party::PerColour<float>{0, 180, -90, 90}[side];
}

/// A point given as if for the red side, turned to `side`.
Vec2 on_side(Colour side, Vec2 point) {
    // The turn is about the origin, the arena's middle: red's (0, -3.2) becomes blue's (0, 3.2).
    return rotated(point, angle_of_side(side));
}

Template ball_template() {
    return {"MetalBall", [](Object& ball) {
                ball.layer = MetalBallScript::first_layer;
                ball.add<Body2D>(Body2DDef{.gravity_scale = 0, .freeze_rotation = true, .fast = true});
                ball.add<Collider2D>(Circle{ball_radius}, Surface{.friction = 0});
                ball.add<AudioSource>();
                MetalBallScript& script = ball.add<MetalBallScript>();
                // Two hits on cars take this to 4.05 and then about 6.08, past
                // `MetalBallScript::fast`, so a third adds nothing.
                script.Speed = 2.7f;
                script.SpawnSound = "bumpercar/launch";
                script.TriggerSound1 = "bumpercar/goal1";
                script.TriggerSound2 = "bumpercar/goal2";
                script.HitSound1 = "bumpercar/clang1";
                script.HitSound2 = "bumpercar/clang2";
                script.HitSound3 = "bumpercar/bump";
                Trail& trail = ball.add<Trail>();
                trail.width = ball_radius * 1.6f;
                trail.seconds = 0.25f;
                trail.colour = kit::white.with_alpha(0.5f);
                trail.sorting = kit::layer::marks;
                kit::add_sprite(ball, "Look", "bumpercar/ball", {}, ball_radius * 2.3f)
                    .object()
                    .add<kit::PopIn>();
            }};
}

void add_hall() {
    Object& hall = add_object("Hall");
    kit::add_floor(hall, "bumpercar/hall", party::ground_size, 2.4f, kit::layer::distance);
    const Art tyres{"bumpercar/tyres"};
    for (const Vec2 corner : {Vec2{-1, -1}, Vec2{1, -1}, Vec2{-1, 1}, Vec2{1, 1}})
        kit::add_prop(hall, tyres, corner * Vec2{5.9f, 3.6f}, 1.3f);
    const Art cone{"bumpercar/cone"};
    for (const Vec2 at : {Vec2{-7.3f, 0.4f}, Vec2{7.3f, 0.4f}, Vec2{-6.4f, -1.2f}, Vec2{6.4f, 1.6f}})
        kit::add_prop(hall, cone, at, 0.8f);
    for (const Vec2 at : {Vec2{-5.3f, 4.5f}, Vec2{5.3f, 4.5f}, Vec2{-5.3f, -4.9f}, Vec2{5.3f, -4.9f}})
        kit::add_sprite(hall, "Lamp", "bumpercar/lamp", at, 1.1f, kit::layer::marks);
}

void add_corner_walls(Object& arena) {
    const float leg = half_side - goal_half_width;
    // Halfway between the two posts that the cut joins, (-3.7, -1.9) and (-1.9, -3.7), which is
    // (-2.8, -2.8).
    const Vec2 middle{-(half_side + goal_half_width) / 2, -(half_side + goal_half_width) / 2};
    for (const Colour corner : party::all_colours) {
        // One corner per side: the one that side's left hand would reach.
        const float angle = angle_of_side(corner);
        Object& wall = arena.add_child("Corner" + party::name_of(corner), on_side(corner, middle));
        wall.set_angle(angle - 45);
        wall.layer = wall_layer;
        // The box is 0.3 thick and set back by half of that, so that its face lies on the cut. Its
        // length, about 2.55, just spans the cut from post to post.
        wall.add<Collider2D>(Box{{leg * std::numbers::sqrt2_v<float>, 0.3f}, {0, -0.15f}});
        // About 1.27 from the cut to the corner, plus a margin. The pad is then set back so that
        // 0.08 of it shows in front of the collider.
        const float depth = leg / std::numbers::sqrt2_v<float> + 0.15f;  // to the corner
        Sprite& pad = kit::add_sprite(wall, "Pad", "bumpercar/corner", {0, 0.08f - depth / 2}, depth,
                                      kit::above(kit::layer::floor, 3));
        pad.size.x = leg * std::numbers::sqrt2_v<float> + 0.3f;
    }
}

/// The net behind a side's goal, with the trigger that counts a goal in it.
Object& add_goal(Object& arena, BumperCarGameController& controller, Colour side) {
    Object& net = arena.add_child("Goal" + party::name_of(side), on_side(side, {0, -half_side}));
    net.set_angle(angle_of_side(side));
    Object& frame = net.add_child("Frame");
    frame.layer = wall_layer;
    frame.add<Collider2D>(Fence{{{-goal_half_width, 0},
                                 {-goal_half_width, -net_depth},
                                 {goal_half_width, -net_depth},
                                 {goal_half_width, 0}}});
    kit::add_sprite(net, "Net", Art{"bumpercar/net"}.painted(party::paint_of(side)), {0, -net_depth / 2},
                    net_depth + 0.3f, kit::above(kit::layer::marks))
        .size.x = goal_half_width * 2 + 0.3f;

    Object& line = net.add_child("GoalLine");
    Sprite& paint = kit::add_sprite(line, "Paint", "bumpercar/goal_line", {0, -0.02f}, 0.22f,
                                    kit::above(kit::layer::marks, 2));
    paint.size.x = goal_half_width * 2;
    paint.colour = party::paint_of(side).base;
    // It begins 0.2 behind the line, so a ball of radius 0.27 sets it off with its centre 0.07
    // short of the line. It hangs on the line in order to go when the line is hidden.
    Object& trigger = line.add_child("Trigger", Vec2{0, -0.5f});
    // The ball's `net_of` compares with this very string, so the two must change together.
    trigger.tag = party::name_of(side) + "Team";
    trigger.layer = wall_layer;
    trigger.add<Collider2D>(Box{{goal_half_width * 2, 0.6f}}, as_trigger);
    controller.PlayerLines[side] = line;
    controller.Colliders.emplace_back(trigger);
    return net;
}

/// The barrier that closes a goal once its side is out.
void add_barrier(Object& net, BumperCarGameController& controller, Colour side) {
    Object& wall = net.add_child("Wall", Vec2{0, 0.05f});
    wall.layer = wall_layer;
    wall.add<Collider2D>(Box{{goal_half_width * 2 + 0.2f, 0.3f}});
    kit::add_sprite(wall, "Bar", "bumpercar/barrier", {}, 0.42f, kit::above(kit::layer::pieces, 1)).size.x =
        goal_half_width * 2 + 0.4f;
    Animation& close = wall.add<Animation>();
    close.add("Close", {0.4f, false, [&wall](float phase) {
                            wall.set_local_scale(Vec3{ease(Ease::out_back, phase), 1, 1});
                        }});
    close.play_when_shown("Close");
    // Stays hidden until `Seat` finds the side empty or `CloseGoal` puts it out; showing it starts
    // the animation.
    wall.hide();
    controller.WallLines[side] = wall;
}

void add_sensor(Object& net, BallPlayerscript& car) {
    // It sits in the goal's mouth, so that the car goes for the ball nearest its goal.
    Object& eye = net.add_child("CheckTarget", Vec2{0, 0.2f});
    // A bot's car fetches this component when it starts and reads the ball from it at each step; a
    // human's car does not use it.
    eye.add<party::Sense>(5.4f, ball_layers);
    car.CheckTarget = eye;
}

BallPlayerscript& add_car(Colour side, Object& net) {
    Object& object = party::add_player(side, on_side(side, {0, -car_line}));
    object.set_angle(angle_of_side(side));
    object.layer = car_layer;
    const bool along_x = side == Colour::red || side == Colour::blue;
    // Frozen across its track, so that a ball cannot knock a car off its line once a bot's body
    // stops being kinematic.
    object.add<Body2D>(Body2DDef{.kinematic = true,
                                 .mass = 40,
                                 .gravity_scale = 0,
                                 .freeze_rotation = true,
                                 .freeze_x = !along_x,
                                 .freeze_y = along_x});
    object.add<Collider2D>(Capsule{{car_length, car_depth}}, Surface{.friction = 0});

    BallPlayerscript& car = object.add<BallPlayerscript>();
    car.Speed = 4.2f;
    car.IsXPos = along_x;
    // Turning can swap the ends: blue's left end, (-1.15, -3.2) before the turn, lands at (1.15,
    // 3.2). Sorting by coordinate keeps the lower bound below the upper, as `std::clamp` requires.
    const Vec2 ends[2]{on_side(side, {-track_end, -car_line}), on_side(side, {track_end, -car_line})};
    car.MinPosition = glm::min(ends[0], ends[1]);
    car.MaxPosition = glm::max(ends[0], ends[1]);
    // A rectangle without thickness: for red, top and bottom are both -3.2 and the sides -1.15 and
    // 1.15. Clamping a ball's position to it gives the nearest point on the track.
    car.PlayerBoundaryHolder = add_boundary_markers(
        net, "Boundary", {car.MaxPosition.y, car.MinPosition.y, car.MinPosition.x, car.MaxPosition.x});
    add_sensor(net, car);

    // The art has an object of its own, so that leaning it turns neither the collider nor the axis
    // the car slides along.
    Object& body = object.add_child("Car");
    kit::add_sprite(body, "Look", Art{"bumpercar/car"}.painted(party::paint_of(side)), {0, 0.05f}, 1.05f,
                    kit::above(kit::layer::pieces));
    car.CarObject = body;
    party::add_you_marker(object, side, 0.6f);
    return car;
}

void add_side(const party::Match<BumperCarGameController>& match, Object& arena, Colour side) {
    BumperCarGameController& controller = match.controller;
    Object& net = add_goal(arena, controller, side);
    add_barrier(net, controller, side);
    BallPlayerscript& car = add_car(side, net);
    controller.Player[side] = car.object();
    controller.CountText[side] = party::add_score(match.hud, side, "bumpercar/heart");
    party::add_seat_button(match.hud, controller, side, "PressButton", "bumpercar/arrows")
        .on_press(car, &BallPlayerscript::PressButton);
}

void add_launcher(BumperCarGameController& controller) {
    Object& launcher = add_object("Launcher");
    // Only the picture spins; the launch points hang on the launcher itself and keep their angles.
    kit::add_sprite(launcher, "Look", "bumpercar/launcher", {}, 1.5f, kit::above(kit::layer::floor, 4))
        .object()
        .add<kit::Spin>(-40);
    for (int i = 0; i < 4; ++i) {
        // Never straight at a goal, nor straight at a corner.
        const float angle = 90 * i + 27 + 9 * (i % 2);
        Object& point = launcher.add_child(fmt::format("Launch{}", i));
        // The directions come to 27, 126, 207 and 306 degrees. A ball leaves along its up axis,
        // which at angle 0 points to 90, hence the quarter turn back.
        point.set_angle(angle - 90);
        controller.BallTransform.emplace_back(point);
    }
    controller.BallPrefab = ball_template();
    controller.ExplosionPrefab = kit::effects::explosion(2.2f);
}

void build() {
    const auto match = party::add_match<BumperCarGameController>(
        {"按键让小车掉头，挡住铁球守住球门，五条命用完就出局", "bumpercar/tune"});
    // For its first 1.5 seconds a ball passes through other balls, new or old. Walls and cars have
    // layers of their own, so it still bounces off them.
    physics2d::ignore_layers(MetalBallScript::first_layer, MetalBallScript::first_layer);
    physics2d::ignore_layers(MetalBallScript::first_layer, default_layer);
    add_hall();
    Object& arena = add_object("Arena");
    const Vec2 square{half_side * 2};
    kit::add_floor(arena, "bumpercar/floor", square, 1.85f, kit::above(kit::layer::floor));
    kit::add_border(arena, square, kit::violet);
    add_corner_walls(arena);
    for (const Colour side : party::all_colours)
        add_side(match, arena, side);
    add_launcher(match.controller);
}

}  // namespace

void add_bumpercar_game(SceneList& scenes) {
    scenes.add(party::game_scene("Bumpercar", build, "碰碰车", "bumpercar/picture"));
}

}  // namespace party_vehicles
