// What the carry-home games' scenes share: the carrier avatar, its knocked-over figure, and the yard's edge.
#pragma once

#include "kit/kit.h"
#include "party/colour.h"
#include "party_arena/carry/carrier.h"

namespace party_arena {

/// Objects on this layer are what a carrier bot seeks.
inline constexpr int catchable_layer = host::first_game_layer;

struct CarrierDef {
    party::Colour colour;
    host::Vec2 start;
    bool bank = false;
    host::Template carried;  ///< the item as it rides above the head
    host::Clip pick_up;
    float bot_speed = 3.2f;  ///< units a second; a human's is always 3.2
};

/// A seat's avatar, with its figure, clips, sensor and carrying point. It is inactive until seated.
ChikkenPlayer& add_carrier(const CarrierDef& def);

/// The figure that lies where a car knocked the avatar over.
HitController& add_knock_over(ChikkenPlayer& carrier);

/// An item as carried: upright above its carrier's head, with a trigger at the carrier's feet.
host::Template carried_item(std::string name, host::Art art, float height);

}  // namespace party_arena
