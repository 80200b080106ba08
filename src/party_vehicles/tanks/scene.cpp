/*
 * Registers a scene for each tank map and builds its match by the map's mode: classic, deathmatch
 * or capture the flag. Each builder adds the match first, because the later steps need its
 * controller or HUD, then the arena, the props of that mode, the tanks and the decor. Human tanks
 * go in before the bots, since a bot borrows the magazine of a human tank through the controller's
 * Player table. Tanks, doors and spawn lights take their places from the same list of spawn points
 * in the map.
 */
#include "party_vehicles/tanks/scene.h"

#include "kit/kit.h"
#include "party/catalogue.h"
#include "party/hud.h"
#include "party_vehicles/tanks/arena.h"
#include "party_vehicles/tanks/classic.h"
#include "party_vehicles/tanks/deathmatch.h"
#include "party_vehicles/tanks/flag.h"
#include "party_vehicles/tanks/layers.h"
#include "party_vehicles/tanks/pieces.h"

namespace party_vehicles {

using namespace host;
using party::Colour;

namespace {

constexpr float plane_start = 12;  // units from the middle, on either side
constexpr float plane_finish = 13.5f;

void add_layers() {
    // Drop zones, finish edges, bases and flags are triggers on the effector layer, so shots pass
    // over them.
    physics2d::ignore_layers(tank_layers::shots, tank_layers::effector);
}

/// The human tank of a seat, its magazine and its button.
TankScript& add_seat(party::GameController& controller, Object& hud, Colour colour, const TankDef& base) {
    // A copy, so that one base can carry the spot, mode and team while the seat fills in what
    // depends on its colour.
    TankDef def = base;
    def.name = party::player_name(colour);
    def.paint = party::paint_of(colour);
    def.human = colour;
    def.magazine = add_magazine(hud, colour);
    TankScript& tank = add_tank(def);
    // The bots look up this entry to share the magazine, so it must be set before they are added.
    controller.Player[colour] = tank.object();
    wire_tank_button(party::add_seat_button(hud, controller, colour, "PlayerButton", "tanks/shell"), tank);
    return tank;
}

// Takes its magazine from the base and gets no button. The caller has to store the tank in the
// controller.
TankScript& add_bot(Colour colour, const TankDef& base) {
    TankDef def = base;
    def.name = party::player_name(colour);
    def.paint = party::paint_of(colour);
    def.bot = true;
    return add_tank(def);
}

/// A human tank in each corner, and then the bots of blue, green and yellow, which share the seats'
/// magazines.
void add_corner_tanks(party::GameController& controller, Object& hud, const TankMap& map) {
    for (const Colour colour : party::all_colours)
        add_seat(controller, hud, colour, {.spot = map.spawns[party::slot_of(colour)], .mode = map.mode});
    // Needs the loop above to have filled Player for these colours. Each bot stands on the spawn
    // point of the human tank of its colour, and add_tank leaves both inactive.
    for (const Colour colour : {Colour::blue, Colour::green, Colour::yellow}) {
        const TankDef bot{.spot = map.spawns[party::slot_of(colour)],
                          .mode = map.mode,
                          .magazine = controller.Player[colour]->get<TankScript>().Bullet};
        controller.AiPlayer[colour] = add_bot(colour, bot).object();
    }
}

/// The lanes of the bonus plane: where it sets off, where it goes, and its drop zones.
void add_plane_route(TankGameController& controller, const TankMap& map) {
    Object& route = add_object("PlaneRoute");
    controller.PlanePrefab = plane_template();
    // Each lane is a height on the map: lane_east for the plane that starts at x = -12 and flies
    // east, lane_west for the one that starts at x = 12.
    controller.PlaneStartPos = {route.add_child("FromWest", Vec2{-plane_start, map.lane_east}),
                                route.add_child("FromEast", Vec2{plane_start, map.lane_west})};
    // The plane is pushed along its own right, so the eastern start is turned round to send it
    // west.
    controller.PlaneStartPos[1]->set_local_angle(180);
    // The edges stand at x = -13.5 and 13.5, beyond both starts at 12, so a plane sets off between
    // them and ends at the far one. They are tall enough to serve both lanes.
    for (const float side : {-1.0f, 1.0f}) {
        Object& edge = route.add_child("Finish", Vec2{side * plane_finish, 0});
        edge.tag = "Finish";
        edge.layer = tank_layers::effector;
        edge.add<Collider2D>(Box{{0.5f, 20}}, as_trigger);
    }
    // Both lanes get the same drop positions: three entries in drops make six zones, each with a
    // mark on the floor. PlaneScript knows a zone by its SpawnPos tag.
    for (const float lane : {map.lane_east, map.lane_west}) {
        for (const float x : map.drops) {
            Object& zone = route.add_child("DropZone", Vec2{x, lane});
            zone.tag = "SpawnPos";
            zone.layer = tank_layers::effector;
            zone.add<Collider2D>(Circle{0.35f}, as_trigger);
            add_floor_mark("DropMark", "tanks/drop", {x, lane}, 0.7f);
        }
    }
}

void build_classic(const TankMap& map) {
    const auto match = party::add_match<TankGameController>(
        {"松开按钮原地转，按住前进，点一下开炮：打到只剩你一辆", "tanks/tune"});
    add_layers();
    add_arena(map);
    add_plane_route(match.controller, map);
    add_corner_tanks(match.controller, match.hud, map);
    add_decor(map, match.hud);
}

Object& add_spawn_light(const std::string& name, Spot spot) {
    Object& light = add_floor_mark(name, "tanks/light", spot.at, 2.3f);
    light.add<kit::Spin>(90);
    light.add<kit::Sway>(kit::SwayDef{.grow = 0.08f, .seconds = 0.5f});
    // Stays hidden until something shows it; the caller hands it to the controller.
    light.hide();
    return light;
}

void build_deathmatch(const TankMap& map) {
    const auto match = party::add_match<TankDeathmatchController>(
        {"两分钟混战：击毁一辆得一分，被击毁的坦克会在出生点复活", "tanks/tune"});
    TankDeathmatchController& controller = match.controller;
    add_layers();
    add_arena(map);
    party::add_clock(match.hud, controller);
    party::add_scores(match.hud, controller, "tanks/wreck");
    // The controller's lights are not in slot order: the light of slot 0 goes to entry 3 and that
    // of slot 3 to entry 0, while slots 1 and 2 keep their own numbers. SpawnTransform below does
    // go by slot.
    constexpr std::array light_of_entry{3, 1, 2, 0};
    for (const Colour colour : party::all_colours) {
        const int slot = party::slot_of(colour);
        const Vec2 corner = party::corner_of(colour);
        // Moves the score label's parent away from its corner, towards the opposite one: a corner
        // of (1, -1) gives (-92, 272).
        controller.ColorText[colour]->object().parent()->set_local_position(-corner * Vec2{92, 272});
        controller.SpawnTransform[slot] = add_object(fmt::format("Spawn{}", slot + 1), map.spawns[slot].at);
        controller.SpawnTransform[slot]->set_angle(map.spawns[slot].angle);
        controller.LightAnimation[light_of_entry[slot]] =
            add_spawn_light(fmt::format("SpawnLight{}", slot + 1), map.spawns[slot]);
    }
    add_corner_tanks(controller, match.hud, map);
    add_decor(map, match.hud);
}

// One tank of capture the flag. The door is an index into the map's spawn points and so also into
// the controller's doors.
struct FlagSeat {
    const char* name;
    Paint paint;
    Team team;
    int door;
};

// The doors by colour: red 0, orange 1, yellow 2, blue 3, violet 4, green 5.
constexpr std::array<FlagSeat, 4> flag_humans{{{"PlayerRed", kit::red, Team::red, 0},
                                               {"PlayerBlue", kit::blue, Team::blue, 3},
                                               {"PlayerGreen", kit::green, Team::blue, 5},
                                               {"PlayerYellow", kit::yellow, Team::red, 2}}};
// One bot for each door except 0, which belongs to the red human tank. Yellow, blue and green
// repeat a human tank's name, team and door; orange and violet are bots alone. With red, that
// makes three doors to a team.
constexpr std::array<FlagSeat, 5> flag_bots{{{"PlayerOrange", kit::orange, Team::red, 1},
                                             {"PlayerYellow", kit::yellow, Team::red, 2},
                                             {"PlayerBlue", kit::blue, Team::blue, 3},
                                             {"PlayerViolet", kit::violet, Team::blue, 4},
                                             {"PlayerGreen", kit::green, Team::blue, 5}}};

// Builds the frame and two sliding leaves as children of the door, so ahead is measured along the
// way a tank faces at that spawn point. Shut is half of leaf, which puts the centres of the closed
// leaves 0.86 apart, one leaf size.
Animation& add_door(Object& door) {
    // In units, in front of the spawn point: wide enough that a tank plainly rolls out through it.
    constexpr float ahead = 0.85f, leaf = 0.86f, shut = 0.43f, opens = 0.78f;
    kit::add_sprite(door, "Frame", "tanks/door_frame", {ahead, 0}, 2.05f, kit::above(kit::layer::pieces, 2));
    Object& left =
        kit::add_sprite(door, "Left", "tanks/door", {ahead, shut}, leaf, kit::above(kit::layer::pieces, 3))
            .object();
    Object& right =
        kit::add_sprite(door, "Right", "tanks/door", {ahead, -shut}, leaf, kit::above(kit::layer::pieces, 3))
            .object();
    AudioSource& grind = door.add<AudioSource>();
    grind.clip = "tanks/door";
    Animation& animation = door.add<Animation>();
    // The step function keeps references to the leaves and the sound source, so these must last as
    // long as the animation. They belong to the same door.
    animation.add("DoorsSpawnAnimation",
                  {1.4f, false, [&left, &right, &grind, last = 1.0f](float phase) mutable {
                       // The phase falls back when the animation starts over, and that is the cue
                       // for the sound. Last begins at 1 so that the first run is heard too: a
                       // first phase of 0 is below 1.
                       if (phase < std::exchange(last, phase))
                           grind.play();
                       // The leaves are fully open from a quarter to three quarters of the 1.4
                       // seconds, that is from 0.35 to 1.05. Their centres are then 0.43 + 0.78 =
                       // 1.21 to either side.
                       const float open = sample({{0, 0}, {0.25f, 1}, {0.75f, 1}, {1, 0}}, phase);
                       left.set_local_position(Vec2{ahead, shut + opens * open});
                       right.set_local_position(Vec2{ahead, -shut - opens * open});
                   }});
    return animation;
}

// Uses one index for the spawn point, door animation, spawn transform and light, so the map must
// list at least as many spawn points as there are doors, in door order.
void add_doors(FlagGameController& controller, const TankMap& map) {
    for (int d = 0; d < FlagGameController::doors; ++d) {
        const Spot spot = map.spawns[d];
        Object& door = add_object(fmt::format("Door{}", d + 1), spot.at);
        door.set_angle(spot.angle);
        controller.Anim[d] = add_door(door);
        controller.SpawnTransform[d] = door;
        controller.LightAnimation[d] = add_spawn_light(fmt::format("SpawnLight{}", d + 1), spot);
    }
}

// The name doubles as the tag, which a tank compares with its own base tag when it drives in.
// Renaming a base here means changing that tag on the tanks as well.
void add_base(Team team, const Block& zone) {
    const std::string name = team == Team::red ? "RedBase" : "BlueBase";
    Object& base = add_object(name, zone.at);
    base.tag = name;
    base.layer = tank_layers::effector;
    base.add<Collider2D>(Box{zone.size}, as_trigger);
    base.add<Sprite>(Art{"tanks/base"}.painted(team_paint(team)), kit::above(kit::layer::floor, 2)).size =
        zone.size;
}

// As with the base, the tag is what a tank looks for. A tank that picks the flag up hides this
// object and does not destroy it, so the controller's reference stays good.
Object& add_flag(Team team, Vec2 stand) {
    const std::string name = team == Team::red ? "RedFlag" : "BlueFlag";
    Object& flag = add_object(name, stand);
    flag.tag = name;
    flag.layer = tank_layers::effector;
    flag.add<Collider2D>(Circle{0.4f}, as_trigger);
    kit::add_sprite(flag, "Banner", Art{"tanks/flag"}.painted(team_paint(team)), {0.2f, 0.45f}, 1.1f,
                    kit::above(kit::layer::pieces, 3))
        .object()
        .add<kit::Sway>(kit::SwayDef{.turn = 5, .seconds = 1.1f});
    flag.add<Particles>(ParticleDef{.art = "kit/spark",
                                    .colours = {team_paint(team).base, kit::white},
                                    .rate = 3,
                                    .life = {0.6f, 1},
                                    .speed = {0.2f, 0.5f},
                                    .size = {0.08f, 0.16f},
                                    .area = {0.8f, 0.8f, 0}},
                        kit::layer::effects);
    return flag;
}

void add_team_ends(FlagGameController& controller, const TankMap& map) {
    // Side 0 is red and side 1 is blue, in the map's bases and flags as well as in the
    // controller's Flag.
    for (const int side : {0, 1}) {
        const Team team = side == 0 ? Team::red : Team::blue;
        add_base(team, map.bases[side]);
        controller.Flag[side] = add_flag(team, map.flags[side]);
    }
}

void build_flag(const TankMap& map) {
    const auto match = party::add_match<FlagGameController>(
        {"碰到对方的旗子就扛上，运回自家基地：先运回一面的队伍获胜", "tanks/tune"});
    FlagGameController& controller = match.controller;
    add_layers();
    add_arena(map);
    add_doors(controller, map);
    add_team_ends(controller, map);
    for (const Colour colour : party::all_colours) {
        // The table is read by slot, so its rows must keep the order of the slots.
        const FlagSeat& seat = flag_humans[party::slot_of(colour)];
        add_seat(controller, match.hud, colour,
                 {.spot = map.spawns[seat.door], .mode = TankMode::flag, .team = seat.team});
    }
    for (size_t i = 0; i < flag_bots.size(); ++i) {
        const FlagSeat& seat = flag_bots[i];
        TankDef bot{.name = seat.name,
                    .paint = seat.paint,
                    .spot = map.spawns[seat.door],
                    .mode = TankMode::flag,
                    .team = seat.team,
                    .bot = true};
        // Orange and violet have no human tank to borrow from. A bot whose name gives no seat
        // colour keeps empty magazine entries, which TankScript::Reload skips.
        if (const std::optional<Colour> colour = party::colour_of_player(seat.name))
            bot.magazine = controller.Player[*colour]->get<TankScript>().Bullet;
        controller.AIPlayer[i] = add_tank(bot).object();
    }
    add_decor(map, match.hud);
}

void build(const TankMap& map) {
    switch (map.mode) {
        case TankMode::classic:
            return build_classic(map);
        case TankMode::deathmatch:
            return build_deathmatch(map);
        case TankMode::flag:
            return build_flag(map);
    }
}

}  // namespace

void add_tank_games(SceneList& scenes) {
    for (const std::string& scene : tank_map_scenes()) {
        // The functions hold their own copy of the scene name, because they can run after this
        // loop has moved on. Each reads the map again when called, so no parsed map is kept
        // between them.
        scenes.add(party::game_scene(
            scene, [scene] { build(read_tank_map(scene)); },
            SceneTitle{[scene] { return read_tank_map(scene).title; }},
            [scene] {
                return Art::generated("tanks/picture/" + scene,
                                      [&scene] { return map_picture_svg(read_tank_map(scene)); });
            }));
    }
}

}  // namespace party_vehicles
