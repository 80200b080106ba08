// The flat layer over the world, and the anchored rectangles that lay it out.
//
// A canvas measures in pixels of the design size (720 x 1280 or 1280 x 720), from the centre of the
// screen, y up. On other shapes it grows on two sides: anchor to an edge whatever belongs there.
#pragma once

#include <vector>

#include "host/render/painter.h"
#include "host/scene/object.h"

namespace host {

/// Points of the parent's rectangle from which a child's local position counts.
namespace anchor {
inline const Vec2 centre{0.5f, 0.5f};
inline const Vec2 top{0.5f, 1};
inline const Vec2 bottom{0.5f, 0};
inline const Vec2 left{0, 0.5f};
inline const Vec2 right{1, 0.5f};
inline const Vec2 top_left{0, 1};
inline const Vec2 top_right{1, 1};
inline const Vec2 bottom_left{0, 0};
inline const Vec2 bottom_right{1, 0};
}  // namespace anchor

/// A rectangle centred on its object. Sprites fill it and controls are pressed in it.
class Rect final : public Component {
public:
    /// A width or height of 0 stretches to the parent's.
    explicit Rect(Vec2 size = {}, Vec2 anchor = anchor::centre) : wanted_(size), anchor_(anchor) {}

    Vec2 size() const { return size_; }
    void set_size(Vec2 size);
    void lay_out();

protected:
    void on_attach() override { lay_out(); }

private:
    Vec2 wanted_;
    Vec2 anchor_;
    Vec2 size_;
};

/// Sits on a root object. A higher order is drawn later and pressed first.
class Canvas final : public Component {
public:
    int order;

    explicit Canvas(int order = 0) : order(order) {}

    void on_enable() override { on_gui(); }
    void on_gui() override;

private:
    Vec2 laid_out_for_;
};

Object& add_canvas(std::string name = "Canvas", int order = 0);
/// The live ones, lowest first.
std::vector<Canvas*> canvases();

/// What the screen shows, in canvas units.
Vec2 canvas_size();
Vec2 canvas_to_screen(Vec2 point);
Vec2 screen_to_canvas(Vec2 pixel);
/// Where the rectangle of an object on a canvas lies on the screen, in pixels.
Area screen_area_of(const Object& object);
View canvas_view();

}  // namespace host
