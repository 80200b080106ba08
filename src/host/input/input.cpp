/*
 * Collects events between frames and turns them into touches, a primary pointer and calls on the
 * controls. The window only queues; `process` then applies the queue once a frame, follows the
 * pointer and works the keys. Keys act as fingers with ids of their own, so touches and keys share
 * `grip`, `drag` and `let_go`, and `grips_` records which finger holds which control. Handlers run
 * in the midst of this and may change controls, focus or grips, hence the copies and the repeated
 * checks.
 */
#include "host/input/input.h"

namespace host {
namespace {

constexpr size_t most_fingers = 10;

int key_finger(const Control& control) {
    // Slot 0 gives -1, slot 5 gives -6: below every real finger, and one id for each control.
    return -1 - static_cast<int>(control.ticket().slot);
}

void tell(Control& control, void (Component::*handler)()) {
    control.object().send([&](Component& component) { (component.*handler)(); });
}

}  // namespace

void Input::set_key(int seat, Arrow arrow, bool down) {
    keys_down_.at(seat)[static_cast<int>(arrow)] = down;
    // Stays set when the key comes up again, so a key tapped between two frames still counts as
    // down for one.
    keys_struck_.at(seat)[static_cast<int>(arrow)] |= down;
}

void Input::lift_everything() {
    events_.clear();
    keys_down_ = keys_struck_ = {};
    acceleration = {};
    // Each call takes its grip out of the map and runs handlers, so the loop starts from the
    // beginning again instead of keeping an iterator.
    while (!grips_.empty())
        let_go(grips_.begin()->first, false);
    // Queued after the queue was cleared, or these would be lost too. The touches end in the next
    // frame.
    for (const Touch& touch : touches)
        finger_up(touch.id);
}

void Input::end_editing() {
    // The focus is emptied before `on_end_edit` runs, so the handler can set a new one, and a
    // nested call finds nothing to end.
    const Ref<TextField> field = std::exchange(focus, nullptr);
    if (!field)
        return;
    field->show_composition({});
    if (field->on_end_edit)
        guarded(*field, [&] { field->on_end_edit(field->text()); });
}

void Input::process() {
    // An ended touch has been visible for one frame by now.
    std::erase_if(touches, [](const Touch& touch) { return touch.phase == Touch::Phase::ended; });
    for (Touch& touch : touches)
        touch = {touch.id, touch.position, {}, Touch::Phase::still};

    // Walks a copy, as `let_go` removes entries.
    for (const auto& [id, grip] : std::map{grips_}) {
        if (!grip.control || !is_usable(*grip.control))
            let_go(id, false);
    }
    if (focus && !is_usable(*focus))
        end_editing();

    // The first event that has to wait holds back all those behind it, which keeps them in order.
    while (!events_.empty() && apply(Event{events_.front()}))
        events_.pop_front();
    follow_pointer();
    work_keys();
}

bool Input::apply(const Event& event) {
    const auto touch = std::ranges::find(touches, event.id, &Touch::id);
    const bool known = touch != touches.end();
    // However quick a tap is, the game sees the finger down in one frame and up in another.
    if (known && (touch->phase == Touch::Phase::ended ||
                  (touch->phase == Touch::Phase::began && event.phase == Touch::Phase::ended)))
        return false;

    // With ten fingers down, a further one is not recorded, and its later events are ignored as
    // those of an unknown id.
    if (!known && event.phase == Touch::Phase::began && touches.size() < most_fingers) {
        touches.push_back({event.id, event.pixel, {}, Touch::Phase::began});
        Control* control = control_at(event.pixel);
        if (control != focus.get())
            end_editing();
        // Asked only now, since ending the edit may have run a handler that disabled the control.
        if (control && is_usable(*control))
            grip(event.id, *control, event.pixel);
    } else if (known && event.phase == Touch::Phase::ended) {
        touch->phase = Touch::Phase::ended;
        let_go(event.id, true);
    } else if (known) {
        // Several moves in one frame add up: from 10 to 14 to 20 gives a delta of 10.
        touch->delta += event.pixel - std::exchange(touch->position, event.pixel);
        if (touch->phase == Touch::Phase::still)
            touch->phase = Touch::Phase::moved;
        drag(event.id, event.pixel);
    }
    return true;
}

void Input::follow_pointer() {
    if (pointer_phase == Touch::Phase::ended)
        pointer_id_.reset();
    // The pointer stays with its finger until that one ends, and then only a newly begun touch can
    // take over. If the first of two fingers lifts, the second does not become the pointer.
    const auto touch = std::ranges::find_if(touches, [&](const Touch& each) {
        return pointer_id_ ? each.id == pointer_id_ : each.phase == Touch::Phase::began;
    });
    pointer_phase.reset();
    if (touch == touches.end())
        return;
    pointer_id_ = touch->id;
    pointer = touch->position;
    pointer_phase = touch->phase;
}

void Input::work_keys() {
    auto keys = std::exchange(keys_struck_, {});
    for (int seat = 0; seat < seat_count; ++seat)
        std::ranges::transform(keys[seat], keys_down_[seat], keys[seat].begin(), std::logical_or{});
    // The map is sorted by id, so a key's finger, if there is one, comes first.
    const bool keys_hold_something = !grips_.empty() && grips_.begin()->first < 0;
    if (keys == decltype(keys){} && !keys_hold_something)
        return;

    // Starts as all grips held by keys. Controls that the keys still work are struck off below,
    // and those left over are released with a click.
    std::map<int, Grip> unheld = grips_;
    std::erase_if(unheld, [](const auto& entry) { return entry.first >= 0; });
    for (Control* control : workable_controls()) {
        const auto pixel =
            control->seat && !focus ? control->finger_for_keys(keys.at(*control->seat)) : std::nullopt;
        if (!pixel || !control->live())
            continue;
        if (unheld.erase(key_finger(*control)))
            drag(key_finger(*control), *pixel);
        else
            grip(key_finger(*control), *control, *pixel);
    }
    for (const auto& [id, grip] : unheld)
        let_go(id, true);
}

void Input::grip(int id, Control& control, Vec2 pixel) {
    // One finger to a control: a second one gets no grip, so its moves and its release do nothing
    // here.
    if (std::exchange(control.held_, true))
        return;
    grips_[id] = {control};
    selected = control.object();
    tell(control, &Component::on_pointer_enter);
    tell(control, &Component::on_pointer_down);
    guarded(control, [&] { control.press(pixel); });
}

void Input::drag(int id, Vec2 pixel) {
    const auto grip = grips_.find(id);
    if (grip == grips_.end() || !grip->second.control)
        return;
    Control& control = *grip->second.control;
    const bool inside = control.covers(pixel);
    if (std::exchange(grip->second.inside, inside) != inside)
        tell(control, inside ? &Component::on_pointer_enter : &Component::on_pointer_exit);
    guarded(control, [&] { control.drag(pixel); });
}

void Input::let_go(int id, bool may_click) {
    // Taken out before any handler runs, so a grip is let go only once even if a handler leads
    // back here.
    const auto grip = grips_.extract(id);
    if (!grip || !grip.mapped().control)
        return;
    Control& control = *grip.mapped().control;
    const bool inside = grip.mapped().inside;
    // Settled before the handlers run: one that disables the control on pointer up does not cancel
    // the click.
    const bool clicked = may_click && inside && is_usable(control);
    control.held_ = false;
    tell(control, &Component::on_pointer_up);
    if (clicked)
        tell(control, &Component::on_pointer_click);
    if (inside)
        tell(control, &Component::on_pointer_exit);
    guarded(control, [&] { control.release(clicked); });
}

float input::axis(std::string_view name) {
    const auto& axes = Input::get().axes;
    const auto found = axes.find(name);
    return found == axes.end() ? 0 : found->second;
}

}  // namespace host
