// The four rules by which a game's result becomes match points.
#pragma once

#include <span>
#include <vector>

#include "party/colour.h"

namespace party {

struct Result {
    std::vector<Colour> winners;           ///< whose banners show
    PerColour<std::optional<int>> points;  ///< none leaves that colour's key as it is
    bool tie = false;                      ///< the tie banner shows

    /// A tie with no points for anyone.
    static Result all_square() { return {.points = {0, 0, 0, 0}, .tie = true}; }
    /// Gives points to the player of that name, unless it is a winner or no colour's.
    void award(std::string_view player, int amount);

    friend bool operator==(const Result&, const Result&) = default;
};

inline constexpr int winner_points = 3;

/// For place 0 (the first) and on.
int points_for_place(int place, int entrants);

/// The highest count wins; equal counts share the better place. A highest count of 0 is a tie.
Result place_by_score(const PerColour<int>& counts, int entrants);
/// `out` lists the players' names, first out first. Without a survivor it is a tie.
Result place_by_elimination(std::optional<std::string_view> survivor, std::span<const std::string> out,
                            int entrants);
/// `finishers` lists the players' names, first home first.
Result place_by_finish(std::span<const std::string> finishers, int entrants);
/// `team` is red (with yellow) or blue (with green).
Result place_team_first(Colour team);

/// Writes the points in a tournament, and the zeros of an all-square tie in any game.
void save_points(const Result& result);

}  // namespace party
