// The pieces that screens are made of. Lengths are canvas units: pixels of the design size.
//
// A control is named after the operation it calls ("RestartButton"): the playtest driver taps it by that
// name.
#pragma once

#include "host/host.h"
#include "kit/palette.h"

namespace kit {

/// Where a piece's centre goes: an offset from an anchor of its parent.
struct Place {
    host::Vec2 at;
    host::Vec2 anchor = host::anchor::centre;
};

inline constexpr float least_touch_size = 72;

/// White with an ink outline, for text over scenery and on buttons.
constexpr host::TextStyle outlined(float size, host::Rgba colour = white) {
    return {.size = size, .colour = colour};
}
/// Ink, for text on panels.
constexpr host::TextStyle plain(float size, host::Rgba colour = ink) {
    return {.size = size, .colour = colour, .border = 0};
}

/// An empty rectangle.
host::Object& add_box(host::Object& parent, std::string name, host::Vec2 size, Place place = {});
/// An empty rectangle as large as its parent.
inline host::Object& add_page(host::Object& parent, std::string name) {
    return add_box(parent, std::move(name), {});
}

host::Label& add_label(host::Object& parent, std::string name, std::string_view text, host::TextStyle style,
                       Place place = {});
/// `height` scales the picture; 0 shows it at its own size.
host::Sprite& add_image(host::Object& parent, std::string name, host::Art art, float height = 0,
                        Place place = {});

/// A cream panel with an outline.
host::Object& add_panel(host::Object& parent, std::string name, host::Vec2 size, Place place = {});
/// A coloured plate with a heading on it.
host::Label& add_ribbon(host::Object& parent, std::string name, std::string_view text, host::Vec2 size,
                        host::Paint paint, Place place = {});
/// A dark see-through capsule, for a clock or a hint over scenery. Returns its label.
host::Label& add_pill(host::Object& parent, std::string name, std::string_view text, host::Vec2 size,
                      Place place = {});
/// A pill with an icon and a number that jumps when it changes. Returns the number's label.
host::Label& add_counter(host::Object& parent, std::string name, host::Art icon, Place place = {});
/// Darkens everything under it and keeps fingers from it.
host::Object& add_veil(host::Object& parent, std::string name, float darkness = 0.6f);

struct Dialog {
    host::Object& root;   ///< hidden at first; show this
    host::Object& panel;  ///< put the contents here
    host::Label& heading;
};

/// A veil with a titled panel that pops in.
Dialog add_dialog(host::Object& parent, std::string name, std::string_view heading, host::Vec2 size,
                  host::Paint paint = blue);

struct ButtonDef {
    std::string text;
    host::Art icon;  ///< alone, or to the left of the text
    host::Paint paint = green;
    host::Vec2 size{260, 96};
    bool silent = false;  ///< for a button whose operation plays a sound of its own
};

/// Its text is the child "Text".
host::Button& add_button(host::Object& parent, std::string name, const ButtonDef& def, Place place = {});
/// A small square button with one of the pictures in art/kit/icons.
host::Button& add_icon_button(host::Object& parent, std::string name, std::string_view icon,
                              host::Paint paint, Place place = {}, bool silent = false);
/// The way back, in the top left corner.
host::Button& add_back_button(host::Object& parent, std::string name, bool silent = false);

/// What the keys of a seat are called: its four, or its up key alone.
std::string_view key_names(int seat, bool all_four);
/// A stick in the seat's paint. It shows its keys until a real touch is seen.
host::Stick& add_stick(host::Object& parent, std::string name, int seat, host::Paint paint, Place place);
/// The one big round button of a seat. Wire it with `on_press` and `on_release`.
host::Button& add_seat_button(host::Object& parent, std::string name, int seat, host::Paint paint,
                              Place place, host::Art icon = {});

host::TextField& add_text_field(host::Object& parent, std::string name, std::string_view placeholder,
                                host::Vec2 size, Place place = {});
host::Slider& add_slider(host::Object& parent, std::string name, host::Vec2 size, host::Paint paint,
                         Place place = {});

/// The centre of cell `index` in a grid that is centred on the origin and filled row by row.
/// A last row that is not full is centred too.
host::Vec2 grid_cell(int index, int count, int columns, host::Vec2 spacing);

}  // namespace kit
