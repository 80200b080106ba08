// What the painter games' scenes share: the painter avatar, with its figure, clips and sensor.
#pragma once

#include "kit/kit.h"
#include "party_arena/painter/painter.h"

namespace party_arena {

struct PainterDef {
    party::Colour colour;
    host::Vec2 start;
    float speed = 3.2f;         ///< units a second
    host::LayerMask seeks = 0;  ///< what a bot's sensor finds; none makes it wander
    float sensor_radius = 5;
};

inline constexpr float painter_height = 1.25f;

/// A seat's avatar, inactive until it is seated.
ColorPlayer& add_painter(const PainterDef& def);

/// Stars that circle over a stunned painter's head for as long as the stun lasts.
host::Template stun_stars();

}  // namespace party_arena
