// What fingers can work: buttons, sticks, text fields, pressable colliders.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "host/render/label.h"
#include "host/render/sprite.h"
#include "host/ui/canvas.h"

namespace host {

enum class Arrow { up, left, down, right };

/// Covers its object's `Rect`. A plain one only keeps fingers from what lies under it.
/// A finger belongs to the control it went down on until it lifts.
class Control : public Component {
public:
    bool interactable = true;
    /// The seat, 0 to 3, whose keys stand in for a finger on it.
    std::optional<int> seat;

    bool held() const { return held_; }

    /// "button", "stick" or "field"; empty for one that only blocks.
    virtual std::string_view kind() const { return {}; }
    /// In pixels.
    virtual Area screen_area() const;
    virtual bool covers(Vec2 pixel) const { return screen_area().contains(pixel); }

protected:
    friend class Input;

    virtual void press(Vec2 /*pixel*/) {}
    virtual void drag(Vec2 /*pixel*/) {}
    virtual void release(bool /*clicked*/) {}
    /// Where the held keys of its seat put a finger, if they put one.
    virtual std::optional<Vec2> finger_for_keys(const std::array<bool, 4>& /*arrows*/) const {
        return std::nullopt;
    }

private:
    bool held_ = false;
};

class Button : public Control {
public:
    using Listener = std::function<void()>;

    Arrow key = Arrow::up;  ///< which of its seat's keys presses it

    /// When a finger lifts where it went down.
    Button& on_click(Listener listener) { return listen(clicks_, std::move(listener)); }
    template <class T, class Base>
    Button& on_click(T& target, void (Base::*operation)()) {
        return on_click(bind(target, operation));
    }
    Button& on_press(Listener listener) { return listen(presses_, std::move(listener)); }
    template <class T, class Base>
    Button& on_press(T& target, void (Base::*operation)()) {
        return on_press(bind(target, operation));
    }
    /// When the finger lifts, wherever it is.
    Button& on_release(Listener listener) { return listen(releases_, std::move(listener)); }
    template <class T, class Base>
    Button& on_release(T& target, void (Base::*operation)()) {
        return on_release(bind(target, operation));
    }

    std::string_view kind() const override { return "button"; }

protected:
    void press(Vec2) override { call(presses_); }
    void release(bool clicked) override;
    std::optional<Vec2> finger_for_keys(const std::array<bool, 4>& arrows) const override;

private:
    /// A button may outlive the piece it works, and then does nothing.
    template <class T, class Base>
    static Listener bind(T& target, void (Base::*operation)()) {
        return [ref = Ref<T>{target}, operation] {
            if (ref)
                (ref.get()->*operation)();
        };
    }
    Button& listen(std::vector<Listener>& listeners, Listener listener);
    void call(std::vector<Listener> listeners);

    std::vector<Listener> clicks_;
    std::vector<Listener> presses_;
    std::vector<Listener> releases_;
};

/// A button in the world, pressed where its object's 2D collider is.
class PressableCollider final : public Button {
public:
    Area screen_area() const override;
    bool covers(Vec2 pixel) const override;
};

/// Gives two named axes in -1..1, exactly 0 while no finger holds it.
class Stick final : public Control {
public:
    /// A finger this far from the centre, in parts of the stick's width, pushes it all the way.
    static constexpr float reach = 0.3f;

    std::string horizontal_axis;
    std::string vertical_axis;
    Ref<Object> knob;

    std::string_view kind() const override { return "stick"; }
    /// The pixel at which a finger gives `push`.
    Vec2 pixel_for(Vec2 push) const;

protected:
    void press(Vec2 pixel) override { drag(pixel); }
    void drag(Vec2 pixel) override;
    void release(bool) override { set_push({}); }
    void on_disable() override { set_push({}); }
    std::optional<Vec2> finger_for_keys(const std::array<bool, 4>& arrows) const override;

private:
    void set_push(Vec2 push);
};

/// A tap begins editing. The enter key or a tap elsewhere ends it.
class TextField final : public Control {
public:
    Ref<Label> label;
    Ref<Object> placeholder;  ///< shown while the field is empty
    size_t most_characters = 8;
    std::function<void(const std::string&)> on_end_edit;

    const std::string& text() const { return text_; }
    /// Keeps only what a label can show.
    void set_text(std::string_view text);
    void erase_last();
    /// What an input method is still composing.
    void show_composition(std::string_view text);

    std::string_view kind() const override { return "field"; }
    void on_late_frame() override;

protected:
    void release(bool clicked) override;

private:
    std::string text_;
    std::string composition_;
};

/// Shows a value of 0..1 as a filled bar with a handle.
class Slider final : public Component {
public:
    Ref<Rect> fill;  ///< grows from the left end
    Ref<Object> handle;
    Vec2 track;  ///< the size of the fill at 1

    float value() const { return value_; }
    void set_value(float value);

private:
    float value_ = 0;
};

/// The topmost control under a pixel, blockers included.
Control* control_at(Vec2 pixel);
/// Interactable itself, and in no canvas group that is not.
bool is_usable(const Control& control);
/// Every control that a finger on its centre would work.
std::vector<Control*> workable_controls();

}  // namespace host
