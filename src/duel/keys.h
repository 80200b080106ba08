// The duel's saved values. The toss game's copy of the menus shares them.
#pragma once

#include "shell/global_value.h"

namespace duel::keys {

using shell::SavedInt;

/// One of `count` things, numbered from 1. A saved number out of range reads as the first.
struct SavedPick {
    std::string_view key;
    int count;

    operator int() const {
        const int number = host::store().get_int(key, 1);
        return number >= 1 && number <= count ? number : 1;
    }
    void operator=(int value) const { host::store().set_int(key, value); }
};

inline constexpr int character_picks = 9;
inline constexpr int arena_groups = 3;

inline constexpr SavedInt CoinNumber{"CoinNumber"};  ///< the duel's own coins
inline constexpr SavedInt mode{"mode", 1};           ///< 1: against the bot, 2: two players
inline constexpr SavedPick CurrentScene{"CurrentScene", arena_groups};  ///< the arena group
inline constexpr SavedPick CurrentPlayerOne{"CurrentPlayerOne", character_picks};
inline constexpr SavedPick CurrentPlayerTwo{"CurrentPlayerTwo", character_picks};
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
