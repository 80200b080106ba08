// Around the swinging: the level HUD, the level chain, the game's menus and its kept manager.
#pragma once

#include "kit/kit.h"
#include "shell/sub_games.h"

namespace hook {

inline constexpr int level_count = 30;

/// The saved current level, which the menu's play button opens.
inline constexpr std::string_view active_level_key = "activeLvNum";
/// The saved running count of levels played, shown on the HUD. It does not wrap.
inline constexpr std::string_view counter_key = "num";
/// The object that the way back to the menus removes by name.
inline constexpr std::string_view manager_name = "Auido&AdManager";

/// The select screen's button `index` opens level `index + 1` once "1" is saved under its index.
std::string unlock_key(int index);

/// The hook game's manager: it plays the game's tune and lives until the player leaves the game.
class AAManager : public shell::KeptForSubGame {
public:
    static inline host::Ref<AAManager> instance;

    host::Ref<host::AudioSource> audioSource;
    host::Clip sounds;

    AAManager() : KeptForSubGame(shell::SubGame::hook) {}

    void on_create() override;
    void on_start() override;  ///< the first one starts the tune
    void LevelSelection() { host::load_scene("LevelSelection"); }
};

/// A level's HUD: its number, its home and replay buttons, and the level-complete panel.
class CanvasScript : public host::Component {
public:
    static inline host::Ref<CanvasScript> instance;

    int levels = 0;
    int activeLvNum = 0;
    host::Ref<host::Object> levelCompleteGO;
    host::Ref<host::Label> inGameLvlNo, inGameLvlNo2;
    host::Ref<host::AudioSource> audioSource;  ///< on "Main Camera"
    host::Clip swing, fail, complete;
    host::Ref<host::Object> videoReward;

    void on_create() override;
    void on_start() override;

    void LevelCompletePanel();
    void NextLevel();
    void Replay() { host::load_scene(host::scene_name()); }
    void HomeBtn();
    void LevelSelection() { host::load_scene("LevelSelection"); }
    void OnBackLevelSelectBtnClick();
    /// Opens the level of the button that was pressed, if that button is unlocked.
    void LevelButtonClicked(const host::Object& pressed);
    void OnVideoRewardBtnClick();

private:
    host::Ref<AAManager> manager_;
};

/// The level game's menu: play the current level, or go back to the games hub.
class SMenu : public host::Component {
public:
    static inline host::Static<int> num{1};

    host::Ref<host::Object> pointA, pointB;
    host::Ref<host::Line> line;
    host::Ref<host::Object> videoReward;
    int activeLv = 1;

    void on_create() override;
    void on_start() override;
    void on_frame() override;

    void LevelSelection();
    void OnBackMainBtnClick();
};

/// The level select screen: a button for each level, open once its flag is set.
class LevelSelection : public host::Component {
public:
    std::vector<host::Ref<host::Object>> levels;  ///< named after the level each opens

    void on_start() override;

    void levelSelection() { host::load_scene("LevelSelection"); }
    /// Opens the level of the button that was pressed, and makes it the current one.
    void LevelButtonClicked(const host::Object& pressed);
    void OnButtonMenuBtnClick();
};

/// A moment of loading before the game's own menu.
class LoadingManager : public host::Component {
public:
    static constexpr float seconds = 0.5f;

    void on_start() override;
};

/// Makes a button pulse, breathe, or grow under a finger, by the tag of its object.
class ButtonEffect : public host::Component {
public:
    static inline host::Ref<ButtonEffect> Instance;

    float scaleSpeed = 0.015f;
    float scaleSpeed1 = 0.005f;
    float scaleSpeed2 = 0.0015f;
    float timer = 0, timer1 = 0, timer2 = 0, timer3 = 0;

    void on_start() override { Instance = this; }
    void on_frame() override;
    void on_pointer_enter() override { object().set_local_scale(1.2f); }
    void on_pointer_down() override { object().set_local_scale(0.8f); }
    void on_pointer_up() override { object().set_local_scale(1.2f); }
    void on_pointer_exit() override { object().set_local_scale(1); }

    /// A short pulse.
    void SelfScale();
    /// After three seconds, one turn about z.
    host::Routine Left_Right_Rotate();

private:
    void PulseOneAxis();
    void Breathe();
};

/// Destroys the hook game's manager object, found by its name.
void dismiss_manager();

}  // namespace hook
