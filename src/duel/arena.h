// The arena scenes: one level file each, read by one builder.
#pragma once

#include "kit/ui.h"

namespace duel {

/// The seven arenas, by scene name.
inline constexpr std::array<std::string_view, 7> arena_names{"S1-1", "S1-2", "S2-1", "S2-2",
                                                             "S3-1", "S3-2", "S3-3"};

/// Builds the arena of assets/levels/duel/NAME.toml.
void build_arena(std::string_view name);

/// The duel's main camera, with the bridge, the scene controller and the characters' pictures.
host::Object& add_duel_camera(float orthographic_size);

/// The offer of a video for the hub's coins, hidden: a button "GetReward" that says what it pays and
/// where, and on the canvas, at `notice_place`, the notice that tells when it has paid.
host::Button& add_video_offer(host::Object& canvas, host::Vec2 size, kit::Place place,
                              kit::Place notice_place);

}  // namespace duel
