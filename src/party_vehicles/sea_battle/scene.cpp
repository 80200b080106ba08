#include "party_vehicles/sea_battle/scene.h"

#include "kit/kit.h"
#include "party/catalogue.h"
#include "party/hud.h"
#include "party/props/movers.h"
#include "party_vehicles/sea_battle/cannon.h"
#include "party_vehicles/sea_battle/controller.h"
#include "party_vehicles/sea_battle/ships.h"

namespace party_vehicles {

using namespace host;
using party::Colour;

namespace {

// Physics layers. Balls meet ships only; bots aim at ships of the other colours only.
constexpr int ball_layer = first_game_layer;
constexpr int finish_layer = first_game_layer + 1;
constexpr int first_ship_layer = first_game_layer + 2;
constexpr int reef_layer = first_ship_layer + 4;

int ship_layer(Colour colour) {
    return first_ship_layer + party::slot_of(colour);
}

LayerMask other_ships(Colour own) {
    LayerMask mask = 0;
    for (const Colour colour : party::all_colours) {
        if (colour != own)
            mask |= layer_mask(ship_layer(colour));
    }
    return mask;
}

void separate_layers() {
    physics2d::ignore_layers(ball_layer, default_layer);
    physics2d::ignore_layers(ball_layer, ball_layer);
    physics2d::ignore_layers(ball_layer, finish_layer);
    physics2d::ignore_layers(reef_layer, ball_layer);
    physics2d::ignore_layers(reef_layer, finish_layer);
    for (const Colour a : party::all_colours) {
        physics2d::ignore_layers(reef_layer, ship_layer(a));
        for (const Colour b : party::all_colours)
            physics2d::ignore_layers(ship_layer(a), ship_layer(b));
    }
}

// In world units.
constexpr float ship_length = 1.8f;
constexpr float ball_radius = 0.16f;
constexpr Vec2 cannon_spread{5.85f, 3.55f};  ///< a cannon's distance from the middle, along each axis

Vec2 cannon_place(Colour colour) {
    return party::corner_of(colour) * cannon_spread;
}

/// A route comes in over the top or the bottom edge, between the clock and the islands, then sails up and
/// down a diagonal of the sea twice, turning a little short of the cannon at each end, and goes out over the
/// other edge. That way every cannon sees ships sail straight at it from afar, and no ship passes under the
/// seats' controls and counts at the sides. Four spawners send ships down its four mirror images, so that
/// no cannon sees more ships, or sees them first, more often than another.
constexpr float lane_x = 3.2f;       ///< where ships come and go, either side of the middle
constexpr float spawn_y = 8.6f;      ///< beyond the top of every screen
constexpr float finish_y = 10;       ///< where ships are taken away
constexpr float turn_short = 0.84f;  ///< how far along the diagonal, from the middle, a ship is sent

/// The route that comes in at the top on the left and sails between the lower right and upper left
/// cannons, turned over by `flip`: (1, -1) comes in at the bottom on the left.
std::vector<Vec2> route(Vec2 flip) {
    const Vec2 lower_right = cannon_spread * Vec2{1, -1} * turn_short;
    std::vector<Vec2> points{{-lane_x, -1.5f}, lower_right, -lower_right, lower_right, -lower_right};
    // Out along the lane, whose waypoints are far enough apart that a ship keeps to it.
    for (int i = 0; i < 3; ++i)
        points.push_back({lane_x, -1 - static_cast<float>(i) * (SharkScript::reach + 0.1f)});
    for (Vec2& point : points)
        point *= flip;
    return points;
}

Template wreck_template() {
    return {"ShipRuin", [](Object& wreck) {
                Sprite& look = kit::add_sprite(wreck, "Look", "sea_battle/wreck", {}, ship_length * 0.55f,
                                               kit::above(kit::layer::marks, 2));
                look.size = look.size.y * Vec2{ship_length / (ship_length * 0.55f), 1} * 0.8f;
                tween::scale(look.object(), 0.2f, 2.4f).delay(0.6f);
                wreck.add<Particles>(ParticleDef{.art = "kit/ripple",
                                                 .colours = {kit::white.with_alpha(0.8f)},
                                                 .rate = 5,
                                                 .life = {0.6f, 0.9f},
                                                 .speed = {0.1f, 0.3f},
                                                 .size = {0.15f, 0.3f},
                                                 .end_scale = 2},
                                     kit::above(kit::layer::marks, 3));
                wreck.destroy_after(3);
            }};
}

/// A ball of the cannon of that colour: its score floats up in its colour.
Template ball_template(Colour colour) {
    return {"CannonBall", [colour](Object& ball) {
                ball.layer = ball_layer;
                ball.add<Body2D>(Body2DDef{.drag = 1.1f, .gravity_scale = 0, .fast = true});
                ball.add<Collider2D>(Circle{ball_radius});
                CannonBallScript& script = ball.add<CannonBallScript>();
                script.ForcePower = 11.5f;
                script.Splash = kit::effects::splash(0.9f);
                script.BigExplosion = kit::effects::explosion(1.7f);
                script.ShipRuin = wreck_template();
                script.TextPrefab = kit::effects::floating_text(1, party::paint_of(colour).base);
                kit::add_sprite(ball, "Look", "sea_battle/ball", {}, ball_radius * 2.6f,
                                kit::above(kit::layer::pieces, 20));
                kit::add_sprite(ball, "Shadow", "sea_battle/ball", {0.1f, -0.18f}, ball_radius * 2.2f,
                                kit::above(kit::layer::marks, 4))
                    .colour = kit::shadow;
            }};
}

Template ship_template(Colour colour) {
    return {"Ship" + party::name_of(colour), [colour](Object& ship) {
                ship.layer = ship_layer(colour);
                // Heavy water and a strong push: a ship keeps its top speed and goes where its bow points,
                // so that it turns round within the sea.
                ship.add<Body2D>(Body2DDef{.drag = 2, .gravity_scale = 0, .freeze_rotation = true});
                ship.add<Collider2D>(Capsule{{ship_length * 0.9f, 0.55f}});
                SharkScript& mover = ship.add<SharkScript>();
                mover.IsShip = true;
                mover.speed = 6.5f;
                Trail& wake = ship.add<Trail>();
                wake.width = 0.45f;
                wake.seconds = 0.9f;
                wake.colour = kit::white.with_alpha(0.55f);
                wake.sorting = kit::above(kit::layer::marks, 1);
                kit::add_sprite(ship, "Look", Art{"sea_battle/ship"}.painted(party::paint_of(colour)), {},
                                ship_length * 0.62f, kit::above(kit::layer::pieces))
                    .object()
                    .add<kit::Sway>(kit::SwayDef{.turn = 3, .seconds = 1.6f});
            }};
}

/// A coral reef under the water in the middle. Ships and balls pass over it, but a bot's sight stops at
/// it: looking at the middle, a bot meets it just beyond its firing range and draws its sling, ready for
/// the next ship that comes at it.
void add_reef(Object& sea) {
    constexpr float radius = 1.3f;  // its rim a little over 5.5 from every cannon, where the bots fire from
    Object& reef = sea.add_child("Reef");
    reef.layer = reef_layer;
    reef.add<Collider2D>(Circle{radius});
    kit::add_sprite(reef, "Look", "sea_battle/reef", {}, radius * 2.1f, kit::above(kit::layer::floor, 1));
}

void add_sea() {
    Object& sea = add_object("Sea");
    kit::add_floor(sea, "sea_battle/water", party::ground_size, 2.2f, kit::layer::distance);
    Dice looks(7);
    for (int i = 0; i < 14; ++i) {
        const Vec2 at{looks.range(-9, 9), looks.range(-5, 5)};
        kit::add_sprite(sea, "Foam", "sea_battle/foam", at, 0.35f, kit::layer::floor)
            .object()
            .add<kit::Sway>(
                kit::SwayDef{.move = {0.25f, 0}, .seconds = looks.range(2, 3.5f), .phase = looks.value()});
    }
    for (const Colour colour : party::all_colours) {
        const Vec2 corner = party::corner_of(colour);
        Sprite& island = kit::add_sprite(sea, "Island", "sea_battle/island", corner * Vec2{7.3f, 4.6f}, 4.2f,
                                         kit::above(kit::layer::floor, 2));
        island.flip_x = corner.x > 0;
        island.flip_y = corner.y > 0;
        kit::add_prop(sea, "sea_battle/palm", corner * Vec2{8.4f, 3.3f}, 1.6f);
    }
    add_reef(sea);
    kit::add_prop(sea, "sea_battle/rock", {-4.5f, 4.8f}, 0.7f);
    kit::add_prop(sea, "sea_battle/rock", {1.6f, -4.7f}, 0.6f);
}

/// A swimmer or a flyer on a loop of its own.
void add_creature(std::string name, Art art, std::span<const Vec2> loop, float height, Sorting sorting,
                  bool flies) {
    party::TransformPathScript& path = party::add_path(name + "Path", loop);
    Object& creature = add_object(std::move(name), loop.front() + Vec2{-0.5f, 0});
    // Slow, so that they turn within the sea.
    creature.add<Body2D>(Body2DDef{.drag = 2, .gravity_scale = 0, .freeze_rotation = true});
    SharkScript& mover = creature.add<SharkScript>();
    mover.Path = path.object();
    mover.IsBats = flies;
    mover.MaxSpeed = 2.2f;
    mover.speed = flies ? 4.4f : 3;
    kit::add_sprite(creature, "Look", art, {}, height, sorting);
    if (flies)
        kit::add_sprite(creature, "Shadow", art, {0.4f, -0.7f}, height * 0.8f,
                        kit::above(kit::layer::marks, 5))
            .colour = kit::shadow;
}

void add_creatures() {
    const std::array top{Vec2{-3.2f, 4.0f}, Vec2{3.2f, 4.2f}, Vec2{3.4f, 3.2f}, Vec2{-3.4f, 3.3f}};
    const std::array bottom{Vec2{3.2f, -4.1f}, Vec2{-3.2f, -4.2f}, Vec2{-3.4f, -3.3f}, Vec2{3.4f, -3.2f}};
    add_creature("Shark", "sea_battle/shark", top, 0.7f, kit::above(kit::layer::marks, 3), false);
    add_creature("Shark", "sea_battle/shark", bottom, 0.7f, kit::above(kit::layer::marks, 3), false);
    const std::array sky{Vec2{-6, 3}, Vec2{6, 3.5f}, Vec2{6, -3}, Vec2{-6, -3.5f}};
    add_creature("Gull", "sea_battle/gull", sky, 0.55f, kit::layer::effects, true);
}

void add_spawner(Vec2 flip, float start_wait) {
    Object& spawner = add_object("ShipSpawner", Vec2{-lane_x, spawn_y} * flip);
    spawner.set_angle(flip.y > 0 ? -90 : 90);  // its ships set off into the sea
    ShipSpawner& ships = spawner.add<ShipSpawner>();
    ships.Path = party::add_path("Route", route(flip)).object();
    ships.ShipRed = ship_template(Colour::red);
    ships.ShipBlue = ship_template(Colour::blue);
    ships.ShipGreen = ship_template(Colour::green);
    ships.ShipYellow = ship_template(Colour::yellow);
    ships.startWait = start_wait;
    ships.MinValue = 1.6f;
    ships.MaxValue = 2.4f;
}

void add_ships() {
    add_spawner({1, 1}, 0.4f);
    add_spawner({-1, -1}, 1.4f);
    add_spawner({-1, 1}, 2.4f);
    add_spawner({1, -1}, 3.4f);
    for (const float side : {-1, 1}) {
        Object& finish = add_object("Finish", Vec2{0, side * finish_y});
        finish.tag = "Finish";
        finish.layer = finish_layer;
        finish.add<Collider2D>(Box{{30, 1}}, as_trigger);
    }
}

Motion pull(Object& pouch, float from, float to, float seconds) {
    return {seconds, false, [&pouch, from, to](float phase) {
                pouch.set_local_position(Vec2{lerp(from, to, ease(Ease::out_quad, phase)), 0});
            }};
}

Motion snap(Object& pouch, Object& frame, float drawn, float rest) {
    return {
        0.35f, false, [&pouch, &frame, drawn, rest](float phase) {
            pouch.set_local_position(Vec2{sample({{0, drawn}, {0.25f, rest + 0.35f}, {1, rest}}, phase), 0});
            frame.set_local_position(Vec2{sample({{0, 0}, {0.2f, -0.12f}, {1, 0}}, phase), 0});
        }};
}

/// The sling: a frame with two prongs, the ropes from them to the pouch, and the ball in the pouch.
void add_sling(SeaBattlePlayer& cannon, Object& aim, Colour colour) {
    constexpr float rest = 0.02f, drawn = -0.5f;
    Object& frame = aim.add_child("Frame");
    kit::add_sprite(frame, "Look", Art{"sea_battle/cannon"}.painted(party::paint_of(colour)), {0.05f, 0},
                    1.6f, kit::above(kit::layer::pieces, 10));
    cannon.LineTransforms[0] = frame.add_child("LeftProng", Vec2{0.43f, 0.4f});
    cannon.LineTransforms[1] = frame.add_child("RightProng", Vec2{0.43f, -0.4f});
    Object& pouch = aim.add_child("Pouch", Vec2{rest, 0});
    cannon.LineTransforms[2] = pouch.add_child("LeftEnd", Vec2{-0.05f, 0.13f});
    cannon.LineTransforms[3] = pouch.add_child("RightEnd", Vec2{-0.05f, -0.13f});
    cannon.FakeBall = kit::add_sprite(pouch, "FakeBall", "sea_battle/ball", {}, ball_radius * 2.6f,
                                      kit::above(kit::layer::pieces, 16))
                          .object();
    cannon.Balltransform = aim.add_child("Muzzle", Vec2{0.7f, 0});
    for (auto [rope, name] :
         {std::pair{&cannon.LeftLine, "LeftRope"}, std::pair{&cannon.RightLine, "RightRope"}}) {
        Line& line = aim.add_child(name).add<Line>();
        line.width = 0.07f;
        line.colour = rgb(0x8a5a2b);
        *rope = line;
    }
    Animation& animation = cannon.object().get<Animation>();
    animation.add("Idle", pull(pouch, rest, rest, 0.1f))
        .add("SeaBattlePlayerAnimation", pull(pouch, rest, drawn, 0.3f))
        .add("SeaBattleAiPlayerAnimation", pull(pouch, rest, drawn, 0.3f))
        .add("SeaBattlePlayerShootAnim", snap(pouch, frame, drawn, rest))
        .add("SeaBattleAiPlayerShootAnim", snap(pouch, frame, drawn, rest))
        .play("Idle");
}

/// From a cannon to the spot its bot watches.
Vec2 lookout_ahead(Colour colour) {
    constexpr float ahead = 5;  // a little short of the middle
    return party::corner_of(colour) * normalized(cannon_spread) * ahead;
}

/// A human's cannon fires away from where its stick is pulled, so its sling turns a quarter further.
SeaBattlePlayer& add_cannon(Colour colour, bool bot) {
    Object& object = bot ? add_object("Ai" + party::player_name(colour), cannon_place(colour))
                         : party::add_player(colour, cannon_place(colour));
    object.tag = "Player";
    object.hide();
    object.add<Animation>();
    object.add<AudioSource>();
    SeaBattlePlayer& cannon = object.add<SeaBattlePlayer>();
    cannon.IsAIPlayer = bot;
    cannon.BolletName = "Ship" + party::name_of(colour);
    cannon.CannonBall = ball_template(colour);
    cannon.HorizontalAxys = party::horizontal_axis(colour);
    cannon.VertivcalAxys = party::vertical_axis(colour);
    cannon.RopeSound = "sea_battle/rope";
    cannon.ShootSound1 = "sea_battle/shot1";
    cannon.ShootSound2 = "sea_battle/shot2";
    cannon.ReloadSound = "sea_battle/reload";
    const float sling_turn = bot ? 0 : 90;
    const float facing = angle_of(-party::corner_of(colour));
    object.set_angle(facing - sling_turn);
    Object& aim = object.add_child("Aim");
    aim.set_local_angle(sling_turn);
    add_sling(cannon, aim, colour);
    if (bot) {
        // A bot keeps a lookout out towards the middle, and aims at the ship nearest to it: one about to
        // come in range rather than one already close by, which it could not draw on in time.
        Object& lookout =
            add_object("Lookout" + party::name_of(colour), cannon_place(colour) - lookout_ahead(colour));
        cannon.CheckTarget = lookout.add<party::GameObjectSens>(4.0f, other_ships(colour));
    } else {
        party::add_you_marker(object, colour, 0.7f);
    }
    return cannon;
}

void add_cannons(SeaBattleController& controller) {
    for (const Colour colour : party::all_colours) {
        kit::add_sprite(add_object("Base" + party::name_of(colour), cannon_place(colour)), "Stand",
                        "sea_battle/stand", {0, 0}, 1.9f, kit::above(kit::layer::floor, 4));
        controller.Player[colour] = add_cannon(colour, false).object();
        if (colour != Colour::red)
            controller.AiPlayer[colour] = add_cannon(colour, true).object();
    }
}

void build() {
    const auto match = party::add_match<SeaBattleController>(
        {"向后拉摇杆瞄准，松手发射：打别人的船加一分，打自己颜色的船扣一分", "sea_battle/tune"});
    separate_layers();
    party::add_clock(match.hud, match.controller);
    party::add_scores(match.hud, match.controller, "sea_battle/flag");
    party::add_sticks(match.hud, match.controller);
    add_sea();
    add_creatures();
    add_ships();
    add_cannons(match.controller);
}

}  // namespace

void add_sea_battle_game(SceneList& scenes) {
    scenes.add(party::game_scene("SeaBattle", build, "海战", "sea_battle/picture"));
}

}  // namespace party_vehicles
