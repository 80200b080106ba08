/*
 * Collects the players' picks and starts the tournament once the list is full. Buttons add scene
 * names through `Pick`, while `on_step` watches the count, saves the list once and schedules the
 * first game.
 */
#include "party/tournament/picked_setup.h"

#include "party/ads.h"
#include "party/match.h"

namespace party {

using namespace host;

void PickedTournament::Pick(const std::string& scene) {
    // `at` throws when the list is full, so callers check `full()` first, as `MyButton` does.
    Levelname.at(GameCount++) = scene;
    PlaySound();
}

void PickedTournament::ClearLevels() {
    // A full list stays, since its start is already due.
    if (full())
        return;
    play_sound(ButtonSoundBack);
    GameCount = 0;
}

void PickedTournament::on_step() {
    // The exchange runs only when the list is full, and lets one step through.
    if (!full() || std::exchange(IsEnd, true))
        return;
    after(0.1f, &PickedTournament::StartGame);
    Save();
}

void PickedTournament::Save() {
    begin_tournament(Levelname);
}

void BigTournament::Save() {
    PickedTournament::Save();
    saved::IsBigTournament = 1;
}

void VsTournamentScript::StartGame() {
    AdsControl::Instance->HideBanner();
    PickedTournament::StartGame();
}

void ChoseButtonScript::MyButton() {
    if (setup->full())
        return;
    if (!maps.empty())
        MyLevelName = dice().pick(maps);
    setup->Pick(MyLevelName);
    Mytext->set_number(setup->GameCount);
}

void ChoseButtonScript::on_step() {
    if (setup->GameCount == 0)
        Mytext->set_text("");
}

}  // namespace party
