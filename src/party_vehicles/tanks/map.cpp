/*
 * Turns a level file into a TankMap and draws that map as an SVG picture. Parsing reads the
 * general fields first, since the checks on spawns and on the parts of one mode depend on the mode
 * and size already found. Mistakes are reported through the level data they were found in. The
 * picture code does no checks of its own and relies on those made while parsing.
 */
#include "party_vehicles/tanks/map.h"

#include "kit/palette.h"

namespace party_vehicles {

using namespace host;

namespace {

// TankMap keeps a pointer into this table, so the table has to outlive every map; as a namespace
// constant it lasts as long as the program.
const std::array themes{
    TankTheme{
        "desert", rgb(0xf3d9a4), rgb(0xe8c27f), rgb(0xe0ab6f), rgb(0xc98f55), {"cactus", "rock", "palm"}},
    TankTheme{"meadow", rgb(0x8fd66b), rgb(0x63c35a), rgb(0xb6bad8), rgb(0x868cb4), {"bush", "rock", "pine"}},
    TankTheme{
        "snow", rgb(0xf4f8ff), rgb(0xcfe4fb), rgb(0x8fdcf2), rgb(0x17a3bd), {"pine", "snowman", "rock"}},
    TankTheme{"factory", rgb(0xc3c7dc), rgb(0x7b809f), rgb(0x8a90b0), rgb(0x5f6482), {"barrel", "rock"}},
};

const TankTheme& theme_named(const LevelData& name) {
    const std::string wanted = name.as<std::string>();
    for (const TankTheme& theme : themes) {
        if (theme.name == wanted)
            return theme;
    }
    name.fail("\"" + wanted + "\" is no theme: desert, meadow, snow or factory");
}

TankMode mode_named(const LevelData& name) {
    const std::string mode = name.as<std::string>();
    if (mode == "classic")
        return TankMode::classic;
    if (mode == "deathmatch")
        return TankMode::deathmatch;
    if (mode == "flag")
        return TankMode::flag;
    name.fail("\"" + mode + "\" is no mode: classic, deathmatch or flag");
}

Spot read_spot(const LevelData& data) {
    return {data.get<Vec2>("at"), data.get("angle", 0.0f)};
}

// The size passed in is the fallback for a block that gives none: 1 by 1 for walls, 0.8 for
// crates, 2 by 2 for bases.
Block read_block(const LevelData& data, Vec2 size) {
    return {data.get<Vec2>("at"), data.get("size", size), data.get("angle", 0.0f)};
}

std::vector<Block> read_blocks(const LevelData& level, std::string_view key, Vec2 size) {
    std::vector<Block> blocks;
    for (const LevelData& item : level.list(key))
        blocks.push_back(read_block(item, size));
    return blocks;
}

void check_inside(const LevelData& where, Vec2 point, Vec2 size) {
    // Only the point is tested, not the extent of what stands there, and the edge itself counts as
    // inside. In an arena of 13 by 9, x may run from -6.5 to 6.5 and y from -4.5 to 4.5.
    if (std::abs(point.x) > size.x / 2 || std::abs(point.y) > size.y / 2)
        where.fail("lies outside the arena");
}

void read_spawns(TankMap& map, const LevelData& level) {
    const auto spawns = level.list("spawn");
    // The exact count matters later too: map_picture_svg uses a spawn's index to pick from a list
    // of four or six paints.
    const size_t wanted = map.mode == TankMode::flag ? 6 : 4;
    if (spawns.size() != wanted)
        level["spawn"].fail(fmt::format("needs {} spawns, one for each seat", wanted));
    for (const LevelData& spawn : spawns) {
        map.spawns.push_back(read_spot(spawn));
        check_inside(spawn, map.spawns.back().at, map.size);
    }
}

void read_mode_parts(TankMap& map, const LevelData& level) {
    // Fields of another mode are not read, so a plane in a "flag" level has no effect and raises
    // no error.
    if (map.mode == TankMode::classic) {
        const LevelData plane = level["plane"];
        map.lane_east = plane.get<float>("east");
        map.lane_west = plane.get<float>("west");
        map.drops = plane.get_list<float>("drops");
        if (map.drops.empty())
            plane.fail("needs drops, where the plane lets its boxes go");
    }
    if (map.mode == TankMode::flag) {
        const LevelData red = level["red"];
        const LevelData blue = level["blue"];
        map.flags = {red.get<Vec2>("flag"), blue.get<Vec2>("flag")};
        map.bases = {read_block(red["base"], {2, 2}), read_block(blue["base"], {2, 2})};
    }
}

}  // namespace

TankMap parse_tank_map(const std::string& scene, const LevelData& level) {
    TankMap map;
    map.scene = scene;
    map.title = level.get<std::string>("title");
    map.mode = mode_named(level["mode"]);
    map.theme = &theme_named(level["theme"]);
    map.size = level.get("size", map.size);
    map.walls = read_blocks(level, "wall", {1, 1});
    map.crates = read_blocks(level, "crate", {0.8f, 0.8f});
    for (const LevelData& turret : level.list("turret"))
        map.turrets.push_back({read_spot(turret), turret.get("aim", false), turret.get("interval", 3.0f)});
    for (const LevelData& mover : level.list("mover")) {
        MoverPlace& place = map.movers.emplace_back(MoverPlace{
            mover.get("size", Vec2{1.4f, 0.5f}), mover.get_list<Vec2>("path"), mover.get("speed", 1.5f)});
        // Two points are the least that give a way to run, and map_picture_svg takes the first
        // point without looking whether there is one.
        if (place.path.size() < 2)
            mover["path"].fail("a mover needs two points or more");
    }
    read_spawns(map, level);
    read_mode_parts(map, level);
    return map;
}

TankMap read_tank_map(const std::string& scene) {
    return parse_tank_map(scene, load_level("tanks/" + scene));
}

std::vector<std::string> tank_map_scenes() {
    std::vector<std::string> scenes;
    for (const std::string& level : levels_in("tanks"))
        scenes.push_back(level.substr(level.find('/') + 1));
    return scenes;
}

namespace {

// The default arena of 13 by 9 becomes 166.4 by 115.2, which fits the picture of 200 by 120. A
// larger arena may run over its edge.
constexpr float picture_scale = 12.8f;  // pixels of the picture for one unit of the map

std::string hex(Rgba colour) {
    return fmt::format("#{:06x}", colour.hex());
}

// The rectangle is drawn around its own origin, so that it turns about its middle before it is
// moved into place. SVG counts y downwards, hence the minus on both y and the angle. A block at
// (2, 1) lands at 100 + 25.6 = 125.6 and 60 - 12.8 = 47.2.
std::string block_svg(const Block& block, Rgba fill, float round) {
    const Vec2 size = block.size * picture_scale;
    return fmt::format(
        R"svg(<rect x="{}" y="{}" width="{}" height="{}" rx="{}" fill="{}" transform="translate({} {}) rotate({})"/>)svg",
        -size.x / 2, -size.y / 2, size.x, size.y, round, hex(fill), 100 + block.at.x * picture_scale,
        60 - block.at.y * picture_scale, -block.angle);
}

}  // namespace

std::string map_picture_svg(const TankMap& map) {
    const TankTheme& theme = *map.theme;
    std::string svg = fmt::format(
        R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 200 120"><rect width="200" height="120" fill="{}"/>)",
        hex(theme.ground));
    svg += fmt::format(R"(<g stroke="#232946" stroke-width="2.5" stroke-linejoin="round">)");
    // Later shapes cover earlier ones, so the floor must come first and the spawns and flags after
    // the cover.
    svg += block_svg({{}, map.size, 0}, theme.floor, 8);
    for (const Block& base : map.bases) {
        // Red's base is recognised by its address, so the loop has to go by reference; with a
        // copy, both bases would come out blue.
        if (map.mode == TankMode::flag)
            svg += block_svg(base, (&base == &map.bases[0] ? kit::red : kit::blue).base.with_alpha(0.4f), 5);
    }
    for (const Block& wall : map.walls)
        svg += block_svg(wall, theme.wall, 3);
    for (const Block& crate : map.crates)
        svg += block_svg(crate, kit::orange.base, 2);
    for (const MoverPlace& mover : map.movers)
        svg += block_svg({mover.path.front(), mover.size, 0}, kit::yellow.base, 2);
    for (const TurretPlace& turret : map.turrets)
        svg += block_svg({turret.spot.at, {0.9f, 0.9f}, 45}, kit::violet.base, 6);
    constexpr std::array seat_paints{kit::red, kit::blue, kit::green, kit::yellow};
    constexpr std::array door_paints{kit::red, kit::orange, kit::yellow, kit::blue, kit::violet, kit::green};
    for (size_t i = 0; i < map.spawns.size(); ++i) {
        const Paint paint = map.mode == TankMode::flag ? door_paints[i] : seat_paints[i];
        svg += block_svg({map.spawns[i].at, {1, 0.85f}, map.spawns[i].angle}, paint.base, 4);
    }
    if (map.mode == TankMode::flag) {
        for (int team = 0; team < 2; ++team)
            svg += block_svg({map.flags[team], {0.7f, 0.7f}, 45},
                             team == 0 ? kit::red.shade : kit::blue.shade, 1);
    }
    return svg + "</g></svg>";
}

}  // namespace party_vehicles
