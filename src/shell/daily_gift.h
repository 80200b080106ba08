// The daily gift: a timer, a button and a popup. The hub and the runner each name their own three.
#pragma once

#include "host/host.h"
#include "shell/global_value.h"

namespace shell {

/// Knows when the next gift is due. All timers share one saved time.
class GiftTimer : public host::Component {
public:
    static constexpr std::string_view NextRewardTimePPK = "VELDA_NEXT_DAILY_REWARD_TIME";

    bool disable = false;  ///< freezes the button's display
    int rewardIntervalHours = 0;
    int rewardIntervalMinutes = 5;
    int rewardIntervalSeconds = 0;
    int minRewardValue = 20;
    int maxRewardValue = 50;

    /// Now, if no time is saved or it does not parse.
    host::DateTime GetNextRewardTime() const;
    host::DateTime NextRewardTime() const { return GetNextRewardTime(); }
    host::DateTime::duration TimeUntilReward() const;
    bool CanRewardNow() const { return TimeUntilReward().count() <= 0; }
    void ResetNextRewardTime();
    void StoreNextRewardTime(host::DateTime time);

    int GetRandomReward() const { return host::dice().between(minRewardValue, maxRewardValue); }
    /// A random reward, rounded down to a multiple of 5.
    int DrawGift() const { return GetRandomReward() / 5 * 5; }
};

/// Shakes the box open, counts the gift up and credits it.
class GiftPopup : public host::Component {
public:
    host::Ref<host::Object> animatedGiftBox;
    host::Ref<host::Object> congratsText;
    host::Ref<host::Object> sunburst;
    host::Ref<host::Object> reward;
    host::Ref<host::Label> rewardText;
    host::Ref<host::Object> closeButton;
    host::Ref<host::AudioSource> audioSource;
    host::Clip tick;
    host::Clip rewarded;
    bool isRewarding = false;

    void Reward(int rewardValue);
    void Close();
    /// Pays the gift that is owed, if one is. Until then it is saved, so that no exit loses it.
    void Credit();
    std::string_view wallet() const { return wallet_; }

    void on_disable() override;

protected:
    /// `wallet` is the key of the balance that gifts go to.
    explicit GiftPopup(std::string_view wallet)
        : wallet_(wallet), owed_key_(fmt::format("{}_GIFT_OWED", wallet)) {}
    virtual void on_credited() {}

private:
    host::Routine Play(int rewardValue);
    host::Routine ShakeBox();
    host::Routine GrowBox();
    OwedCoins owed() const { return {owed_key_, wallet_}; }

    std::string_view wallet_;
    std::string owed_key_;
};

/// Shows the wait on the gift button, and claims the gift by the timer or by a video.
class GiftButton : public host::Component {
public:
    host::Ref<host::Object> dailyRewardBtn;
    host::Ref<host::Object> rewardUI;
    host::Ref<host::Label> dailyRewardBtnText;
    host::Ref<host::Animator> dailyRewardAnimator;
    host::Ref<host::AudioSource> audioSource;
    host::Clip button;

    void GrabDailyReward();
    void ShowRewardUI(int reward);

    void on_start() override;
    void on_frame() override;

protected:
    virtual GiftTimer& timer() const = 0;
    virtual void request_video() = 0;
};

/// Pays the gift for a watched video: in the popup if its scene is still there, else straight into `wallet`.
void pay_video_gift(const GiftTimer* timer, GiftButton* manager, std::string_view wallet);

namespace Velda {

class DailyRewardController : public GiftTimer {
public:
    static inline host::Ref<DailyRewardController> Instance;

    void on_create() override { host::keep_first(Instance, *this); }
};

class RewardUIController : public GiftPopup {
public:
    RewardUIController() : GiftPopup(hub_coins.key) {}
};

}  // namespace Velda

class RewardUIManager : public GiftButton {
public:
    static inline host::Ref<RewardUIManager> instance;

    void on_create() override { instance = this; }

protected:
    GiftTimer& timer() const override { return *Velda::DailyRewardController::Instance; }
    void request_video() override;
};

}  // namespace shell
