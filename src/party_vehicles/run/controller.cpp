/*
 * Scrolls the camera, keeps the list of runners still in, and turns the order in which they finish
 * or go out into a result. Runners report through FinishGame, AddNameWinner and AddNameLuser;
 * on_frame ends a single game, while on_step ends a tournament game once the count of settled
 * runners reaches the number that started. Decide then reads the lists that these calls filled.
 */
#include "party_vehicles/run/controller.h"

namespace party_vehicles {

using namespace host;

namespace {

constexpr float camera_start_at = 1.7f;  // seconds
constexpr std::array scroll_parallax{3.5f, 3.0f};
// The first layer does not stand still after the stop but drifts the other way.
constexpr std::array stopped_parallax{-0.5f, 0.0f};

}  // namespace

void RunGameController::on_start() {
    GameController::on_start();
    object().set_position(StartPos);
    after(camera_start_at, &RunGameController::MoveCamera);
    for (const Ref<Animation>& animation : AnimList) {
        if (animation && animation->object().active())
            animation->play("StayAnim");
    }
    TournamentPlayerNumers = std::ssize(ActivePlayers);
    Players = ActivePlayers;
}

void RunGameController::StartGame() {
    GameController::StartGame();
    StartLaval->hide();
}

void RunGameController::MoveCamera() {
    Scrolling = true;
    for (int i = 0; i < std::ssize(FP); ++i)
        FP[i]->Speed = scroll_parallax[i];
}

void RunGameController::StopParallax() {
    for (int i = 0; i < std::ssize(FP); ++i)
        FP[i]->Speed = stopped_parallax[i];
}

void RunGameController::on_frame() {
    if (Scrolling) {
        // Must come before the count below, or a runner destroyed in this frame would still pass
        // for one left.
        ForgetGone();
        Scroll();
        if (ListNumber() <= 1 && !IsOver) {
            StopParallax();
            // The last runner left may neither finish nor go out, so it is counted here. With
            // three of four out, this brings the count to 4 and lets on_step end a tournament
            // game. With nobody left there is no front() to read.
            if (ListNumber() == 1)
                Count(Players.front()->name);
            Scrolling = false;
            IsOver = true;
            if (!party::in_tournament())
                GameOver();
        }
    }
    if (!names.empty() && !IsOver) {
        IsOver = true;
        if (!party::in_tournament())
            GameOver();
    }
}

void RunGameController::ForgetGone() {
    // A runner that went out in this frame is still there until the frame ends.
    std::erase_if(Players, [](const Ref<Object>& runner) { return !runner || runner->doomed(); });
}

void RunGameController::Scroll() {
    if (object().position().x < EndPos.x) {
        object().move(object().right() * (Movespeed * frame_time()));
    } else {
        object().set_position(EndPos);
        StopParallax();
    }
}

void RunGameController::on_step() {
    if (party::in_tournament() && !IsGameOver && TournamentPlayerCount >= TournamentPlayerNumers) {
        // The tournament's end asks for its interstitial first; a single game's asks last.
        ads_before_panel = true;
        GameOver();
    }
}

// Needs FinishName written first. The game is not decided here but in the next on_frame, so two
// runners who get home before it both stand in names, which Decide treats as a draw.
void RunGameController::FinishGame() {
    Scrolling = false;
    StopParallax();
    names.push_back(FinishName);
}

void RunGameController::AddNameWinner(const std::string& name) {
    // The test has to precede Count, which enters the name; the other way round no name would ever
    // reach the list.
    if (std::ranges::count(counted_, name) == 0)
        NamesWinner.push_back(name);
    Count(name);
}

// A runner already counted, as home or as the last one left, is not listed as out if it is lost
// afterwards.
void RunGameController::AddNameLuser(const std::string& name) {
    if (std::ranges::count(counted_, name) == 0)
        NamesLuser.push_back(name);
    Count(name);
}

void RunGameController::Count(const std::string& name) {
    if (std::ranges::count(counted_, name) > 0)
        return;
    counted_.push_back(name);
    TournamentPlayerCount = std::ssize(counted_);
}

party::Result RunGameController::Decide() {
    ForgetGone();
    const int entrants = seating.entrants();
    if (!party::in_tournament()) {
        // A draw is two or more home together, or nobody home and nobody left. Otherwise a runner
        // home goes before one merely still in.
        if (names.size() > 1 || (names.empty() && Players.empty()))
            return party::Result::all_square();
        return party::place_by_finish(std::array{names.empty() ? Players.front()->name : names.front()},
                                      entrants);
    }
    // Those out score by the order they went in, 0 up; those home by the order they came, 3 down.
    std::optional<std::string> winner;
    if (!NamesWinner.empty())
        winner = NamesWinner.front();
    else if (!Players.empty())
        winner = Players.front()->name;
    party::Result result = winner ? party::place_by_finish(std::array{*winner}, entrants) : party::Result{};
    result.tie = !winner;
    // If C goes out, then D, and A comes home before B, the awards are C 0, D 1, A winner_points
    // and B winner_points - 1. A sole survivor with nobody home gets no award here, only its place
    // from place_by_finish.
    for (int i = 0; i < std::ssize(NamesLuser); ++i)
        result.award(NamesLuser[i], i);
    for (int i = 0; i < std::ssize(NamesWinner); ++i)
        result.award(NamesWinner[i], party::winner_points - i);
    return result;
}

}  // namespace party_vehicles
