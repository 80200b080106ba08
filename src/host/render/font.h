// The app's typeface, with a fallback for the characters it lacks.
#pragma once

#include <string>
#include <string_view>

#include "host/render/art.h"

namespace host {

/// Invalid bytes are dropped.
std::u32string decode_utf8(std::string_view text);
std::string encode_utf8(std::u32string_view text);

/// Any text made fit for a label: valid, printable, and cut to `most_characters`.
std::string displayable(std::string_view text, size_t most_characters);

namespace font {

bool has_glyph(char32_t character);
/// In ems.
float advance(char32_t character);

struct Glyph {
    Bitmap bitmap;      ///< white
    glm::ivec2 corner;  ///< its top left, in pixels from the pen
};

/// A `border` above 0 gives the shape grown by that many pixels.
Glyph render(char32_t character, int pixels_per_em, float border);

}  // namespace font
}  // namespace host
