// The tank deathmatch: two minutes in which destroyed tanks come back, and every kill scores.
#pragma once

#include "party/game_controller.h"

namespace party_vehicles {

class TankDeathmatchController : public party::TimedGameController {
public:
    static constexpr float respawn_after = 2;  ///< seconds
    static constexpr float light_for = 1;      ///< seconds

    std::array<host::Ref<host::Object>, 4> SpawnTransform;  ///< by entry of `ActivePlayers`
    std::array<host::Ref<host::Object>, 4> LightAnimation;
    std::array<bool, 4> IsActive{};  ///< a respawn of that entry is pending

    TankDeathmatchController() : TimedGameController(120) {
        map_panel = party::MapPanel::tanks;
        score_screen = {};
    }

    void AddKill(party::Colour shooter) { ++ColorCount[shooter]; }
    void AddRed() { AddKill(party::Colour::red); }
    void AddBlue() { AddKill(party::Colour::blue); }
    void AddGreen() { AddKill(party::Colour::green); }
    void AddYellow() { AddKill(party::Colour::yellow); }

    void on_frame() override;

private:
    /// Starts the respawn of an entry that is down; returns whether it did.
    bool Respawn(int entry);
    void Active(int entry);
    host::Object& LightOf(int entry) const;
};

}  // namespace party_vehicles
