/*
 * Removes what sub-games keep across scenes, tells whether a round is in play, and switches
 * orientation and physics between the party and the rest.
 */
#include "shell/sub_games.h"

namespace shell {

using namespace host;

void dismiss(SubGame game) {
    for (const KeptForSubGame* kept : find_all<KeptForSubGame>()) {
        if (kept->owner == game)
            kept->object().destroy();
    }
}

void dismiss_others(SubGame game) {
    for (const SubGame other : {SubGame::duel, SubGame::toss, SubGame::hook}) {
        if (other != game)
            dismiss(other);
    }
}

// One running round is enough. A scene without a RoundInPlay object gives false, so its back key
// is not held up.
bool round_is_running() {
    return std::ranges::any_of(find_all<RoundInPlay>(), &RoundInPlay::round_is_running);
}

void use_party_settings(bool party) {
    screen::set_orientation(party ? Orientation::landscape : Orientation::portrait);
    physics3d::set_gravity({0, party ? -1 : -9.81f, 0});
    physics2d::Settings& settings = physics2d::settings();
    settings.auto_sync_transforms = party;
    settings.queries_hit_triggers = !party;
    settings.queries_start_in_colliders = !party;
}

}  // namespace shell
