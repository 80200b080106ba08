/*
 * Lays out a wheel whose slices are as wide as their probabilities, spins it to a drawn slice and
 * shows the prize. A press enters at StartSssR, which requests a video or goes straight to
 * StartSpinRoulette; that one locks the wheel, and Spin fixes the result before anything turns.
 * Two tweens in a row feed SetAngle, and the end of the second starts ShowReward and pays what is
 * owed. The lock opens only near the end of ShowReward, so turning and presentation count as one
 * spin.
 */
#include "runner/wheel.h"

#include "runner/service_water.h"
#include "runner/shop.h"

namespace runner {

using namespace host;
using shell::GlobalValue;

namespace {

constexpr float button_drop = 80;
constexpr float button_hide = 600;
constexpr float coin_offset = 0.08f * 100;  ///< canvas units
constexpr float tick_every = 360.0f / 8;    ///< degrees between the clicks of the pointer

}  // namespace

void RouletteUI_water::on_start() {
    object().show();
    BackButton->object().show();
    StartSpinButton->object().hide();
    RewardViewBase->hide();
    start(ButtonIntro());
    StartSpinButton->on_click(*this, &RouletteUI_water::StartSssR);
    BackButton->on_click([panel = Ref<Object>{object()}] { panel->hide(); });

    // Shares of 0.25, 0.5 and 0.25 get the starts 0, 0.25 and 0.75. This pass must come before the
    // spawning below, because the views and the partitions take their angles from these starts.
    float sum = 0;
    for (RewardData& slice : rewards) {
        slice.accumulationProb = sum;
        sum += slice.probability;
    }
    for (const RewardData& slice : rewards)
        spawn_under(slice.PartBasePrefab, *rouletteRotaterBase).get<RoulettePart_water>().Set(slice);
    for (const RewardData& slice : rewards)
        spawn_under(roulettePartitionPrefab, *rouletteRotaterBase)
            .set_local_angle(-slice.accumulationProb * 360);
}

Routine RouletteUI_water::ButtonIntro() {
    co_await seconds(0.4f);
    Object& button = StartSpinButton->object();
    button.show();
    // Lowered by 80 first, so that the relative rise of 80 ends exactly where the button was laid
    // out.
    button.set_local_position(button.local_position() - Vec3{0, button_drop, 0});
    tween::local_move_y(button, button_drop, 0.8f).relative().ease(Ease::out_back);
}

void RouletteUI_water::StartSssR() {
    if (spinning_)
        return;
    // Any value other than 1 or 0 leaves the press without effect.
    if (GlobalValue::VideoAppear == 1)
        main_camera().get<Service_water>().CallVideo(Service_water::video_for_spin);
    else if (GlobalValue::VideoAppear == 0)
        StartSpinRoulette();
}

void RouletteUI_water::StartSpinRoulette() {
    // Tested again because this method is public and can be reached without StartSssR. A second
    // spin would owe another prize and set more tweens on the same angle.
    if (spinning_)
        return;
    spinning_ = true;
    BackButton->object().hide();
    buttonAnimationCoroutine.stop();
    RewardViewBase->hide();
    Object& button = StartSpinButton->object();
    tween::local_move_y(button, -button_hide, 0.8f)
        .relative()
        .ease(Ease::in_back)
        .on_complete([ref = Ref<Object>{button}] {
            if (ref)
                ref->hide();
        });
    Spin();
}

int RouletteUI_water::SliceFor(float draw) const {
    // The first slice whose end is not below the draw wins. With shares 0.25, 0.5 and 0.25, a draw
    // of 0.6 passes the end at 0.25 and stops at 0.75, so it gives slice 1; a draw of exactly 0.25
    // still belongs to slice 0.
    for (int i = 0; i < static_cast<int>(rewards.size()); ++i) {
        if (draw <= rewards[i].accumulationProb + rewards[i].probability)
            return i;
    }
    // Reached when the shares add up to less than the draw, if only by rounding, or when there are
    // no slices. In the latter case the at() in Spin throws.
    return 0;
}

void RouletteUI_water::Spin() {
    const int slice = SliceFor(dice().value());
    const RewardData& result = rewards.at(slice);
    // Owed now, in the frame that took the price, and paid when the wheel stops.
    if (result.action)
        result.action();
    const int turns = dice().between(fewest_turns, most_turns);
    // Keeps to the middle 80 percent of the slice, so that the wheel does not stop on a border: a
    // slice from 90 to 270 degrees is hit between 108 and 252.
    const float landing =
        lerp(result.accumulationProb * 360, (result.accumulationProb + result.probability) * 360,
             0.1f + 0.8f * dice().value());
    // From wherever the last spin left it, whole turns and then on to the landing angle.
    const float start_angle = angle_;
    // repeat() brings the difference into 0..360, so the wheel never turns back. From 300 to a
    // landing angle of 90 with 12 turns: 300 + 4320 + 150 = 4770, which is 13 full circles and 90.
    const float total = start_angle + turns * 360 + repeat(landing - start_angle, 360);
    const float wound = start_angle + 0.4f * (total - start_angle);
    tween::value(
        *this, [this] { return angle_; }, [this](float angle) { SetAngle(angle); }, wound, wind_up_seconds)
        .ease(Ease::in_quad);
    // The delay equals the length of the first tween, so the two follow each other instead of both
    // driving angle_.
    tween::value(
        *this, [this] { return angle_; }, [this](float angle) { SetAngle(angle); }, total, run_out_seconds)
        .delay(wind_up_seconds)
        .ease(Ease::out_expo)
        .on_complete([this, slice] {
            // The same position in small numbers, 4770 becoming 90, for the next spin to start
            // from. Going through SetAngle also brings last_tick_ back into this range.
            SetAngle(repeat(angle_, 360));
            buttonAnimationCoroutine = start(ShowReward(slice));
            PayPrize();
        });
}

void RouletteUI_water::SetAngle(float angle) {
    angle_ = angle;
    rouletteRotaterBase->set_local_angle(angle);
    // At most one click per call, however far the wheel has moved since the last one.
    if (std::abs(angle - last_tick_) >= tick_every) {
        last_tick_ = angle;
        sound->play_once(tick, 0.6f);
    }
}

Routine RouletteUI_water::ShowReward(int slice) {
    const RewardData& result = rewards.at(slice);
    RewardViewIcon->art = result.icon;
    RewardViewName->set_text(result.subText.empty() ? result.text : result.subText + " " + result.text);
    RewardViewBase->show();
    RewardViewIcon->object().show();
    sound->play_once(won);

    const Vec3 at = RewardViewBase->position();
    std::array<Ref<Object>, 4> coins;
    const std::array<Vec3, 4> offsets{Vec3{0, coin_offset, 0}, Vec3{0, -coin_offset, 0},
                                      Vec3{coin_offset, 0, 0}, Vec3{-coin_offset, 0, 0}};
    for (int i = 0; i < 4; ++i)
        coins[i] = spawn(coinsPrefab, at + offsets[i], {}, RewardViewBase.get());
    co_await seconds(1);

    // Unequal times bring the coins in one after another, the last one first. The longest flight
    // must stay within the 2 seconds waited below.
    const std::array<float, 4> flight{1.8f, 1.6f, 1.3f, 0.9f};  // A, B, C, D
    for (int i = 0; i < 4; ++i) {
        if (coins[i])
            tween::move(*coins[i], targetPos->position(), flight[i]).on_complete([coin = coins[i]] {
                if (coin)
                    coin->destroy();
            });
    }
    co_await seconds(2);

    RewardViewBase->hide();
    Object& button = StartSpinButton->object();
    // Undoes the drop in StartSpinRoulette. Both moves are relative, so they must use the same
    // distance or the button drifts with each spin.
    tween::local_move_y(button, button_hide, 0.8f).relative().ease(Ease::in_back);
    button.show();
    BackButton->object().show();
    spinning_ = false;
    buttonAnimationCoroutine = {};
}

void RouletteUI_water::PayPrize() {
    wheel_prize.pay();
    if (TotalCoins::instance)
        TotalCoins::instance->Refresh();
}

void RoulettePart_water::Set(const RouletteUI_water::RewardData& slice) {
    Base->fill_amount = slice.probability;
    // Slices are laid out in the negative direction, so turning the wheel by a positive angle
    // brings the slice at that angle to the zero position.
    Base->object().set_local_angle(-slice.accumulationProb * 360);
    Base->colour = slice.baseColor;
    icon->art = slice.icon;
    message->set_text(slice.text);
    subText->set_text(slice.subText);
    message->colour = subText->colour = icon->colour = slice.textColor;
    // The start cancels out, leaving minus half the slice's width: a share of 0.5 gives -90
    // wherever the slice begins.
    const float half =
        (slice.accumulationProb * 360 - (slice.accumulationProb + slice.probability) * 360) / 2;
    // Each caption hangs on a spoke from the wheel's centre, and the spoke is what turns.
    for (Object* part : {&message->object(), &subText->object(), &icon->object()})
        part->parent()->set_local_angle(half);
}

}  // namespace runner
