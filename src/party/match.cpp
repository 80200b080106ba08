/*
 * Keeps the seating and a tournament's progress under saved keys, so that one scene can write them
 * and another read them.
 */
#include "party/match.h"

namespace party {

using host::store;

namespace {

std::string level_key(int number) {
    return fmt::format("Level{}name", number);
}

}  // namespace

std::string saved::level_name(int number) {
    return store().get_string(level_key(number));
}

void begin_tournament(std::span<const std::string> scenes) {
    // The first scene is not saved. The second, `scenes[1]`, goes under "Level2name".
    for (int number = 2; number <= std::ssize(scenes); ++number)
        store().set_string(level_key(number), scenes[number - 1]);
    saved::IsCups = 1;
}

// Leaves the `Tournament` flag and the saved level names as they are.
void reset_match() {
    using namespace saved;
    for (const shell::SavedInt& value :
         {NeedBot, PlayerNumers, GameMode, IsBigTournament, TournamentLevelCount, IsCups})
        store().remove(value.key);
    for (const Colour colour : all_colours) {
        store().remove(total_points(colour).key);
        store().remove(match_points(colour).key);
    }
}

// Two humans make 2 seats, or 4 with bots. One human makes 4 either way.
int Seating::entrants() const {
    if (humans < 1 || humans > 4)
        return 0;
    return humans == 1 || bots_wanted ? 4 : humans;
}

}  // namespace party
