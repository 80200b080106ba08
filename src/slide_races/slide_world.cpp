/*
 * Turns a slide race's level file into a SlideLevel and builds the 3D world of the race from it.
 * Loading comes first, since the builders need the spline it makes: obstacles, pillars, hoops,
 * arches and gates are placed by distances in world units along that curve. One call then hangs
 * sea, islands, tube and props under a single root and sets the camera's sky and haze. Game code
 * can meet this world through its tags and colliders, while arches and gates can also be added
 * later under a parent of the caller's choice.
 */
#include "slide_races/slide_world.h"

#include "kit/seaside3d.h"
#include "shell/global_value.h"

namespace slide_races {

using namespace host;

namespace {

/// A gate is this deep along the slide: a rider at 60 units a second crosses 1.2 in a physics step.
constexpr float gate_depth = 6;
/// Farther than this, obstacles and hoops are some sixty pixels across or less, and are drawn with fewer
/// sides.
constexpr float props_far_from = 70;

Mesh rock_mesh() {
    return MeshBuilder{}
        .paint(rgb(0x9aa0c4))
        .sphere({0, 0.45f, 0}, {0.9f, 0.7f, 0.8f}, 8)
        .paint(rgb(0x868cb4))
        .sphere({0.45f, 0.3f, 0.2f}, {0.5f, 0.45f, 0.5f}, 7)
        .paint(rgb(0xb6bad8))
        .sphere({-0.4f, 0.25f, -0.2f}, {0.45f, 0.4f, 0.45f}, 7)
        .finish();
}

Mesh barrel_mesh(int sides) {
    MeshBuilder barrel;
    for (int band = 0; band < 4; ++band) {
        const float y0 = 0.35f * band, y1 = y0 + 0.35f;
        barrel.paint(band % 2 ? kit::white : kit::red.base)
            .cylinder({0, y0, 0}, {0, y1, 0}, 0.6f, 0.6f, sides);
    }
    return barrel.finish();
}

/// `fine` is how many sides its ball has; the rest follow.
Mesh buoy_mesh(int fine) {
    // These divisions drop the remainder: 12 gives a ring of 16 by 6, a mast of 6 sides and a top
    // ball of 8, while 8 gives 10 by 4, 4 and 5.
    return MeshBuilder{}
        .paint(kit::yellow.base)
        .sphere({0, 0.7f, 0}, Vec3{0.75f}, fine)
        .paint(kit::orange.shade)
        .ring({0, 0.7f, 0}, 0.72f, 0.14f, fine * 4 / 3, fine / 2)
        .paint(kit::ink)
        .cylinder({0, 1.3f, 0}, {0, 2.1f, 0}, 0.06f, 0.06f, fine / 2)
        .paint(kit::red.base)
        .sphere({0, 2.15f, 0}, Vec3{0.16f}, fine * 2 / 3)
        .finish();
}

/// The mesh of an obstacle, near or far.
std::pair<Mesh, Mesh> obstacle_meshes(const SlideLevel::Obstacle& obstacle) {
    static const Mesh rock = rock_mesh(), barrel = barrel_mesh(12), buoy = buoy_mesh(12);
    static const Mesh far_barrel = barrel_mesh(8), far_buoy = buoy_mesh(8);
    if (obstacle.kind == "rock")
        return {rock, nullptr};
    if (obstacle.kind == "barrel")
        return {barrel, far_barrel};
    return {buoy, far_buoy};
}

void add_obstacles(Object& world, const SlideLevel& level) {
    for (const SlideLevel::Obstacle& obstacle : level.obstacles) {
        const Spline::Frame frame = level.spline->at_distance(obstacle.at);
        Object& thing = world.add_child(obstacle.kind);
        thing.tag = "Gameover";
        thing.set_position(
            kit::tube_wall(*level.spline, obstacle.at, obstacle.roll, level.tube.radius - 0.05f));
        // The roll is applied in the slide's own frame, so the obstacle turns with the wall:
        // upright at 0, and lying across at 90 with its top towards the centre line.
        thing.set_rotation(frame.rotation * around_z(obstacle.roll));
        const auto [mesh, far_mesh] = obstacle_meshes(obstacle);
        Model& model = thing.add<Model>(mesh, Material{.outline = 0.04f});
        model.far_mesh = far_mesh;
        model.far_from = props_far_from;
        // One solid ball serves all three kinds. It spans heights from -0.2 to 1.4, the whole of a
        // barrel, whereas a buoy's mast and top ball reach up to 2.31 and are for show above that.
        thing.add<Collider3D>(Sphere{.radius = 0.8f, .centre = {0, 0.6f, 0}});
    }
}

/// A column from under the sea to the plate that the slide rests on. Its ends are never seen, and are left
/// out.
Mesh pillar_mesh(int sides) {
    // The column is one unit high, so that add_pillars can stretch it with the y scale alone. The
    // plate is the top fiftieth and thickens with it: 0.2 on a column of 10.
    const std::array<Vec2, 2> column{{{0.5f, 0}, {0.5f, 1}}};
    return MeshBuilder{}
        .paint(kit::snow.base)
        .lathe({}, column, sides)
        .paint(kit::grey.base)
        .cylinder({0, 0.98f, 0}, {0, 1, 0}, 0.8f, 0.8f, sides)
        .finish();
}

void add_pillars(Object& world, const SlideLevel& level) {
    static const Mesh pillar = pillar_mesh(8), far_pillar = pillar_mesh(6);
    constexpr float spacing = 55;
    Object& pillars = world.add_child("Pillars");
    // With a slide_end of 200 the pillars stand at 20, 75, 130 and 185; the next would be past the
    // limit of 190. A slide_end of 30 or less gets none.
    for (float at = 20; at < level.slide_end - 10; at += spacing) {
        const Vec3 under = kit::tube_wall(*level.spline, at, 0, level.tube.radius + level.tube.wall);
        Object& column = pillars.add_child("Pillar", Vec3{under.x, sea_level - 1, under.z});
        // The foot is at -2.5, a unit under the sea, so the scale is the height from there to the
        // slide's underside: 12.5 for an underside at 10. Changing the foot's height means
        // changing both lines.
        column.set_local_scale(Vec3{1, under.y - sea_level + 1, 1});
        Model& model = column.add<Model>(pillar, Material{.outline = 0.03f});
        model.far_mesh = far_pillar;
        model.far_from = props_far_from;
    }
}

/// Floating hoops over each bend that can be flown, along the line a rider would fly.
void add_shortcut_hoops(Object& world, const SlideLevel& level) {
    static const Mesh hoop = MeshBuilder{}.ring({}, 1.2f, 0.22f, 16, 6).finish();
    static const Mesh far_hoop = MeshBuilder{}.ring({}, 1.2f, 0.22f, 12, 4).finish();
    constexpr int hoops = 4;
    Object& marks = world.add_child("Shortcuts");
    for (const auto& [from, to] : level.shortcuts) {
        const Vec3 start = level.spline->at_distance(from).position;
        const Vec3 end = level.spline->at_distance(to).position;
        for (int i = 1; i <= hoops; ++i) {
            const float t = static_cast<float>(i) / (hoops + 1);
            // The sine lifts the hoops into an arc over the straight line between the two ends. At
            // t of 0.2, 0.4, 0.6 and 0.8 they stand about 4.5, 6.0, 5.6 and 3.3 above it.
            const Vec3 at = lerp(start, end, t) + Vec3{0, 5 * std::sin(pi * t) - 2 * t + 2, 0};
            Object& ring = marks.add_child("Hoop", at);
            // The ring is modelled flat, round its y axis. Giving the line of flight as the up
            // direction, and world up as the forward one, stands it across the rider's path.
            ring.set_rotation(look_rotation(axis::up, end - start));
            Model& model = ring.add<Model>(
                hoop, Material{.colour = i % 2 ? kit::yellow.base : kit::pink.base, .outline = 0.05f});
            model.far_mesh = far_hoop;
            model.far_from = props_far_from;
            ring.add<kit::Sway>(kit::SwayDef{.move = {0, 0.3f}, .seconds = 2, .phase = 0.2f * i});
        }
    }
}

void add_pool(Object& world, const SlideLevel& level) {
    const Vec3 centre = level.pool();
    Object& pool = world.add_child("Pool", centre);
    const std::array<Vec2, 5> rim{{{pool_radius + 3, sea_level - centre.y - 1},
                                   {pool_radius + 3, 0.6f},
                                   {pool_radius + 1.6f, 1},
                                   {pool_radius, 0.6f},
                                   {pool_radius, -1.2f}}};
    pool.add<Model>(MeshBuilder{}.paint(kit::snow.base).lathe({}, rim, 28).finish(),
                    Material{.outline = 0.06f});
    Object& water = pool.add_child("WaterSurface", Vec3{0, -0.05f, 0});
    water.add<Model>(
        MeshBuilder{}
            .grid(8, 8,
                  [](int column, int row) {
                      const Vec2 at = (Vec2{column, row} / 8.0f - 0.5f) * (2 * pool_radius);
                      return MeshVertex{.position = {at.x, 0, at.y}, .uv = at / 6.0f};
                  })
            .finish(),
        Material{.colour = rgb(0x8fe3ff), .lit = false, .pattern = "kit/sea_tile", .scroll = {0.1f, 0.05f}});

    Object& floor = pool.add_child("Floor", Vec3{0, -0.75f, 0});  // a rider that rests on it floats
    // The floor's top is at -0.55, above the sea floor's collider at -1.5, so it stops a rider
    // before the one tagged "Gameover" does.
    floor.add<Collider3D>(Cuboid{.size = {2 * pool_radius, 0.4f, 2 * pool_radius}});
    Object& trigger = pool.add_child("Water", Vec3{0, -0.6f, 0});
    trigger.tag = "Water";
    // The water trigger reaches from -1.5 to 0.3, so a falling rider enters it before it comes to
    // rest on the floor.
    trigger.add<Collider3D>(Cuboid{.size = {2 * pool_radius, 1.8f, 2 * pool_radius}}, as_trigger);

    for (int i = 0; i < 3; ++i) {
        const Vec2 side = direction(40.0f + 120 * i) * (pool_radius + 6);
        kit::add_palm3d(pool, {side.x, 0.6f, side.y}, 7, 10, 90.0f * i);
    }
}

/// The slide sets off from the tower's deck, which reaches under its first few units: seen from behind
/// the start, the deck lies under the riders, not the sea and the slide's first pillar. The deck is
/// striped like the slide, with a bumper round its edge, and the tower wears bands of the same colours.
void add_start_tower(Object& world, const SlideLevel& level) {
    constexpr float deck_radius = 5;
    constexpr float under_slide = 3;  // units of slide over the deck
    constexpr float deck_depth = 0.6f;
    constexpr int slices = 16;
    const Spline::Frame start = level.spline->at_distance(0);
    // The centre is 2 units behind the start, so a deck of radius 5 reaches 3 units under the
    // slide.
    const Vec3 centre = start.position + start.rotation * Vec3{0, 0, under_slide - deck_radius};
    Object& tower = world.add_child("Tower", Vec3{centre.x, sea_level - 1, centre.z});
    // Heights in the tower are counted from its foot at -2.5, hence the last term. The underside
    // is taken at the deck's front edge: at 20 there, the deck is at 22.45.
    const float deck = kit::tube_wall(*level.spline, under_slide, 0, level.tube.radius + level.tube.wall).y -
                       0.05f - (sea_level - 1);
    const float height = deck - deck_depth;
    // The colours are picked modulo the list's size, so the list must hold at least one.
    const std::vector<Rgba>& stripes = level.tube.stripes;

    MeshBuilder build;
    build.paint(kit::snow.base).cylinder({}, {0, height, 0}, 4, 3.4f, 12);
    for (int band = 1; band <= 2; ++band) {
        const float y = height * (0.55f + 0.18f * static_cast<float>(band));
        const float radius = lerp(4.0f, 3.4f, y / height) + 0.04f;
        build.paint(stripes[band % stripes.size()]).cylinder({0, y, 0}, {0, y + 1.2f, 0}, radius, radius, 12);
    }
    build.paint(level.tube.outside).cylinder({0, height, 0}, {0, deck, 0}, deck_radius, deck_radius, slices);
    for (int i = 0; i < slices; ++i) {
        const Vec2 from = direction(360.0f * i / slices) * deck_radius;
        const Vec2 to = direction(360.0f * (i + 1) / slices) * deck_radius;
        // An even number of slices lets two colours alternate all the way round. The 0.01 lifts
        // the stripes off the cylinder's top, which would otherwise lie in the same plane and
        // flicker through.
        build.paint(stripes[i % 2 % stripes.size()])
            .triangle({.position = {0, deck + 0.01f, 0}}, {.position = {from.x, deck + 0.01f, from.y}},
                      {.position = {to.x, deck + 0.01f, to.y}});
    }
    build.paint(kit::white).ring({0, deck + 0.1f, 0}, deck_radius - 0.2f, 0.3f, 24, 6);
    tower.add<Model>(build.finish(), Material{.outline = 0.05f});
    add_arch(world, level, 8, "出发", kit::green);
}

}  // namespace

// With a pool tail the spline runs on past slide_end, and the centre is found 10.5 units further
// along it; otherwise it lies 14 units straight ahead of the spline's end. The height found there
// is dropped for 0.
Vec3 SlideLevel::pool() const {
    constexpr float ahead = 14;  // of a slide that ends in the air
    const Spline::Frame end = spline->at_percent(1);
    // Where a finish jump comes down: a little way on from the slide's end.
    const Vec3 at = pool_tail ? spline->at_distance(slide_end + ahead * 0.75f).position
                              : end.position + end.rotation * Vec3{0, 0, ahead};
    return {at.x, 0, at.z};
}

SlideLevel load_slide_level(std::string_view name) {
    const LevelData data = load_level(fmt::format("slide_races/{}", name));
    SlideLevel level;
    level.name = name;
    const std::vector<Vec3> points = data.get_list<Vec3>("points");
    // Four is the least that leaves a slide before a two-point tail: slide_end is then taken from
    // the second point, not the first, which would give it no length.
    if (points.size() < 4)
        data["points"].fail("a slide needs four points or more");
    level.spline = std::make_shared<const Spline>(points);
    level.pool_tail = data.get("pool_tail", true);
    // project gives a share of the spline, which its length turns into a distance. With ten points
    // the slide ends at the eighth, and the last two lie beyond it.
    level.slide_end =
        level.pool_tail
            ? static_cast<float>(level.spline->project(points[points.size() - 3]) * level.spline->length())
            : level.spline->length();
    level.road_speed = data.get("road_speed", data.get("start_speed", level.road_speed));
    level.ai_speeds = data.get_list<float>("ai_speeds");
    level.fly_speed = data.get("fly_speed", level.fly_speed);
    level.falling_speed = data.get("falling_speed", level.falling_speed);
    level.falling_growth = data.get("falling_growth", level.falling_growth);
    level.max_roll = data.get("max_roll", level.max_roll);
    level.roll_gain = data.get("roll_gain", level.roll_gain);
    level.riders = data.get("riders", level.riders);
    level.grid_start = data.get("grid_start", static_cast<float>(level.grid_start));
    level.grid_step = data.get("grid_step", static_cast<float>(level.grid_step));

    // A half pipe: a rider rolled past 90 degrees is over the rim and free.
    level.tube.arc = 180;
    level.tube.coarse_from = 140;
    const LevelData look = data["look"];
    level.tube.stripes = look.get_list<Rgba>("stripes");
    level.tube.outside = look.get<Rgba>("outside");
    level.tube.water = look.get<Rgba>("water");
    level.tube.foam = lerp(level.tube.water, kit::white, 0.55f);
    const std::vector<Rgba> sky = look.get_list<Rgba>("sky");
    if (sky.size() != 2)
        look["sky"].fail("a sky is two colours, top and horizon");
    level.sky = {sky[0], sky[1]};

    for (const LevelData& cut : data.list("shortcuts")) {
        const std::vector<LevelData> ends = cut.items();
        if (ends.size() != 2)
            cut.fail("a short cut is where it leaves the slide and where it comes back");
        level.shortcuts.emplace_back(ends[0].as<float>(), ends[1].as<float>());
    }
    for (const LevelData& obstacle : data.list("obstacles")) {
        const std::string kind = obstacle.get<std::string>("kind");
        if (kind != "rock" && kind != "barrel" && kind != "buoy")
            obstacle["kind"].fail("an obstacle is a rock, a barrel or a buoy");
        level.obstacles.push_back({obstacle.get<float>("at"), obstacle.get<float>("roll"), kind});
    }
    for (const LevelData& island : data.list("islands"))
        level.islands.push_back(
            {island.get<Vec2>("at"), island.get<float>("radius"), island.get("palms", 2)});
    return level;
}

Object& add_slide_world(const SlideLevel& level, Camera& camera) {
    Object& world = add_object("World");
    kit::add_sea(world, {.level = sea_level}, &camera);
    camera.sky = level.sky;
    camera.haze.colour = lerp(level.sky.horizon, kit::white, 0.3f);
    // The box is 4 high and centred 2 below the sea, which puts its top at sea level; a rider that
    // misses the pool lands on it.
    Object& sea_floor = world.add_child("SeaFloor", Vec3{0, sea_level - 2, 0});
    sea_floor.tag = "Gameover";
    sea_floor.add<Collider3D>(Cuboid{.size = {20000, 4, 20000}});

    for (const SlideLevel::Island& island : level.islands)
        kit::add_island3d(world, {island.at.x, sea_level, island.at.y}, island.radius, island.palms);

    // The tube stops at slide_end even where the spline goes on, so the tail is a path through the
    // air.
    kit::add_tube(world, *level.spline, level.tube, "Road", level.slide_end);
    add_pillars(world, level);
    add_start_tower(world, level);
    add_obstacles(world, level);
    add_shortcut_hoops(world, level);
    add_pool(world, level);
    return world;
}

void show_while_videos_offered(std::initializer_list<Ref<Object>> buttons) {
    const int offered = shell::GlobalValue::VideoAppear;
    if (offered != 1 && offered != 0)
        return;
    for (const Ref<Object>& button : buttons)
        button->set_active(offered == 1);
}

void ClearOfTheTopBar::on_late_frame() {
    const Camera& camera = *Camera::main;
    const Vec3 at = object().position();
    // A point behind the camera can also project onto the screen, so it is ruled out by its
    // direction first.
    const bool ahead = glm::dot(at - camera.object().position(), camera.object().forward()) > 0;
    // Screen heights count from the bottom. On a screen 1920 high with a bar of 300, a word at
    // 1580 is 40 pixels below the bar and gets an alpha of 0.5; from 1620 up it is gone.
    const float under_bar = static_cast<float>(screen::height()) - bar - camera.to_screen(at).y;
    word->colour.a = ahead ? clamp01(under_bar / fade) : 0;
    word->set_enabled(word->colour.a > 0);  // nothing to draw
}

Object& add_arch(Object& parent, const SlideLevel& level, float at, std::string_view word, Paint paint) {
    Object& arch = parent.add_child("Arch");
    const Spline::Frame frame = level.spline->at_distance(at);
    arch.set_position(frame.position);
    arch.set_rotation(frame.rotation);
    const float r = level.tube.radius + 1.2f;
    MeshBuilder build;
    for (const float side : {-1.0f, 1.0f})
        build.paint(kit::snow.base).cylinder({side * r, -r, 0}, {side * r, r + 1.5f, 0}, 0.3f, 0.3f, 8);
    build.paint(paint.base).box({0, r + 1.8f, 0}, {2 * r + 1.4f, 1.4f, 0.4f});
    arch.add<Model>(build.finish(), Material{.outline = 0.05f});
    // The beam's near face is at -0.2, so the sign hangs 0.05 in front of it, on the side riders
    // come from.
    Object& sign = arch.add_child("Sign", Vec3{0, r + 1.8f, -0.25f});
    sign.add<ClearOfTheTopBar>().word = sign.add<Label>(
        word, TextStyle{.size = 1.1f, .colour = kit::yellow.base}, Sorting{kit::layer::labels});
    return arch;
}

Object& add_gate(Object& parent, std::string name, const SlideLevel& level, float at, std::string tag) {
    const Spline::Frame frame = level.spline->at_distance(at);
    Object& gate = parent.add_child(std::move(name));
    gate.set_position(frame.position);
    gate.set_rotation(frame.rotation);
    gate.tag = std::move(tag);
    // The box reaches a unit beyond the tube on each side: 8 across for a radius of 3. It is
    // centred on the given distance, so the trigger begins 3 units earlier.
    const float across = 2 * (level.tube.radius + 1);
    gate.add<Collider3D>(Cuboid{.size = {across, across, gate_depth}}, as_trigger);
    return gate;
}

}  // namespace slide_races
