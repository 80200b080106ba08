/*
 * Matches a name from level data against a fixed table of the palette's paints.
 */
#include "kit/palette.h"

namespace kit {

host::Paint paint_named(const host::LevelData& name) {
    struct Named {
        std::string_view name;
        host::Paint paint;
    };
    // A new paint needs a row here before level data can name it.
    static constexpr Named all[]{{"red", red},       {"blue", blue},     {"green", green}, {"yellow", yellow},
                                 {"orange", orange}, {"violet", violet}, {"cyan", cyan},   {"pink", pink},
                                 {"grey", grey},     {"snow", snow}};
    return name.choose(all).paint;
}

}  // namespace kit
