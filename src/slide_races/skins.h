// The nine swim rings a slide rider can wear, each with a pattern of its own.
#pragma once

#include <array>

#include "kit/kit.h"
#include "shell/sub_games.h"

namespace slide_races {

/// A ring's look: the picture round it, and the colour that the wearer's name takes.
struct RingSkin {
    host::Material material;
    host::Rgba colour;  ///< the ring's main colour
};

inline constexpr int skin_count = shell::SkinPicker::skin_count;

/// Skin 0 is free; the others are bought one by one.
const std::array<RingSkin, skin_count>& ring_skins();

}  // namespace slide_races
