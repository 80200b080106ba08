// The race: three laps. A single race ends at the first car home; a tournament race once every car is
// home, placed by finishing order. In elimination mode the last car of each lap but the deciding one
// explodes, and the first car through the deciding lap wins.
#pragma once

#include "party/game_controller.h"

namespace party_vehicles {

class RaceGameController : public party::GameController {
public:
    std::string PlayerName;                        ///< the car that reported last
    std::vector<host::Ref<host::Object>> Players;  ///< elimination: the cars yet to report
    std::vector<std::string> Names;                ///< tournament: the cars home, first first
    std::vector<std::string> Eliminated;           ///< elimination: the cars blown up, first first

    // Elimination mode.
    int NeedPlayersCount = 0;  ///< cars still to be decided between: 4, 3 or 2
    int Counter = 0;           ///< reports while three were left
    int LastPlayer = 0;        ///< reports since the last car went
    host::Template ExplosionPrefab;

    RaceGameController() { map_panel = party::MapPanel::race; }

    void AddName(const std::string& name);
    /// A car has done its last lap, or the deciding one.
    void IGameOver();
    /// Elimination: a car has completed lap 1 or 2.
    void CheckPlayer();
    void RemovePlayer();
    void ResetList();

    bool is_elimination() const;
    /// The cars in the race that are not on their way out.
    int cars_left() const;

    void on_start() override;
    void on_frame() override;

protected:
    party::Result Decide() override;

private:
    /// Blows up every car of that name.
    void Explode(const std::string& name);
};

}  // namespace party_vehicles
