#include "party_vehicles/race/scene.h"

#include "kit/kit.h"
#include "party/catalogue.h"
#include "party/hud.h"
#include "party/props/movers.h"
#include "party_vehicles/race/car.h"
#include "party_vehicles/race/controller.h"
#include "party_vehicles/race/track.h"

namespace party_vehicles {

using namespace host;
using party::Colour;

namespace {

/// How a track is dressed.
struct Theme {
    std::string_view name;
    Art ground;
    Rgba verge;  ///< the strip beside the kerbs
    Rgba asphalt;
    Paint kerb;  ///< its two colours
    Rgba barrier;
};

const std::vector<Theme>& themes() {
    static const std::vector<Theme> all{
        {"meadow", "race/grass", rgb(0x3fb257), rgb(0x6b6f8f), kit::red, kit::white},
        {"desert", "race/sand", rgb(0xe3b35e), rgb(0x8a6f62), kit::orange, rgb(0xfff7e6)},
        {"snow", "race/snow", rgb(0xc4d6f2), rgb(0x5f6b92), kit::blue, kit::white},
        {"city", "race/tiles", rgb(0x9aa0c4), rgb(0x4a4e6e), kit::yellow, rgb(0xffcf3f)},
        {"beach", "race/beach", rgb(0xf3d98f), rgb(0x7b7d9c), kit::cyan, kit::white},
        {"forest", "race/leaves", rgb(0x7d9c3a), rgb(0x6e5f5a), kit::violet, rgb(0xfff7e6)},
    };
    return all;
}

const Theme& theme_of(const Track& track) {
    for (const Theme& theme : themes()) {
        if (theme.name == track.theme)
            return theme;
    }
    throw Problem(fmt::format("no race theme \"{}\"", track.theme));
}

// World units.
const Vec2 car_size{0.46f, 0.78f};  // across, along
constexpr float kerb_width = 0.16f;
constexpr float barrier_gap = 0.3f;  // beyond the kerb
constexpr float checkpoint_depth = 0.3f;
constexpr float finish_at = 0;  // along the lap
constexpr float first_node_at = 0.8f;
constexpr float node_spacing = 1.4f;
constexpr float grid_rows[]{-1.1f, -2.2f};
constexpr float car_drag = 2.5f;
constexpr float car_drive = 8;

Rgba darker(Rgba colour, float by) {
    return {colour.r * (1 - by), colour.g * (1 - by), colour.b * (1 - by), colour.a};
}

std::string svg_colour(Rgba colour) {
    return fmt::format("#{:06x}", colour.hex());
}

/// Every other point is plenty for the picture, and halves the time it takes to draw.
std::string svg_loop(const std::vector<Vec2>& points) {
    std::string path = "M";
    for (size_t i = 0; i < points.size(); i += 2)
        path += fmt::format("{:.2f} {:.2f} ", points[i].x, points[i].y);
    return path + "Z";
}

std::string stroke(const std::string& path, Rgba colour, float width, std::string_view extra = "") {
    return fmt::format(
        R"svg(<path d="{}" fill="none" stroke="{}" stroke-width="{}" stroke-linejoin="round" {}/>)svg", path,
        svg_colour(colour), width, extra);
}

/// A checked band across the road.
std::string finish_band(const Track& track) {
    const Vec2 at = track.at(finish_at);
    const float angle = angle_of(track.heading(finish_at));
    std::string squares;
    constexpr float cell = 0.2f;
    const int across = static_cast<int>(track.width / cell);
    for (int row = 0; row < 2; ++row) {
        for (int i = 0; i < across; ++i) {
            squares += fmt::format(R"svg(<rect x="{}" y="{}" width="{}" height="{}" fill="{}"/>)svg",
                                   (row - 1) * cell, -track.width / 2 + i * cell, cell, cell,
                                   (i + row) % 2 ? "#232946" : "#ffffff");
        }
    }
    return fmt::format(R"svg(<g transform="translate({} {}) rotate({})">{}</g>)svg", at.x, at.y, angle,
                       squares);
}

/// The road with its kerbs and barriers, drawn in world units, as a picture of the area around
/// `centre` of that size.
std::string road_svg(const Track& track, Vec2 centre, Vec2 size, bool with_details) {
    const Theme& theme = theme_of(track);
    const std::string middle = svg_loop(track.line);
    const float kerbs = track.width + 2 * kerb_width;
    std::string body;
    body += stroke(middle, theme.verge, kerbs + 2 * barrier_gap + 0.3f);
    if (with_details) {
        for (const float side : {1.0f, -1.0f}) {
            const std::string barrier = svg_loop(track.edge(side * (kerbs / 2 + barrier_gap)));
            body += stroke(barrier, kit::ink, 0.22f);
            body += stroke(barrier, theme.barrier, 0.12f);
            body += stroke(barrier, kit::red.base, 0.12f, R"svg(stroke-dasharray="0.3 0.3")svg");
        }
    }
    body += stroke(middle, theme.kerb.base, kerbs);
    body += stroke(middle, kit::white, kerbs, R"svg(stroke-dasharray="0.35 0.35")svg");
    body += stroke(middle, theme.asphalt, track.width);
    if (with_details) {
        body += stroke(middle, darker(theme.asphalt, 0.12f), track.width * 0.55f, R"svg(opacity="0.35")svg");
        body += stroke(middle, kit::white, 0.07f, R"svg(stroke-dasharray="0.5 0.5" opacity="0.7")svg");
    }
    body += finish_band(track);
    return fmt::format(R"svg(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 {} {}">)svg"
                       R"svg(<g transform="translate({} {}) scale(100 -100)">{}</g></svg>)svg",
                       size.x * 100, size.y * 100, (size.x / 2 - centre.x) * 100,
                       (size.y / 2 + centre.y) * 100, body);
}

void add_ground(const Track& track) {
    Object& ground = add_object("Ground");
    kit::add_floor(ground, theme_of(track).ground, party::ground_size, 2.4f, kit::layer::distance);
    // In four quarters, which are drawn into the atlas side by side.
    const Vec2 quarter = party::ground_size / 2.0f;
    for (const Vec2 corner : {Vec2{-1, -1}, Vec2{1, -1}, Vec2{-1, 1}, Vec2{1, 1}}) {
        const Vec2 centre = corner * quarter / 2.0f;
        const Art road =
            Art::generated(fmt::format("race/road/{}/{}{}", track.title, corner.x, corner.y),
                           [&track, centre, quarter] { return road_svg(track, centre, quarter, true); });
        ground.add_child("Road", centre).add<Sprite>(road, kit::layer::floor).size = quarter;
    }
    for (const float side : {1.0f, -1.0f}) {
        const float reach = track.width / 2 + kerb_width + barrier_gap;
        ground.add_child(side > 0 ? "BarrierLeft" : "BarrierRight")
            .add<Collider2D>(Fence{track.edge(side * reach), true}, Surface{.friction = 0.1f});
    }
}

Object& add_gate(const Track& track, std::string tag, float distance, float depth) {
    Object& gate = add_object(tag, track.at(distance));
    gate.set_angle(angle_of(track.heading(distance)));
    gate.tag = std::move(tag);
    gate.layer = effector_layer;
    gate.add<Collider2D>(Box{{depth, track.width + 2 * (kerb_width + barrier_gap)}}, as_trigger);
    return gate;
}

void add_gates(const Track& track) {
    add_gate(track, "Finish", finish_at, checkpoint_depth);
    const std::array checkpoints{"Track1", "Track2", "Track3"};
    for (int i = 0; i < 3; ++i)
        add_gate(track, checkpoints[i], track.length() * static_cast<float>(i + 1) / 4, checkpoint_depth);
    for (const float pad : track.pads) {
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
            sprite.size = art.size() * (props.size / art.size().x);
            sprite.object().set_angle(props.turn);
        }
    }
}

party::PathWay& add_waypoints(const Track& track) {
    std::vector<Vec2> points;
    for (float at = first_node_at; at < track.length() + first_node_at - node_spacing / 2; at += node_spacing)
        points.push_back(track.at(at));
    Object& path = add_object("Path");
    for (const Vec2 point : points)
        path.add_child("Waypoint", point);
    return path.add<party::PathWay>();
}

Vec2 grid_place(const Track& track, Colour colour) {
    const int slot = party::slot_of(colour);
    const float along = grid_rows[slot / 2];
    const float left = (slot % 2 == 0 ? 1.0f : -1.0f) * track.width / 4;
    return track.beside(along, left);
}

/// The shape, the flash, the clip and the sounds that both kinds of car have. The car faces `facing`.
void dress_car(CarRules& car, Colour colour, float facing) {
    Object& object = car.object();
    object.add<Body2D>(Body2DDef{.drag = car_drag, .gravity_scale = 0, .freeze_rotation = true});
    object.add<AudioSource>();
    car.speed = car_drive;
    car.EngineSound = "race/engine";
    car.PowerUpSound = "race/boost";
    car.WheelColSound = "race/bump1";
    car.WheelColSound2 = "race/bump2";
    car.LapsPlus = "race/lap";
    car.SkidSource = object.add_child("Skid").add<AudioSource>();

    Object& look = object.add_child("Look");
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
    object.add<Animation>().add("RaceCarAnimation",
                                {0.24f, true, [&shell](float phase) {
                                     const float shake = std::sin(tau * phase);
                                     shell.set_local_position(Vec2{0.02f * shake, 0});
                                     shell.set_local_scale(Vec3{1 + 0.03f * shake, 1 - 0.03f * shake, 1});
                                 }});
    object.get<Animation>().stop();
}

void add_human_car(const party::Match<RaceGameController>& match, const Track& track, Colour colour) {
    Object& object = party::add_player(colour, grid_place(track, colour));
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
    laps.object().parent()->set_active(party::Seating::from_store().is_human(colour));
    car.LapsText = laps;
    party::add_you_marker(object, colour, 0.6f);
    match.controller.Player[colour] = object;
}

void add_bot_car(RaceGameController& controller, const Track& track, Colour colour, Object& path) {
    Object& object = party::add_player(colour, grid_place(track, colour));
    object.set_angle(angle_of(track.heading(0)));
    AIcarScript& car = object.add<AIcarScript>();
    dress_car(car, colour, -90);
    car.Path = path;
    controller.AiPlayer[colour] = object;
}

std::string hint() {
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
    Object& path = add_waypoints(track).object();
    for (const Colour colour : party::all_colours)
        add_human_car(match, track, colour);
    for (const Colour colour : std::span{party::all_colours}.subspan(1))
        add_bot_car(controller, track, colour, path);
}

Art track_picture(const std::string& name) {
    return Art::generated("race/picture/" + name, [name] {
        const Track track = Track::load(name);
        const Theme& theme = theme_of(track);
        const Vec2 size{20, 12};
        std::string svg = road_svg(track, {}, size, false);
        const std::string backdrop = fmt::format(R"svg(<rect width="2000" height="1200" fill="{}"/>)svg",
                                                 svg_colour(darker(theme.verge, 0.15f)));
        svg.insert(svg.find('>') + 1, backdrop);
        // The four cars on the grid, larger than life so that they read at this size.
        std::string cars;
        for (const Colour colour : party::all_colours) {
            const Vec2 at = grid_place(track, colour);
            cars += fmt::format(
                R"svg(<rect x="-0.65" y="-0.4" width="1.3" height="0.8" rx="0.3" fill="{}" stroke="#232946" )svg"
                R"svg(stroke-width="0.16" transform="translate({} {}) rotate({})"/>)svg",
                svg_colour(party::paint_of(colour).base), at.x, at.y, angle_of(track.heading(0)));
        }
        svg.insert(svg.rfind("</g>"), cars);
        return svg;
    });
}

}  // namespace

void add_race_maps(SceneList& scenes) {
    for (int i = 0; i < std::ssize(party::race_maps); ++i) {
        const std::string& scene = party::race_maps[i];
        const std::string file = fmt::format("track{}", i + 1);
        scenes.add(party::game_scene(
            scene, [file] { build(file); }, Track::load(file).title, [file] { return track_picture(file); }));
    }
}

}  // namespace party_vehicles
