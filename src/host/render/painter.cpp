/*
 * Turns pictures, shapes, bands and letters into quads in clip space and adds them to a batch.
 * use_space sets the matrix and the pixels per unit that the drawing methods then read, so it
 * comes before them and again whenever the space changes. Most methods project their corners, give
 * up early if these are off screen, ask the atlas for a region of fitting resolution and pass both
 * to emit, which packs the colour and picks the style. Plain shapes take the same path, with a
 * white region or a picture of a disc.
 */
#include "host/render/painter.h"

#include <glm/matrix.hpp>

#include "host/render/batch.h"

namespace host {
namespace {

/// Rounds a scale to a few steps, so that a pulse or a pop does not rasterise anew in every frame.
float stepped(float scale) {
    // Outside the middle range the steps are a factor of about 1.41 apart. The 0.2 lets a picture
    // be stretched by up to 7 % before the next step: 1.5 gives 1.41, and 2 gives 2.
    return scale > 0.7f && scale < 1.35f ? 1 : std::exp2(std::ceil(2 * std::log2(scale) - 0.2f) / 2);
}

// True only if all four corners lie beyond the same edge, or none is in front of the viewer. A
// quad that surrounds the screen therefore passes.
bool off_screen(const std::array<Vec4, 4>& corners) {
    const auto all = [&](auto outside) { return std::ranges::all_of(corners, outside); };
    return all([](Vec4 c) { return c.x < -c.w; }) || all([](Vec4 c) { return c.x > c.w; }) ||
           all([](Vec4 c) { return c.y < -c.w; }) || all([](Vec4 c) { return c.y > c.w; }) ||
           all([](Vec4 c) { return c.w <= 0; });
}

// The circle below has a radius of 47 in a box of 100; the two numbers must change together.
constexpr float disc_cover = 0.94f;  // of its picture's width: the rest leaves room for the soft edge

Art disc_art() {
    static const Art art = Art::generated("disc", [] {
        return R"(<svg viewBox="0 0 100 100"><circle cx="50" cy="50" r="47" fill="#fff"/></svg>)";
    });
    return art;
}

}  // namespace

void Painter::use_space(const Mat4& matrix, float detail) {
    to_clip_ = view_.to_clip * matrix;
    const float scale = std::max(glm::length(Vec3{matrix[0]}), glm::length(Vec3{matrix[1]}));
    if (view_.perspective) {
        // w at the space's origin serves as its distance. Rounding up to a power of two keeps a
        // moving camera from asking for a new size in each frame: 900 pixels per unit at distance
        // 10 is 90, taken as 128.
        const float seen = view_.pixels_per_unit * scale / std::max(to_clip_[3].w, 1.0f);
        pixels_per_unit_ = std::exp2(std::ceil(std::log2(std::max(seen, 1.0f))));
    } else {
        // On a canvas a shrunken space still gets pictures at full size; elsewhere they may go
        // down to a quarter. A detail above 0 replaces the scale and its steps altogether.
        const float least = view_.canvas ? 1 : 0.25f;
        pixels_per_unit_ = view_.pixels_per_unit * (detail > 0 ? detail : stepped(std::max(scale, least)));
    }
}

Mat4 Painter::facing_viewer(const Mat4& matrix) const {
    // Keeps the place and the lengths of the x and y axes, and swaps the rotation for the
    // viewer's.
    return compose(Vec3{matrix[3]}, view_.rotation,
                   {glm::length(Vec3{matrix[0]}), glm::length(Vec3{matrix[1]}), 1});
}

Area Painter::visible_area() const {
    const glm::mat2 to_screen{to_clip_};
    // Neither perspective nor a space squashed flat can be inverted here, so the answer is an area
    // large enough to limit nothing much.
    if (view_.perspective || glm::determinant(to_screen) == 0)
        return {Vec2{-1e6f}, Vec2{1e6f}};
    const glm::mat2 back = glm::inverse(to_screen);
    // Maps the clip square from -1 to 1 back into the space. If a unit spans 0.1 of clip space,
    // back scales by 10 and the area is 20 by 20; for a rotated space it is the box around the
    // turned screen.
    return Area::around(back * -Vec2{to_clip_[3]}, 2.0f * (glm::abs(back[0]) + glm::abs(back[1])));
}

Painter::Corners Painter::project(const std::array<Vec3, 4>& corners) const {
    Corners clip;
    for (int i = 0; i < 4; ++i)
        clip[i] = to_clip_ * Vec4{corners[i], 1};
    return clip;
}

// Corners run low left, low right, high right, high left. emit pairs its uvs with them in this
// order.
Painter::Corners Painter::project(Area area) const {
    return project(
        {xyz(area.low), {area.high.x, area.low.y, 0}, xyz(area.high), {area.low.x, area.high.y, 0}});
}

Painter::Corners Painter::project(Vec2 centre, Vec2 half_x, Vec2 half_y) const {
    return project({xyz(centre - half_x - half_y), xyz(centre + half_x - half_y),
                    xyz(centre + half_x + half_y), xyz(centre - half_x + half_y)});
}

// whole_size is the size the entire picture would have, even if only a part of it is drawn. A
// picture 64 wide shown 2 units wide at 128 pixels per unit needs a scale of 4, or 2 in
// perspective. The more stretched axis decides.
const Region& Painter::region_for(Art art, Vec2 whole_size) {
    const Vec2 scale = glm::abs(whole_size) / art.size() * pixels_per_unit_;
    // In perspective a picture can come as near as it likes.
    constexpr float most_in_perspective = 2;
    const float largest = std::max(scale.x, scale.y);
    return batch_.atlas.picture(art, view_.perspective ? std::min(largest, most_in_perspective) : largest);
}

// Half the cross product of the diagonals is the quad's area. That holds for clip positions only
// while w is 1, so in perspective the answer is no.
bool Painter::is_large(const Corners& corners) const {
    // Worth a draw call of its own: more than a tenth of the screen, whose clip area is 4.
    return !view_.perspective &&
           std::abs(cross(Vec2{corners[2] - corners[0]}, Vec2{corners[3] - corners[1]})) / 2 > 0.4f;
}

// The colour is multiplied by its alpha here, so a fully transparent tint packs to 0, which emit
// takes as nothing to draw.
std::uint32_t Painter::packed(Rgba colour) const {
    const float alpha = clamp01(colour.a * alpha_);
    return Rgba::byte(colour.r * alpha) | Rgba::byte(colour.g * alpha) << 8 |
           Rgba::byte(colour.b * alpha) << 16 | Rgba::byte(alpha) << 24;
}

void Painter::emit(const Region& region, const Corners& corners, Area part, Rgba tint,
                   bool may_skip_blending) {
    const std::uint32_t colour = packed(tint);
    if (colour == 0 || off_screen(corners))
        return;
    const Vec2 low = region.uv_at(part.low);
    const Vec2 high = region.uv_at(part.high);
    // Blending is left out only if the caller allows it, the region has no clear pixels and
    // neither the tint nor the painter's alpha fades it.
    const bool solid = may_skip_blending && region.opaque && tint.a * alpha_ >= 1;
    batch_.add({region.texture, !solid}, {{{corners[0], low, colour},
                                           {corners[1], {high.x, low.y}, colour},
                                           {corners[2], high, colour},
                                           {corners[3], {low.x, high.y}, colour}}});
}

void Painter::picture(Art art, Area area, Rgba tint, Area part) {
    const Corners corners = project(area);
    // A part without area is turned away before the division by its size below.
    if (!art || off_screen(corners) || part.size().x * part.size().y == 0)
        return;
    // Half a picture across 3 units means a whole one of 6, and the resolution is chosen for that.
    emit(region_for(art, area.size() / part.size()), corners, part, tint, is_large(corners));
}

void Painter::picture(Art art, Vec2 centre, Vec2 size, float angle, Rgba tint) {
    const Vec2 along = direction(angle) / 2.0f;
    const Corners corners = project(centre, along * size.x, perpendicular(along) * size.y);
    if (art && !off_screen(corners))
        emit(region_for(art, size), corners, whole_picture, tint);
}

void Painter::sliced(Art art, Area area, float border, Rgba tint, bool hollow) {
    if (!art || off_screen(project(area)))
        return;
    const Region& region = region_for(art, art.size() * art_unit());
    // In a small area the borders shrink to half of it rather than overlap: a border of 10 in a
    // height of 12 becomes 6, and the middle row vanishes.
    const float edge = std::min({border * art_unit(), area.size().x / 2, area.size().y / 2});
    // The same border as a fraction of the picture: 12 of 48 cuts at 0, 0.25, 0.75 and 1.
    const Vec2 cut = border / art.size();
    const std::array<Vec2, 4> places{area.low, area.low + edge, area.high - edge, area.high};
    const std::array<Vec2, 4> cuts{Vec2{0}, cut, 1.0f - cut, Vec2{1}};
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 3; ++x) {
            if (hollow && x == 1 && y == 1)
                continue;
            emit(region, project({{places[x].x, places[y].y}, {places[x + 1].x, places[y + 1].y}}),
                 {{cuts[x].x, cuts[y].y}, {cuts[x + 1].x, cuts[y + 1].y}}, tint);
        }
    }
}

void Painter::tiled(Art art, Area area, Vec2 tile, Rgba tint) {
    if (!art || off_screen(project(area)))
        return;
    const Region& region = region_for(art, tile);
    // Judged by the whole area, so that all tiles get the same style and stay in one run.
    const bool large = is_large(project(area));
    const Area seen = visible_area();
    // Where the area is a whole number of tiles, its edges are tile edges.
    const Vec2 origin = area.centre() - glm::max(glm::round(area.size() / tile), 1.0f) * tile / 2.0f;
    // Tiles out of sight are not visited. For an area from 0 to 10 and tiles of 3, three whole
    // tiles start at 0.5; first is -1 and end is 4, which adds a cut strip of 0.5 on either side.
    const glm::ivec2 first{glm::floor((glm::max(area.low, seen.low) - origin) / tile)};
    const glm::ivec2 end{glm::ceil((glm::min(area.high, seen.high) - origin) / tile)};
    for (int y = first.y; y < end.y; ++y) {
        for (int x = first.x; x < end.x; ++x) {
            const Vec2 corner = origin + Vec2{x, y} * tile;
            // An edge tile is cut to the area, and its part of the picture is cut by the same
            // fraction, so the pattern is not squeezed.
            const Area cell{glm::max(corner, area.low),
                            glm::min(origin + Vec2{x + 1, y + 1} * tile, area.high)};
            emit(region, project(cell), {(cell.low - corner) / tile, (cell.high - corner) / tile}, tint,
                 large);
        }
    }
}

void Painter::pie(Art art, Area area, float amount, Rgba tint) {
    if (!art)
        return;
    const Region& region = region_for(art, area.size());
    const auto vertex = [&](Vec2 fraction) {
        return Batch::Vertex{to_clip_ * Vec4{area.at(fraction), 0, 1}, region.uv_at(fraction), packed(tint)};
    };
    // Turn 0 is the middle of the top edge, and turns go clockwise. Dividing by the larger
    // component puts the point on the square's edge: 0.125 lands on the corner (1, 1).
    const auto on_rim = [&](float turn) {
        const Vec2 out = direction(90 - 360 * turn);
        return vertex(0.5f + out / (2 * std::max(std::abs(out.x), std::abs(out.y))));
    };
    constexpr float eighth = 0.125f;
    // Slices end at each eighth because the square's corners lie there, and a longer slice would
    // cut them off. An amount of 0.3 takes three slices, the last from 0.25 to 0.3; 0 takes none.
    for (int slice = 0; slice * eighth < clamp01(amount); ++slice) {
        const Batch::Vertex last = on_rim(std::min((slice + 1) * eighth, amount));
        // The batch takes four corners, so the triangle repeats its last one.
        batch_.add({region.texture}, {vertex(Vec2{0.5f}), on_rim(slice * eighth), last, last});
    }
}

void Painter::quad(const std::array<Vec3, 4>& corners, const std::array<Rgba, 4>& colours) {
    const Corners clip = project(corners);
    if (off_screen(clip))
        return;
    const Region& white = batch_.atlas.white();
    std::array<Batch::Vertex, 4> vertices;
    for (int i = 0; i < 4; ++i)
        vertices[i] = {clip[i], white.uv_at(Vec2{0.5f}), packed(colours[i])};
    const bool see_through = std::ranges::any_of(colours, [&](Rgba colour) { return colour.a * alpha_ < 1; });
    // A small quad joins the textured run before it; plain runs begin only where they pay.
    const Batch::Style plain{0, see_through};
    batch_.add(is_large(clip) || batch_.continues(plain) ? plain : Batch::Style{white.texture}, vertices);
}

void Painter::gradient(Area area, Rgba top, Rgba bottom) {
    quad({xyz(area.low), {area.high.x, area.low.y, 0}, xyz(area.high), {area.low.x, area.high.y, 0}},
         {bottom, bottom, top, top});
}

void Painter::ellipse(Vec2 centre, Vec2 radii, Rgba colour) {
    // The picture is larger than the ellipse by its clear rim: a radius of 47 asks for an area 100
    // wide.
    picture(disc_art(), Area::around(centre, radii * (2 / disc_cover)), colour);
}

void Painter::stroke(Vec2 from, Vec2 to, float width, Rgba colour) {
    const float radius = width / 2 / disc_cover;
    // A stroke without length has no direction, so it takes the x axis and comes out as a round
    // dot.
    const Vec2 along = (nearly_equal(from, to) ? Vec2{1, 0} : glm::normalize(to - from)) * radius;
    const Vec2 side = perpendicular(along);
    if (off_screen(project((from + to) / 2.0f, (to - from) / 2.0f + along, side)))
        return;
    const Region& disc = region_for(disc_art(), Vec2{2 * radius});
    // The left half of the disc caps the start, its middle column is stretched along the length,
    // and the right half caps the end. The stroke thus reaches half its width past both points.
    emit(disc, project(from - along / 2.0f, along / 2.0f, side), {{0, 0}, {0.5f, 1}}, colour);
    emit(disc, project((from + to) / 2.0f, (to - from) / 2.0f, side), {{0.5f, 0}, {0.5f, 1}}, colour);
    emit(disc, project(to + along / 2.0f, along / 2.0f, side), {{0.5f, 0}, {1, 1}}, colour);
}

void Painter::ribbon(std::span<const RibbonPoint> points) {
    // Across the band runs the middle column of the disc, which gives it smooth edges.
    const Region& disc = batch_.atlas.picture(disc_art(), 0.2f);
    std::array<Batch::Vertex, 2> last;
    for (size_t i = 0; i < points.size(); ++i) {
        const auto& [position, width, colour] = points[i];
        // The direction runs from the point before to the point after, so a bend is shared evenly
        // by the bands on both sides. At the ends the point itself stands in for the missing one.
        const Vec3 along =
            points[std::min(i + 1, points.size() - 1)].position - points[i > 0 ? i - 1 : 0].position;
        // At right angles to both the band and the view, so the band shows its full width to the
        // viewer.
        const Vec3 side =
            normalized(glm::cross(along, view_.rotation * axis::forward)) * (width / 2 / disc_cover);
        const std::array<Batch::Vertex, 2> rung{
            {{to_clip_ * Vec4{position - side, 1}, disc.uv_at({0.5f, 0}), packed(colour)},
             {to_clip_ * Vec4{position + side, 1}, disc.uv_at({0.5f, 1}), packed(colour)}}};
        // Both bands at a point use the same rung, which leaves no gap between them. One point
        // alone draws nothing.
        if (i > 0)
            batch_.add({disc.texture}, {last[0], rung[0], rung[1], last[1]});
        last = rung;
    }
}

void Painter::glyph(char32_t character, Vec2 pen, float size, float border, Rgba colour) {
    if (off_screen(project(Area::around(pen, Vec2{3 * size}))))
        return;
    // Off the canvas the size is rounded up in steps of about 26 %, so a slow zoom reuses letters:
    // 42 pixels become 51.
    const float wanted = size * pixels_per_unit_;
    // A camera may zoom; a canvas does not.
    const float chosen = view_.canvas ? wanted : std::exp2(std::ceil(3 * std::log2(wanted)) / 3);
    const int pixels_per_em = std::clamp<int>(std::lround(chosen), 8, view_.perspective ? 64 : 256);
    const Region& region = batch_.atlas.glyph(character, pixels_per_em, border * pixels_per_em);
    if (!region.texture)
        return;
    // Brings atlas pixels back to units of the space, so the size on screen does not depend on the
    // resolution chosen above.
    const float unit = size / pixels_per_em;
    // region.corner is the upper left, measured from the pen, so the height is taken off to reach
    // the lower edge.
    const Vec2 low = pen + Vec2{region.corner.x, region.corner.y - region.size.y} * unit;
    // With the clear margin around it, the edge pixels are not cut off.
    const Vec2 margin = 0.5f / region.size;
    // The quad grows by half a pixel on each side and the uvs by the same half pixel, so the
    // letter itself does not change size.
    emit(region, project({low - unit / 2, low + region.size * unit + unit / 2}), {-margin, 1.0f + margin},
         colour);
}

}  // namespace host
