// The duel's saved values. The toss game's copy of the menus shares them.
#pragma once

#include "shell/global_value.h"

namespace duel::keys {

using shell::SavedInt;

inline constexpr SavedInt CoinNumber{"CoinNumber"};         ///< the duel's own coins
inline constexpr SavedInt mode{"mode", 1};                  ///< 1: against the bot, 2: two players
inline constexpr SavedInt CurrentScene{"CurrentScene", 1};  ///< the arena group
inline constexpr SavedInt CurrentPlayerOne{"CurrentPlayerOne", 1};
inline constexpr SavedInt CurrentPlayerTwo{"CurrentPlayerTwo", 1};
inline constexpr SavedInt PlayerOneScore{"PlayerOneScore"};  ///< stars in the match so far
inline constexpr SavedInt PlayerTwoScore{"PlayerTwoScore"};
inline constexpr SavedInt GameCourse{"GameCourse"};  ///< matches started from a mode menu

inline constexpr int against_bot = 1;
inline constexpr int two_players = 2;
inline constexpr int stars_to_win = 5;

/// "Char3" holds 1 once character 3 is owned.
inline std::string char_key(int character) {
    return fmt::format("Char{}", character);
}
inline bool owns(int character) {
    return host::store().get_int(char_key(character)) != 0;
}
inline void give(int character) {
    host::store().set_int(char_key(character), 1);
}

}  // namespace duel::keys
