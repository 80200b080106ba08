// What a drawable draws with. Everything is given in the space of the drawable's object.
#pragma once

#include <array>
#include <span>

#include "host/render/art.h"

namespace host {

class Batch;
struct Region;

/// An upright rectangle.
struct Area {
    Vec2 low;
    Vec2 high;

    static Area around(Vec2 centre, Vec2 size) { return {centre - size / 2.0f, centre + size / 2.0f}; }
    Vec2 centre() const { return (low + high) / 2.0f; }
    Vec2 size() const { return high - low; }
    /// The point at these fractions of the width and the height.
    Vec2 at(Vec2 fraction) const { return low + size() * fraction; }
    bool contains(Vec2 p) const { return p.x >= low.x && p.x <= high.x && p.y >= low.y && p.y <= high.y; }
    /// Whether the two share more than an edge.
    bool overlaps(const Area& other) const {
        return low.x < other.high.x && other.low.x < high.x && low.y < other.high.y && other.low.y < high.y;
    }
};

inline const Area whole_picture{{0, 0}, {1, 1}};

/// How a space is seen: by a camera or on a canvas.
struct View {
    Mat4 to_clip;
    Quat rotation;              ///< the viewer's
    Vec2 pixels;                ///< the size of the screen
    float pixels_per_unit = 1;  ///< in perspective, at a distance of 1
    bool perspective = false;
    bool canvas = false;
};

class Painter {
public:
    Painter(Batch& batch, const View& view) : batch_(batch), view_(view) {}

    /// Sets the space of what follows. `detail` fixes the scale that art is rasterised for; 0 follows the
    /// matrix.
    void use_space(const Mat4& matrix, float detail = 0);
    /// Keeps the place and the scale of `matrix`, but turns it to the viewer.
    Mat4 facing_viewer(const Mat4& matrix) const;
    void set_alpha(float alpha) { alpha_ = alpha; }
    const View& view() const { return view_; }
    /// The size of one pixel of a picture shown as it is.
    float art_unit() const { return view_.canvas ? 1 : 1 / art_pixels_per_unit; }
    /// What the screen shows of this space, if it is not seen in perspective.
    Area visible_area() const;

    /// `part` is in fractions of the picture. An area with its corners swapped flips it.
    void picture(Art art, Area area, Rgba tint = {}, Area part = whole_picture);
    void picture(Art art, Vec2 centre, Vec2 size, float angle, Rgba tint = {});
    /// Stretches only the middle: `border` pixels of the picture along each side keep their size.
    void sliced(Art art, Area area, float border, Rgba tint = {}, bool hollow = false);
    /// Repeats the picture from the area's centre outwards.
    void tiled(Art art, Area area, Vec2 tile, Rgba tint = {});
    /// The part swept clockwise from the top, 0..1.
    void pie(Art art, Area area, float amount, Rgba tint = {});

    /// Plain colour, with hard edges.
    void quad(const std::array<Vec3, 4>& corners, const std::array<Rgba, 4>& colours);
    void gradient(Area area, Rgba top, Rgba bottom);
    void fill(Area area, Rgba colour) { gradient(area, colour, colour); }
    void triangle(Vec2 a, Vec2 b, Vec2 c, Rgba colour) {
        quad({xyz(a), xyz(b), xyz(c), xyz(c)}, {colour, colour, colour, colour});
    }

    /// With smooth edges.
    void disc(Vec2 centre, float radius, Rgba colour) { ellipse(centre, Vec2{radius}, colour); }
    void ellipse(Vec2 centre, Vec2 radii, Rgba colour);
    /// A line with round ends.
    void stroke(Vec2 from, Vec2 to, float width, Rgba colour);

    struct RibbonPoint {
        Vec3 position;
        float width;
        Rgba colour;
    };
    /// A band through the points that faces the viewer. The space must be the view's own.
    void ribbon(std::span<const RibbonPoint> points);

    /// One character with its pen at `pen`, `size` units to the em, grown by `border` ems.
    void glyph(char32_t character, Vec2 pen, float size, float border, Rgba colour);

private:
    using Corners = std::array<Vec4, 4>;

    Corners project(const std::array<Vec3, 4>& corners) const;
    Corners project(Area area) const;
    Corners project(Vec2 centre, Vec2 half_x, Vec2 half_y) const;
    const Region& region_for(Art art, Vec2 whole_size);
    void emit(const Region& region, const Corners& corners, Area part, Rgba tint,
              bool may_skip_blending = false);
    bool is_large(const Corners& corners) const;
    std::uint32_t packed(Rgba colour) const;

    Batch& batch_;
    View view_;
    Mat4 to_clip_;
    float pixels_per_unit_ = 1;  ///< of the present space, for rasterising
    float alpha_ = 1;
};

}  // namespace host
