// The slide race's flow: menu, countdown, race, and the two result screens, with the camera, the live
// rank and the coin balance.
#pragma once

#include "kit/kit.h"
#include "shell/service.h"
#include "shell/sub_games.h"

namespace slide_races {

class AIManager;
class OnTime;
class PlayerController;

/// Shows and hides the screens.
namespace MyUtils {
void EnableCG(host::CanvasGroup& group);
void DisableCG(host::CanvasGroup& group);
void HideAllCGs(std::span<const host::Ref<host::CanvasGroup>> groups);
}  // namespace MyUtils

class GameController : public host::Component, public shell::RoundInPlay {
public:
    enum class GameState { MENU, GAME, LEVELCOMPLETE, GAMEOVER };

    static inline host::Ref<GameController> instance;
    static inline host::Static<GameState> gameState{GameState::MENU};
    /// The hub's balance as this race last saw it.
    static inline host::Static<int> COINS{0};

    host::Ref<shell::Service> service;
    bool isBegin = false;
    bool isGameOver = false;
    host::Ref<host::Object> TimeCount;
    host::Ref<OnTime> ontime;
    host::Ref<host::Object> v2;
    host::Ref<host::Object> v3;
    host::Clip didi;
    host::Clip go;
    host::Ref<host::AudioSource> camera_main;
    host::Ref<AIManager> aiManager;
    host::Ref<PlayerController> playerController;
    host::Ref<host::Object> cameraMenuPosition;
    host::Ref<host::Object> cameraJumpingPosition;
    /// Where the race camera swoops down from at the start: high behind the grid. Swooping from the menu
    /// pose in front of the rider would pass through it, turned side-on to the sea.
    host::Ref<host::Object> cameraStartPosition;
    host::Ref<host::FollowCamera> cameraBrain;  ///< the race camera, and its lens
    host::Ref<host::Camera> mainCamera;
    bool cameraLookPlayer = false;
    host::Ref<host::CanvasGroup> MENU, GAME, LEVELCOMPLETE, GAMEOVER;
    std::array<host::Ref<host::CanvasGroup>, 4> canvases;
    host::Ref<host::Label> timerText;
    host::Ref<host::Label> liveRankingText;
    std::vector<host::Ref<host::Label>> coinTexts;
    std::vector<host::Ref<host::SplineFollower>> followers;  ///< the player's first
    host::Ref<host::Slider> progressionSlider;

    static constexpr int win_reward = 100;
    static constexpr float menu_lens = 60;  ///< degrees
    static constexpr float race_lens = 40;

    /// Adds to the balance, which a video may have changed meanwhile, and shows and saves it.
    static void AddCoins(int amount);
    void UpdateCoinsTexts();
    void SetMenu();
    void SetGame();
    void SetLevelComplete();
    void SetGameover();
    void CameraJump();
    void StopCameraJump();
    /// 1 for the leader.
    int RankPlayers() const;
    static int rank_of(std::span<const host::Ref<host::SplineFollower>> followers);

    bool round_is_running() const override { return isGameOver; }

    void on_create() override;
    void on_start() override;
    void on_frame() override;

private:
    void ShowVideoButtons();
    void ShowOnly(host::Ref<host::CanvasGroup>& screen, GameState state);
    host::Routine TimerCoroutine();
    host::Routine LerpCameraFOV(float targetFOV);
    host::Task lens_;
};

}  // namespace slide_races
