#include "party_vehicles/soccer/scene.h"

#include "kit/kit.h"
#include "party/catalogue.h"
#include "party/hud.h"
#include "party_vehicles/face_heading.h"
#include "party_vehicles/soccer/player.h"

namespace party_vehicles {

using namespace host;
using party::Colour;

namespace {

// In world units. The red team (red and yellow) keeps the left goal, the blue team the right one.
const Vec2 half_field{6.2f, 4.2f};
/// The corners are rounded, with no angle for a ball to stick in: a ball pushed into one rolls on round it.
constexpr float corner_radius = 1.3f;
constexpr int corner_segments = 12;
constexpr float goal_half_width = 1.35f;
constexpr float goal_depth = 0.8f;
constexpr float ball_radius = 0.28f;
constexpr float player_radius = 0.38f;
constexpr float player_height = 1.2f;

/// The bot's look passes through this layer. The ball is on it, so that a bot with the ball sees past it
/// to the goal.
constexpr int bullet_layer = first_game_layer;

const std::array kick_off_spots{Vec2{-2.6f, -1.6f}, Vec2{2.6f, 1.6f}, Vec2{2.6f, -1.6f}, Vec2{-2.6f, 1.6f},
                                Vec2{0, 0}};

party::Colour team_of(Colour colour) {
    return colour == Colour::red || colour == Colour::yellow ? Colour::red : Colour::blue;
}

std::vector<Vec2> field_outline() {
    const float x = half_field.x, y = half_field.y, r = corner_radius, g = goal_half_width, d = goal_depth;
    std::vector<Vec2> outline;
    // A quarter circle from one wall into the next, clockwise from the angle `from`.
    const auto corner = [&](Vec2 centre, float from) {
        for (int i = 0; i <= corner_segments; ++i)
            outline.push_back(centre + direction(from - 90.0f * i / corner_segments) * r);
    };
    outline.push_back({-x, g});
    corner({-x + r, y - r}, 180);
    corner({x - r, y - r}, 90);
    outline.insert(outline.end(), {{x, g}, {x + d, g}, {x + d, -g}, {x, -g}});
    corner({x - r, -y + r}, 0);
    corner({-x + r, -y + r}, -90);
    outline.insert(outline.end(), {{-x, -g}, {-x - d, -g}, {-x - d, g}});
    return outline;
}

void paint_lines(Painter& painter) {
    const Rgba line = kit::white.with_alpha(0.85f);
    constexpr float width = 0.09f;
    const std::vector<Vec2> outline = field_outline();
    for (size_t i = 0; i < outline.size(); ++i) {
        const Vec2 from = outline[i], to = outline[(i + 1) % outline.size()];
        if (std::abs(from.x) <= half_field.x + 0.01f && std::abs(to.x) <= half_field.x + 0.01f)
            painter.stroke(from, to, width, line);
    }
    painter.stroke({-half_field.x, goal_half_width}, {-half_field.x, -goal_half_width}, width, line);
    painter.stroke({half_field.x, goal_half_width}, {half_field.x, -goal_half_width}, width, line);
    painter.stroke({0, half_field.y}, {0, -half_field.y}, width, line);
    constexpr int segments = 40;
    for (int i = 0; i < segments; ++i)
        painter.stroke(direction(360.0f * i / segments) * 1.5f, direction(360.0f * (i + 1) / segments) * 1.5f,
                       width, line);
    painter.disc({}, 0.12f, line);
    for (const float side : {-1.0f, 1.0f}) {
        const float x = side * half_field.x, inner = side * (half_field.x - 1.5f);
        painter.stroke({x, 2.3f}, {inner, 2.3f}, width, line);
        painter.stroke({inner, 2.3f}, {inner, -2.3f}, width, line);
        painter.stroke({inner, -2.3f}, {x, -2.3f}, width, line);
        painter.disc({side * (half_field.x - 1.0f), 0}, 0.08f, line);
    }
}

void add_stadium() {
    Object& stadium = add_object("Stadium");
    kit::add_floor(stadium, "soccer/track", party::ground_size, 2, kit::layer::distance);
    Object& pitch = stadium.add_child("Pitch");
    // A thin margin of grass above and below the lines, so that the score pills stand clear of it, and
    // beside the goals no wider than the seats' sticks leave.
    kit::add_floor(pitch, "soccer/grass", half_field * 2.0f + Vec2{1.3f, 0.2f}, 2.4f, kit::layer::floor);
    pitch.add_child("Lines").add<Sketch>(paint_lines, kit::above(kit::layer::floor, 1));
    for (const float y : {-1.0f, 1.0f}) {
        for (int i = -2; i <= 2; ++i) {
            if (y > 0 && std::abs(i) < 2)
                continue;  // under the scoreboard
            kit::add_sprite(stadium, "Board", i % 2 == 0 ? "soccer/board_a" : "soccer/board_b",
                            {i * 2.9f, y * (half_field.y + 0.55f)}, 0.55f, kit::above(kit::layer::floor, 2));
        }
    }
    for (const Vec2 corner : {Vec2{-1, -1}, Vec2{1, -1}, Vec2{-1, 1}, Vec2{1, 1}})
        kit::add_prop(
            stadium,
            Art{"soccer/corner_flag"}.painted(party::paint_of(corner.x < 0 ? Colour::red : Colour::blue)),
            corner * (half_field + Vec2{0.35f, 0.1f}), 0.9f);
    // Between the sticks and the counts or the home button, in the seats' columns on 16:9.
    for (const Vec2 at : {Vec2{-8.6f, 2.1f}, Vec2{8.6f, -2.1f}, Vec2{-8.4f, -1.4f}, Vec2{8.4f, 1.4f}})
        kit::add_prop(stadium, "kit/bush", at, 0.9f);
}

void add_walls() {
    Object& walls = add_object("Walls");
    walls.add<Collider2D>(Fence{field_outline(), true}, Surface{.friction = 0.1f, .bounce = 0.75f});
}

/// A net, with the trigger that counts a goal in it. `side` is -1 for the red team's, on the left.
void add_goal(Colour team, float side) {
    Object& goal = add_object(party::name_of(team) + "Goal", Vec2{side * (half_field.x + goal_depth / 2), 0});
    Sprite& net = kit::add_sprite(goal, "Net", Art{"soccer/net"}.painted(party::paint_of(team)), {},
                                  goal_half_width * 2 + 0.3f, kit::above(kit::layer::pieces, 30));
    net.flip_x = side > 0;
    Object& trigger = goal.add_child("Line", Vec2{side * 0.12f, 0});
    trigger.tag = party::name_of(team) + "Team";
    trigger.add<Collider2D>(Box{{goal_depth - 0.2f, goal_half_width * 2}}, as_trigger);
    // The back of the net, which the bot runs for. It attacks the red team's goal only.
    Object& back = goal.add_child("Back", Vec2{side * (goal_depth / 2 - 0.05f), 0});
    back.tag = team == Colour::red ? "Finish" : "Net";
    back.add<Collider2D>(Box{{0.1f, goal_half_width * 2}});
}

Object& add_ball(SoccerGameController& controller) {
    Object& ball = add_object("Ball");
    ball.tag = "Ball";
    ball.layer = bullet_layer;
    ball.add<Body2D>(Body2DDef{.mass = 0.1f, .drag = 0.9f, .gravity_scale = 0, .fast = true});
    ball.add<Collider2D>(Circle{ball_radius}, Surface{.friction = 0.1f, .bounce = 0.7f});
    ball.add<AudioSource>();
    BallScript& script = ball.add<BallScript>();
    script.SGC = controller;
    script.force = 12;  // every touch is a kick of about 2.4 units a second
    kit::add_sprite(ball, "Shadow", "soccer/ball_shadow", {0.06f, -0.12f}, ball_radius * 2.2f,
                    kit::above(kit::layer::marks, 1));
    kit::add_sprite(ball, "Look", "soccer/ball", {}, ball_radius * 2.3f, kit::above(kit::layer::pieces, 20))
        .object()
        .add<kit::Spin>(-120);
    return ball;
}

/// A human walks along its up axis, the bot along its right axis.
SoccerPlayer& add_footballer(Object& object, Colour colour, bool bot) {
    object.add<Body2D>(Body2DDef{.drag = 6, .gravity_scale = 0, .freeze_rotation = true});
    object.add<Collider2D>(Circle{player_radius}, Surface{.friction = 0.2f, .bounce = 0.2f});
    object.add<Animation>();
    object.add<party::Sense>(30.0f, layer_mask(bullet_layer));
    SoccerPlayer& player = object.add<SoccerPlayer>();
    player.HorizontalAxys = party::horizontal_axis(colour);
    player.VertivcalAxys = party::vertical_axis(colour);
    player.MoveSpeed = 4.2f;
    player.Ball1 = "soccer/kick1";
    player.Ball2 = "soccer/kick2";
    player.layerMask = raycast_layers & ~layer_mask(bullet_layer);

    Object& upright = object.add_child("Upright", Vec2{0, -0.3f});
    upright.add<kit::Upright>();
    kit::add_sprite(upright, "Ring", Art{"soccer/ring"}.painted(party::paint_of(team_of(colour))), {0, 0.05f},
                    0.6f, kit::above(kit::layer::marks, 2));
    kit::Figure& figure = kit::add_figure(upright, party::paint_of(colour), player_height);
    figure.sorting = kit::above(kit::layer::pieces, 2);
    object.add<FaceHeading>(figure, bot);
    object.get<Animation>()
        .add("PlayerStopAnimation", kit::clip(figure, kit::moves::stand))
        .add("PlayerMoveAnimation", kit::clip(figure, kit::moves::run));
    return player;
}

/// The bot plays for the blue team from seat 1's spot, over the whole field.
void add_bot(SoccerGameController& controller) {
    Object& object = add_object("AiPlayerBlue", kick_off_spots[1]);
    object.tag = "Player";
    object.hide();
    SoccerPlayer& bot = add_footballer(object, Colour::blue, true);
    bot.MoveSpeed = 3.6f;
    const Boundary field{half_field.y - 0.3f, -half_field.y + 0.3f, -half_field.x + 0.3f,
                         half_field.x - 0.3f};
    Object& markers = add_object("BotMarkers");
    bot.PlayerBoundaryHolder = add_boundary_markers(markers, "Boundary", field);
    // Its walk shows while the ball is anywhere up to the far end.
    const Boundary walk_band{0, 0, half_field.x + goal_depth, half_field.x + goal_depth};
    bot.PuckBoundaryHolder = add_boundary_markers(markers, "PuckBoundary", walk_band);
    controller.Bot = object;
}

Object& add_celebration(Object& hud, Colour team) {
    Object& party = kit::add_page(hud, "Goal" + party::name_of(team));
    kit::add_label(party, "Text", team == Colour::red ? "红黄队进球！" : "蓝绿队进球！",
                   kit::outlined(110, party::paint_of(team).base), {{0, 90}})
        .object()
        .add<kit::PopIn>();
    Object& confetti = party.add_child("Confetti", Vec2{0, 380});
    confetti.set_local_scale(120);
    confetti.add<Particles>(kit::effects::confetti(10));
    party.hide();
    return party;
}

void add_scoreboard(Object& hud, SoccerGameController& controller) {
    for (const Colour team : {Colour::red, Colour::blue}) {
        const float side = team == Colour::red ? -1 : 1;
        Label& count = kit::add_ribbon(hud, "Goals" + party::name_of(team), "0", {104, 58},
                                       party::paint_of(team), {{side * 170, -31}, anchor::top});
        count.size = 40;
        count.object().add<kit::JumpOnChange>();
        (team == Colour::red ? controller.RedGoalsText : controller.BlueGoalsText).emplace_back(count);
    }
}

void build() {
    // The countdown low on the pitch, below the feet of the four who stand round the centre circle and
    // above the hint.
    const auto match = party::add_match<SoccerGameController>(
        {"红黄队对蓝绿队，用摇杆带球，先进三球获胜", "soccer/tune", {{0, -222}}, 110});
    SoccerGameController& controller = match.controller;
    // The pitch sits a little low, so that the scoreboard along the top of the screen stays off it.
    controller.object().move(Vec3{0, 0.2f, 0});
    party::add_clock(match.hud, controller);
    add_scoreboard(match.hud, controller);
    party::add_sticks(match.hud, controller);
    controller.GoalSound = "soccer/goal";
    controller.ReferiSound = "soccer/whistle";
    controller.GoalAnimation = {add_celebration(match.hud, Colour::red),
                                add_celebration(match.hud, Colour::blue)};
    add_stadium();
    add_walls();
    add_goal(Colour::red, -1);
    add_goal(Colour::blue, 1);
    controller.BallObject = add_ball(controller);
    for (size_t i = 0; i < kick_off_spots.size(); ++i)
        controller.Gametransform[i] = add_object(fmt::format("KickOff{}", i), kick_off_spots[i]);
    for (const Colour colour : party::all_colours) {
        Object& object = party::add_player(colour, kick_off_spots[party::slot_of(colour)]);
        add_footballer(object, colour, false);
        party::add_you_marker(object, colour, player_height);
        controller.Player[colour] = object;
    }
    add_bot(controller);
}

}  // namespace

void add_soccer_game(SceneList& scenes) {
    scenes.add(party::game_scene("Soccer", build, "足球", "soccer/picture"));
}

}  // namespace party_vehicles
