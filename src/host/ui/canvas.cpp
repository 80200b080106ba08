/*
 * Converts between screen pixels and canvas units and sizes rectangles from those around them.
 * pixels_per_unit gives the scale behind each conversion, and canvas_size follows from it. When
 * that size changes, on_gui lays out the rectangles below the canvas. lay_out reads the outer
 * rectangle's finished size, so an outer one has to be laid out before those inside it.
 */
#include "host/ui/canvas.h"

#include "host/scene/scene.h"

namespace host {
namespace {

float pixels_per_unit() {
    // The smaller ratio wins, so the whole design area fits. A 1440 x 3200 screen with a 720 x
    // 1280 design has ratios 2 and 2.5; the scale is 2 and the canvas 720 x 1600.
    const Vec2 fit = screen::size() / screen::design_size();
    return std::min(fit.x, fit.y);
}

}  // namespace

void Rect::set_size(Vec2 size) {
    wanted_ = size;
    for (Rect* rect : object().find_all_in_children<Rect>())
        rect->lay_out();
}

void Rect::lay_out() {
    const Rect* outer = object().parent() ? object().parent()->find_in_parents<Rect>() : nullptr;
    const Vec2 room = outer ? outer->size() : canvas_size();
    size_ = {wanted_.x == 0 ? room.x : wanted_.x, wanted_.y == 0 ? room.y : wanted_.y};
    object().set_origin(xyz((anchor_ - 0.5f) * room));
}

void Canvas::on_gui() {
    if (std::exchange(laid_out_for_, canvas_size()) == canvas_size())
        return;
    for (Rect* rect : object().find_all_in_children<Rect>())
        rect->lay_out();
}

Object& add_canvas(std::string name, int order) {
    Object& object = add_object(std::move(name));
    object.add<Rect>();
    object.add<Canvas>(order);
    return object;
}

std::vector<Canvas*> canvases() {
    std::vector<Canvas*> all;
    for (const Object* root : root_objects()) {
        if (Canvas* canvas = root->find<Canvas>(); canvas && canvas->live())
            all.push_back(canvas);
    }
    std::ranges::stable_sort(all, {}, &Canvas::order);
    return all;
}

Vec2 canvas_size() {
    return screen::size() / pixels_per_unit();
}

Vec2 canvas_to_screen(Vec2 point) {
    return point * pixels_per_unit() + screen::size() / 2.0f;
}

Vec2 screen_to_canvas(Vec2 pixel) {
    return (pixel - screen::size() / 2.0f) / pixels_per_unit();
}

Area screen_area_of(const Object& object) {
    const Vec2 size = object.get<Rect>().size();
    const Mat4& matrix = object.matrix();
    // Half of the upright box around a possibly turned rectangle: 100 x 20 turned by 90 degrees
    // gives {10, 50}.
    const Vec2 half = (glm::abs(Vec2{matrix[0]}) * size.x + glm::abs(Vec2{matrix[1]}) * size.y) / 2.0f;
    return {canvas_to_screen(object.position2d() - half), canvas_to_screen(object.position2d() + half)};
}

View canvas_view() {
    return {.to_clip = compose({}, {}, xyz(2.0f / canvas_size())),
            .pixels = screen::size(),
            .pixels_per_unit = pixels_per_unit(),
            .canvas = true};
}

}  // namespace host
