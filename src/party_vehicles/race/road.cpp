/*
 * Builds pictures of a track as SVG text, from its centre line, width and theme. Strokes of
 * falling width along the same line are laid over each other, so that each leaves only its rim in
 * view: verge, kerbs, then asphalt. road_svg does the drawing for both public pictures; the
 * scene's has barriers and lane marks, while the menu's leaves them out and adds a backdrop and
 * cars. Lengths stay in world units until one outer transform scales them.
 */
#include "party_vehicles/race/road.h"

#include "kit/palette.h"
#include "party/colour.h"

namespace party_vehicles {

using namespace host;
using party::Colour;

namespace {

// World units.
constexpr float kerb_width = 0.16f;
constexpr float barrier_gap = 0.3f;  // beyond the kerb

// Built on the first call and kept until the program ends, so the references that theme_of hands
// out stay valid.
const std::vector<TrackTheme>& track_themes() {
    static const std::vector<TrackTheme> all{
        {"meadow", "race/grass", rgb(0x3fb257), rgb(0x6b6f8f), kit::red, kit::white},
        {"desert", "race/sand", rgb(0xe3b35e), rgb(0x8a6f62), kit::orange, rgb(0xfff7e6)},
        {"snow", "race/snow", rgb(0xc4d6f2), rgb(0x5f6b92), kit::blue, kit::white},
        {"city", "race/tiles", rgb(0x9aa0c4), rgb(0x4a4e6e), kit::yellow, rgb(0xffcf3f)},
        {"beach", "race/beach", rgb(0xf3d98f), rgb(0x7b7d9c), kit::cyan, kit::white},
        {"forest", "race/leaves", rgb(0x7d9c3a), rgb(0x6e5f5a), kit::violet, rgb(0xfff7e6)},
    };
    return all;
}

Rgba darker(Rgba colour, float by) {
    return {colour.r * (1 - by), colour.g * (1 - by), colour.b * (1 - by), colour.a};
}

std::string svg_colour(Rgba colour) {
    return fmt::format("#{:06x}", colour.hex());
}

/// Every other point is plenty for the picture, and halves the time it takes to draw.
std::string svg_loop(const std::vector<Vec2>& points) {
    // After the first pair, an SVG path reads further pairs as straight lines, and Z joins the
    // last point to the first.
    std::string path = "M";
    for (size_t i = 0; i < points.size(); i += 2)
        path += fmt::format("{:.2f} {:.2f} ", points[i].x, points[i].y);
    return path + "Z";
}

// `extra` goes into the tag as it is, so it has to be complete SVG attributes.
std::string stroke(const std::string& path, Rgba colour, float width, std::string_view extra = "") {
    return fmt::format(
        R"svg(<path d="{}" fill="none" stroke="{}" stroke-width="{}" stroke-linejoin="round" {}/>)svg", path,
        svg_colour(colour), width, extra);
}

/// A checked band across the road.
std::string finish_band(const Track& track) {
    const Vec2 at = track.at(0);
    const float angle = angle_of(track.heading(0));
    std::string squares;
    constexpr float cell = 0.2f;
    // Rounds down to whole cells: a road 1.7 wide gets 8 cells, which cover 1.6 of it from one
    // edge. The two rows lie on either side of distance 0.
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
    const TrackTheme& theme = theme_of(track);
    const std::string middle = svg_loop(track.line);
    // For a road 2 wide the kerb stroke is 2.32, which leaves 0.16 showing on each side of the
    // asphalt. The verge stroke is 3.22, so it reaches 1.61 from the centre line, just past the
    // barriers at 1.46.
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
    // White dashes over the solid kerb colour give the stripes; the asphalt drawn next hides all
    // but the rims.
    body += stroke(middle, kit::white, kerbs, R"svg(stroke-dasharray="0.35 0.35")svg");
    body += stroke(middle, theme.asphalt, track.width);
    if (with_details) {
        body += stroke(middle, darker(theme.asphalt, 0.12f), track.width * 0.55f, R"svg(opacity="0.35")svg");
        body += stroke(middle, kit::white, 0.07f, R"svg(stroke-dasharray="0.5 0.5" opacity="0.7")svg");
    }
    body += finish_band(track);
    // One world unit is 100 picture units, and y is flipped because SVG counts it downwards. With
    // centre (3, 1) and size (10, 6), the centre lands on x = 300 + 200 = 500 and y = -100 + 400 =
    // 300, the middle of a 1000 by 600 picture.
    return fmt::format(R"svg(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 {} {}">)svg"
                       R"svg(<g transform="translate({} {}) scale(100 -100)">{}</g></svg>)svg",
                       size.x * 100, size.y * 100, (size.x / 2 - centre.x) * 100,
                       (size.y / 2 + centre.y) * 100, body);
}

}  // namespace

const TrackTheme& theme_of(const Track& track) {
    for (const TrackTheme& theme : track_themes()) {
        if (theme.name == track.theme)
            return theme;
    }
    throw Problem(fmt::format("no race theme \"{}\"", track.theme));
}

// Has to match the barrier offset in road_svg, since the scene puts its solid fences at this
// distance.
float barrier_reach(const Track& track) {
    return track.width / 2 + kerb_width + barrier_gap;
}

// The centre is part of the name, so that each section of one track gets a picture of its own.
Art road_picture(const Track& track, Vec2 centre, Vec2 size) {
    return Art::generated(fmt::format("race/road/{}/{}/{}", track.title, centre.x, centre.y),
                          [&] { return road_svg(track, centre, size, true); });
}

Art track_picture(const Track& track) {
    return Art::generated("race/picture/" + track.title, [&track] {
        const TrackTheme& theme = theme_of(track);
        const Vec2 size{20, 12};
        std::string svg = road_svg(track, {}, size, false);
        const std::string backdrop = fmt::format(R"svg(<rect width="2000" height="1200" fill="{}"/>)svg",
                                                 svg_colour(darker(theme.verge, 0.15f)));
        // The first '>' ends the opening svg tag, so the backdrop lies behind everything else.
        svg.insert(svg.find('>') + 1, backdrop);
        // The four cars on the grid, larger than life so that they read at this size.
        std::string cars;
        for (const Colour colour : party::all_colours) {
            const Vec2 at = track.grid_place(party::slot_of(colour));
            cars += fmt::format(
                R"svg(<rect x="-0.65" y="-0.4" width="1.3" height="0.8" rx="0.3" fill="{}" stroke="#232946" )svg"
                R"svg(stroke-width="0.16" transform="translate({} {}) rotate({})"/>)svg",
                svg_colour(party::paint_of(colour).base), at.x, at.y, angle_of(track.heading(0)));
        }
        // The last closing group tag belongs to the scaled group, so the cars are placed in world
        // units and drawn over the road. Both insertions rely on the way road_svg ends and begins
        // its text.
        svg.insert(svg.rfind("</g>"), cars);
        return svg;
    });
}

}  // namespace party_vehicles
