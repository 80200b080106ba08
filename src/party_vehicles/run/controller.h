// The gravity-flip run. The camera scrolls right and runners left behind, or in a death zone, are out.
// A single game ends at the first runner home or when at most one is left; a tournament game once
// every runner is home or out, placed by the order of both.
#pragma once

#include "party/game_controller.h"

namespace party_vehicles {

/// A background layer that drifts along its own x axis.
class FreeParallax : public host::Component {
public:
    float Speed = 0;  ///< units a second

    void on_frame() override { object().move(object().right() * (Speed * host::frame_time())); }
};

class RunGameController : public party::GameController {
public:
    int TournamentPlayerNumers = 0;  ///< runners at the start
    int TournamentPlayerCount = 0;   ///< runners accounted for: home, out, or the last one left
    std::array<host::Ref<FreeParallax>, 2> FP;
    float Movespeed = 4.5f;  ///< of the camera, units a second
    bool Scrolling = false;
    host::Ref<host::Object> StartLaval;  ///< the start gate
    std::vector<host::Ref<host::Animation>> AnimList;
    host::Vec3 StartPos, EndPos;  ///< of the camera

    std::vector<host::Ref<host::Object>> Players;  ///< runners still in
    bool IsOver = false;                           ///< a single game is decided, or a runner is home
    std::string FinishName;                        ///< the last runner home
    std::vector<std::string> names;                ///< single game: runners home in this frame
    std::vector<std::string> NamesLuser;           ///< tournament: runners out, first first
    std::vector<std::string> NamesWinner;          ///< tournament: runners home, first first

    RunGameController() { map_panel = party::MapPanel::run; }

    int ListNumber() const { return static_cast<int>(Players.size()); }
    void MoveCamera();
    void StartGame() override;
    /// A runner has crossed the finish line, after writing `FinishName`.
    void FinishGame();
    void AddNameWinner(const std::string& name);
    void AddNameLuser(const std::string& name);

    void on_start() override;
    void on_frame() override;
    void on_step() override;

protected:
    party::Result Decide() override;

private:
    /// A runner is counted once, however it went.
    void Count(const std::string& name);
    void ForgetGone();
    void Scroll();
    void StopParallax();

    std::vector<std::string> counted_;
};

}  // namespace party_vehicles
