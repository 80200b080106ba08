/*
 * Turns the outcome of a game into winners and match points, and saves them. Each place_ function
 * builds a Result from one kind of outcome: winners go through crown, the others mostly through
 * points_for_place. save_points then writes the colours that have a value.
 */
#include "party/placement.h"

#include "party/match.h"

namespace party {
namespace {

void crown(Result& result, std::optional<Colour> colour) {
    if (!colour)
        return;
    result.winners.push_back(*colour);
    result.points[*colour] = winner_points;
}

}  // namespace

void Result::award(std::string_view player, int amount) {
    const std::optional<Colour> colour = colour_of_player(player);
    if (colour && std::ranges::count(winners, *colour) == 0)
        points[*colour] = amount;
}

// The last place gets 0 whatever the number of entrants: four get 3, 2, 1, 0, three get 3, 2, 0
// and two get 3, 0.
int points_for_place(int place, int entrants) {
    return place >= entrants - 1 ? 0 : winner_points - place;
}

Result place_by_score(const PerColour<int>& counts, int entrants) {
    if (std::ranges::max(counts) == 0)
        return Result::all_square();
    Result result;
    for (const Colour colour : std::span{all_colours}.first(entrants)) {
        // A place is the number of higher counts, so 5, 5, 2, 0 gives places 0, 0, 2, 3 and points
        // 3, 3, 1, 0.
        const auto place = std::ranges::count_if(counts, [&](int count) { return count > counts[colour]; });
        if (place == 0)
            crown(result, colour);
        else
            result.points[colour] = points_for_place(static_cast<int>(place), entrants);
    }
    return result;
}

Result place_by_elimination(std::optional<std::string_view> survivor, std::span<const std::string> out,
                            int entrants) {
    if (!survivor)
        return Result::all_square();
    Result result;
    crown(result, colour_of_player(*survivor));
    // The first one out takes the last place. The limit keeps place 0 for the survivor.
    for (int i = 0; i < std::min<int>(std::ssize(out), entrants - 1); ++i)
        result.award(out[i], points_for_place(entrants - 1 - i, entrants));
    return result;
}

Result place_by_finish(std::span<const std::string> finishers, int entrants) {
    Result result;
    if (!finishers.empty())
        crown(result, colour_of_player(finishers.front()));
    for (int place = 1; place < std::ssize(finishers); ++place)
        result.award(finishers[place], points_for_place(place, entrants));
    return result;
}

Result place_team_first(Colour team) {
    const bool red = team == Colour::red;
    Result result{.winners = {team, red ? Colour::yellow : Colour::green}};
    result.points[team] = winner_points;
    result.points[red ? Colour::blue : Colour::red] = 0;
    return result;
}

void save_points(const Result& result) {
    if (!in_tournament() && result != Result::all_square())
        return;
    for (const Colour colour : all_colours) {
        // Tests whether there is a value, not whether it is above zero, so a 0 is written too.
        if (result.points[colour])
            saved::match_points(colour) = *result.points[colour];
    }
}

}  // namespace party
