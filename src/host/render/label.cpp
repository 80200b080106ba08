/*
 * Lays text out once, when it changes, as letters with positions in ems, and scales them to the
 * object's units at each draw. Size, alignment and width limit can therefore change without a new
 * layout.
 */
#include "host/render/label.h"

#include "host/problem.h"
#include "host/render/font.h"

namespace host {
namespace {

// In ems.
constexpr float line_height = 1.3f;
constexpr float letter_spacing = 0.035f;
constexpr float middle_above_baseline = 0.37f;

}  // namespace

Label::Label(std::string_view text, TextStyle style, Sorting place) : TextStyle(style) {
    sorting = place;
    set_text(text);
}

void Label::set_text(std::string_view text) {
    if (text == text_)
        return;
    text_ = text;
    letters_.clear();
    // There is at least one line even for empty text, which back() and max below rely on.
    line_widths_.assign(1, 0);
    for (const char32_t character : decode_utf8(text)) {
        if (character == U'\n') {
            line_widths_.push_back(0);
            continue;
        }
        if (!font::has_glyph(character))
            report_problem("no font has all of \"" + text_ + "\"");
        letters_.push_back({character, line_widths_.back(), static_cast<int>(line_widths_.size()) - 1});
        line_widths_.back() += font::advance(character) + letter_spacing;
    }
    widest_line_ = std::ranges::max(line_widths_);
}

void Label::draw(Painter& painter) {
    if (colour.a <= 0)
        return;
    // A widest line of 10 ems at size 32 is 320 wide; with a limit of 200 the em becomes 20.
    const float em = max_width > 0 && width() > max_width ? max_width / widest_line_ : size;
    // Relies on the order of Align: left gives 0, centre 0.5 and right 1 of the line's width.
    const float pull_left = static_cast<int>(align) / 2.0f;
    // Two lines put the baselines at 0.28 and -1.02 ems.
    const float top_line =
        (static_cast<float>(line_widths_.size()) - 1) * line_height / 2 - middle_above_baseline;
    const auto pass = [&](float grown, Rgba ink) {
        for (const auto& [character, x, line] : letters_)
            painter.glyph(character,
                          Vec2{x - line_widths_[line] * pull_left, top_line - line * line_height} * em, em,
                          grown, ink);
    };
    // The border is drawn for the whole text first, so no letter's border covers its neighbour's
    // fill.
    if (border > 0)
        pass(border, border_colour.faded(colour.a * colour.a));
    pass(0, colour);
}

}  // namespace host
