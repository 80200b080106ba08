/*
 * Samples a level's centre points into an evenly spaced closed line and derives positions on the
 * lap from it. read builds the Track and checks its pads; at interpolates along the line, heading
 * takes the difference of two at calls, and grid_place and edge go through beside, which uses
 * both. The index arithmetic needs a line that is not empty.
 */
#include "party_vehicles/race/track.h"

namespace party_vehicles {

using namespace host;

namespace {

constexpr int fewest_points = 4;

std::vector<Vec2> sample_loop(const LevelData& centre) {
    std::vector<Vec3> points;
    for (const LevelData& point : centre.items())
        points.push_back(xyz(point.as<Vec2>()));
    if (std::ssize(points) < fewest_points)
        centre.fail(fmt::format("a track's centre needs {} points or more", fewest_points));
    const Spline spline{points, true};
    std::vector<Vec2> line;
    // Stopping half a step early keeps the last point off point 0. A spline 10.05 long gives 50
    // points, the last at 9.8, and length() is then 10.
    for (float distance = 0; distance < spline.length() - Track::spacing / 2; distance += Track::spacing)
        line.push_back(xy(spline.at_distance(distance).position));
    return line;
}

}  // namespace

Track Track::load(std::string_view name) {
    return read(load_level(fmt::format("race/{}", name)));
}

Track Track::read(const LevelData& level) {
    Track track{.title = level.get<std::string>("title"),
                .theme = level.get<std::string>("theme"),
                .width = level.get("width", 1.7f),
                .line = sample_loop(level["centre"]),
                .pads = level.get_list<float>("pads")};
    for (const LevelData& props : level.list("props")) {
        track.props.push_back({.art = props.get<std::string>("art"),
                               .at = props.get_list<Vec2>("at"),
                               .size = props.get("size", 1.0f),
                               .turn = props.get("turn", 0.0f)});
    }
    for (const LevelData& pad : level.list("pads")) {
        if (pad.as<float>() <= 0 || pad.as<float>() >= 1)
            pad.fail("a pad lies between 0 and 1 of the lap");
    }
    return track;
}

Vec2 Track::at(float distance) const {
    // With 40 points the lap is 8 long: -0.3 wraps to 7.7, along is 38.5, and the result lies
    // halfway between points 38 and 39.
    const float along = repeat(distance, length()) / spacing;
    const int count = std::ssize(line);
    const int before = static_cast<int>(along) % count;
    return lerp(line[before], line[(before + 1) % count], along - std::floor(along));
}

Vec2 Track::heading(float distance) const {
    return normalized(at(distance + spacing) - at(distance - spacing));
}

Vec2 Track::grid_place(int slot) const {
    // Two rows of two: slot 3 starts 2.2 back, a quarter of the width to the right. From slot 4
    // on, rows.at throws.
    constexpr std::array rows{-1.1f, -2.2f};  // along the lap
    const float left = (slot % 2 == 0 ? 1.0f : -1.0f) * width / 4;
    return beside(rows.at(slot / 2), left);
}

// Points left out make this shorter than line, so an index here is no measure of the lap.
std::vector<Vec2> Track::edge(float left) const {
    std::vector<Vec2> points;
    for (int i = 0; i < std::ssize(line); ++i) {
        const float along = static_cast<float>(i) * spacing;
        const Vec2 point = beside(along, left);
        // On the inside of a bend tighter than the offset, the edge would fold back on itself.
        if (points.empty() || glm::dot(point - points.back(), heading(along)) > 0)
            points.push_back(point);
    }
    return points;
}

}  // namespace party_vehicles
