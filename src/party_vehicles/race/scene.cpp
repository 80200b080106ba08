/*
 * Builds a race scene from a track file: ground and fences, trigger gates, scenery, waypoints and
 * then the cars. Tags and layers set here are what the car scripts go by: gates carry the names
 * that on_trigger_enter tests, and the "Wheels" tag marks a car to feelers and bump sounds. The
 * bots' path has to exist before the bot cars, which each keep a reference to it. Every colour
 * gets a human's car, and all but the first also get a bot's car on the same grid place.
 */
#include "party_vehicles/race/scene.h"

#include "kit/kit.h"
#include "party/catalogue.h"
#include "party/hud.h"
#include "party/props/movers.h"
#include "party_vehicles/race/bot_car.h"
#include "party_vehicles/race/controller.h"
#include "party_vehicles/race/road.h"
#include "party_vehicles/race/track.h"

namespace party_vehicles {

using namespace host;
using party::Colour;

namespace {

// World units.
const Vec2 car_size{0.46f, 0.78f};  // across, along
constexpr float checkpoint_depth = 0.3f;
constexpr float first_node_at = 0.8f;
constexpr float node_spacing = 1.4f;
constexpr float car_drag = 2.5f;
// The bots' line: each waypoint leans into its bend, by the bend's sharpness over the road a little
// behind and ahead, so that a bot takes the shorter inside way round without touching the kerb.
constexpr float line_look = 2.5f;
constexpr float line_lean = 0.7f;
constexpr float line_most = 0.45f;
constexpr float car_drive = 8;

void add_ground(const Track& track) {
    Object& ground = add_object("Ground");
    kit::add_floor(ground, theme_of(track).ground, party::ground_size, 2.4f, kit::layer::distance);
    // Only around the track, in four quarters, which are drawn into the atlas side by side.
    Vec2 low = track.line.front(), high = low;
    // Finds the box around the centre line, which needs at least one point. The margin added below
    // makes room for the barriers and the verge that shows beyond them.
    for (const Vec2 point : track.line) {
        low = glm::min(low, point);
        high = glm::max(high, point);
    }
    const float margin = barrier_reach(track) + 0.4f;
    low -= Vec2{margin};
    high += Vec2{margin};
    const Vec2 quarter = (high - low) / 2.0f;
    // Each corner picks one quarter: for a box from (-9, -5) to (9, 5) a quarter is (9, 5), and
    // corner (1, 0) has its centre at (-9 + 13.5, -5 + 2.5) = (4.5, -2.5).
    for (const Vec2 corner : {Vec2{0, 0}, Vec2{1, 0}, Vec2{0, 1}, Vec2{1, 1}}) {
        const Vec2 centre = low + quarter * (corner + Vec2{0.5f});
        ground.add_child("Road", centre)
            .add<Sprite>(road_picture(track, centre, quarter), kit::layer::floor)
            .size = quarter;
    }
    // The fences stand where the picture shows the barriers, and their low friction lets a car
    // slide along them.
    for (const float side : {1.0f, -1.0f}) {
        ground.add_child(side > 0 ? "BarrierLeft" : "BarrierRight")
            .add<Collider2D>(Fence{track.edge(side * barrier_reach(track)), true}, Surface{.friction = 0.1f});
    }
}

// The box is `depth` long along the road and reaches from barrier to barrier, so a car cannot
// drive round it. The tag also names the object, so it is moved from only after that.
Object& add_gate(const Track& track, std::string tag, float distance, float depth) {
    Object& gate = add_object(tag, track.at(distance));
    gate.set_angle(angle_of(track.heading(distance)));
    gate.tag = std::move(tag);
    gate.layer = effector_layer;
    gate.add<Collider2D>(Box{{depth, 2 * barrier_reach(track)}}, as_trigger);
    return gate;
}

void add_gates(const Track& track) {
    add_gate(track, "Finish", 0, checkpoint_depth);
    const std::array checkpoints{"Track1", "Track2", "Track3"};
    // The checkpoints stand at a quarter, a half and three quarters of the lap: on a lap of 40, at
    // 10, 20 and 30.
    for (int i = 0; i < 3; ++i)
        add_gate(track, checkpoints[i], track.length() * static_cast<float>(i + 1) / 4, checkpoint_depth);
    for (const float pad : track.pads) {
        // Pads are given as fractions of the lap. The trigger spans the whole road, though the
        // arrows cover only 0.8 of its width.
        Object& gate = add_gate(track, "SpeedUp", track.length() * pad, 0.7f);
        Sprite& arrows = kit::add_sprite(gate, "Pad", "race/pad", {}, 0, kit::above(kit::layer::marks));
        arrows.size = {0.9f, track.width * 0.8f};
        arrows.object().add<kit::Sway>(kit::SwayDef{.grow = 0.06f, .seconds = 0.5f});
    }
}

void add_props(const Track& track) {
    Object& scenery = add_object("Scenery");
    for (const TrackProps& props : track.props) {
        const Art art{"race/" + props.art};
        for (const Vec2 at : props.at) {
            Sprite& sprite = kit::add_sprite(scenery, props.art, art, at, 0, kit::layer::pieces);
            // Scales the height with the width: art of 2 by 3 with a wanted size of 1 becomes 1 by
            // 1.5.
            sprite.size = art.size() * (props.size / art.size().x);
            sprite.object().set_angle(props.turn);
        }
    }
}

/// A loop of waypoints round the lap, each `lean` times the sharpness of its bend to the inside of it.
party::PathWay& add_waypoints(const Track& track, std::string name, float lean) {
    std::vector<Vec2> points;
    // Stopping half a spacing early keeps the last waypoint from crowding the first. On a lap of
    // 28 the limit is 28.1, so the last one is at 27.4, and the way on to the first, at 28.8, is
    // again 1.4.
    for (float at = first_node_at; at < track.length() + first_node_at - node_spacing / 2;
         at += node_spacing) {
        // The cross product grows with the sine of the bend. With unit headings, a bend of 30
        // degrees gives 0.5 and, at a lean of 0.7, a shift of 0.35; one of 90 degrees gives 0.7,
        // which is cut to 0.45. The positions looked up can be below zero or past the lap's end,
        // so the track has to accept both.
        const float bend = cross(track.heading(at - line_look), track.heading(at + line_look));
        points.push_back(track.beside(at, std::clamp(bend * lean, -line_most, line_most)));
    }
    Object& path = add_object(std::move(name));
    for (const Vec2 point : points)
        path.add_child("Waypoint", point);
    return path.add<party::PathWay>();
}

/// The shape, the flash, the clip and the sounds that both kinds of car have. The car faces `facing`.
void dress_car(CarRules& car, Colour colour, float facing) {
    Object& object = car.object();
    // Rotation is frozen because the scripts turn the car themselves, and drag slows it once the
    // drive force stops. CarRules::on_create looks up the body, the sound source and the
    // animation, so all three have to be added before it runs.
    object.add<Body2D>(Body2DDef{.drag = car_drag, .gravity_scale = 0, .freeze_rotation = true});
    object.add<AudioSource>();
    car.speed = car_drive;
    car.EngineSound = "race/engine";
    car.PowerUpSound = "race/boost";
    car.WheelColSound = "race/bump1";
    car.WheelColSound2 = "race/bump2";
    car.LapsPlus = "race/lap";
    // A source of its own keeps lap and bump sounds apart from the engine's changing pitch and
    // volume.
    car.SkidSource = object.add_child("Skid").add<AudioSource>();

    Object& look = object.add_child("Look");
    // Only the look is turned, not the driven object: the art points along y, while a bot drives
    // along its local x and so passes -90.
    look.set_local_angle(facing);
    Object& wheels = look.add_child("Wheels");
    wheels.tag = "Wheels";
    wheels.add<Collider2D>(Capsule{car_size}, Surface{.friction = 0.2f, .bounce = 0.3f});
    Sprite& shadow = kit::add_sprite(look, "Shadow", "race/car_white", {0.06f, -0.08f}, car_size.y,
                                     kit::above(kit::layer::pieces, -1));
    shadow.colour = kit::shadow;
    Sprite& body = kit::add_sprite(look, "Body", Art{"race/car"}.painted(party::paint_of(colour)), {},
                                   car_size.y, kit::layer::pieces);
    car.WhiteBody = kit::add_sprite(body.object(), "White", "race/car_white", {}, car_size.y,
                                    kit::above(kit::layer::pieces))
                        .object();
    car.WhiteBody->hide();

    Object& shell = body.object();
    // A looping shake of 0.24 seconds: at phase 0.25 the shell sits 0.02 to the side, 3% wider and
    // 3% shorter, and at 0.75 it is the reverse. It moves only the shell, so the collider under
    // "Wheels" stays still.
    object.add<Animation>().add("RaceCarAnimation",
                                {0.24f, true, [&shell](float phase) {
                                     const float shake = std::sin(tau * phase);
                                     shell.set_local_position(Vec2{0.02f * shake, 0});
                                     shell.set_local_scale(Vec3{1 + 0.03f * shake, 1 - 0.03f * shake, 1});
                                 }});
    object.get<Animation>().stop();
}

void add_human_car(const party::Match<RaceGameController>& match, const Track& track, Colour colour) {
    Object& object = party::add_player(colour, track.grid_place(party::slot_of(colour)));
    // This car drives along its local y, so on a heading of 0 degrees it is turned to -90.
    object.set_angle(angle_of(track.heading(0)) - 90);
    RaceCar& car = object.add<RaceCar>();
    dress_car(car, colour, 0);
    car.HorizontalAxys = party::horizontal_axis(colour);
    car.VertivcalAxys = party::vertical_axis(colour);
    Label& laps = kit::add_ribbon(match.hud, "Laps" + party::name_of(colour), "0/3", {150, 72},
                                  party::paint_of(colour), party::score_place(colour));
    laps.size = 40;
    laps.object().set_local_position(Vec2{20, 5});
    laps.object().add<kit::JumpOnChange>();
    kit::add_image(*laps.object().parent(), "Flag", "race/flag", 46, {{-42, 5}});
    // Hides the whole ribbon for a seat without a human; the label itself still exists for RaceCar
    // to write to.
    laps.object().parent()->set_active(party::Seating::from_store().is_human(colour));
    car.LapsText = laps;
    party::add_you_marker(object, colour, 0.6f);
    match.controller.Player[colour] = object;
}

void add_bot_car(RaceGameController& controller, const Track& track, Colour colour, Object& path) {
    Object& object = party::add_player(colour, track.grid_place(party::slot_of(colour)));
    object.set_angle(angle_of(track.heading(0)));
    AIcarScript& car = object.add<AIcarScript>();
    dress_car(car, colour, -90);
    car.Path = path;
    controller.AiPlayer[colour] = object;
}

std::string hint() {
    // Tests the same setting as RaceGameController::is_elimination, so the hint fits the rules in
    // force.
    return party::saved::GameMode == 1 ? "摇杆开车，每圈最后一名会爆炸出局，坚持到最后"
                                       : "摇杆开车，先跑完三圈者获胜，踩箭头加速";
}

void build(const std::string& name) {
    const Track track = Track::load(name);
    const auto match = party::add_match<RaceGameController>({hint(), "race/tune"});
    RaceGameController& controller = match.controller;
    controller.ExplosionPrefab = kit::effects::explosion(1.8f);
    party::add_sticks(match.hud, controller);
    add_ground(track);
    add_gates(track);
    add_props(track);
    // The middle of the road, for a driver who reads the scene; it cuts the corners by itself.
    add_waypoints(track, "CentreLine", 0);
    Object& path = add_waypoints(track, "Path", line_lean).object();
    for (const Colour colour : party::all_colours)
        add_human_car(match, track, colour);
    for (const Colour colour : std::span{party::all_colours}.subspan(1))
        add_bot_car(controller, track, colour, path);
}

}  // namespace

void add_race_maps(SceneList& scenes) {
    for (int i = 0; i < std::ssize(party::race_maps); ++i) {
        const std::string& scene = party::race_maps[i];
        // File numbers start at 1, so map 0 loads "track1". The callbacks below hold their own
        // copy of the name, because the local one ends with each turn of the loop.
        const std::string file = fmt::format("track{}", i + 1);
        scenes.add(party::game_scene(
            scene, [file] { build(file); }, SceneTitle{[file] { return Track::load(file).title; }},
            [file] { return track_picture(Track::load(file)); }));
    }
}

}  // namespace party_vehicles
