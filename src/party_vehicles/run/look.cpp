/*
 * Finds the theme a course names and draws the course's menu picture as one SVG text. The picture
 * is built from back to front, since later shapes cover earlier ones: sky, light, far and near
 * backdrop, floor and ceiling, blocks, saws and four runners. Game coordinates become picture
 * coordinates through px and py, and ready-made drawings are pasted in by inlined.
 */
#include "party_vehicles/run/look.h"

#include "kit/palette.h"

namespace party_vehicles {

using namespace host;

const CourseTheme& theme_of(const Course& course) {
    // Built at the first call and kept until the program ends, so the returned reference stays
    // valid. Themes that stop after the ground picture have an empty light, which course_picture
    // tests for.
    static const std::vector<CourseTheme> all{
        {"meadow", rgb(0x5cc8f5), rgb(0xdff6ff), "run/far_meadow", "run/near_meadow", "run/ground_meadow"},
        {"desert",
         rgb(0xff9440),
         rgb(0xffe08a),
         "run/far_desert",
         "run/near_desert",
         "run/ground_desert",
         "run/sun_desert",
         {3.5f, -0.75f},
         2.9f},
        {"city",
         rgb(0x1b1f3a),
         rgb(0x7b4fe0),
         "run/far_city",
         "run/near_city",
         "run/ground_city",
         "run/moon_city",
         {4.2f, 0.2f},
         1.5f},
        {"lava", rgb(0x2b1830), rgb(0xd63a4a), "run/far_lava", "run/near_lava", "run/ground_lava"},
    };
    for (const CourseTheme& theme : all) {
        if (theme.name == course.theme)
            return theme;
    }
    throw Problem(fmt::format("no run theme \"{}\"", course.theme));
}

namespace {

/// An SVG picture's drawing without its frame, scaled to `width` and placed with its top left at `at`.
std::string inlined(Art art, Vec2 at, float width) {
    const std::string& svg = art.svg();
    // The search starts at "<svg", so an XML declaration before it is skipped, and the cut falls
    // after that tag's closing bracket. Whatever the tag itself carries is lost, its viewBox
    // included: a drawing has to start at 0, 0 for its top left to land on `at`.
    const size_t open = svg.find('>', svg.find("<svg")) + 1;
    const std::string inner = svg.substr(open, svg.rfind("</svg>") - open);
    // The scale works on the drawing first and the translation after it, so `at` is not scaled.
    // One factor serves both directions, and the height follows from the width.
    return fmt::format(R"svg(<g transform="translate({} {}) scale({})">{}</g>)svg", at.x, at.y,
                       width / art.size().x, inner);
}

std::string svg_colour(Rgba colour) {
    // Padding to six digits keeps dark colours valid: 0xff has to become #0000ff.
    return fmt::format("#{:06x}", colour.hex());
}

}  // namespace

Art course_picture(const Course& course) {
    // Only the title tells one course's key from another's. The function holds the course by
    // reference and must run while the course exists.
    return Art::generated("run/picture/" + course.title, [&course] {
        const CourseTheme& theme = theme_of(course);
        // 9 pixels a unit from x = -3, with y = 0 in the middle of the picture.
        constexpr float scale = 9;
        const auto px = [](float x) { return (x + 3) * scale; };
        // SVG's y grows downwards, hence the minus: the ceiling at 3.2 lands on 31.2 and the floor
        // at -3.2 on 88.8. The 200 pixels across show x from -3 to about 19.
        const auto py = [](float y) { return 60 - y * scale; };
        std::string body;
        constexpr int bands = 8;
        for (int i = 0; i < bands; ++i) {
            const Rgba band = lerp(theme.sky_top, theme.sky_bottom, static_cast<float>(i) / (bands - 1));
            // Bands start 15 apart but are 16 high, so the next one covers the overlap and no seam
            // shows. Dividing by bands - 1 lets the last band reach the full bottom colour.
            body += fmt::format(R"svg(<rect y="{}" width="200" height="{}" fill="{}"/>)svg", i * 120 / bands,
                                120 / bands + 1, svg_colour(band));
        }
        const float floor_y = py(-Course::half_height);
        if (theme.light) {
            // The backdrop is drawn larger here than in play, and its light with it.
            const float far_scale = 68 / far_height;
            const float size = theme.light_size * far_scale;
            const float middle = floor_y - (theme.light_at.y + Course::half_height) * far_scale;
            // For the desert, far_scale is about 16.2, the sun about 47 across and its middle near
            // 49. Its top would be at about 26, above the ceiling line at 31.2, so it is moved
            // down to 34.2. The x of light_at is not used: the light is centred on 148.
            const float top = std::max(middle - size / 2, py(Course::half_height) + 3);  // below the ceiling
            body += inlined(theme.light, {148 - size / 2, top}, size);
        }
        for (int i = 0; i < 2; ++i)
            body += inlined(theme.far, {i * 160.0f, floor_y - 68}, 160);
        for (int i = 0; i < 3; ++i)
            body += inlined(theme.near, {i * 100.0f, floor_y - 36}, 100);
        const auto surfaces = [&](const std::vector<Span>& spans, bool ceiling) {
            for (const Span span : spans) {
                // Clipping just outside the picture keeps long spans from adding tiles nobody
                // sees. A span starting at x = 30 gives from = 297 and to = 210, and the loop
                // draws nothing.
                const float from = std::max(px(span.from), -10.0f);
                const float to = std::min(px(span.to), 210.0f);
                for (float x = from; x < to; x += 30) {
                    // The last tile is shrunk to fit, not cut: a span from 0 to 12 runs from 27 to
                    // 135 and gets three tiles of 30 and one of 18.
                    const float width = std::min(30.0f, to - x);
                    // The negative y scale turns the ground tile upside down, so that it extends
                    // upwards from the ceiling line.
                    body += ceiling
                                ? fmt::format(R"svg(<g transform="translate({} {}) scale({} -{})">{}</g>)svg",
                                              x, py(Course::half_height), width / 100, 0.3f,
                                              inlined(theme.ground, {}, 100))
                                : inlined(theme.ground, {x, floor_y}, width);
                }
            }
        };
        surfaces(course.floor, false);
        surfaces(course.ceiling, true);
        for (const Course::Block& block : course.blocks) {
            const float base = surface_y(block.side);
            const float top = base + inwards(block.side) * block.size.y;
            body += fmt::format(
                R"svg(<rect x="{}" y="{}" width="{}" height="{}" rx="2" fill="#ffcf3f" stroke="#232946" stroke-width="2"/>)svg",
                px(block.x - block.size.x / 2), py(std::max(base, top)), block.size.x * scale,
                block.size.y * scale);
        }
        for (const Course::Saw& saw : course.saws)
            body += inlined("run/saw", {px(saw.at.x - saw.radius), py(saw.at.y + saw.radius)},
                            2 * saw.radius * scale);
        const std::array paints{kit::red, kit::blue, kit::green, kit::yellow};
        for (int i = 0; i < 4; ++i) {
            // Odd runners hang from the ceiling with their heads down, to show the flip.
            const bool up = i % 2 == 1;
            const float x = px(4.0f + 1.6f * i);
            const float feet = py(up ? Course::half_height : -Course::half_height);
            const float head = feet + (up ? 17.0f : -17.0f);
            body += fmt::format(
                R"svg(<path d="M{0} {1}V{2}" stroke="#232946" stroke-width="7" stroke-linecap="round"/>)svg"
                R"svg(<path d="M{0} {1}V{2}" stroke="{3}" stroke-width="3.5" stroke-linecap="round"/>)svg"
                R"svg(<circle cx="{0}" cy="{2}" r="5" fill="{3}" stroke="#232946" stroke-width="2"/>)svg",
                x, feet + (up ? 2.0f : -2.0f), head, svg_colour(paints[i].base));
        }
        return fmt::format(R"svg(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 200 120">{}</svg>)svg",
                           body);
    });
}

}  // namespace party_vehicles
