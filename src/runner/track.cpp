/*
 * Turns a level definition into a scene: a spline for the route, the tube around it, sea, islands,
 * clouds, things to collect or hit, fans and the finish. build_track makes the spline first,
 * because the later steps place their objects by distance along it. on_tube and tube_rotation turn
 * a distance, an angle round the tube and a height above its wall into a pose; lanes are steps of
 * that angle. Pieces get a trigger with a tag, or a component from the pickups, and leave the
 * reaction to those. Random scenery is seeded from the level's file name.
 */
#include "runner/track.h"

#include "kit/kit.h"
#include "runner/pickups.h"

namespace runner {

using namespace host;

namespace {

constexpr float route_step = 10;    ///< metres between the points of the spline
constexpr float reveal_ahead = 55;  ///< a row of coins shows this far before the rider reaches it
// Metres from the lowest point of the route down to the sea.
constexpr float sea_below = 14;

/// The meshes that many things share: each is drawn in one call however many there are.
struct Looks {
    Mesh coin;
    Mesh drink;
    Mesh key;
    Mesh heart;
    Mesh magnet;
    Mesh board;
    Mesh bucket;
    Mesh pad;
    Mesh barrel;
    Mesh buoy;
    Mesh post;
    Mesh bar;
};

// Pickup meshes lie around the origin, as they are hung at riding height, while the pad, barrel,
// buoy and post start at y = 0 and stand on the tube's wall. Cylinders and limbs take two end
// points and a radius for each, so a radius of 0 makes a tip.
Looks make_looks() {
    Looks looks;
    looks.coin = MeshBuilder{}
                     .paint(kit::yellow.base)
                     .cylinder({0, 0, -0.07f}, {0, 0, 0.07f}, 0.42f, 0.42f, 14)
                     .paint(kit::yellow.shade)
                     .cylinder({0, 0, -0.09f}, {0, 0, 0.09f}, 0.24f, 0.24f, 10)
                     .finish();
    looks.drink = MeshBuilder{}
                      .paint(kit::cyan.base)
                      .limb({0, -0.35f, 0}, {0, 0.25f, 0}, 0.26f, 0.26f, 10)
                      .paint(kit::white)
                      .cylinder({0, 0.25f, 0}, {0, 0.5f, 0}, 0.14f, 0.1f, 8)
                      .paint(kit::red.base)
                      .cylinder({0, -0.1f, 0}, {0, 0.08f, 0}, 0.28f, 0.28f, 10)
                      .finish();
    looks.key = MeshBuilder{}
                    .paint(kit::yellow.shade)
                    .ring({0, 0.25f, 0}, 0.2f, 0.07f, 12, 5)
                    .limb({0, 0.05f, 0}, {0, -0.45f, 0}, 0.07f, 0.07f, 5)
                    .box({0.1f, -0.35f, 0}, {0.18f, 0.08f, 0.08f})
                    .box({0.1f, -0.2f, 0}, {0.14f, 0.08f, 0.08f})
                    .finish();
    looks.heart = MeshBuilder{}
                      .paint(kit::red.base)
                      .sphere({-0.16f, 0.1f, 0}, {0.24f, 0.24f, 0.16f}, 10)
                      .sphere({0.16f, 0.1f, 0}, {0.24f, 0.24f, 0.16f}, 10)
                      .cylinder({0, -0.42f, 0}, {0, 0.08f, 0}, 0, 0.36f, 10)
                      .finish();
    looks.magnet = MeshBuilder{}
                       .paint(kit::red.base)
                       .limb({-0.25f, 0.3f, 0}, {-0.25f, -0.15f, 0}, 0.12f, 0.12f, 6)
                       .limb({0.25f, 0.3f, 0}, {0.25f, -0.15f, 0}, 0.12f, 0.12f, 6)
                       .limb({-0.25f, -0.15f, 0}, {0.25f, -0.15f, 0}, 0.12f, 0.12f, 6)
                       .paint(kit::snow.base)
                       .box({-0.25f, 0.38f, 0}, Vec3{0.26f, 0.14f, 0.26f})
                       .box({0.25f, 0.38f, 0}, Vec3{0.26f, 0.14f, 0.26f})
                       .finish();
    looks.bucket = MeshBuilder{}
                       .paint(kit::blue.base)
                       .cylinder({0, -0.3f, 0}, {0, 0.3f, 0}, 0.3f, 0.42f, 12)
                       .paint(kit::grey.shade)
                       .limb({0, 0.3f, 0}, {0, 2.6f, 0}, 0.05f, 0.05f, 5)
                       .finish();
    looks.pad = MeshBuilder{}
                    .paint(kit::green.base)
                    .box({0, 0.03f, 0}, {1.3f, 0.06f, 2.4f})
                    .paint(kit::white)
                    .cylinder({0, 0.08f, -0.3f}, {0, 0.08f, 0.7f}, 0.4f, 0, 3)
                    .cylinder({0, 0.08f, -1.0f}, {0, 0.08f, 0.0f}, 0.4f, 0, 3)
                    .finish();
    looks.barrel = MeshBuilder{}
                       .paint(rgb(0xc7773a))
                       .cylinder({0, 0, 0}, {0, 1.5f, 0}, 0.55f, 0.55f, 12)
                       .paint(kit::ink)
                       .cylinder({0, 0.3f, 0}, {0, 0.4f, 0}, 0.58f, 0.58f, 12)
                       .cylinder({0, 1.1f, 0}, {0, 1.2f, 0}, 0.58f, 0.58f, 12)
                       .finish();
    MeshBuilder buoy;
    for (int band = 0; band < 4; ++band) {
        buoy.paint(band % 2 ? kit::white : kit::orange.base)
            .cylinder({0, band * 0.35f, 0}, {0, (band + 1) * 0.35f, 0}, 0.6f - band * 0.08f,
                      0.6f - (band + 1) * 0.08f, 12);
    }
    buoy.paint(kit::yellow.base).sphere({0, 1.5f, 0}, Vec3{0.16f}, 6);
    looks.buoy = buoy.finish();
    looks.post = MeshBuilder{}.paint(kit::snow.shade).limb({0, 0, 0}, {0, 2.2f, 0}, 0.12f, 0.12f, 6).finish();
    MeshBuilder bar;
    for (int piece = 0; piece < 6; ++piece) {
        bar.paint(piece % 2 ? kit::white : kit::red.base)
            .box({-1.25f + piece * 0.5f + 0.25f, 0, 0}, {0.5f, 0.34f, 0.34f});
    }
    looks.bar = bar.finish();
    return looks;
}

// Poses a child so that its own y axis points from the wall to the tube's axis and its z axis
// along the route. The offsets and trigger boxes of the pieces count on this.
Object& add_piece(Object& root, std::string name, const Spline& spline, float at, float angle, float height) {
    Object& piece = root.add_child(std::move(name), on_tube(spline, at, angle, height));
    piece.set_rotation(tube_rotation(spline, at, angle));
    return piece;
}

// A trigger reports contact without blocking, and the tag is what a handler can go by, as speedup
// does. "Untagged" goes on triggers that carry a component of their own.
void make_trigger(Object& piece, std::string tag, Shape3D shape) {
    piece.tag = std::move(tag);
    piece.add<Collider3D>(std::move(shape), Surface{.trigger = true});
}

/// A pickup that floats where the rider passes.
Object& add_pickup(Object& root, const char* name, const char* tag, const Mesh& mesh, const Spline& spline,
                   float at, int lane, float outline = 0.03f) {
    Object& piece = add_piece(root, name, spline, at, lane * tube::lane_angle, tube::ride_height);
    make_trigger(piece, tag, Sphere{0.65f});
    // The mesh sits on a child, so that the spin turns the look alone and the trigger stays put.
    Object& look = piece.add_child("Look");
    look.add<Model>(mesh, Material{.outline = outline}).draw_distance = 120;
    look.add<kit::Spin>(Vec3{0, 120, 0});
    return piece;
}

// Lays the coins one by one along the row's first lane. The first row is in view from the start;
// later rows are hidden as a whole under one parent and get a trigger that reveals them.
void add_coin_row(Object& root, const Looks& looks, const Spline& spline, const Placement& row, bool first) {
    Object& coins = root.add_child("Coins");
    for (int i = 0; i < row.count; ++i)
        add_pickup(coins, "Coin", "coins", looks.coin, spline, row.at + i * coin_spacing, row.lanes.front());
    if (first)
        return;
    coins.hide();
    // A row at 100 gets its trigger at 45. A row at 30 would get it at -25, so it is held at the
    // start of the tube.
    Object& reveal = add_piece(root, "RevealCoins", spline, std::max(0.0f, row.at - reveal_ahead), 0, 2);
    make_trigger(reveal, "Untagged", Cuboid{{8, 8, 2}});
    reveal.add<activenextarray>().NextCoinarray = coins;
}

void add_obstacle(Object& root, const Looks& looks, const Spline& spline, const Placement& placed) {
    // An obstacle across lanes 0 and 1 stands at 0.5, midway between them; dividing by 2.0f keeps
    // the half that integer division would drop. The placement needs at least one lane, as front
    // and back are read unchecked.
    const float lane = (placed.lanes.front() + placed.lanes.back()) / 2.0f;
    Object& piece = add_piece(root, "Obstacle", spline, placed.at, lane * tube::lane_angle, 0);
    if (placed.thing == Thing::gate) {
        const float width = 2.3f;
        make_trigger(piece, "Barrier", Cuboid{{width, 1.2f, 1.0f}, {0, 0.8f, 0}});
        piece.add_child("Bar", Vec3{0, 0.9f, 0}).add<Model>(looks.bar, Material{.outline = 0.04f});
        for (const float side : {-1.0f, 1.0f})
            piece.add_child("Post", Vec3{side * width / 2, 0, 0})
                .add<Model>(looks.post, Material{.outline = 0.04f});
        return;
    }
    make_trigger(piece, "Barrier", Cuboid{{1.0f, 1.6f, 1.0f}, {0, 0.8f, 0}});
    Object& look = piece.add_child("Look");
    look.add<Model>(placed.thing == Thing::barrel ? looks.barrel : looks.buoy, Material{.outline = 0.04f});
    if (placed.thing == Thing::buoy)
        look.add<kit::Sway>(kit::SwayDef{.move = {0, 0.12f}, .turn = 8, .seconds = 1.6f});
}

void add_pad(Object& root, const Looks& looks, const Spline& spline, const Placement& placed) {
    // Pads fill every listed lane, where pickups use just the first and obstacles the middle. The
    // lift of 0.02 keeps the underside off the wall.
    for (const int lane : placed.lanes) {
        Object& pad = add_piece(root, "SpeedPad", spline, placed.at, lane * tube::lane_angle, 0.02f);
        make_trigger(pad, "speedup", Cuboid{{1.3f, 2.4f, 2.4f}, {0, 0.8f, 0}});
        pad.add<Model>(looks.pad, Material{.lit = false});
    }
}

/// Hangs over a lane and tips water on whoever rides under it.
void add_bucket(Object& root, const Looks& looks, const Spline& spline, const Placement& placed) {
    // The trigger hangs where the rider passes and the mesh 1.6 further in from the wall, so
    // contact comes from riding under the bucket.
    Object& bucket = add_piece(root, "Bucket", spline, placed.at, placed.lanes.front() * tube::lane_angle,
                               tube::ride_height);
    make_trigger(bucket, "Bucket", Sphere{0.7f});
    Object& look = bucket.add_child("Look", Vec3{0, 1.6f, 0});
    look.add<Model>(looks.bucket, Material{.outline = 0.03f});
    look.add<kit::Sway>(kit::SwayDef{.turn = 12, .seconds = 1.2f});
}

// Makes the pickup hidden and puts its spawner on a separate object that stays active and refers
// to it. `serial` counts hearts and keys together, so a level with key, heart, key gives its keys
// the serials 0 and 2: the first gets keyrandom, the second heartrandom, which holds a key here
// despite its name.
void add_maybe(Object& root, const Looks& looks, const Spline& spline, const Placement& placed, int serial) {
    const int lane = placed.lanes.front();
    if (placed.thing == Thing::maybe_heart) {
        Object& heart = add_pickup(root, "Heart", "heart", looks.heart, spline, placed.at, lane);
        heart.hide();
        root.add_child("MaybeHeart").add<keyrandom2>().heart = heart;
        return;
    }
    Object& key = add_pickup(root, "Key", "key", looks.key, spline, placed.at, lane);
    key.hide();
    Object& holder = root.add_child("MaybeKey");
    // Three spawners of the same kind take turns.
    if (serial % 3 == 0)
        holder.add<keyrandom>().Key = key;
    else if (serial % 3 == 1)
        holder.add<keyrandom1>().Key = key;
    else
        holder.add<heartrandom>().Key = key;
}

// The order of level.things matters: the first coin row in the list, whatever its distance, is the
// one left in view, and the running count of maybes picks the spawner.
void add_things(Object& root, const LevelDef& level, const Spline& spline) {
    const Looks looks = make_looks();
    bool first_row = true;
    int maybes = 0;
    for (const Placement& placed : level.things) {
        const int lane = placed.lanes.front();
        switch (placed.thing) {
            case Thing::coins:
                add_coin_row(root, looks, spline, placed, std::exchange(first_row, false));
                break;
            case Thing::bottle:
                add_pickup(root, "Drink", "bottle", looks.drink, spline, placed.at, lane);
                break;
            case Thing::key:
                add_pickup(root, "Key", "key", looks.key, spline, placed.at, lane);
                break;
            case Thing::heart:
                add_pickup(root, "Heart", "heart", looks.heart, spline, placed.at, lane);
                break;
            case Thing::magnet:
                add_pickup(root, "Magnet", "Magnet", looks.magnet, spline, placed.at, lane);
                break;
            case Thing::skateboard:
                add_pickup(root, "Skateboard", "SkateBoard", looks.board, spline, placed.at, lane);
                break;
            case Thing::bucket:
                add_bucket(root, looks, spline, placed);
                break;
            case Thing::pad:
                add_pad(root, looks, spline, placed);
                break;
            case Thing::maybe_key:
            case Thing::maybe_heart:
                add_maybe(root, looks, spline, placed, maybes++);
                break;
            case Thing::barrel:
            case Thing::buoy:
            case Thing::gate:
                add_obstacle(root, looks, spline, placed);
                break;
        }
    }
}

/// Puffs of cloud high over the route, all one mesh.
void add_clouds(Object& root, const LevelDef& level, const Spline& spline) {
    // The seed comes from the level's file name, so building a level again gives the same sky. The
    // + 1 keeps the clouds off the sequence that places the islands.
    Dice placing{static_cast<std::uint32_t>(std::hash<std::string>{}(level.file) + 1)};
    const Mesh cloud = cloud_mesh();
    // Clouds go on 200 metres past the end: a tube of 400 gets them at 0, 70 and so on to 560,
    // nine in all.
    for (float at = 0; at < spline.length() + 200; at += 70) {
        const Spline::Frame frame = spline.at_distance(at);
        const float side = placing.value() < 0.5f ? -1.0f : 1.0f;
        Object& object =
            root.add_child("Cloud", frame.position + frame.rotation * Vec3{side * placing.range(25.0f, 70.0f),
                                                                           placing.range(18.0f, 34.0f), 40});
        object.set_local_scale(placing.range(0.8f, 1.6f));
        object.add<Model>(cloud, Material{.colour = kit::white.with_alpha(0.92f), .lit = false})
            .draw_distance = 360;
    }
}

void add_islands(Object& root, const LevelDef& level, const Spline& spline, float sea_level) {
    Dice placing{static_cast<std::uint32_t>(std::hash<std::string>{}(level.file))};
    for (int i = 0; i < level.palms; ++i) {
        // Cuts the route into as many equal stretches as there are islands and picks a spot within
        // each: on 400 metres with 4 islands, the second with a draw of 0.5 lands at 150. With no
        // palms the loop doesn't run, so nothing divides by 0.
        const float at = spline.length() * (i + placing.value()) / level.palms;
        const Spline::Frame frame = spline.at_distance(at);
        const float side = i % 2 ? 1.0f : -1.0f;
        Vec3 place = frame.position + frame.rotation * Vec3{side * placing.range(14.0f, 45.0f), 0, 0};
        // The sideways offset follows the tilt of the route, so the height is set after it to
        // bring the island to the sea.
        place.y = sea_level;
        Object& island = kit::add_island3d(root, place, placing.range(4.0f, 8.0f), 1 + placing.index(3));
        for (Model* model : island.find_all_in_children<Model>())
            model->draw_distance = 320;
    }
}

/// A pool at the end of the tube, with a finish arch, shown when the level starts.
Ref<Object> add_pool(Object& root, const LevelDef& level, const Spline& spline) {
    const Spline::Frame end = spline.at_distance(spline.length());
    const Vec3 forward = end.rotation * Vec3{0, 0, 1};
    // Drops the slope of the last stretch, so that the pool lies level. The end may not point
    // straight down, or there is nothing left to normalize.
    const Vec3 flat = normalized(Vec3{forward.x, 0, forward.z});
    const Vec3 centre = end.position + flat * 6.0f + Vec3{0, -tube::radius - 1.2f, 0};

    Object& park = root.add_child("Park", centre);
    park.set_rotation(look_rotation(flat, axis::up));
    MeshBuilder deck;
    // Radius against height: an outer wall from -3 up to 0.3, then a lip inward to 7.5. The
    // water's disc has a radius of 7.6 and tops out at 0.1, so its edge is tucked under the lip.
    const std::array<Vec2, 3> rim{Vec2{9, -3}, Vec2{9, 0.3f}, Vec2{7.5f, 0.3f}};
    deck.paint(level.island).lathe({}, rim, 24);
    park.add<Model>(deck.finish(), Material{.outline = 0.08f});
    MeshBuilder water;
    water.paint(kit::cyan.base).cylinder({0, -0.5f, 0}, {0, 0.1f, 0}, 7.6f, 7.6f, 24);
    park.add_child("Water").add<Model>(
        water.finish(), Material{.lit = false, .pattern = "kit/sea_tile", .scroll = {0.1f, 0.2f}});
    for (int ring = 0; ring < 3; ++ring) {
        Object& floating = park.add_child("Float", Vec3{-3.5f + ring * 3.2f, 0.2f, 2.5f - ring * 1.5f});
        floating.set_local_scale(2.2f);
        floating.add<Model>(kit::ring_mesh(),
                            Material{.colour = std::array{kit::pink, kit::yellow, kit::blue}[ring].base,
                                     .outline = 0.02f,
                                     .pattern = "kit/ring_stripes"});
        floating.add<kit::Sway>(kit::SwayDef{.move = {0, 0.1f}, .turn = 6, .seconds = 2 + ring * 0.4f});
    }
    // An empty marker in the middle of the water. It is what the caller gets back, and as a child
    // it is hidden along with the park.
    Object& pool = park.add_child("Endcube", Vec3{0, 0.4f, 0});

    Object& arch = root.add_child("FinishArch", spline.at_distance(spline.length() - 4).position);
    arch.set_rotation(spline.at_distance(spline.length() - 4).rotation);
    MeshBuilder gate;
    gate.paint(kit::violet.base).ring({0, 0, 0}, tube::radius + 0.6f, 0.3f, 24, 6);
    // The ring mesh lies flat around y, so a quarter turn about x stands it up across the tube.
    // Its inner edge clears the tube's radius by 0.3.
    arch.add_child("Ring").set_local_euler({90, 0, 0});
    arch.child("Ring").add<Model>(gate.finish(), Material{.outline = 0.05f});
    arch.hide();

    park.hide();
    // The switch is an object of its own, outside the park and the arch it refers to, as both are
    // hidden by now.
    ActivePark& shower = root.add_child("ActivePark").add<ActivePark>();
    shower.Park = park;
    shower.L1 = arch;
    return pool;
}

/// A fan beside the tube who swaps for a cheering one as the rider passes.
void add_fans(Object& root, const Spline& spline) {
    const float at = spline.length() * 0.5f;
    const Vec3 place = on_tube(spline, at, 100, 1.5f);
    Object& fans = root.add_child("Fans", place);
    // Undoes the roll that the angle of 100 brings and leaves the route's own rotation, so the
    // fans stand upright instead of leaning toward the tube's axis.
    fans.set_rotation(tube_rotation(spline, at, 100) * around_z(-100));
    kit::Figure3D& waiting = kit::add_figure3d(fans, kit::blue.base, 1.6f);
    kit::perform(waiting, kit::moves::wave);
    kit::Figure3D& cheering = kit::add_figure3d(fans, kit::yellow.base, 1.6f);
    kit::perform(cheering, kit::moves::cheer);
    cheering.object().hide();
    // Lies 20 metres before the fans, so that the swap comes while the rider is still on the way
    // to them.
    Object& passing = root.add_child("PassFans", spline.at_distance(at - 20).position);
    make_trigger(passing, "Untagged", Cuboid{{10, 10, 3}});
    activenextchar& swap = passing.add<activenextchar>();
    swap.thisChar = waiting.object();
    swap.NextChar = cheering.object();
    swap.i = 1;
}

}  // namespace

Mesh cloud_mesh() {
    MeshBuilder puff;
    puff.paint(kit::white);
    for (const Vec3 part : {Vec3{0, 0, 0}, Vec3{4, -0.8f, 1}, Vec3{-4, -1, -0.5f}, Vec3{1.5f, 1.6f, 0}})
        puff.sphere(part, Vec3{4.5f, 2.6f, 3.5f}, 8);
    return puff.finish();
}

// `angle` is in degrees from the bottom of the tube, growing toward +x, and `height` is measured
// inward: at 0 the point is on the wall, at tube::radius on the axis. For an angle of 90 the whole
// offset from the axis is along +x.
Vec3 on_tube(const Spline& spline, float at, float angle, float height) {
    const Spline::Frame frame = spline.at_distance(at);
    const float turn = radians(angle);
    const float from_axis = tube::radius - height;
    return frame.position + frame.rotation * Vec3{std::sin(turn) * from_axis, -std::cos(turn) * from_axis, 0};
}

// Rolling by the angle given to on_tube turns y toward the axis, so a piece needs the same angle
// in both calls.
Quat tube_rotation(const Spline& spline, float at, float angle) {
    return spline.at_distance(at).rotation * around_z(angle);
}

// Walks the route from the origin, at first along +z, and adds one point for each step. A bend of
// 45 metres that turns 90 degrees gives round(4.5) = 5 steps of 9 metres, each turning 18 degrees
// before it moves. The length is measured on the level and the drop comes on top, so a falling
// step is a little longer than that.
std::shared_ptr<const Spline> route_spline(const LevelDef& level) {
    std::vector<Vec3> points{Vec3{0}};
    Vec3 at{0};
    float heading = 0;
    for (const Bend& bend : level.route) {
        // At least one step, or a bend shorter than 5 metres would round to 0 and divide by it.
        const int steps = std::max(1, static_cast<int>(std::round(bend.length / route_step)));
        for (int step = 0; step < steps; ++step) {
            heading += bend.turn / steps;
            const Vec2 way = direction(90 - heading);
            at += Vec3{way.x, 0, way.y} * (bend.length / steps) - Vec3{0, bend.drop / steps, 0};
            points.push_back(at);
        }
    }
    return std::make_shared<const Spline>(points);
}

Track build_track(Object& root, const LevelDef& level) {
    Track track{route_spline(level)};
    const Spline& spline = *track.spline;
    kit::add_tube(root, spline,
                  {.radius = tube::radius,
                   .arc = 150,
                   .sides = 12,
                   .water_band = 28,
                   .draw_distance = 300,
                   .stripes = {level.stripes[0].base, level.stripes[1].base, level.stripes[0].shade},
                   .outside = level.stripes[1].shade});
    // The route begins at height 0, so `lowest` can start there. The sum of the positions is
    // divided by the number of samples: 50 metres are sampled at 0, 20 and 40, which is floor(2.5)
    // + 1 = 3.
    float lowest = 0;
    Vec3 middle{0};
    for (float at = 0; at <= spline.length(); at += 20) {
        lowest = std::min(lowest, spline.at_distance(at).position.y);
        middle += spline.at_distance(at).position;
    }
    middle /= std::floor(spline.length() / 20) + 1;
    const float sea_level = lowest - sea_below;
    Object& sea = kit::add_sea(root.add_child("Water", Vec3{middle.x, 0, middle.z}),
                               {.size = spline.length() * 1.4f + 600, .level = sea_level});
    sea.get<Model>().material.colour = lerp(kit::white, level.sea.base, 0.3f);
    add_islands(root, level, spline, sea_level);
    add_clouds(root, level, spline);
    add_things(root, level, spline);
    add_fans(root, spline);
    track.pool = add_pool(root, level, spline);

    Object& finish =
        root.add_child("Finish", spline.at_distance(spline.length() - tube::finish_before_end).position);
    finish.set_rotation(spline.at_distance(spline.length() - tube::finish_before_end).rotation);
    // At 2.5 radii the box is wider than the tube, so the rider meets the finish at whatever angle
    // they ride.
    make_trigger(finish, "End", Cuboid{{tube::radius * 2.5f, tube::radius * 2.5f, 6}});
    return track;
}

}  // namespace runner
