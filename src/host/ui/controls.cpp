/*
 * Finds the control under a pixel and turns presses, drags and held keys into listener calls,
 * stick axes and edited text. Controls are gathered lowest first and searched from the end, so the
 * last one gathered wins. Sticks write their axes into the shared Input and a tapped text field
 * becomes its focus, which the field compares with itself each late frame to know whether it is
 * being edited.
 */
#include "host/ui/controls.h"

#include "host/input/input.h"
#include "host/physics2d/physics2d.h"
#include "host/render/camera.h"
#include "host/render/font.h"
#include "host/scene/scene.h"
#include "host/time/clock.h"
#include "host/ui/canvas.h"

namespace host {
namespace {

// A parent goes in before its children, so a child wins over the parent it lies on. An inactive
// object, or a group that does not block raycasts, drops its whole subtree.
void collect(Object& object, std::vector<Control*>& controls) {
    const CanvasGroup* group = object.find<CanvasGroup>();
    if (!object.active_self() || (group && !group->blocks_raycasts))
        return;
    if (Control* control = object.find<Control>(); control && control->live())
        controls.push_back(control);
    for (Object* child : object.children())
        collect(*child, controls);
}

/// Lowest first: the world's, then each canvas's.
std::vector<Control*> live_controls() {
    std::vector<Control*> controls;
    for (Object* root : root_objects()) {
        // Roots with a canvas wait for the loop below, which adds them in canvas order; taken here
        // too, they would appear twice.
        if (!root->find<Canvas>())
            collect(*root, controls);
    }
    for (const Canvas* canvas : canvases())
        collect(canvas->object(), controls);
    return controls;
}

Control* topmost(const std::vector<Control*>& controls, Vec2 pixel) {
    const auto found = std::find_if(controls.rbegin(), controls.rend(),
                                    [&](const Control* control) { return control->covers(pixel); });
    return found == controls.rend() ? nullptr : *found;
}

}  // namespace

Control* control_at(Vec2 pixel) {
    return topmost(live_controls(), pixel);
}

bool is_usable(const Control& control) {
    // The walk starts at the control's own object, and one group that is not interactable anywhere
    // up to the root is enough to refuse.
    for (const Object* above = &control.object(); above; above = above->parent()) {
        if (const CanvasGroup* group = above->find<CanvasGroup>(); group && !group->interactable)
            return false;
    }
    return control.interactable && control.live();
}

std::vector<Control*> workable_controls() {
    const std::vector<Control*> controls = live_controls();
    std::vector<Control*> workable;
    for (Control* control : controls) {
        if (control->kind().empty() || !is_usable(*control))
            continue;
        const Vec2 centre = control->screen_area().centre();
        // A control whose centre is covered by another is left out, even if the other only blocks.
        if (Area{{}, screen::size()}.contains(centre) && topmost(controls, centre) == control)
            workable.push_back(control);
    }
    return workable;
}

Area Control::screen_area() const {
    return screen_area_of(object());
}

Button& Button::listen(std::vector<Listener>& listeners, Listener listener) {
    listeners.push_back(std::move(listener));
    return *this;
}

void Button::call(std::vector<Listener> listeners) {  // NOLINT(performance-*): a listener may add listeners
    for (const Listener& listener : listeners)
        guarded(*this, listener);
}

void Button::release(bool clicked) {
    call(releases_);
    if (clicked)
        call(clicks_);
}

std::optional<Vec2> Button::finger_for_keys(const std::array<bool, 4>& arrows) const {
    // The index relies on Arrow and the array sharing the order up, left, down, right, in which
    // Stick unpacks it too.
    if (!arrows[static_cast<int>(key)])
        return std::nullopt;
    return screen_area().centre();
}

Area PressableCollider::screen_area() const {
    const auto [low, high] = object().get<Collider2D>().bounds();
    return {glm::max(Camera::main->to_screen(xyz(low)), Vec2{}),
            glm::min(Camera::main->to_screen(xyz(high)), screen::size())};
}

bool PressableCollider::covers(Vec2 pixel) const {
    return object().get<Collider2D>().contains(Camera::main->to_world(pixel));
}

Vec2 Stick::pixel_for(Vec2 push) const {
    const Area area = screen_area();
    return area.centre() + push * area.size().x * reach;
}

void Stick::drag(Vec2 pixel) {
    const Area area = screen_area();
    // With a stick 200 pixels wide, full push is 60 pixels from the centre: a finger 30 to the
    // right gives 0.5, one 120 to the right gives 2, which the next line shortens to 1. The lower
    // bound of 1 prevents a division by zero when the area is empty.
    const Vec2 push = (pixel - area.centre()) / std::max(area.size().x * reach, 1.0f);
    set_push(push / std::max(glm::length(push), 1.0f));
}

void Stick::set_push(Vec2 push) {
    Input::get().axes[horizontal_axis] = push.x;
    Input::get().axes[vertical_axis] = push.y;
    if (knob)
        knob->set_local_position(push * object().get<Rect>().size().x * (reach * 0.75f));
}

std::optional<Vec2> Stick::finger_for_keys(const std::array<bool, 4>& arrows) const {
    const auto [up, left, down, right] = arrows;
    if (!(up || left || down || right))
        return std::nullopt;
    return pixel_for(normalized(Vec2{right - left, up - down}));
}

void TextField::set_text(std::string_view text) {
    text_ = displayable(text, most_characters);
    composition_.clear();
}

void TextField::erase_last() {
    const std::u32string characters = decode_utf8(text_);
    // Works on whole characters, since cutting a byte could split a UTF-8 sequence. While a
    // composition is pending, the text before it stays.
    if (composition_.empty() && !characters.empty())
        text_ = encode_utf8(characters.substr(0, characters.size() - 1));
}

void TextField::show_composition(std::string_view text) {
    composition_ = displayable(text, most_characters);
}

void TextField::release(bool clicked) {
    if (clicked)
        Input::get().focus = this;
}

void TextField::on_late_frame() {
    const bool editing = Input::get().focus.get() == this;
    const char* caret = !editing ? "" : std::fmod(real_time(), 1.0) < 0.5 ? "|" : " ";
    label->set_text(text_ + composition_ + caret);
    if (placeholder)
        placeholder->set_active(text_.empty() && !editing);
}

void Slider::set_value(float value) {
    value_ = clamp01(value);
    // The width stays at least the track's height, because a Rect takes a width of 0 as a wish to
    // stretch. For a track of {200, 20}, 0.5 gives 100 and 0.05 gives 20 instead of 10. The shift
    // by half the missing width, -50 for 100, holds the left end at -100.
    const float width = std::max(track.x * value_, track.y);
    if (fill) {
        fill->set_size({width, track.y});
        fill->object().set_local_position(Vec2{(width - track.x) / 2, 0});
    }
    if (handle)
        handle->set_local_position(Vec2{track.x * (value_ - 0.5f), handle->local_position().y});
}

}  // namespace host
