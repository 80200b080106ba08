// What all the party games' controllers share: seating, the start, the clock, and game over.
// A game derives from one of the three classes here and writes only what differs.
#pragma once

#include "party/match.h"
#include "party/placement.h"

namespace party {

/// Base of the component that plays a seat, human or bot. Its object is tagged "Player".
class Piece : public host::Component {
public:
    bool IsSMove = false;  ///< the move gate: open from the start of play to game over
    bool IsAIPlayer = false;

    virtual void SetGate(bool open) { IsSMove = open; }
};

/// The map panels that the menu can reopen.
enum class MapPanel { none = 0, run = 2, tanks = 3, race = 4 };

/// Sits on the main camera.
class GameController : public host::Component {
public:
    Seating seating;  ///< read on creation
    MapPanel map_panel = MapPanel::none;
    /// Empty for a game that is never part of a tournament.
    std::string_view score_screen = colour_score_screen;
    /// Asks for the interstitial before the game-over panel shows, rather than after.
    bool ads_before_panel = false;

    // All inactive at first; a seat may leave any of them empty.
    PerColour<host::Ref<host::Object>> Player;
    PerColour<host::Ref<host::Object>> AiPlayer;        ///< without one, a bot plays the seat's `Player`
    PerColour<host::Ref<host::Object>> JoystickObject;  ///< shown for a human
    PerColour<host::Ref<host::Object>> HomeObject;      ///< shown for a human or a bot

    std::vector<host::Ref<host::Object>> ActivePlayers;  ///< everything tagged "Player" after seating
    bool IsStart = false;
    bool IsGameOver = false;

    // Set by `add_match`.
    host::Ref<host::Object> TimerAnimation, BGMusic, GameOverPanel, GameOverButtons, GameOverTie;
    PerColour<host::Ref<host::Object>> WinObject;
    host::Ref<host::AudioSource> Source;
    host::Clip ButtonSound, SoundGo, WinSound;

    void StartAnimation();
    virtual void StartGame();
    /// Runs once, however often it is called.
    void GameOver();
    void GetCount() { host::load_scene(score_screen); }
    void GetButtons() { GameOverButtons->show(); }
    virtual void MainMenuButton();
    void RestartButton();

    void on_create() override { seating = Seating::from_store(); }
    void on_start() override;

protected:
    virtual void Seat();
    /// Who has won, and the points. Called by `GameOver`, which shows and saves them.
    virtual Result Decide() = 0;
    /// Of the active players that are still there.
    void SetGates(bool open);

private:
    void Announce(const Result& result);
};

/// Ends when its clock runs out, and places by `ColorCount`.
class TimedGameController : public GameController {
public:
    float time;  ///< seconds left
    PerColour<int> ColorCount{};

    std::vector<host::Ref<host::Label>> TimerText;
    PerColour<host::Ref<host::Label>> ColorText;
    host::Clip TimerSound;

    void StartGame() override;
    void StartCoundownTimer();
    void UpdateTimer();

    void on_frame() override;
    void on_step() override;

protected:
    explicit TimedGameController(float seconds) : time(seconds) {}
    Result Decide() override { return place_by_score(ColorCount, seating.entrants()); }

private:
    void ShowTime();

    bool warned_ = false;
};

/// "01 : 25", to the nearest second and never below zero.
std::string clock_text(float seconds);

/// Ends when at most one player's object is left, and places by `Names`.
class EliminationGameController : public GameController {
public:
    std::vector<host::Ref<host::Object>> Players;  ///< those still in
    std::vector<std::string> Names;                ///< those who are out, first out first

    /// A name is listed once.
    void AddName(const std::string& name);
    int ListNumber() const { return static_cast<int>(Players.size()); }
    virtual void IGameOver() { GameOver(); }

    void on_start() override;
    void on_frame() override;

protected:
    Result Decide() override;
};

/// The running game's controller.
template <class Controller>
Controller& controller() {
    return host::main_camera().get<Controller>();
}

}  // namespace party
