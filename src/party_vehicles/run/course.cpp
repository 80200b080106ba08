/*
 * Turns a run level into a Course, checking the sides and the floor and ceiling spans on the way.
 * load finds the level by name and read does the work, so a level from elsewhere takes the same
 * path. The lists keep the order of the file.
 */
#include "party_vehicles/run/course.h"

namespace party_vehicles {

using namespace host;

namespace {

Side side_of(const LevelData& item) {
    const LevelData side = item["side"];
    const std::string name = side.as<std::string>();
    if (name == "floor")
        return Side::floor;
    if (name == "ceiling")
        return Side::ceiling;
    // No return follows, so this relies on fail not coming back.
    side.fail("a side is \"floor\" or \"ceiling\"");
}

std::vector<Span> spans(const LevelData& level, std::string_view key) {
    std::vector<Span> all;
    for (const LevelData& item : level.list(key)) {
        const Vec2 span = item.as<Vec2>();
        // Comparing with the last span is enough, as those before it are already in order. Spans 0
        // to 10 and 10 to 20 may touch; 9 to 20 after 0 to 10 fails, and so does an empty span
        // such as 5 to 5.
        if (span.y <= span.x || (!all.empty() && span.x < all.back().to))
            item.fail("spans run left to right and do not overlap");
        all.push_back({span.x, span.y});
    }
    return all;
}

}  // namespace

Course Course::load(std::string_view name) {
    return read(load_level(fmt::format("run/{}", name)));
}

Course Course::read(const LevelData& level) {
    // The theme is taken as it stands; an unknown name comes to light only when theme_of looks it
    // up. The fallbacks here, as in the lists below, win over the defaults in the struct, so a
    // change of default has to be made in both places.
    Course course{.title = level.get<std::string>("title"),
                  .theme = level.get<std::string>("theme"),
                  .length = level.get<float>("length"),
                  .camera_speed = level.get("camera_speed", 4.5f),
                  .floor = spans(level, "floor"),
                  .ceiling = spans(level, "ceiling")};
    // These entries are filled by position, so the values must follow the order of the struct's
    // fields.
    for (const LevelData& item : level.list("blocks"))
        course.blocks.push_back({item.get<float>("x"), side_of(item), item.get<Vec2>("size")});
    for (const LevelData& item : level.list("spikes"))
        course.spikes.push_back({item.get<float>("x"), side_of(item), item.get("width", 1.0f)});
    for (const LevelData& item : level.list("saws"))
        course.saws.push_back({item.get<Vec2>("at"), item.get("radius", 0.7f)});
    for (const LevelData& item : level.list("pendulums")) {
        course.pendulums.push_back({item.get<float>("x"), item.get("length", 4.0f), item.get("swing", 60.0f),
                                    item.get("speed", 2.0f)});
    }
    for (const LevelData& item : level.list("crushers"))
        course.crushers.push_back({item.get<float>("x"), item.get<float>("trigger")});
    for (const LevelData& item : level.list("pads"))
        course.pads.push_back({item.get<float>("x"), side_of(item)});
    for (const LevelData& item : level.list("signs"))
        course.signs.push_back(item.get<float>("x"));
    return course;
}

}  // namespace party_vehicles
