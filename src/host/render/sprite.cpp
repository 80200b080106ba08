/*
 * Turns a sprite's settings into one painter call: it settles the size, lays the rectangle around
 * the pivot and cuts it to the fill. The first case that fits wins, so a clockwise fill ignores
 * `border` and `tile`.
 */
#include "host/render/sprite.h"

#include "host/ui/canvas.h"

namespace host {

void Sprite::draw(Painter& painter) {
    if (colour.a <= 0)
        return;
    Vec2 shown = size;
    if (shown == Vec2{}) {
        const Rect* rect = painter.view().canvas ? object().find<Rect>() : nullptr;
        shown = rect ? rect->size() : art.size() * painter.art_unit();
    }
    const Vec2 mirror{flip_x ? -1 : 1, flip_y ? -1 : 1};
    // A flip swaps the corners: a width of 2 with a centred pivot runs from 1 to -1.
    const Area whole{-pivot * shown * mirror, (1.0f - pivot) * shown * mirror};
    const float amount = clamp01(fill_amount);
    const Area part{{0, 0}, {fill == Fill::from_left ? amount : 1, fill == Fill::from_bottom ? amount : 1}};
    const Area area{whole.low, whole.at(part.high)};

    if (!art)
        painter.fill(area, colour);
    else if (fill == Fill::clockwise)
        painter.pie(art, whole, amount, colour);
    else if (border > 0)
        painter.sliced(art, area, border, colour, hollow);
    else if (tile != Vec2{})
        painter.tiled(art, area, tile, colour);
    else
        painter.picture(art, area, colour, part);
}

}  // namespace host
