/*
 * Turns a level file into a LevelDef and refuses one that breaks the rules of the track. The route
 * is read before the things, since the range check on each thing needs the route's full length;
 * the check for a way through runs last, over all things together. Each complaint is raised on the
 * piece of data it concerns, so it points to the right place in the file.
 */
#include "runner/level_def.h"

#include "kit/palette.h"

namespace runner {

using namespace host;

namespace {

struct ThingName {
    std::string_view name;
    Thing thing;
};

constexpr std::array<ThingName, 13> thing_names{{
    {"coins", Thing::coins},
    {"bottle", Thing::bottle},
    {"key", Thing::key},
    {"heart", Thing::heart},
    {"magnet", Thing::magnet},
    {"skateboard", Thing::skateboard},
    {"bucket", Thing::bucket},
    {"pad", Thing::pad},
    {"maybe_key", Thing::maybe_key},
    {"maybe_heart", Thing::maybe_heart},
    {"barrel", Thing::barrel},
    {"buoy", Thing::buoy},
    {"gate", Thing::gate},
}};

/// Obstacles this near each other count as one wall across the tube.
constexpr float wall_depth = 6;
/// Nothing may lie in the last stretch, where the rider leaves the tube.
constexpr float clear_end = 25;

/// One lane, or a list of them.
std::vector<int> lanes_of(const LevelData& value) {
    // One number is tried first; a value that is not one raises a problem and is then read as a
    // list. So -1 gives {-1}.
    try {
        return {value.as<int>()};
    } catch (const Problem&) {
        std::vector<int> lanes;
        for (const LevelData& lane : value.items())
            lanes.push_back(lane.as<int>());
        return lanes;
    }
}

Placement placement_of(const LevelData& item) {
    // The first name in table order decides, so an item should carry just one thing name. The
    // value under that name holds the lanes.
    for (const ThingName& known : thing_names) {
        if (!item.has(known.name))
            continue;
        Placement placement{known.thing, item.get<float>("at")};
        const LevelData lanes = item[known.name];
        placement.lanes = lanes_of(lanes);
        placement.count = item.get("count", 1);
        // check_passable uses lane + 1 as an array index, so nothing outside -1 to 1 may get past
        // here.
        for (const int lane : placement.lanes) {
            if (lane < -1 || lane > 1)
                lanes.fail("a lane is -1, 0 or 1");
        }
        if (placement.thing == Thing::gate && placement.lanes.size() != 2)
            lanes.fail("a gate spans two lanes");
        return placement;
    }
    item.fail("names no thing that can lie on the tube");
}

/// A rider must always have a way through.
void check_passable(const std::vector<Placement>& things, const std::vector<LevelData>& items) {
    for (size_t i = 0; i < things.size(); ++i) {
        if (!is_obstacle(things[i].thing))
            continue;
        // Every obstacle less than 6 m away on either side counts, this one included. Barrels at
        // 100, 105 and 110 in three different lanes are refused: from 105 both others are 5 m off.
        // At 100, 106 and 112 they pass.
        std::array<bool, 3> blocked{};
        for (const Placement& other : things) {
            if (is_obstacle(other.thing) && std::abs(other.at - things[i].at) < wall_depth) {
                for (const int lane : other.lanes)
                    blocked[lane + 1] = true;
            }
        }
        if (blocked[0] && blocked[1] && blocked[2])
            items[i].fail("obstacles here block every lane");
    }
}

}  // namespace

bool is_obstacle(Thing thing) {
    return thing == Thing::barrel || thing == Thing::buoy || thing == Thing::gate;
}

float LevelDef::length() const {
    float sum = 0;
    for (const Bend& bend : route)
        sum += bend.length;
    return sum;
}

LevelDef parse_level_def(const LevelData& data, std::string file) {
    LevelDef level{.file = std::move(file)};
    level.name = data.get<std::string>("name");
    level.sky = {data["sky"].get<Rgba>("top"), data["sky"].get<Rgba>("horizon")};
    level.haze = data.get<Rgba>("haze");
    const std::vector<LevelData> stripes = data.list("stripes");
    if (stripes.size() != 2)
        data["stripes"].fail("expected two paints");
    level.stripes = {kit::paint_named(stripes[0]), kit::paint_named(stripes[1])};
    level.sea = kit::paint_named(data["sea"]);
    level.island = data.get<Rgba>("sand");
    level.start_speed = data.get("speed", 1.0f);
    level.palms = data.get("palms", level.palms);
    for (const LevelData& stretch : data.list("route")) {
        const Vec3 bend = stretch.as<Vec3>();
        if (bend.x <= 0)
            stretch.fail("a stretch has a length");
        level.route.push_back({bend.x, bend.y, bend.z});
    }
    if (level.route.empty())
        data.fail("\"route\" is missing");

    const std::vector<LevelData> items = data.list("things");
    for (const LevelData& item : items) {
        level.things.push_back(placement_of(item));
        const Placement& placed = level.things.back();
        // A row of 5 from 100 m ends at 100 + 4 * 3 = 112; on a 200 m route the limit is 175.
        const float last = placed.at + (placed.count - 1) * coin_spacing;
        if (placed.at < 0 || last > level.length() - clear_end)
            item.fail(fmt::format("lies off the tube, which is {:.0f} m long", level.length()));
    }
    // things and items run in parallel: things[i] came from items[i], so the complaint lands on
    // the right entry.
    check_passable(level.things, items);
    return level;
}

LevelDef load_level_def(std::string_view name) {
    return parse_level_def(load_level(name), std::string{name});
}

std::string level_file(int number) {
    return fmt::format("runner/level{:02}", number);
}

}  // namespace runner
