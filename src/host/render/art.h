// Pictures: SVG files under assets/art, rasterised at the size they are shown.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "host/math.h"
#include "host/render/rgba.h"

namespace host {

/// In the world, this many pixels of a picture make one unit. On a canvas it is one for one.
inline constexpr float art_pixels_per_unit = 100;

/// Art is drawn in this paint wherever `Art::painted` is to give it another.
inline constexpr Paint stand_in_paint{rgb(0xff5a5f), rgb(0xd63a4a)};

/// A cheap handle. Making one looks a name up, so keep it rather than make it in every frame.
class Art {
public:
    Art() = default;
    /// assets/art/NAME.svg. A missing file is a problem, and gives the empty art.
    Art(std::string_view name);
    Art(const char* name) : Art(std::string_view{name}) {}
    Art(const std::string& name) : Art(std::string_view{name}) {}

    /// Art whose SVG text is made in code, once for each `name`.
    static Art generated(const std::string& name, const std::function<std::string()>& make_svg);

    /// The same picture with the stand-in paint replaced.
    Art painted(Paint paint) const;

    explicit operator bool() const { return id_ != 0; }
    int id() const { return id_; }
    const std::string& name() const;
    const std::string& svg() const;
    /// The width and height of its viewBox.
    Vec2 size() const;
    /// The border of what is drawn, in world units from the centre: for a collider that follows the picture.
    std::vector<Vec2> outline() const;

    friend bool operator==(Art, Art) = default;

private:
    int id_ = 0;
};

/// Pixels as bytes r, g, b, a with the colours multiplied by alpha, top row first.
struct Bitmap {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;

    std::uint8_t alpha(int x, int y) const { return pixels[(y * width + x) * 4 + 3]; }
};

/// Empty if the text is not SVG. May run on any thread.
Bitmap rasterise(const std::string& svg, int width, int height);
/// Only `rows` rows of the picture drawn at `size`, from `first_row` down: a large picture is drawn in bands,
/// on several threads, and none holds the whole. Empty if the text is not SVG. May run on any thread.
Bitmap rasterise_rows(const std::string& svg, glm::ivec2 size, int first_row, int rows);

}  // namespace host
