#include "party_vehicles/soccer/controller.h"

namespace party_vehicles {

using namespace host;
using party::Colour;

namespace {

// In seconds.
constexpr float whistle_after_start = 0.5f;
constexpr float kick_off_after_goal = 2.5f;
constexpr float whistle_after_goal = 2.7f;

}  // namespace

void SoccerGameController::on_start() {
    Source->volume = 0.8f;
    TimedGameController::on_start();
    ActiveP = static_cast<int>(ActivePlayers.size());
    SetTransform();
}

void SoccerGameController::Seat() {
    // Two or three humans play without bots; a lone human plays the one bot.
    for (const Colour colour : party::all_colours) {
        if (!seating.is_human(colour))
            continue;
        Player[colour]->show();
        JoystickObject[colour]->show();
    }
    if (seating.humans == 1) {
        Bot->get<party::Piece>().IsAIPlayer = true;
        Bot->show();
    }
}

void SoccerGameController::SetTransform() {
    const auto place = [](const Ref<Object>& object, const Ref<Object>& spot) {
        object->set_position(spot->position2d());
    };
    for (const Colour colour : party::all_colours)
        place(Player[colour], Gametransform[party::slot_of(colour)]);
    place(Bot, Gametransform[1]);
    place(BallObject, Gametransform[4]);
    for (const Ref<Object>& celebration : GoalAnimation)
        celebration->hide();
    BallObject->show();
    BallObject->get<Body2D>().set_velocity({});
}

void SoccerGameController::StartGame() {
    TimedGameController::StartGame();
    after(whistle_after_start, &SoccerGameController::Referi);
}

void SoccerGameController::Referi() {
    Source->volume = 0.8f;
    Source->play_once(ReferiSound);
}

void SoccerGameController::Goal(int& goals, const std::vector<Ref<Label>>& labels, int team) {
    if (IsGameOver)
        return;
    Source->volume = 0.45f;
    Source->play_once(GoalSound);
    GoalAnimation[team]->show();
    ++goals;
    for (const Ref<Label>& label : labels)
        label->set_number(goals);
    BallObject->hide();
    if (goals >= winning_goals) {
        // The result panel takes over from the celebration.
        GoalAnimation[team]->hide();
        GameOver();
        return;
    }
    after(kick_off_after_goal, &SoccerGameController::SetTransform);
    after(whistle_after_goal, &SoccerGameController::Referi);
}

party::Result SoccerGameController::Decide() {
    // A result that earns no team points still writes 0 for both, so that a score screen never adds
    // the points of the game before again.
    party::Result result{.points = {0, 0, std::nullopt, std::nullopt}};
    if (RedGoals == BlueGoals) {
        result.tie = true;
    } else {
        // Red's team is whole only with four players, blue's with three.
        const Colour leader = RedGoals > BlueGoals ? Colour::red : Colour::blue;
        const bool whole_team = leader == Colour::red ? ActiveP == 4 : ActiveP >= 3;
        if (whole_team)
            return party::place_team_first(leader);
        result.winners = {leader};
    }
    return result;
}

}  // namespace party_vehicles
