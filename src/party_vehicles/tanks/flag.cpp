/*
 * Seats two teams, returns hit tanks through their doors and names the winners. Three numberings
 * meet here: doors, bots in AIPlayer and entries in ActivePlayers. Entries shift with the number
 * of humans, so DoorOf goes from an entry and a tank's name to the door. A respawn has two halves:
 * Respawn places the hidden tank and lights its door, and 8 s later Active opens the door and
 * shows the tank.
 */
#include "party_vehicles/tanks/flag.h"

namespace party_vehicles {

using namespace host;
using party::Colour;

namespace {

/// The doors that open, and the bots that play, when humans leave seats to them.
struct Lineup {
    std::vector<int> doors;
    std::vector<int> bots;
};

// One human gets five bots even if none were asked for. With two to four humans the bots, if
// wanted, fill up to six tanks: three humans get bots 0, 1 and 3, which are orange, yellow and
// violet. Without bots, three humans open doors 0, 3 and 5, for red, blue and green. Any other
// count gives an empty lineup.
Lineup lineup_of(const party::Seating& seating) {
    const std::vector<int> every_door{0, 1, 2, 3, 4, 5};
    if (seating.humans == 1)
        return {every_door, {0, 1, 2, 3, 4}};
    if (seating.bots_wanted) {
        switch (seating.humans) {
            case 2:
                return {every_door, {0, 1, 3, 4}};
            case 3:
                return {every_door, {0, 1, 3}};
            case 4:
                return {every_door, {0, 3}};
        }
    }
    switch (seating.humans) {
        case 2:
            return {{0, 3}, {}};
        case 3:
            return {{0, 3, 5}, {}};
        case 4:
            return {{0, 2, 3, 5}, {}};
    }
    return {};
}

}  // namespace

void FlagGameController::Seat() {
    const Lineup lineup = lineup_of(seating);
    for (const int door : lineup.doors)
        Anim[door]->play("DoorsSpawnAnimation");
    for (const Colour colour : party::all_colours) {
        if (!seating.is_human(colour))
            continue;
        Player[colour]->show();
        JoystickObject[colour]->show();
        if (HomeObject[colour])
            HomeObject[colour]->show();
    }
    for (const int bot : lineup.bots)
        AIPlayer[bot]->show();
}

// These are entries, not doors. The sets fit a list with the humans first and the bots after them:
// with two humans that is red, blue, orange, yellow, violet, green, so red's team has entries 0, 2
// and 3.
std::vector<int> FlagGameController::RedEntries(const party::Seating& seating) {
    if (seating.humans == 1)
        return {0, 1, 2};
    if (seating.bots_wanted && seating.humans >= 2 && seating.humans <= 4)
        return seating.humans == 2 ? std::vector{0, 2, 3} : std::vector{0, 3, 4};
    switch (seating.humans) {
        case 2:
        case 3:
            return {0};
        case 4:
            return {0, 3};
    }
    return {};
}

void FlagGameController::StartGame() {
    if (seating.entrants() == 0) {
        IsStart = true;
        return;
    }
    const std::vector<int> red = RedEntries(seating);
    // Shots and bots find their enemies by these team tags, so they must be in place before the
    // round starts. Whoever is not listed as red becomes blue.
    for (int entry = 0; entry < std::ssize(ActivePlayers); ++entry)
        ActivePlayers[entry]->tag = std::ranges::count(red, entry) ? "PlayerRed" : "PlayerBlue";
    GameController::StartGame();
}

std::optional<int> FlagGameController::DoorOf(int entry, std::string_view name) {
    using Known = std::vector<std::string_view>;
    static const std::array<Known, doors> known{
        Known{},
        Known{"PlayerBlue", "PlayerOrange"},
        Known{"PlayerGreen", "PlayerYellow", "PlayerOrange"},
        Known{"PlayerYellow", "PlayerViolet", "PlayerOrange", "PlayerBlue"},
        Known{"PlayerViolet", "PlayerOrange", "PlayerYellow"},
        Known{"PlayerViolet", "PlayerGreen"}};
    // Entry 0 is door 0 whatever the name. For the others, "PlayerOrange" at entry 3 is known and
    // gives door 1, while "PlayerGreen" at entry 1 is not known there and gives none.
    if (entry == 0)
        return 0;
    if (entry >= doors || std::ranges::count(known[entry], name) == 0)
        return std::nullopt;
    // Each colour has one door wherever it is known.
    constexpr std::array<std::string_view, doors> by_door{"PlayerRed",  "PlayerOrange", "PlayerYellow",
                                                          "PlayerBlue", "PlayerViolet", "PlayerGreen"};
    return static_cast<int>(std::ranges::find(by_door, name) - by_door.begin());
}

void FlagGameController::on_frame() {
    // Respawns go on after the game over, for the tanks that still roll.
    if (!IsStart && !IsGameOver)
        return;
    // If entries 0 and 1 go down together, entry 1 has its turn a frame later; the others do not
    // wait for one another.
    if (!Respawn(0))
        Respawn(1);
    for (int entry = 2; entry < doors; ++entry)
        Respawn(entry);
}

bool FlagGameController::Respawn(int entry) {
    if (entry >= std::ssize(ActivePlayers) || IsActive[entry] || ActivePlayers[entry]->active_self())
        return false;
    const std::optional<int> door = DoorOf(entry, ActivePlayers[entry]->name);
    if (!door)
        return false;
    LightAnimation[*door]->show();
    ActivePlayers[entry]->set_position(SpawnTransform[*door]->position());
    ActivePlayers[entry]->set_rotation(SpawnTransform[*door]->rotation());
    IsActive[entry] = true;
    after(respawn_after, respawn_steps[entry]);
    return true;
}

void FlagGameController::Active(int entry) {
    // The door is read without a check because Respawn books this step only after finding one. It
    // relies on the entry still holding the same tank.
    const int door = *DoorOf(entry, ActivePlayers[entry]->name);
    Anim[door]->restart("DoorsSpawnAnimation");
    LightAnimation[door]->hide();
    ActivePlayers[entry]->show();
    IsActive[entry] = false;
}

// Equal goals leave the winners empty. Red shares its win with yellow from four tanks on, and blue
// with green from three on, so at 1:0 with three tanks red wins alone. Points are filled in for a
// tournament only where the win is shared.
party::Result FlagGameController::Decide() {
    const int tanks = static_cast<int>(ActivePlayers.size());
    party::Result result;
    const bool cups = party::in_tournament();
    if (RedGoals > BlueGoals) {
        result.winners = {Colour::red};
        if (tanks >= 4) {
            result.winners.push_back(Colour::yellow);
            if (cups)
                result.points = {3, 0, std::nullopt, std::nullopt};
        }
    } else if (BlueGoals > RedGoals) {
        result.winners = {Colour::blue};
        if (tanks >= 3) {
            result.winners.push_back(Colour::green);
            if (cups)
                result.points = {0, 3, std::nullopt, std::nullopt};
        }
    }
    return result;
}

}  // namespace party_vehicles
