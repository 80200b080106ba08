/*
 * Decides from the cars' lap reports who is out and when the race ends. Cars set PlayerName and
 * then call CheckPlayer or IGameOver. In elimination mode, Players starts each round as a copy of
 * ActivePlayers and loses each car that reports, so whoever remains is the last one. Names and
 * Eliminated record the order that Decide later turns into places.
 */
#include "party_vehicles/race/controller.h"

#include "party/ads.h"
#include "party/options.h"

namespace party_vehicles {

using namespace host;

namespace {

constexpr float reset_list_after = 0.2f;  // seconds

}  // namespace

bool RaceGameController::is_elimination() const {
    return party::saved::GameMode == 1;
}

// Doomed cars are left out, so one that Explode has just destroyed no longer counts even if its
// reference is still set.
int RaceGameController::cars_left() const {
    return static_cast<int>(
        std::ranges::count_if(ActivePlayers, [](const Ref<Object>& car) { return car && !car->doomed(); }));
}

void RaceGameController::on_start() {
    GameController::on_start();
    if (is_elimination()) {
        Players = ActivePlayers;
        NeedPlayersCount = std::ssize(Players);
    }
}

void RaceGameController::on_frame() {
    remove_dead(ActivePlayers);
    remove_dead(Players);
}

void RaceGameController::AddName(const std::string& name) {
    if (std::ranges::count(Names, name) == 0)
        Names.push_back(name);
}

void RaceGameController::IGameOver() {
    if (IsGameOver)
        return;
    party::haptic_vibrate();
    if (is_elimination()) {
        std::erase_if(Players, [&](const Ref<Object>& car) { return !car || car->name == PlayerName; });
        if (!Players.empty())
            Explode(Players.front()->name);
        Players.clear();
        GameOver();
    } else if (!party::in_tournament() || std::ssize(Names) >= cars_left()) {
        GameOver();
    } else {
        party::AdsControl::Instance->showAds();
    }
}

// With four cars, the third report of lap 1 has reports = 2, and 2 + 2 reaches 4, so the car that
// has not reported explodes. Three are left, and the second report of lap 2 removes another. With
// three cars at the start, the second report also sets NeedPlayersCount to 2, so the first report
// of the next lap ends the race.
void RaceGameController::CheckPlayer() {
    if (IsGameOver)
        return;
    const int reports = LastPlayer++;
    const int rule = NeedPlayersCount;
    if (rule == 2) {
        IGameOver();
        return;
    }
    if (rule != 3 && rule != 4)
        return;
    if (rule == 3 && ++Counter % 2 == 0)
        NeedPlayersCount = 2;
    std::erase_if(Players, [&](const Ref<Object>& car) { return !car || car->name == PlayerName; });
    if (reports + 2 < cars_left())
        return;
    RemovePlayer();
    LastPlayer = 0;
}

void RaceGameController::RemovePlayer() {
    // A report that comes while the list is being refilled finds nobody to remove.
    if (!Players.empty())
        Explode(Players.front()->name);
    Players.clear();
    after(reset_list_after, &RaceGameController::ResetList);
}

void RaceGameController::ResetList() {
    Players = ActivePlayers;
    remove_dead(Players);
}

// The name is recorded once, after the loop, however many cars carry it; its position in
// Eliminated is what counts for the placing.
void RaceGameController::Explode(const std::string& name) {
    for (const Ref<Object>& car : ActivePlayers) {
        if (!car || car->name != name || car->doomed())
            continue;
        spawn(ExplosionPrefab, car->position(), car->rotation());
        car->destroy();
    }
    Eliminated.push_back(name);
}

party::Result RaceGameController::Decide() {
    const int entrants = seating.entrants();
    if (is_elimination())
        return party::place_by_elimination(PlayerName, Eliminated, entrants);
    if (party::in_tournament())
        return party::place_by_finish(Names, entrants);
    return party::place_by_finish(std::array{PlayerName}, entrants);
}

}  // namespace party_vehicles
