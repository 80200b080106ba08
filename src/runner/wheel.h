// The prize wheel: slices by probability, a long spin that stops inside the drawn slice, coins that fly.
#pragma once

#include "runner/wallet.h"

namespace runner {

class RoulettePart_water;

/// The wheel's prize, owed from the moment a spin draws it until the wheel stops.
inline constexpr shell::OwedCoins wheel_prize{"coins_WHEEL_OWED", wallet::coins.key};

class RouletteUI_water : public host::Component {
public:
    /// One slice of the wheel.
    struct RewardData {
        float probability = 0;  ///< its share of the wheel and its chance, 0..1
        std::string text;
        std::string subText;
        host::Art icon;
        host::Rgba baseColor;
        host::Rgba textColor;
        host::Template PartBasePrefab;  ///< its view, with a `RoulettePart_water`
        /// Its reward. Run as the spin draws the slice, it owes what the wheel pays when it stops.
        std::function<void()> action;
        float accumulationProb = 0;  ///< the shares of the slices before it
    };

    static inline host::Ref<RouletteUI_water> instance;
    static constexpr int fewest_turns = 12;
    static constexpr int most_turns = 17;
    static constexpr float wind_up_seconds = 1.4f;
    static constexpr float run_out_seconds = 7;

    std::vector<RewardData> rewards;
    host::Ref<host::Object> rouletteRotaterBase;
    host::Template roulettePartitionPrefab;
    host::Ref<host::Button> StartSpinButton;
    host::Ref<host::Button> BackButton;
    host::Ref<host::Object> RewardViewBase;
    host::Ref<host::Sprite> RewardViewIcon;
    host::Ref<host::Label> RewardViewName;
    host::Template coinsPrefab;
    host::Ref<host::Object> targetPos;
    host::Task buttonAnimationCoroutine;
    host::Ref<host::AudioSource> sound;
    host::Clip tick;
    host::Clip won;

    bool spinning() const { return spinning_; }
    float angle() const { return angle_; }

    void StartSssR();
    void StartSpinRoulette();
    void RewardOfAddCoinsOne() { wheel_prize.owe(100); }
    void RewardOfAddCoinsTwo() { wheel_prize.owe(200); }
    void RewardOfAddCoinsThree() { wheel_prize.owe(300); }

    /// The slice that a draw of 0..1 lands on.
    int SliceFor(float draw) const;

    void on_create() override { instance = this; }
    void on_start() override;

private:
    host::Routine ButtonIntro();
    host::Routine ShowReward(int slice);
    void Spin();
    void SetAngle(float angle);
    void PayPrize();

    float angle_ = 0;  ///< turned so far, counter-clockwise
    float last_tick_ = 0;
    bool spinning_ = false;
};

/// The view of one slice.
class RoulettePart_water : public host::Component {
public:
    host::Ref<host::Sprite> Base;
    host::Ref<host::Label> message;
    host::Ref<host::Label> subText;
    host::Ref<host::Sprite> icon;

    void Set(const RouletteUI_water::RewardData& slice);
};

}  // namespace runner
