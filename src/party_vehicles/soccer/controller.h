// The Soccer game: red and yellow against blue and green on one pitch. Three goals win; otherwise the
// clock decides after two minutes, and equal goals are a draw.
#pragma once

#include "party/game_controller.h"

namespace party_vehicles {

class SoccerGameController : public party::TimedGameController {
public:
    static constexpr float match_seconds = 120;
    static constexpr int winning_goals = 3;

    int RedGoals = 0, BlueGoals = 0;
    std::vector<host::Ref<host::Label>> RedGoalsText, BlueGoalsText;
    std::array<host::Ref<host::Object>, 2> GoalAnimation;  ///< the red team's celebration, then the blue's
    std::array<host::Ref<host::Object>, 5> Gametransform;  ///< kick-off spots: the four seats, then the ball
    host::Ref<host::Object> BallObject;
    host::Ref<host::Object> Bot;  ///< the one bot, at seat 1's spot, for a lone human
    int ActiveP = 0;
    host::Clip GoalSound, ReferiSound;

    SoccerGameController() : TimedGameController(match_seconds) {
        score_screen = party::team_score_screen;
        ads_before_panel = true;
    }

    /// A goal for the red team. Once the match is over, none counts.
    void RedGoal() { Goal(RedGoals, RedGoalsText, 0); }
    void BlueGoal() { Goal(BlueGoals, BlueGoalsText, 1); }
    /// Everyone and the ball back on their spots.
    void SetTransform();
    void Referi();

    void StartGame() override;
    void on_start() override;

protected:
    void Seat() override;
    party::Result Decide() override;

private:
    void Goal(int& goals, const std::vector<host::Ref<host::Label>>& labels, int team);
};

}  // namespace party_vehicles
