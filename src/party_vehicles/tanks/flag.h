// Capture the flag: a red team against a blue team, up to six tanks. A hit tank comes back through its
// team's door; the first flag brought home decides the game.
#pragma once

#include "party/game_controller.h"

namespace party_vehicles {

class FlagGameController : public party::GameController {
public:
    static constexpr int doors = 6;
    static constexpr float respawn_after = 8;  ///< seconds

    int RedGoals = 0, BlueGoals = 0;
    std::array<host::Ref<host::Object>, 2> Flag;         ///< [0] red, [1] blue, on their stands
    std::array<host::Ref<host::Animation>, doors> Anim;  ///< each plays "DoorsSpawnAnimation"
    std::array<host::Ref<host::Object>, doors> SpawnTransform;
    std::array<host::Ref<host::Object>, doors> LightAnimation;
    std::array<bool, doors> IsActive{};  ///< a respawn of that entry is pending
    /// The bots: orange, yellow, blue, violet, green.
    std::array<host::Ref<host::Object>, 5> AIPlayer;

    FlagGameController() {
        map_panel = party::MapPanel::tanks;
        score_screen = party::team_score_screen;
    }

    void ActiveRedFlag() { Flag[0]->show(); }
    void ActiveBlueFlag() { Flag[1]->show(); }

    /// The door of a tank at that entry, by its name; none if the entry does not know it.
    static std::optional<int> DoorOf(int entry, std::string_view name);
    /// Which entries play for red under this seating.
    static std::vector<int> RedEntries(const party::Seating& seating);

    // The respawn steps of the entries, 8 s after each went down.
    void Active1() { Active(0); }
    void Active2() { Active(1); }
    void Active3() { Active(2); }
    void Active4() { Active(3); }
    void Active5() { Active(4); }
    void Active6() { Active(5); }

    void StartGame() override;
    void on_frame() override;

protected:
    void Seat() override;
    party::Result Decide() override;

private:
    static constexpr std::array<void (FlagGameController::*)(), doors> respawn_steps{
        &FlagGameController::Active1, &FlagGameController::Active2, &FlagGameController::Active3,
        &FlagGameController::Active4, &FlagGameController::Active5, &FlagGameController::Active6};

    bool Respawn(int entry);
    void Active(int entry);
};

}  // namespace party_vehicles
