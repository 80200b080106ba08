/*
 * Keeps the SVG text of pictures in one library for the whole run and turns it into pixels and
 * outlines. An `Art` holds only an index into that library, so that pictures asked for by the same
 * name share one entry, and a recoloured picture is an entry of its own. A picture that cannot be
 * had is reported and becomes index 0, the empty one. The drawing functions take the text itself
 * and hand back an empty result on failure.
 */
#include "host/render/art.h"

#include <SDL_image.h>
#include <fmt/core.h>

#include <cstdio>
#include <deque>
#include <map>
#include <memory>
#include <optional>

#include "host/device/assets.h"
#include "host/problem.h"

namespace host {
namespace {

/// The four numbers of a picture's view box, and where they stand in its text.
struct ViewBox {
    glm::vec4 box;
    size_t from;  ///< the first character of the numbers
    size_t to;    ///< the closing quote
};

// Nothing comes back unless the attribute is closed and four numbers parted by white space are
// read from it; commas between them fail.
std::optional<ViewBox> view_box(const std::string& svg) {
    constexpr std::string_view attribute = "viewBox=\"";
    const size_t at = svg.find(attribute);
    const size_t to = at == std::string::npos ? at : svg.find('"', at + attribute.size());
    ViewBox found{{}, at + attribute.size(), to};
    if (to == std::string::npos || std::sscanf(&svg[at], "viewBox=\"%f %f %f %f", &found.box.x, &found.box.y,
                                               &found.box.z, &found.box.w) != 4)
        return std::nullopt;
    return found;
}

struct Source {
    std::string name;
    std::string svg;
    Vec2 size;
};

/// Every picture that was asked for; the first is the empty one.
struct Library {
    // A deque, because `name` and `svg` hand out references into it, which stay valid as pictures
    // are added at the end.
    std::deque<Source> sources{1};
    std::map<std::string, int, std::less<>> by_name;
    std::map<std::tuple<int, std::uint32_t, std::uint32_t>, Art> painted;

    // `make_svg` runs only for a name not yet known. A failure is not stored under the name, so
    // the next request tries again. Exceptions other than `Problem` pass through.
    int find_or_add(std::string_view name, const std::function<std::string()>& make_svg) {
        if (const auto found = by_name.find(name); found != by_name.end())
            return found->second;
        try {
            Source source{std::string{name}, make_svg()};
            const std::optional<ViewBox> box = view_box(source.svg);
            if (!box)
                throw Problem(source.name + " has no viewBox");
            // The width and height of the view box, not its corner.
            source.size = {box->box.z, box->box.w};
            sources.push_back(std::move(source));
            return by_name[std::string{name}] = static_cast<int>(sources.size()) - 1;
        } catch (const Problem& problem) {
            report_problem(problem.what());
            return 0;
        }
    }
};

Library& library() {
    static Library all;
    return all;
}

std::string colour_text(Rgba colour) {
    return fmt::format("#{:06x}", colour.hex());
}

std::string repainted(std::string svg, Paint paint) {
    const std::string base = colour_text(stand_in_paint.base);
    const std::string shade = colour_text(stand_in_paint.shade);
    for (size_t at = svg.find('#'); at != std::string::npos; at = svg.find('#', at + 1)) {
        if (svg.compare(at, base.size(), base) == 0)
            svg.replace(at, base.size(), colour_text(paint.base));
        else if (svg.compare(at, shade.size(), shade) == 0)
            svg.replace(at, shade.size(), colour_text(paint.shade));
    }
    return svg;
}

}  // namespace

Art::Art(std::string_view name)
    : id_(library().find_or_add(name, [&] { return read_asset(fmt::format("art/{}.svg", name)); })) {}

Art Art::generated(const std::string& name, const std::function<std::string()>& make_svg) {
    Art art;
    art.id_ = library().find_or_add(name, make_svg);
    return art;
}

Art Art::painted(Paint paint) const {
    if (!*this || paint == stand_in_paint)
        return *this;
    // Looked up by numbers first, so that a repeated request builds no strings. The reference
    // stays valid while `generated` runs, which does not touch this map.
    Art& known = library().painted[{id_, paint.base.hex(), paint.shade.hex()}];
    if (!known)
        known = generated(name() + colour_text(paint.base) + colour_text(paint.shade),
                          [&] { return repainted(svg(), paint); });
    return known;
}

const std::string& Art::name() const {
    return library().sources[id_].name;
}

const std::string& Art::svg() const {
    return library().sources[id_].svg;
}

Vec2 Art::size() const {
    return library().sources[id_].size;
}

std::vector<Vec2> Art::outline() const {
    // The left and right edge of what is drawn, at a few heights.
    constexpr int bands = 12;
    // One pixel to each unit of the view box, with fractions cut off.
    const Bitmap bitmap = rasterise(svg(), static_cast<int>(size().x), static_cast<int>(size().y));
    std::vector<std::pair<Vec2, Vec2>> rows;
    for (int y = 0; y < bitmap.height; ++y) {
        int left = 0;
        int right = bitmap.width;
        // A pixel counts as drawn from about half opacity. `right` ends one past the last such
        // pixel, and an empty row leaves both equal and is skipped. Gaps between the two edges are
        // not seen.
        while (left < right && bitmap.alpha(left, y) < 128)
            ++left;
        while (left < right && bitmap.alpha(right - 1, y) < 128)
            --right;
        // Puts the origin at the picture's centre with y upwards, and takes the middle of the row:
        // in a picture 64 high, row 0 lies 31.5 pixels above the centre.
        const auto in_units = [&](int x) {
            return Vec2{x - size().x / 2, size().y / 2 - (y + 0.5f)} / art_pixels_per_unit;
        };
        if (left < right)
            rows.emplace_back(in_units(left), in_units(right));
    }
    // Thirteen heights are taken, so fewer rows than that would repeat some.
    if (rows.size() <= bands)
        return {};

    std::vector<Vec2> points;
    for (int band = 0; band <= bands; ++band) {
        // Spreads the heights evenly from the first row to the last: of 25 rows it takes every
        // second one.
        const auto& [left, right] = rows[(rows.size() - 1) * band / bands];
        // Inserting each pair in the middle keeps the left points before the right ones: L0 R0,
        // then L0 L1 R1 R0. The border so runs down the left and up the right, counter-clockwise.
        points.insert(points.begin() + band, {left, right});
    }
    return points;
}

namespace {

/// Into `to`, `width` by `height` pixels.
bool rasterise_into(const std::string& svg, int width, int height, std::uint8_t* to) {
    // The stream reads the string in place, so `svg` must stay unchanged until it is closed.
    // Loading does not close it.
    SDL_RWops* text = SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size()));
    if (!text)
        return false;
    const std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> surface{
        IMG_LoadSizedSVG_RW(text, width, height), SDL_FreeSurface};
    SDL_RWclose(text);
    if (!surface)
        return false;

    // The surface keeps the picture's proportions, so it may be a pixel off.
    for (int y = 0; y < height; ++y) {
        // Rows are stepped by the pitch, which may be wider than the pixels. Where the surface is
        // too small, its last row or column is repeated.
        const auto* row =
            static_cast<const std::uint8_t*>(surface->pixels) + std::min(y, surface->h - 1) * surface->pitch;
        for (int x = 0; x < width; ++x, to += 4) {
            const std::uint8_t* from = row + std::min(x, surface->w - 1) * 4;
            // Multiplies the colour by its alpha, rounded to the nearest: 200 at alpha 128 becomes
            // 100, and an opaque pixel keeps its value.
            for (int channel = 0; channel < 3; ++channel)
                to[channel] = (from[channel] * from[3] + 127) / 255;
            to[3] = from[3];
        }
    }
    return true;
}

}  // namespace

Bitmap rasterise(const std::string& svg, int width, int height) {
    Bitmap bitmap{width, height, std::vector<std::uint8_t>(static_cast<size_t>(width) * height * 4)};
    if (!rasterise_into(svg, width, height, bitmap.pixels.data()))
        return {};
    return bitmap;
}

Bitmap rasterise_rows(const std::string& svg, glm::ivec2 size, int first_row, int rows) {
    // The band is the picture with a view box that shows only those rows, at the same scale.
    const std::optional<ViewBox> found = view_box(svg);
    if (!found)
        return {};
    const glm::vec4 box = found->box;
    // The whole is drawn at the scale that fits it in both ways.
    const float units_per_row = 1 / std::min(size.x / box.z, size.y / box.w);
    // Only the four numbers are replaced. For a box of 0 0 64 64 drawn at 128 by 128, a row is 0.5
    // units, so 16 rows from row 32 give 0 16 64 8.
    const std::string band =
        fmt::format("{}{} {} {} {}{}", svg.substr(0, found->from), box.x, box.y + first_row * units_per_row,
                    box.z, rows * units_per_row, std::string_view{svg}.substr(found->to));
    return rasterise(band, size.x, rows);
}

}  // namespace host
