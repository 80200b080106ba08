/*
 * Runs the slide race as a small state machine: each Set method shows one screen and records the
 * matching state. Starting a race launches a countdown routine, which at its end sets the player
 * and the AI riders moving. The player's controller reports the finish jump, the water and crashes
 * back here, and the two result methods act only while the state is still GAME. The coin count is
 * a copy of the hub's balance, so it is read afresh before a change and written back after it.
 */
#include "slide_races/game_controller.h"

#include "shell/global_value.h"
#include "slide_races/ai_riders.h"
#include "slide_races/player_controller.h"
#include "slide_races/race_parts.h"
#include "slide_races/slide_world.h"

namespace slide_races {

using namespace host;

void MyUtils::EnableCG(CanvasGroup& group) {
    group.alpha = 1;
    group.interactable = true;
    group.blocks_raycasts = true;
}

void MyUtils::DisableCG(CanvasGroup& group) {
    group.alpha = 0;
    group.interactable = false;
    group.blocks_raycasts = false;
}

void MyUtils::HideAllCGs(std::span<const Ref<CanvasGroup>> groups) {
    for (const Ref<CanvasGroup>& group : groups)
        DisableCG(*group);
}

void GameController::on_create() {
    ShowVideoButtons();
    instance = this;
    // Read before the texts are updated, because UpdateCoinsTexts also writes COINS back to the
    // hub and would overwrite the balance with an old count.
    COINS = shell::hub_coins;
    UpdateCoinsTexts();
}

void GameController::on_start() {
    mainCamera = Camera::main;
    TimeCount->hide();
    // Must be filled before SetMenu, which hides every screen in this array.
    canvases = {MENU, GAME, LEVELCOMPLETE, GAMEOVER};
    SetMenu();
}

void GameController::ShowVideoButtons() {
    show_while_videos_offered({v2, v3});
}

// The amount may be negative, as when a skin is bought. If COINS is 200 but a video has raised the
// hub to 700, adding 15 gives 715. Without a controller there are no texts to update and the sum
// is just saved.
void GameController::AddCoins(int amount) {
    // A video may have paid into the saved balance while the race was loaded.
    COINS = saturating_add(static_cast<int>(shell::hub_coins), amount);
    if (instance)
        instance->UpdateCoinsTexts();
    else
        shell::hub_coins = COINS;
}

void GameController::UpdateCoinsTexts() {
    for (const Ref<Label>& text : coinTexts)
        text->set_number(COINS);
    shell::hub_coins = COINS;
}

void GameController::ShowOnly(Ref<CanvasGroup>& screen, GameState state) {
    MyUtils::HideAllCGs(canvases);
    MyUtils::EnableCG(*screen);
    gameState = state;
}

void GameController::SetMenu() {
    // The result screens stop time, and without this the menu would stay frozen after a race.
    set_time_scale(1);
    TimeCount->child("Text").get<Label>().set_text(OnTime::format(0));
    ontime->timeSpend = 0;
    TimeCount->hide();
    ShowOnly(MENU, GameState::MENU);
    isGameOver = false;
    cameraBrain->set_enabled(false);
    cameraLookPlayer = false;
    mainCamera->object().set_position(cameraMenuPosition->position());
    mainCamera->object().set_rotation(cameraMenuPosition->rotation());
    // Through the menu's lens, whichever lens the race left it: the menu is laid out around the rider as
    // this lens shows it.
    mainCamera->field_of_view = menu_lens;
    playerController->Reset();
    aiManager->Reset();
    // The previous lens routine is stopped first, since two at once would pull the race camera
    // towards different angles.
    lens_.stop();
    lens_ = start(LerpCameraFOV(menu_lens));
    progressionSlider->set_value(static_cast<float>(followers.front()->percent()));
}

void GameController::SetGame() {
    service->CallVideoAppeared();
    service->CallCommentAppeared();
    Leaderboard::instance->count = 0;
    Leaderboard::instance->str = " 未 完 成 ";
    Leaderboard::instance->InItName();
    ShowOnly(GAME, GameState::GAME);
    // Despite its name, this is true while the race runs. round_is_running returns it, so the back
    // key is held from the countdown until a result or the menu.
    isGameOver = true;
    if (cameraStartPosition) {
        mainCamera->object().set_position(cameraStartPosition->position());
        mainCamera->object().set_rotation(cameraStartPosition->rotation());
    }
    cameraBrain->set_enabled(true);
    lens_.stop();
    lens_ = start(LerpCameraFOV(race_lens));
    start(TimerCoroutine());
}

Routine GameController::TimerCoroutine() {
    Object& panel = *timerText->object().parent();
    panel.show();
    for (const char* count : {"3", "2", "1"}) {
        timerText->set_text(count);
        camera_main->play_once(didi);
        co_await seconds(1);
    }
    // Steering is accepted from here, 0.2 seconds before the riders are released.
    isBegin = true;
    timerText->set_text("出发 !");
    TimeCount->show();
    co_await seconds(0.2f);
    camera_main->play_once(go);
    panel.hide();
    playerController->Go();
    aiManager->ReleaseAIs();
}

// During the finish jump the camera only turns after the rider, and the rank shown stays as it
// was. Outside a race, clearing `isBegin` shuts off steering until the next countdown ends.
void GameController::on_frame() {
    if (cameraLookPlayer)
        mainCamera->object().look_at(playerController->object().position());
    else if (gameState == GameState::GAME)
        RankPlayers();
    else
        isBegin = false;
}

// The first follower is the player's, so the list must not be empty. The rank is the number of
// riders minus those strictly behind: with the player at 0.5 and others at 0.6, 0.4 and 0.3, it is
// 4 - 2 = 2. A tie ranks the player lower.
int GameController::rank_of(std::span<const Ref<SplineFollower>> all) {
    const double player = all.front()->percent();
    const auto behind = std::ranges::count_if(
        all.subspan(1), [&](const Ref<SplineFollower>& ai) { return ai->percent() < player; });
    return static_cast<int>(std::ssize(all) - behind);
}

int GameController::RankPlayers() const {
    const int rank = rank_of(followers);
    liveRankingText->set_text(fmt::format("第 {} 名", rank));
    progressionSlider->set_value(static_cast<float>(followers.front()->percent()));
    return rank;
}

// Closes 5% of the gap per frame and ends within 0.1 degrees. From 60 to 40 takes about 104
// frames.
Routine GameController::LerpCameraFOV(float targetFOV) {
    while (std::abs(cameraBrain->field_of_view - targetFOV) > 0.1f) {
        cameraBrain->field_of_view = lerp(cameraBrain->field_of_view, targetFOV, 0.05f);
        co_await next_frame();
    }
}

void GameController::SetLevelComplete() {
    if (gameState != GameState::GAME)
        return;  // the race is over already: bobbing back into the pool pays nothing more
    ShowVideoButtons();
    ShowOnly(LEVELCOMPLETE, GameState::LEVELCOMPLETE);
    isGameOver = false;
    StopCameraJump();
    AddCoins(win_reward);
    set_time_scale(0);
    service->CallShowAds();
}

void GameController::SetGameover() {
    if (gameState != GameState::GAME)
        return;  // a crash after the finish is no loss
    ShowVideoButtons();
    ShowOnly(GAMEOVER, GameState::GAMEOVER);
    isGameOver = false;
    service->CallShowPhoneShake(75);
    set_time_scale(0);
    service->CallShowAds();
}

// The race camera is switched off so that it no longer steers the main camera, which is placed
// once here and then turned towards the rider by on_frame.
void GameController::CameraJump() {
    cameraBrain->set_enabled(false);
    mainCamera->object().set_position(cameraJumpingPosition->position());
    mainCamera->field_of_view = menu_lens;
    cameraLookPlayer = true;
}

void GameController::StopCameraJump() {
    cameraBrain->set_enabled(true);
    cameraLookPlayer = false;
}

}  // namespace slide_races
