// A level from the choice panel to the pool: pause, revive, the finish, triple coins, and onward.
#pragma once

#include "runner/service_water.h"

namespace runner {

/// Turns on the chosen level and runs its buttons.
class LevelManager : public host::Component {
public:
    static inline host::Ref<LevelManager> instance;
    static constexpr int level_scene_index = 6;

    std::vector<host::Ref<host::Object>> Levels;  ///< one root per level; index = level number - 1
    std::vector<host::Sky> skyboxes;              ///< one sky per level
    host::Ref<host::Object> pausepannal;
    host::Ref<host::Object> FailPanal;
    host::Ref<host::Object> NotEnoughKeys;
    host::Ref<host::Object> loadingpanal;
    host::Ref<host::Label> LevelCountText;
    host::Ref<host::Object> KeySave;
    host::Ref<host::Object> VideoSave;
    host::Ref<host::Object> VideoThree;
    host::Ref<host::Label> Coins;  ///< the run's coins
    int CoinNum = 0;

    void Pause();
    void Resume();
    void Home();
    void Restart();
    void Next();
    void SaveMe();
    void ThreeCoins();
    void BackFromNotEnoughCoins() { NotEnoughKeys->hide(); }

    /// Brings the rider back from the fail panel.
    void Revive();
    /// Pays a watched video: twice the run's coins, on the label and into the wallet, every time.
    void TripleCoins(int run_coins);

    void on_start() override;
    void on_frame() override;

private:
    void ShowVideoButtons();
};

/// On the rider: from the finish line into the pool, and the complete panel.
class LevelComplete : public host::Component {
public:
    static inline host::Ref<LevelComplete> instance;
    static constexpr float fall_speed = 1.5f;  ///< units a second, toward the pool

    bool move = false;
    bool finished = false;  ///< the finish line counts once
    host::Ref<host::Object> player;
    host::Ref<host::Object> Endcube;
    host::Ref<host::Animator> anim;
    host::Ref<host::Object> LevelCompletePannal;
    host::Ref<host::AudioSource> watersplash;
    host::Ref<host::Object> rain;
    host::Ref<host::Object> rainimage;
    int CompleteCoin = 0;
    host::Ref<Service_water> service;

    void on_start() override;
    void on_step() override;
    void on_trigger_enter_3d(host::Collider3D& other) override;

private:
    host::Routine EndRoutine();
};

/// Dresses the rider as chosen on the menu.
class CharachterSelection : public host::Component {
public:
    std::vector<host::Ref<host::Object>> Players;
    void on_start() override;
};

class cabmanager : public host::Component {
public:
    std::vector<host::Ref<host::Object>> Cabs;
    void on_start() override;
};

class GoggleManager : public host::Component {
public:
    std::vector<host::Ref<host::Object>> Gogglles;
    void on_start() override;
};

/// A placeholder the level's ads hang on; it does nothing itself.
class pauseads : public host::Component {};

}  // namespace runner
