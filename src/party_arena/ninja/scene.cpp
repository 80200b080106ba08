#include "party_arena/ninja/scene.h"

#include "kit/kit.h"
#include "party/catalogue.h"
#include "party/hud.h"
#include "party/props/movers.h"
#include "party_arena/common/arena.h"
#include "party_arena/ninja/fighter.h"

namespace party_arena {

using namespace host;
using party::Colour;

namespace {

// World units, in the x-y plane, seen from the side. The arena is a ring centred on the origin, since a
// bot pushes along its target's position from there.
constexpr float outline = 0.035f;
constexpr int first_team_layer =
    first_game_layer;  ///< a layer for each team, so that sensors see only rivals
constexpr int wall_layer = first_team_layer + 4;
constexpr int machine_layer = first_team_layer + 5;  ///< the pads and the mace, moved by the rules
constexpr int box_layer = first_team_layer + 6;
constexpr int hand_layer = first_team_layer + 7;  ///< meets the rocket boxes alone
constexpr float sensor_radius = 30;
constexpr float human_push = 26;   ///< force at full stick
constexpr float bot_push = 6;      ///< force per unit of the target's distance from the middle
constexpr float sword_damage = 2;  ///< a sword's hurt on a limb; the torso takes 1.5 times, the head twice
constexpr float shuriken_speed = 14;
constexpr float shuriken_start = 1.1f;  ///< from the hand, clear of its own fighter
constexpr float box_life = 11;          ///< seconds
constexpr float box_ring = 3.3f;        ///< from the middle, for the boxes along the wall

const Body3DDef part_body{
    .mass = 0.5f, .drag = 0.8f, .angular_drag = 1.5f, .free_motion = {1, 1, 0}, .free_rotation = {0, 0, 1}};

int layer_of(Colour colour) {
    return first_team_layer + party::slot_of(colour);
}

/// Where a fighter's feet are at the start: every torso hangs in the mace's sweep, so that nobody can
/// wait out the fight where they began.
Vec2 start_of(Colour colour) {
    const Vec2 corner = party::corner_of(colour);
    return corner.y < 0 ? Vec2{corner.x * 0.8f, 0.02f} : Vec2{corner.x * 2.1f, 0.1f};
}

Model& add_model(Object& object, Mesh mesh, Rgba colour) {
    return object.add<Model>(std::move(mesh), Material{.colour = colour, .outline = outline});
}

struct Part {
    Object& object;
    Body3D& body;
};

/// A body part: its body, collider, look and the rule by which it is hurt.
Part add_part(Object& root, std::string name, Vec3 at, Shape3D shape, Mesh mesh, Rgba colour, float mass,
              float damage, Colour team) {
    Object& part = root.add_child(std::move(name), at);
    part.tag = party::name_of(team) + "Team";
    part.layer = layer_of(team);
    Body3DDef def = part_body;
    def.mass = mass;
    Body3D& body = part.add<Body3D>(def);
    part.add<Collider3D>(std::move(shape));
    add_model(part, std::move(mesh), colour);
    Object& flash = part.add_child("WhiteLayer");
    flash.add<Model>(part.get<Model>().mesh, Material{.colour = kit::white.with_alpha(0.8f)});
    flash.hide();
    PartScript& script = part.add<PartScript>();
    script.MyTag = part.tag;
    script.Damage = damage;
    script.WhiteLayer = flash;
    script.StarPrefab = kit::effects::hit(0.9f);
    return {part, body};
}

void join(Part& part, Part& to, Vec3 anchor, float swing) {
    part.object.add<Joint3D>(to.body,
                             Joint3DDef{.anchor = anchor, .lower = {0, 0, -swing}, .upper = {0, 0, swing}});
}

Mesh head_mesh(Rgba colour) {
    MeshBuilder head;
    head.paint(colour).sphere({}, Vec3{0.27f}, 12);
    head.paint(kit::ink).box({0, 0.02f, -0.02f}, {0.56f, 0.14f, 0.52f});  // the hood's band
    head.paint(kit::white);
    for (const float side : {-1.0f, 1.0f})
        head.sphere({side * 0.1f, 0.03f, -0.27f}, {0.05f, 0.035f, 0.02f}, 6);
    return head.finish();
}

Mesh limb_mesh(float length, float radius, Rgba colour) {
    return MeshBuilder{}
        .paint(colour)
        .limb({0, length / 2, 0}, {0, -length / 2, 0}, radius, radius * 0.9f, 8)
        .finish();
}

Mesh sword_mesh() {
    MeshBuilder sword;
    sword.paint(rgb(0x5a3a2a)).box({0, -0.1f, 0}, {0.07f, 0.25f, 0.07f});
    sword.paint(kit::yellow.base).box({0, 0.05f, 0}, {0.24f, 0.05f, 0.1f});
    sword.paint(rgb(0xe6e1f0)).box({0, 0.55f, 0}, {0.08f, 0.95f, 0.03f});
    return sword.finish();
}

Template shurikens() {
    return {"Shurikens", [](Object& salvo) {
                const Mesh star = MeshBuilder{}
                                      .paint(rgb(0xb9b5cf))
                                      .box({}, {0.42f, 0.1f, 0.05f})
                                      .box({}, {0.1f, 0.42f, 0.05f})
                                      .paint(kit::ink)
                                      .sphere({}, Vec3{0.06f}, 6)
                                      .finish();
                for (const float angle : {45.0f, 135.0f, 225.0f, 315.0f}) {
                    Object& shot = salvo.add_child("Shuriken", xyz(direction(angle) * shuriken_start));
                    shot.set_local_angle(angle);
                    shot.tag = "Hazard";
                    shot.add<Body3D>(Body3DDef{.mass = 0.2f, .use_gravity = false, .free_motion = {1, 1, 0}});
                    shot.add<Collider3D>(Sphere{0.16f});
                    add_model(shot, star, kit::white);
                    ShurikanScript& script = shot.add<ShurikanScript>();
                    script.Speed = shuriken_speed;
                    script.SmallExplosion = kit::effects::hit(0.7f);
                }
                play_sound("ninja/throw");
            }};
}

/// Follows the head, upright, with the health in the seat's paint.
void add_health_bar(NinjaScript& ninja, Colour colour) {
    Object& bar = add_object("HealthBar" + party::name_of(colour));
    kit::add_sprite(bar, "Frame", "ninja/bar_frame", {}, 0.2f, kit::layer::labels).size = {1.0f, 0.2f};
    Sprite& fill = kit::add_sprite(bar, "Fill", Art{"ninja/bar_fill"}.painted(party::paint_of(colour)),
                                   {-0.46f, 0}, 0.12f, kit::above(kit::layer::labels));
    fill.size = {0.92f, 0.12f};
    fill.pivot = {0, 0.5f};
    ninja.HealthBar = fill.object();
    const Ref<Object> head = ninja.Head;
    const Ref<Object> root = ninja.object();
    bar.add<Animation>()
        .add("Follow", {1, true,
                        [head, root, self = Ref<Object>{bar}](float) {
                            if (!root || !root->active()) {
                                self->set_active(root && root->active_self());
                                if (!root)
                                    self->destroy();
                                return;
                            }
                            self->set_position(head->position() + Vec3{0, 0.6f, -0.5f});
                        }})
        .play("Follow");
    bar.hide();
}

NinjaScript& add_fighter(NinjaGameController& controller, Colour colour) {
    // Each match starts a little differently, and no two bots push quite alike.
    const Vec2 at = start_of(colour) + Vec2{dice().range(-0.2f, 0.2f), dice().range(-0.2f, 0.2f)};
    Object& root = party::add_player(colour, Vec2{});
    NinjaScript& ninja = root.add<NinjaScript>();
    ninja.HorizontalAxys = party::horizontal_axis(colour);
    ninja.VertivcalAxys = party::vertical_axis(colour);
    ninja.MyTag = party::name_of(colour) + "Team";
    ninja.Punch1 = "ninja/punch1";
    ninja.Punch2 = "ninja/punch2";
    ninja.WHOOSH1 = "ninja/clash1";
    ninja.WHOOSH2 = "ninja/clash2";
    ninja.ExplosionPrefab = kit::effects::explosion(2.6f);
    const Rgba skin = party::paint_of(colour).base;
    const Rgba dark = party::paint_of(colour).shade;
    const Vec3 base = xyz(at);

    Part torso = add_part(root, "Torso", base + Vec3{0, 0.95f, 0}, Pill{0.24f, 0.85f},
                          limb_mesh(0.4f, 0.24f, skin), skin, 2, sword_damage * 1.5f, colour);
    Part head = add_part(root, "Head", base + Vec3{0, 1.68f, 0}, Sphere{0.27f}, head_mesh(skin), skin, 1,
                         sword_damage * 2, colour);
    join(head, torso, {0, -0.26f, 0}, 35);
    ninja.Head = head.object;
    ninja.TorsoObject = torso.object;
    ninja.rbArray = {torso.body, head.body};
    for (const float side : {-1.0f, 1.0f}) {
        const float z = -side * 0.32f;
        Part arm =
            add_part(root, side < 0 ? "ArmBack" : "ArmFront", base + Vec3{side * 0.33f, 1.0f, z},
                     Pill{0.09f, 0.72f}, limb_mesh(0.54f, 0.09f, dark), dark, 0.5f, sword_damage, colour);
        join(arm, torso, {0, 0.34f, 0}, 160);
        Part leg =
            add_part(root, side < 0 ? "LegBack" : "LegFront", base + Vec3{side * 0.13f, 0.22f, z * 0.6f},
                     Pill{0.1f, 0.7f}, limb_mesh(0.5f, 0.1f, dark), dark, 0.5f, sword_damage, colour);
        join(leg, torso, {0, 0.34f, 0}, 50);
        ninja.rbArray.insert(ninja.rbArray.end(), {arm.body, leg.body});
        if (side < 0)
            continue;
        // The sword hand, which also picks up rocket boxes.
        Object& sword = arm.object.add_child("Sword", Vec3{0, -0.36f, 0});
        sword.set_local_angle(180);
        sword.add<Collider3D>(Cuboid{{0.1f, 0.95f, 0.12f}, {0, 0.58f, 0}});
        add_model(sword, sword_mesh(), kit::white);
        WooshScript& woosh = sword.add<WooshScript>();
        woosh.MyTag = weapon_tag(colour);
        woosh.StarPrefab = kit::effects::sparkle(0.7f, kit::yellow.base);
        ninja.WeaponObject.push_back(sword);
        Object& hand = arm.object.add_child("Hand", Vec3{0, -0.36f, 0});
        hand.layer = hand_layer;
        hand.add<Collider3D>(Sphere{0.3f}, as_trigger);
        ChildScript& pick_up = hand.add<ChildScript>();
        pick_up.RocketPrefabPrefab = shurikens();
        pick_up.SparkPrefab = kit::effects::sparkle(1.2f);
    }
    if (party::Seating::from_store().is_bot(colour)) {
        LayerMask rivals = 0;
        for (const Colour other : party::all_colours) {
            if (other != colour)
                rivals |= layer_mask(layer_of(other));
        }
        head.object.add<party::GameObjectSens3D>(sensor_radius, rivals);
    }
    ninja.MoveSpeed =
        party::Seating::from_store().is_bot(colour) ? bot_push * dice().range(0.85f, 1.15f) : human_push;
    add_health_bar(ninja, colour);
    controller.Player[colour] = root;
    return ninja;
}

/// Shows each seat's health, with a heart, in its corner.
class HealthLineScript : public Component {
public:
    Ref<NinjaScript> ninja;
    Ref<Label> label;

    void on_frame() override {
        const float health = ninja ? std::max(ninja->Health, 0.0f) : 0;
        label->set_number(static_cast<int>(std::ceil(health)));
        if (ninja && ninja->HealthBar)
            ninja->HealthBar->parent()->set_active(ninja->object().active());
    }
};

void add_health_line(party::Match<NinjaGameController>& match, NinjaScript& ninja, Colour colour) {
    Label& label = party::add_score(match.hud, colour, "ninja/heart");
    Object& plate = *label.object().parent();
    HealthLineScript& line = plate.add<HealthLineScript>();
    line.ninja = ninja;
    line.label = label;
    plate.hide();
    match.controller.HealthLine[colour] = plate;
}

/// A ring of wall around the origin: a bot pushed along its target's bearing slides round the ring
/// to where the target is, so that fights come together. All round it, pads thrust out and back, so
/// that nobody can rest against the wall: spikes on the two upper slopes, where nobody lies for long,
/// and cushions elsewhere, which throw a fighter back into the fight. A mace sweeps the middle.
constexpr float ring_radius = 4.5f;  ///< to the inside of the wall
constexpr int ring_pieces = 16;
constexpr float wall_depth = 1.2f;
constexpr float corner_prop_x = 5.9f;             ///< of the props in the corners beside the ring
const std::array spiked_bearings{45.0f, 135.0f};  ///< degrees
constexpr int pads = 8;                           ///< all round the ring, each across two pieces of wall
constexpr float pad_spread = 180.0f / pads;       ///< degrees to each side of a bearing
constexpr float mace_arm = 1.9f;                  ///< from the middle to the ball's centre
constexpr float mace_turn = -40;                  ///< degrees a second
constexpr float cushion_stroke = 0.7f;
constexpr float cushion_period = 1.3f;

/// A pad at a bearing, facing the middle, that thrusts out and back.
Object& add_pad(Object& arena, std::string name, float bearing, float phase, float stroke, float period,
                NinjaGameController& controller) {
    Object& pad = arena.add_child(std::move(name), xyz(direction(bearing) * (ring_radius - 0.05f)));
    pad.set_local_angle(bearing);
    pad.layer = machine_layer;
    pad.add<Body3D>(Body3DDef{.kinematic = true});
    Piston& piston = pad.add<Piston>();
    piston.stroke = xyz(direction(bearing) * -stroke);
    piston.phase = phase;
    piston.period = period;
    controller.Hazards.emplace_back(piston);
    return pad;
}

float pad_width() {
    return 2 * ring_radius * std::sin(radians(pad_spread));
}

void add_spikes(Object& arena, float bearing, float phase, NinjaGameController& controller) {
    Object& strip = add_pad(arena, "Spikes", bearing, phase, 0.35f, 2.4f, controller);
    strip.tag = "Hazard";
    const float width = pad_width();
    strip.add<Collider3D>(Cuboid{{0.5f, width, 0.8f}, {-0.25f, 0, 0}});
    MeshBuilder spikes;
    spikes.paint(rgb(0xdcd6ea));
    constexpr int count = 5;
    for (int i = 0; i < count; ++i) {
        const float y = width * ((i + 0.5f) / count - 0.5f);
        spikes.cylinder({0.05f, y, 0}, {-0.6f, y, 0}, 0.2f, 0, 6);
    }
    add_model(strip, spikes.finish(), kit::white);
}

/// A padded cushion: it shoves, and hurts nobody.
void add_cushion(Object& arena, float bearing, float phase, NinjaGameController& controller) {
    Object& cushion = add_pad(arena, "Cushion", bearing, phase, cushion_stroke, cushion_period, controller);
    const float width = pad_width();
    cushion.add<Collider3D>(Cuboid{{0.5f, width, 0.8f}, {-0.25f, 0, 0}});
    add_model(
        cushion,
        MeshBuilder{}
            .paint(rgb(0x5b8fd6))
            .limb({-0.25f, width / 2 - 0.25f, 0}, {-0.25f, 0.25f - width / 2, 0}, 0.27f, 0.27f, 10)
            .paint(rgb(0x8fb7ee))
            .limb({-0.42f, width / 2 - 0.32f, -0.12f}, {-0.42f, 0.32f - width / 2, -0.12f}, 0.1f, 0.1f, 6)
            .finish(),
        kit::white);
}

void add_ring(Object& arena, NinjaGameController& controller) {
    MeshBuilder wall;
    const float piece_length = 2 * (ring_radius + wall_depth) * std::tan(pi / ring_pieces) + 0.05f;
    for (int i = 0; i < ring_pieces; ++i) {
        const float bearing = 360.0f * i / ring_pieces;
        const Vec2 at = direction(bearing) * (ring_radius + wall_depth / 2);
        Object& piece = arena.add_child("Wall", xyz(at));
        piece.set_local_angle(bearing);
        piece.layer = wall_layer;
        piece.add<Collider3D>(Cuboid{{wall_depth, piece_length, 1.2f}});
        wall.place(compose(xyz(at), around_z(bearing)))
            .paint(i % 2 ? rgb(0xc4834a) : rgb(0xb3743f))
            .box({}, {wall_depth, piece_length, 1.0f});
    }
    add_model(arena.add_child("RingLook"), wall.finish(), kit::white);
    for (int i = 0; i < pads; ++i) {
        const float bearing = 360.0f * i / pads;
        const float phase = 0.37f * static_cast<float>(i);
        if (std::ranges::find(spiked_bearings, bearing) != spiked_bearings.end())
            add_spikes(arena, bearing, phase, controller);
        else
            add_cushion(arena, bearing, phase, controller);
    }
}

/// A spiked ball on an arm that turns round the middle: a fighter drifting there is thrown to the wall,
/// where the fights are, and one lying low by the wall is not safe for long either.
void add_mace(Object& arena, NinjaGameController& controller) {
    Object& pivot = arena.add_child("MacePivot");
    pivot.add<Body3D>(Body3DDef{.kinematic = true});
    party::SawScript& turn = pivot.add<party::SawScript>();
    turn.RotationSpeed = mace_turn;
    turn.set_enabled(false);
    controller.Hazards.emplace_back(turn);
    add_model(pivot,
              MeshBuilder{}
                  .paint(rgb(0x8a86a6))
                  .limb({}, {0, -mace_arm + 0.3f, 0}, 0.05f, 0.05f, 6)
                  .paint(rgb(0x5b5f78))
                  .sphere({}, Vec3{0.16f}, 8)
                  .finish(),
              kit::white);
    Object& ball = pivot.add_child("Mace", Vec3{0, -mace_arm, 0});
    ball.tag = "Hazard";
    ball.layer = machine_layer;
    ball.add<Collider3D>(Sphere{0.45f});
    MeshBuilder spiked;
    spiked.paint(rgb(0x5b5f78)).sphere({}, Vec3{0.42f}, 10).paint(rgb(0xdcd6ea));
    for (int i = 0; i < 8; ++i) {
        const Vec2 way = direction(i * 45.0f);
        spiked.cylinder(xyz(way * 0.35f), xyz(way * 0.7f), 0.12f, 0, 5);
    }
    add_model(ball, spiked.finish(), kit::white);
}

void add_dojo(NinjaGameController& controller) {
    Object& back = add_object("Backdrop");
    kit::add_floor(back, "ninja/wall", party::ground_size, 3, kit::layer::distance);
    for (const float side : {-1.0f, 1.0f}) {
        Object& beside = add_beside(back, ring_radius + wall_depth, side);
        // A scroll, not a lantern, where the strip beside the ring is wide enough to show: beside the
        // lantern in the corner, a second one would hang like a string of them.
        kit::add_sprite(beside, "Scroll", "ninja/scroll", {0, 1.9f}, 2.9f, kit::above(kit::layer::distance));
        kit::add_sprite(beside, "Bamboo", "ninja/bamboo", {0, -3.4f}, 4.4f, kit::above(kit::layer::distance));
        // In the corners that the ring leaves, between it and the seats' sticks and plates: in sight on
        // every shape, also where the strip beside is too narrow to show.
        kit::add_sprite(back, "CornerLantern", "ninja/lantern", {side * corner_prop_x, 4.25f}, 1.25f,
                        kit::above(kit::layer::distance));
        kit::add_sprite(back, "CornerBamboo", "ninja/bamboo", {side * corner_prop_x, -4.1f}, 2.6f,
                        kit::above(kit::layer::distance));
    }
    Object& arena = add_object("Arena");
    // The mat: an opaque disc behind the fighters, with rings painted on.
    MeshBuilder mat;
    mat.paint(rgb(0xf3dcae)).cylinder({0, 0, 0.9f}, {0, 0, 0.8f}, ring_radius + 0.2f, ring_radius + 0.2f, 32);
    mat.paint(rgb(0xe9c98c));
    for (const float radius : {3.6f, 1.8f})
        mat.cylinder({0, 0, 0.79f}, {0, 0, 0.78f}, radius, radius, 32)
            .paint(rgb(0xf3dcae))
            .cylinder({0, 0, 0.77f}, {0, 0, 0.76f}, radius - 0.12f, radius - 0.12f, 32)
            .paint(rgb(0xe9c98c));
    arena.add_child("Mat").add<Model>(mat.finish(), Material{.colour = kit::white, .lit = false});
    add_ring(arena, controller);
    add_mace(arena, controller);
}

Template rocket_box() {
    return {"RocketBox", [](Object& box) {
                box.tag = "Box";
                box.layer = box_layer;
                box.add<Collider3D>(Sphere{0.45f}, as_trigger);
                BoxLifeTime& expiry = box.add<BoxLifeTime>();
                expiry.LifeTime = box_life;
                expiry.IsNinja = true;
                expiry.isRocketBox = true;
                expiry.StarObject = kit::effects::puff(1, kit::grey.base);
                box.add<NinjaBoxScript>().LifeTime = box_life;
                Object& look = box.add_child("Look");
                look.add<kit::Sway>(kit::SwayDef{.move = {0, 0.12f}, .turn = 12, .seconds = 1.4f});
                MeshBuilder crate;
                crate.paint(kit::orange.base)
                    .box({}, {0.6f, 0.6f, 0.6f})
                    .paint(kit::red.base)
                    .box({0, 0, -0.31f}, {0.36f, 0.36f, 0.02f});
                add_model(look, crate.finish(), kit::white);
                look.add<kit::PopIn>();
            }};
}

void add_boxes(NinjaGameController& controller) {
    controller.RocketBox = rocket_box();
    controller.pool.SpawnSound = "kit/pop";
    Object& points = add_object("BoxPoints");
    // Most lie along the lower wall, where the fights end up: a pair locked together there pick one up
    // and throw its stars at each other.
    std::vector<Vec2> spots{Vec2{-2.6f, 2.0f}, Vec2{2.6f, 2.0f}, Vec2{0, 0.6f}};
    for (int bearing = 0; bearing >= -180; bearing -= 30)
        spots.push_back(direction(static_cast<float>(bearing)) * box_ring);
    for (size_t i = 0; i < spots.size(); ++i) {
        Object& point = points.add_child(fmt::format("Spot{}", i), xyz(spots[i]));
        controller.pool.SpawnPoints.push_back(point);
        controller.pool.Points.push_back(point);
    }
}

void build() {
    auto match = party::add_match<NinjaGameController>(
        {"推动摇杆操控忍者，用刀砍倒对手，小心尖刺和铁球", "ninja/tune"});
    party::add_sticks(match.hud, match.controller);
    add_dojo(match.controller);
    add_boxes(match.controller);
    // A ragdoll's parts and sword never push one another.
    for (const Colour colour : party::all_colours)
        physics3d::ignore_layers(layer_of(colour), layer_of(colour));
    // Nor do the wall and what the rules move round it: such pairs would be tested every step for
    // nothing.
    physics3d::ignore_layers(machine_layer, wall_layer);
    physics3d::ignore_layers(machine_layer, machine_layer);
    for (int layer = 0; layer < std::numeric_limits<LayerMask>::digits; ++layer) {
        if (layer != box_layer)
            physics3d::ignore_layers(hand_layer, layer);
    }
    for (const Colour colour : party::all_colours) {
        NinjaScript& ninja = add_fighter(match.controller, colour);
        add_health_line(match, ninja, colour);
    }
}

}  // namespace

void add_ninja_game(SceneList& scenes) {
    scenes.add(party::game_scene("Ninja", build, "忍者大乱斗", "ninja/picture"));
}

}  // namespace party_arena
