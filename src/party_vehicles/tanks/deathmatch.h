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

    // The respawn steps of the entries, 2 s after each went down, and the end of their lights.
    void Active1() { Active(0); }
    void Active2() { Active(1); }
    void Active3() { Active(2); }
    void Active4() { Active(3); }
    void AnimOff1() { LightOf(0).hide(); }
    void AnimOff2() { LightOf(1).hide(); }
    void AnimOff3() { LightOf(2).hide(); }
    void AnimOff4() { LightOf(3).hide(); }

    void on_frame() override;

private:
    static constexpr std::array<void (TankDeathmatchController::*)(), 4> respawn_steps{
        &TankDeathmatchController::Active1, &TankDeathmatchController::Active2,
        &TankDeathmatchController::Active3, &TankDeathmatchController::Active4};
    static constexpr std::array<void (TankDeathmatchController::*)(), 4> light_ends{
        &TankDeathmatchController::AnimOff1, &TankDeathmatchController::AnimOff2,
        &TankDeathmatchController::AnimOff3, &TankDeathmatchController::AnimOff4};

    /// Starts the respawn of an entry that is down; returns whether it did.
    bool Respawn(int entry);
    void Active(int entry);
    host::Object& LightOf(int entry) const;
};

}  // namespace party_vehicles
