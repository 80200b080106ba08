/*
 * Holds one shared table of ring looks, each pairing a patterned material with the colour for its
 * wearer's name.
 */
#include "slide_races/skins.h"

namespace slide_races {

using namespace host;

namespace {

RingSkin skin(const char* pattern, Rgba colour) {
    // The picture carries the colours; the material leaves them as drawn.
    return {Material{.colour = kit::white, .outline = 0.025f, .pattern = pattern}, colour};
}

}  // namespace

const std::array<RingSkin, skin_count>& ring_skins() {
    // Built on the first call and shared after that. The position is the skin's number, so
    // reordering changes what a number means; a missing entry would compile and leave a blank skin
    // at the end.
    static const std::array<RingSkin, skin_count> skins{
        skin("slide_races/skins/sunny", kit::yellow.base),
        skin("slide_races/skins/dots", kit::red.base),
        skin("slide_races/skins/waves", kit::blue.base),
        skin("slide_races/skins/stars", kit::green.base),
        skin("slide_races/skins/zigzag", kit::orange.base),
        skin("slide_races/skins/hearts", kit::violet.base),
        skin("slide_races/skins/fish", kit::cyan.base),
        skin("slide_races/skins/flowers", kit::pink.base),
        skin("slide_races/skins/rainbow", kit::snow.base),
    };
    return skins;
}

}  // namespace slide_races
