// The names that players pick for themselves on the slides, drawn at random by both races' menus.
#pragma once

#include <array>
#include <string_view>

namespace slide_races {

inline constexpr int nickname_count = 187;
extern const std::array<std::string_view, nickname_count> nicknames;

/// The name a rider has until its player picks one.
inline constexpr std::string_view default_name = "叫我第一名";

}  // namespace slide_races
