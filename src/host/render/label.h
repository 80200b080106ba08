// Outlined text, in the world or on a canvas.
#pragma once

#include <string>

#include "host/render/visual.h"

namespace host {

enum class Align { left, centre, right };

struct TextStyle {
    float size = 32;  ///< of an em, in the units of the object's space
    Rgba colour;
    Rgba border_colour = rgb(0x232946);
    float border = 0.11f;  ///< ems; 0 for none
    Align align = Align::centre;
    float max_width = 0;  ///< above 0, a longer text shrinks to fit
};

/// The text is centred on its object from top to bottom. A line feed begins a new line.
class Label final : public Drawable, public TextStyle {
public:
    explicit Label(std::string_view text = {}, TextStyle style = {}, Sorting place = {});

    const std::string& text() const { return text_; }
    /// A character that no font has is a problem: pass what players wrote through `displayable`.
    void set_text(std::string_view text);
    void set_number(int number) { set_text(std::to_string(number)); }
    /// Before any shrinking.
    float width() const { return widest_line_ * size; }

    void draw(Painter& painter) override;

private:
    struct Letter {
        char32_t character;
        float x;  ///< ems from the start of its line
        int line;
    };

    std::string text_;
    std::vector<Letter> letters_;
    std::vector<float> line_widths_;
    float widest_line_ = 0;
};

}  // namespace host
