// The games hub "Main": its entries, its lucky wheel that spins four times a day, and its audio.
#pragma once

#include "kit/kit.h"
#include "shell/global_value.h"
#include "shell/service.h"

namespace hook {

class CheckCollider;

/// The wheel's prize, owed from the moment a spin starts until the pointer pays it.
inline constexpr shell::OwedCoins wheel_prize{"Coin_WHEEL_OWED", shell::GlobalValue::Coin.key};

/// The hub's menu, paid in the "Coin" store.
class MainGameManager : public host::Component {
public:
    host::Ref<host::Object> Lock;  ///< over the "sirvel" entry while comments are asked for
    host::Ref<shell::Service> service;
    host::Ref<host::Object> BG;
    host::Ref<host::Object> Reward;
    host::Ref<host::Object> cointext;

    void on_create() override;
    void on_start() override;
    void on_frame() override { show_coins(); }

    void OnDremoBtnClick() { open("Main_Pim"); }
    void OnlutaluBtnClick() { open("lutalu"); }
    void OnfepoBtnClick() { open("fepo"); }
    void OnKnifeBtnClick() { open("1.Home"); }
    void OnSnakeBtnClick() { open("Snake"); }
    void OnsirvelBtnClick();
    void OnhopsalaBtnClick() { open("GMenu"); }
    void OnRewardBtnClick();
    void OnCloseBtnClick();

    /// Loads a scene of the app; one that the app does not have loads nothing.
    static void open(std::string_view scene);
    static bool exists(std::string_view scene);

private:
    void show_coins();
};

/// The wheel: the first spin of a day is free, the next three cost 50, 100 and 150 coins.
class LuckyRoll : public host::Component {
public:
    static inline host::Static<int> count{0};  ///< spins used today
    static constexpr int spins_a_day = 4;
    static constexpr std::array<int, spins_a_day> prices{0, 50, 100, 150};

    host::Ref<host::Object> mRoolPanel;
    float mInitSpeed = 0;  ///< degrees a fixed step
    float mDelta = 5;      ///< speed lost each frame
    bool isStart = false;
    bool isPause = true;
    host::DateTime now;
    host::Ref<host::Label> lastText, startCoinText, startVideoText, coinText;
    host::Ref<host::Object> StartCoinReward, StartVideoReward;
    host::Ref<shell::Service> service;
    host::Ref<CheckCollider> pointer;  ///< tells, as a spin starts, what it will win

    void on_create() override;
    void on_start() override;
    void on_frame() override;

    void OnCoinBtnClick();
    void OnVideoBtnClick();

    /// The coin button's label with `spent` spins used today.
    static std::string_view coin_label(int spent);
    /// Degrees the wheel turns, clockwise, from the speed `mInitSpeed` until it stops.
    float turn_until_rest() const;

private:
    void Spin();

    float rest_angle_ = 0;  ///< where the running spin ends
};

/// The wheel's pointer: it tells which segment a spin will stop on, and pays it once the wheel stops.
class CheckCollider : public host::Component {
public:
    static constexpr std::array<int, 6> rewards{50, 100, 200, 300, 400, 500};

    host::Ref<LuckyRoll> luckRoll;
    std::string name;  ///< of the segment that the running spin stops on
    host::Ref<host::Label> cointText;
    host::Ref<host::Object> showReward;

    void on_frame() override;

    /// The segment that will be under the pointer once the wheel has turned `degrees` clockwise; empty
    /// for none.
    std::string segment_after(float degrees) const;
    /// What the segment of that name is worth; 0 for anything else.
    static int reward_of(std::string_view segment);

private:
    void Pay();
};

/// The popup that shows a win.
class ShowRewardManager : public host::Component {
public:
    host::Ref<host::Label> coinText;

    void on_start() override;
    void Hide();
};

/// The audio of the hub's further scenes. It keeps the saved sound switch "allSoundPlay" on.
class AudioController : public host::Component {
public:
    static inline host::Ref<AudioController> instance;

    host::Ref<host::AudioSource> audioSource;
    bool isSound = true;
    host::Clip BackgroundMusic, bgm4, StartClip, IconClip, FailClip, btnSfx;
    std::vector<host::Clip> ComboClip;
    host::Ref<host::AudioSource> inGamePlaySound, collectableSound, lineIncreaseSound, playerfall,
        midPointSound;

    void on_start() override;
    void on_frame() override;

    void PlayBgm() { play_on_camera(BackgroundMusic); }
    void PlayBgm4() { play_on_camera(bgm4); }
    void PlayCombo(int i) { audioSource->play_once(ComboClip.at(i)); }
    void PlayIcon() { audioSource->play_once(IconClip); }
    void PlayStart() { audioSource->play_once(StartClip); }
    void PlayFail() { audioSource->play_once(FailClip); }
    void PlaybtnSfx() { audioSource->play_once(btnSfx); }
    void StopTimerSound();
    void PlayBirdSound() { play_if_on(inGamePlaySound); }
    void PlayCollectionSound() { play_if_on(collectableSound); }
    void PlayLineIncreaseSound() { play_if_on(lineIncreaseSound); }
    void PlayPlayerFallDown() { play_if_on(playerfall); }
    void PlayMidPointSound() { play_if_on(midPointSound); }
    void StopBirdSound();
    void StopInGamePlaySound() { inGamePlaySound->stop(); }
    void StopLineIncreaseSound() { lineIncreaseSound->stop(); }
    void PlaySingle(host::Clip, float) {}
    void PlayTimerSound() {}
    void playVibrate() {}

private:
    void play_on_camera(host::Clip clip);
    void play_if_on(const host::Ref<host::AudioSource>& source);
    void set_volume(float volume);
};

}  // namespace hook
