// The saved keys through which the menu, the tournaments, the games and the score screens talk.
#pragma once

#include <span>

#include "party/colour.h"
#include "shell/global_value.h"

namespace party {

inline constexpr int menu_scene_index = 1;
inline constexpr std::string_view colour_score_screen = "TournamentScene";
inline constexpr std::string_view team_score_screen = "TournamentSceneVS";

namespace saved {

inline constexpr shell::SavedInt PlayerNumers{"PlayerNumers"};  ///< humans, 1 to 4
inline constexpr shell::SavedInt NeedBot{"NeedBot"};    ///< 1: bots fill the seats that 2 or 3 humans leave
inline constexpr shell::SavedInt GameMode{"GameMode"};  ///< 1: the race blows up its last car
inline constexpr shell::SavedInt IsCups{"IsCups"};      ///< 1: the game belongs to a tournament
inline constexpr shell::SavedInt IsBigTournament{"IsBigTournament"};
inline constexpr shell::SavedInt TournamentLevelCount{"TournamentLevelCount"};  ///< games already scored
inline constexpr shell::SavedInt Tournament{"Tournament"};

/// What a colour won in the game just played.
constexpr shell::SavedInt match_points(Colour colour) {
    return {PerColour<std::string_view>{"RedNewCount", "BlueNewCount", "GreenNewCount",
                                        "YellowNewCount"}[colour]};
}

/// What it has won in the tournament so far.
constexpr shell::SavedInt total_points(Colour colour) {
    return {PerColour<std::string_view>{"RedPlayerCount", "BluePlayerCount", "GreenPlayerCount",
                                        "YellowPlayerCount"}[colour]};
}

/// The scene of the tournament's game `number`, 2 to 5.
std::string level_name(int number);

}  // namespace saved

inline bool in_tournament() {
    return saved::IsCups == 1;
}

/// Saves a tournament of these scenes. The caller loads the first.
void begin_tournament(std::span<const std::string> scenes);
/// Forgets the seating and any tournament.
void reset_match();

/// Who sits where. Humans fill the colours from red upward.
struct Seating {
    int humans = 0;
    bool bots_wanted = false;

    static Seating from_store() { return {saved::PlayerNumers, saved::NeedBot == 1}; }

    /// How many seats are taken. Any number of humans but 1 to 4 seats nobody.
    int entrants() const;
    bool is_seated(Colour colour) const { return slot_of(colour) < entrants(); }
    bool is_human(Colour colour) const { return is_seated(colour) && slot_of(colour) < humans; }
    bool is_bot(Colour colour) const { return is_seated(colour) && !is_human(colour); }
};

}  // namespace party
