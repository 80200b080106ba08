/*
 * Builds a tank map in two passes. add_arena lays the ground and the floor, then puts walls,
 * crates, turrets and movers under the Arena object, with much of the art chosen by the map's
 * theme. add_decor scatters props over the margins afterwards, testing each against the HUD it is
 * given. add_decor finds Ground by name and add_floor_mark finds Arena, so both need the objects
 * that add_arena makes.
 */
#include "party_vehicles/tanks/arena.h"

#include "kit/kit.h"
#include "party/hud.h"
#include "party/props/movers.h"
#include "party_vehicles/tanks/layers.h"
#include "party_vehicles/tanks/pieces.h"
#include "party_vehicles/tanks/plane.h"

namespace party_vehicles {

using namespace host;

namespace {

constexpr float rim = 0.5f;             // units of the outer wall
constexpr float wall_edge_pixels = 20;  // of the wall art that does not stretch
constexpr float turret_sight = 6.5f;    // units
constexpr size_t max_props = 24;        // round the field, on the widest screen

// Kind "wall" with the theme "factory" gives "tanks/wall_factory", so a theme needs its own
// ground, floor, wall and crate art.
std::string art_of(const TankMap& map, std::string_view kind) {
    return fmt::format("tanks/{}_{}", kind, map.theme->name);
}

void add_block(Object& parent, const std::string& name, const Block& block, Art art,
               const std::string& tag = {}) {
    Object& object = parent.add_child(name, block.at);
    object.set_local_angle(block.angle);
    object.tag = tag;
    object.add<Collider2D>(Box{block.size});
    Sprite& sprite = object.add<Sprite>(art, kit::above(kit::layer::pieces, -1));
    sprite.size = block.size;
    sprite.border = wall_edge_pixels;
}

void add_rim(Object& arena, const TankMap& map) {
    // Centres each bar half its thickness outside the field, so its inner face lies on the edge. A
    // 10 by 6 field gives half = (5.25, 3.25) and bars 11 and 7 long, which overlap at the corners
    // and leave no gap.
    const Vec2 half = map.size / 2.0f + rim / 2;
    const Vec2 across{map.size.x + 2 * rim, rim};
    const Vec2 down{rim, map.size.y + 2 * rim};
    for (const float side : {-1.0f, 1.0f}) {
        arena.add_child("RimH", Vec2{0, side * half.y}).add<Collider2D>(Box{across});
        arena.add_child("RimV", Vec2{side * half.x, 0}).add<Collider2D>(Box{down});
    }
    kit::add_border(arena, map.size, map.theme->name == "factory" ? kit::grey : kit::snow);
}

void add_turret(Object& arena, const TurretPlace& place, const TankMap& map, int number) {
    Object& object = arena.add_child(fmt::format("Turret{}", number), place.spot.at);
    object.set_local_angle(place.spot.angle);
    object.add<Collider2D>(Circle{0.45f});
    kit::add_sprite(object, "Base", "tanks/turret", {}, 0.95f, kit::above(kit::layer::pieces, 1));
    Sprite& gun = kit::add_sprite(object, "Gun", "tanks/turret_gun", {0.12f, 0}, 0.62f,
                                  kit::above(kit::layer::pieces, 2));
    gun.pivot = {44.0f / 120, 0.5f};
    TurrelScript& turret = object.add<TurrelScript>();
    turret.IsNeedRotation = place.aim;
    turret.ShootTime = place.interval;
    // Starts the shot timer halfway: an interval of 3 gives 1.5.
    turret.ShhotTimer = place.interval / 2;
    turret.LaserPrefab = laser_template(map.mode, Team::none, "tanks/turret_laser");
    // The muzzles lie ahead along the turret's own x axis, 0.16 to either side, so a spot angle of
    // 0 faces right.
    turret.LaserTransform = {object.add_child("Muzzle1", Vec2{0.72f, 0.16f}),
                             object.add_child("Muzzle2", Vec2{0.72f, -0.16f})};
    turret.ShotSound = "tanks/laser";
    Object& eye = object.add_child("CheckTarget");
    // The mask limits the sense to the tanks layer, so walls and crates on other layers are not
    // taken for targets.
    turret.CheckTarget = eye.add<party::Sense>(turret_sight, layer_mask(tank_layers::tanks));
}

void add_mover(Object& arena, const MoverPlace& place, int number) {
    const std::string name = fmt::format("Mover{}", number);
    party::TransformPathScript& path = party::add_path(name + "Path", place.path);
    // The mover starts on the first point of its path, so a path must have at least one.
    Object& object = arena.add_child(name, place.path.front());
    object.add<Body2D>(Body2DDef{.kinematic = true, .freeze_rotation = true});
    object.add<Collider2D>(Box{place.size});
    Sprite& sprite = object.add<Sprite>(Art{"tanks/mover"}, kit::above(kit::layer::pieces, -1));
    sprite.size = place.size;
    sprite.border = wall_edge_pixels;
    party::MoveOnPath& mover = object.add<party::MoveOnPath>();
    mover.PathToFollow = path;
    mover.speed = place.speed;
    mover.ReachDistance = 0.05f;
    for (const Vec2 point : place.path)
        add_floor_mark(name + "Rail", "tanks/rail", point, 0.35f);
}

}  // namespace

Object& add_floor_mark(const std::string& name, Art art, Vec2 at, float size) {
    // Arena is looked up and dereferenced at once, so it must exist before the first mark is laid.
    return kit::add_sprite(*find_object("Arena"), name, art, at, size, kit::above(kit::layer::floor, 3))
        .object();
}

void add_arena(const TankMap& map) {
    Object& ground = add_object("Ground");
    kit::add_floor(ground, art_of(map, "ground"), party::ground_size, 2, kit::layer::distance);

    // Made before the movers, whose rail marks look it up by name.
    Object& arena = add_object("Arena");
    kit::add_floor(arena, art_of(map, "floor"), map.size, 1.6f);
    add_rim(arena, map);
    for (size_t i = 0; i < map.walls.size(); ++i)
        add_block(arena, fmt::format("Wall{}", i + 1), map.walls[i], art_of(map, "wall"));
    for (size_t i = 0; i < map.crates.size(); ++i)
        add_block(arena, fmt::format("Crate{}", i + 1), map.crates[i], art_of(map, "crate"), "Hazard");
    for (size_t i = 0; i < map.turrets.size(); ++i)
        add_turret(arena, map.turrets[i], map, static_cast<int>(i) + 1);
    for (size_t i = 0; i < map.movers.size(); ++i)
        add_mover(arena, map.movers[i], static_cast<int>(i) + 1);
}

void add_decor(const TankMap& map, Object& hud) {
    Object& ground = *find_object("Ground");
    // Seeded from the scene's name, so during one run a map gets the same layout again for the
    // same view and HUD.
    Dice looks{static_cast<std::uint32_t>(std::hash<std::string>{}(map.scene))};
    std::vector<Art> arts;
    for (const std::string_view name : map.theme->decor)
        arts.emplace_back(name == "palm" || name == "bush" ? fmt::format("kit/{}", name)
                                                           : fmt::format("tanks/{}", name));
    // In the margins that this screen shows round the field, a prop's width apart from the next, and
    // nowhere under a seat's controls, the home button or the opening hint.
    const Area field = Area::around({}, map.size + 2 * rim + 0.3f);
    // Reaches 0.2 units past each screen edge, so a prop may be cut slightly by the edge.
    const Area seen = Area::around({}, 2.0f * party::view_half_size() + 0.4f);
    std::vector<Area> placed;
    // The cap on tries ends the search on a screen with narrow margins, which then gets fewer than
    // 24 props.
    for (int tries = 0; placed.size() < max_props && tries < 1500; ++tries) {
        const Vec2 at{looks.range(seen.low.x, seen.high.x), looks.range(seen.low.y, seen.high.y)};
        const Art art = looks.pick(arts);
        const float height = art.name() == "kit/palm" ? looks.range(1.5f, 2.0f) : looks.range(0.8f, 1.2f);
        // The box reaches a little below the prop's spot and mostly above it: height 2 at y = 3
        // covers y from 2.8 to 4.8 and is 1.6 wide.
        const Area box = Area::around(at + Vec2{0, height * 0.4f}, Vec2{height * 0.8f, height});
        // Grows the box by 0.125 on each side, which is the least gap kept from props already
        // placed.
        const Area room = Area::around(box.centre(), box.size() + 0.25f);
        const bool in_sight = seen.contains(box.low) && seen.contains(box.high);
        if (!in_sight || box.overlaps(field) ||
            std::ranges::any_of(placed, [&](Area other) { return room.overlaps(other); }))
            continue;
        // Asked last, so only spots that pass the plain box tests are checked against the HUD.
        if (party::under_hud(hud, box))
            continue;
        kit::add_prop(ground, art, at, height);
        placed.push_back(box);
    }
}

}  // namespace party_vehicles
