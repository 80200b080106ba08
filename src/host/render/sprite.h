// A picture on an object, in the world or on a canvas.
#pragma once

#include "host/render/visual.h"

namespace host {

class Sprite final : public Drawable {
public:
    enum class Fill { whole, from_left, from_bottom, clockwise };

    Art art;  ///< none paints a plain rectangle
    Rgba colour;
    /// Zero takes the size of the object's `Rect`, or else the picture's own.
    Vec2 size;
    Vec2 pivot{0.5f};  ///< the point of the picture that sits on the object
    bool flip_x = false;
    bool flip_y = false;

    float border = 0;     ///< above 0, this many pixels along each side of the picture do not stretch
    bool hollow = false;  ///< with a border: the middle is left out
    Vec2 tile;            ///< above 0, the picture repeats at this size

    Fill fill = Fill::whole;
    float fill_amount = 1;

    explicit Sprite(Art art = {}, Sorting place = {}) : art(art) { sorting = place; }

    void draw(Painter& painter) override;
};

}  // namespace host
