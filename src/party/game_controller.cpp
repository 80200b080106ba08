/*
 * Runs a match from seating to the result. on_start seats the players and schedules the countdown
 * and the start of play, which opens every piece's move gate. A timed game then ends when its
 * clock reaches zero, an elimination game when one player or none is left. Both end in GameOver,
 * which asks the subclass's Decide for the result, shows it, closes the gates and schedules what
 * comes next.
 */
#include "party/game_controller.h"

#include "party/ads.h"
#include "party/menu/menu_controller.h"

namespace party {

using namespace host;

namespace {

// In seconds.
constexpr float countdown_at = 0.5f;
constexpr float play_at = 1.2f;
constexpr float buttons_after = 2;
constexpr float score_screen_after = 3;
constexpr float clock_period = 0.01667f;
constexpr float warning_at = 2;

void show_if_any(const Ref<Object>& object) {
    if (object)
        object->show();
}

}  // namespace

void GameController::on_start() {
    Seat();
    after(countdown_at, &GameController::StartAnimation);
    after(play_at, &GameController::StartGame);
    // Collected after Seat, which is what shows the seated players.
    ActivePlayers = find_all_tagged("Player");
}

void GameController::Seat() {
    for (const Colour colour : all_colours) {
        if (!seating.is_seated(colour))
            continue;
        const bool bot = seating.is_bot(colour);
        // A bot takes the seat's own bot avatar if there is one, and otherwise the human's, where
        // IsAIPlayer switches the piece over.
        Object& player = *(bot && AiPlayer[colour] ? AiPlayer : Player)[colour];
        if (Piece* piece = player.find<Piece>())
            piece->IsAIPlayer = bot;
        player.show();
        show_if_any(HomeObject[colour]);
        if (!bot)
            show_if_any(JoystickObject[colour]);
    }
}

void GameController::StartAnimation() {
    TimerAnimation->show();
    Source->play_once(SoundGo);
}

void GameController::StartGame() {
    IsStart = true;
    SetGates(true);
}

void GameController::SetGates(bool open) {
    for (const Ref<Object>& player : ActivePlayers) {
        // A player's object may be gone by game over, so the reference is tested first.
        if (Piece* piece = player ? player->find<Piece>() : nullptr)
            piece->SetGate(open);
    }
}

void GameController::GameOver() {
    // Sets the flag and reads its old value in one go, so a repeated call changes nothing.
    if (std::exchange(IsGameOver, true))
        return;
    if (ads_before_panel)
        AdsControl::Instance->showAds();
    IsStart = false;
    BGMusic->hide();
    const Result result = Decide();
    Announce(result);
    SetGates(false);

    if (!score_screen.empty())
        save_points(result);
    // Without a score screen, or with IsCups at 0, the buttons appear after 2 seconds. In a
    // tournament the score screen loads after 3 instead.
    if (score_screen.empty() || saved::IsCups == 0)
        after(buttons_after, &GameController::GetButtons);
    else if (in_tournament())
        after(score_screen_after, &GameController::GetCount);
    if (!ads_before_panel)
        AdsControl::Instance->showAds();
}

void GameController::Announce(const Result& result) {
    GameOverPanel->show();
    GameOverTie->set_active(result.tie);
    for (const Colour winner : result.winners)
        WinObject[winner]->show();
    play_sound(WinSound);
}

void GameController::MainMenuButton() {
    // A static, so it outlasts the scene change and the menu can read it.
    MenuController::isOpenMap = map_panel;
    Source->play_once(ButtonSound);
    load_scene(menu_scene_index);
}

void GameController::RestartButton() {
    Source->play_once(ButtonSound);
    load_scene(scene_index());
}

void TimedGameController::StartGame() {
    GameController::StartGame();
    StartCoundownTimer();
}

void TimedGameController::StartCoundownTimer() {
    ShowTime();
    every(0, clock_period, &TimedGameController::UpdateTimer);
}

void TimedGameController::UpdateTimer() {
    // Time stops at game over but the text is still refreshed, which brings the final 0 onto the
    // labels.
    if (!IsGameOver)
        time -= frame_time();
    ShowTime();
}

void TimedGameController::ShowTime() {
    for (const Ref<Label>& label : TimerText)
        label->set_text(clock_text(time));
}

void TimedGameController::on_frame() {
    if (IsGameOver)
        return;
    if (time <= 0) {
        time = 0;
        // The exchange below is reached only in the last 2 seconds, so the warning sounds once.
        GameOver();
    } else if (time <= warning_at && !std::exchange(warned_, true)) {
        Source->play_once(TimerSound);
    }
}

void TimedGameController::on_step() {
    for (const Colour colour : all_colours) {
        if (ColorText[colour])
            ColorText[colour]->set_number(ColorCount[colour]);
    }
}

std::string clock_text(float seconds) {
    // 84.6 seconds round to 85 and read "01 : 25".
    const long whole = std::lround(std::max(seconds, 0.0f));
    return fmt::format("{:02} : {:02}", whole / 60, whole % 60);
}

void EliminationGameController::on_start() {
    GameController::on_start();
    // A separate list that shrinks as players go, while ActivePlayers stays whole for the gates.
    Players = ActivePlayers;
}

void EliminationGameController::on_frame() {
    // False before play and again after GameOver, so the count matters only in between.
    if (!IsStart)
        return;
    remove_dead(Players);
    if (ListNumber() <= 1)
        IGameOver();
}

void EliminationGameController::AddName(const std::string& name) {
    if (std::ranges::count(Names, name) == 0)
        Names.push_back(name);
}

Result EliminationGameController::Decide() {
    // The last players went together, so nobody is left to place first.
    if (Players.empty())
        return Result::all_square();
    return place_by_elimination(Players.front()->name, Names, seating.entrants());
}

}  // namespace party
