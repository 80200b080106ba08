/*
 * Builds the pieces of a screen as small trees of host objects. Builders go through add_box, which
 * makes a named child with a Rect, then add sprites, controls or further boxes, and return the
 * part a caller may want to adjust. Larger pieces are put together from smaller ones: a dialog is
 * a veil, a panel and a ribbon, and a ribbon is a plate with a button's face. Child names matter,
 * because add_ribbon finds its label again as "Text".
 */
#include "kit/ui.h"

#include "kit/reactions.h"

namespace kit {

using namespace host;

namespace {

// Used for the stick's base and for the box of the seat button, so both take the same height on
// screen. The button's 150 unit face leaves 13 units of that box above and below it.
constexpr float seat_control_size = 176;

/// Shows its object only on a machine that has not been touched.
class KeyHint : public Component {
public:
    // Checked in the frame loop rather than once at creation, since the first touch may come long
    // after the control was built.
    void on_frame() override { object().set_active(!input::touch_seen()); }
};

Sprite& add_sliced(Object& object, Art art, float border) {
    Sprite& sprite = object.add<Sprite>(art);
    sprite.border = border;
    return sprite;
}

void add_plate(Object& object, Paint paint) {
    add_sliced(object, Art{"kit/button"}.painted(paint), 34);
}

void add_key_hint(Object& control, int seat, bool all_four) {
    Label& hint =
        add_label(control, "Keys", key_names(seat, all_four), outlined(24), {{0, 24}, anchor::bottom});
    hint.object().add<KeyHint>();
}

// Centres icon and text as one group by moving each half of the other's room. On a 260 x 96 button
// the icon is 59.5 and its room 65.5; a text 100 wide then sits at x = 32.8 and the icon at x =
// -53. The group reaches from -82.8 to 82.8, with a gap of 6 between the two.
void add_button_face(Object& button, const ButtonDef& def) {
    constexpr float lift = 5;  // the face sits above the plate's lower edge
    const float icon_size = std::min(def.size.y * 0.62f, 72.0f);
    const float icon_room = def.icon ? icon_size + 6 : 0;
    // Stays 0 without text, which puts a lone icon in the middle.
    float text_width = 0;
    if (!def.text.empty()) {
        TextStyle style = outlined(std::clamp(def.size.y * 0.42f, 26.0f, 52.0f));
        style.max_width = def.size.x - icon_room - 30;
        // Capped at the width the text is allowed, so a long text can't push the icon further left
        // than its reserved room. The 6 matches the gap in icon_room.
        text_width = std::min(add_label(button, "Text", def.text, style, {{icon_room / 2, lift}}).width(),
                              style.max_width) +
                     6;
    }
    if (def.icon)
        add_image(button, "Icon", def.icon, icon_size, {{-text_width / 2, lift - 1}});
}

}  // namespace

Object& add_box(Object& parent, std::string name, Vec2 size, Place place) {
    Object& box = parent.add_child(std::move(name), place.at);
    box.add<Rect>(size, place.anchor);
    return box;
}

Label& add_label(Object& parent, std::string name, std::string_view text, TextStyle style, Place place) {
    // The box is sized from the text size alone, however long the text is. A limit on the width
    // has to go into the style's max_width.
    return add_box(parent, std::move(name), Vec2{style.size}, place).add<Label>(text, style);
}

Sprite& add_image(Object& parent, std::string name, Art art, float height, Place place) {
    // Scales both sides by one factor, so the proportions stay: a 200 x 100 picture at height 50
    // becomes 100 x 50. The test for a picture comes first because the division needs a real
    // height.
    const Vec2 size = art && height > 0 ? art.size() * (height / art.size().y) : art.size();
    return add_box(parent, std::move(name), size, place).add<Sprite>(art);
}

Object& add_panel(Object& parent, std::string name, Vec2 size, Place place) {
    Object& panel = add_box(parent, std::move(name), size, place);
    add_sliced(panel, "kit/panel", 46);
    return panel;
}

Label& add_ribbon(Object& parent, std::string name, std::string_view text, Vec2 size, Paint paint,
                  Place place) {
    Object& ribbon = add_box(parent, std::move(name), size, place);
    add_plate(ribbon, paint);
    // An empty heading becomes a space because add_button_face makes no "Text" child for an empty
    // string, and the lookup below needs that child.
    add_button_face(ribbon, {.text = text.empty() ? " " : std::string{text}, .size = size});
    return ribbon.child("Text").get<Label>();
}

Label& add_pill(Object& parent, std::string name, std::string_view text, Vec2 size, Place place) {
    Object& pill = add_box(parent, std::move(name), size, place);
    add_sliced(pill, "kit/pill", 31).colour = ink.with_alpha(0.72f);
    TextStyle style = plain(std::max(24.0f, size.y * 0.6f), white);
    // Leaves 0.3 of the height free at each end for the round caps.
    style.max_width = size.x - size.y * 0.6f;
    return add_label(pill, "Text", text, style);
}

Label& add_counter(Object& parent, std::string name, Art icon, Place place) {
    Label& number = add_pill(parent, std::move(name), "0", {210, 62}, place);
    number.max_width = 130;
    // Makes room for the icon. In the 210 wide pill the number reaches from -41 to 89 at most,
    // while a square icon of 58, centred 32 from the left edge, ends at -44.
    number.object().set_local_position(Vec2{24, 0});
    number.object().add<JumpOnChange>();
    add_image(*number.object().parent(), "Icon", icon, 58, {{32, 0}, anchor::left});
    return number;
}

Object& add_veil(Object& parent, std::string name, float darkness) {
    Object& veil = add_page(parent, std::move(name));
    veil.add<Sprite>().colour = ink.with_alpha(darkness);
    veil.add<Control>();
    return veil;
}

Dialog add_dialog(Object& parent, std::string name, std::string_view heading, Vec2 size, Paint paint) {
    Object& root = add_veil(parent, std::move(name));
    root.hide();
    Object& panel = add_panel(root, "Panel", size);
    panel.add<PopIn>();
    // Keeps at least 50 units of panel on each side of the ribbon: a panel 400 wide gets a ribbon
    // of 300, and from 480 on it stays at 380.
    const Vec2 ribbon_size{std::min(size.x - 100, 380.0f), 96};
    // The ribbon straddles the panel's top edge, from 44 units above it to 52 below, so contents
    // should start lower than that.
    return {root, panel, add_ribbon(panel, "Heading", heading, ribbon_size, paint, {{0, -4}, anchor::top})};
}

Button& add_button(Object& parent, std::string name, const ButtonDef& def, Place place) {
    Object& object = add_box(parent, std::move(name), def.size, place);
    add_plate(object, def.paint);
    add_button_face(object, def);
    object.add<PressFeedback>();
    Button& button = object.add<Button>();
    if (!def.silent)
        button.on_click([click = Clip{"kit/click"}] { play_sound(click); });
    return button;
}

Button& add_icon_button(Object& parent, std::string name, std::string_view icon, Paint paint, Place place,
                        bool silent) {
    return add_button(
        parent, std::move(name),
        {.icon = fmt::format("kit/icons/{}", icon), .paint = paint, .size = {84, 84}, .silent = silent},
        place);
}

Button& add_back_button(Object& parent, std::string name, bool silent) {
    // With the 84 unit square of add_icon_button this leaves 20 units to the left edge and 18 to
    // the top.
    return add_icon_button(parent, std::move(name), "back", orange, {{62, -60}, anchor::top_left}, silent);
}

std::string_view key_names(int seat, bool all_four) {
    constexpr std::array<std::string_view, seat_count> four{"WASD", "↑←↓→", "IJKL", "TFGH"};
    constexpr std::array<std::string_view, seat_count> up{"W", "↑", "I", "T"};
    // Throws std::out_of_range for a seat outside the table. The views refer to string literals,
    // so they may be kept.
    return (all_four ? four : up).at(seat);
}

Stick& add_stick(Object& parent, std::string name, int seat, Paint paint, Place place) {
    Object& base =
        add_image(parent, std::move(name), Art{"kit/stick_base"}.painted(paint), seat_control_size, place)
            .object();
    Stick& stick = base.add<Stick>();
    stick.seat = seat;
    stick.knob = add_image(base, "Knob", Art{"kit/stick_knob"}.painted(paint), 88).object();
    add_key_hint(base, seat, true);
    return stick;
}

Button& add_seat_button(Object& parent, std::string name, int seat, Paint paint, Place place, Art icon) {
    Object& object = add_box(parent, std::move(name), Vec2{seat_control_size}, place);
    add_image(object, "Face", Art{"kit/seat_button"}.painted(paint), 150);
    add_image(object, "Icon", icon ? icon : "kit/icons/target", 68, {{0, 6}});
    add_key_hint(object, seat, false);
    object.add<PressFeedback>();
    Button& button = object.add<Button>();
    button.seat = seat;
    return button;
}

TextField& add_text_field(Object& parent, std::string name, std::string_view placeholder, Vec2 size,
                          Place place) {
    Object& object = add_box(parent, std::move(name), size, place);
    add_sliced(object, "kit/field", 30);
    TextStyle style = plain(size.y * 0.45f);
    style.max_width = size.x - 36;
    TextField& field = object.add<TextField>();
    field.label = add_label(object, "Text", "", style);
    // Changed after the text's label is made, so the two labels differ in colour alone.
    style.colour = grey.shade;
    field.placeholder = add_label(object, "Placeholder", placeholder, style).object();
    return field;
}

Slider& add_slider(Object& parent, std::string name, Vec2 size, Paint paint, Place place) {
    constexpr float rim = 4;
    const auto add_bar = [](Object& holder, const char* part, Vec2 bar_size, Rgba colour) -> Object& {
        Object& bar = add_box(holder, part, bar_size);
        add_sliced(bar, "kit/pill", 31).colour = colour;
        return bar;
    };
    Object& object = add_box(parent, std::move(name), size, place);
    Slider& slider = object.add<Slider>();
    // The rim shows because the track is smaller by 4 units on each side: a 400 x 40 slider gets a
    // track of 392 x 32.
    slider.track = size - 2 * rim;
    add_bar(object, "Rim", size, ink);
    add_bar(object, "Track", slider.track, white);
    slider.fill = add_bar(object, "Fill", slider.track, paint.base).get<Rect>();
    slider.handle = add_image(object, "Handle", "kit/stick_knob", size.y * 1.6f).object();
    // Comes last, once the track, fill and handle are in place.
    slider.set_value(0);
    return slider;
}

// Needs columns above 0 and an index below count. With 5 cells in 3 columns and a spacing of 100,
// cell 4 is in row 1, which holds 2 cells, so it lands at (50, -50); cell 0 lands at (-100, 50).
Vec2 grid_cell(int index, int count, int columns, Vec2 spacing) {
    const int rows = (count + columns - 1) / columns;
    const int row = index / columns;
    const int in_row = std::min(columns, count - row * columns);
    return Vec2{index % columns - (in_row - 1) / 2.0f, (rows - 1) / 2.0f - row} * spacing;
}

}  // namespace kit
