// The Bumper-car game: four sides, each guarded by a car, and metal balls that cost a side a life in its
// goal. A side with no lives left is out: its car blows up and a wall closes its goal.
#pragma once

#include "party/game_controller.h"

namespace party_vehicles {

class BumperCarGameController : public party::EliminationGameController {
public:
    static constexpr int starting_lives = 5;
    static constexpr int most_balls = 4;

    party::PerColour<int> Lives{starting_lives, starting_lives, starting_lives, starting_lives};
    party::PerColour<host::Ref<host::Label>> CountText;
    party::PerColour<host::Ref<host::Object>> PlayerLines;  ///< the open goals, by colour
    party::PerColour<host::Ref<host::Object>> WallLines;    ///< the walls that close them
    party::PerColour<bool> IsOut{};                         ///< eliminated
    std::vector<host::Ref<host::Object>> Colliders;         ///< switched off at game over

    host::Template BallPrefab;
    std::vector<host::Ref<host::Object>> BallTransform;  ///< launch points
    host::Template ExplosionPrefab;
    int BallCount = 0;  ///< balls counted in play
    float timer = 0;    ///< seconds towards the next ball
    /// As saved. Any value but 0 seats bots; only a 1 gives them places.
    int NeedBot = 0;

    /// A goal in that side's net.
    void Goal(party::Colour side);
    void RedTeam() { Goal(party::Colour::red); }
    void BlueTeam() { Goal(party::Colour::blue); }
    void GreenTeam() { Goal(party::Colour::green); }
    void YellowTeam() { Goal(party::Colour::yellow); }

    void on_create() override;
    void on_start() override;
    void on_frame() override;

protected:
    void Seat() override;
    party::Result Decide() override;

private:
    void LaunchBalls();
    void EliminateOne();
    void CloseGoal(party::Colour side);
};

}  // namespace party_vehicles
