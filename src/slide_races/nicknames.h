// The names that players pick for themselves on the slides, drawn at random by both races' menus.
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace slide_races {

inline constexpr int nickname_count = 187;
extern const std::array<std::string_view, nickname_count> nicknames;

/// The name a rider has until its player picks one.
inline constexpr std::string_view default_name = "叫我第一名";
/// The longest name that the name fields take.
inline constexpr std::size_t longest_name = 8;

/// The name saved under `key`, as a label can show it. One that shows nothing reads as `fallback`.
std::string saved_name_under(std::string_view key, std::string_view fallback = default_name);

}  // namespace slide_races
