/*
 * Runs the gift from countdown to credit. GiftButton asks the timer each frame what to display,
 * and a claim draws an amount, hands it to the popup and restarts the wait. The popup records the
 * amount as owed before its animation and pays it after counting up, or earlier if it is disabled.
 * With videos switched on, the button sends a request instead and pay_video_gift delivers the
 * gift.
 */
#include "shell/daily_gift.h"

#include "shell/saved_text.h"
#include "shell/service.h"

namespace shell {

using namespace host;

namespace {

std::string countdown_text(DateTime::duration left) {
    // Whole days are dropped, so 26 hours and 5 seconds read 02:00:05.
    const std::chrono::hh_mm_ss parts{left % std::chrono::days{1}};
    return fmt::format("{:02}:{:02}:{:02}", parts.hours().count(), parts.minutes().count(),
                       parts.seconds().count());
}

}  // namespace

DateTime GiftTimer::GetNextRewardTime() const {
    return parse_binary_time(store().get_string(NextRewardTimePPK)).value_or(calendar_now());
}

DateTime::duration GiftTimer::TimeUntilReward() const {
    // In this order: without a saved time, the next one is a "now" too, and must not come out later.
    const DateTime next = GetNextRewardTime();
    // Zero or less means due, so with nothing saved the first gift can be claimed at once.
    return next - calendar_now();
}

void GiftTimer::ResetNextRewardTime() {
    // Counted from the moment of the call, not from the last due time, so missed gifts do not pile
    // up. The defaults give a wait of 5 minutes.
    StoreNextRewardTime(calendar_now() + std::chrono::hours{rewardIntervalHours} +
                        std::chrono::minutes{rewardIntervalMinutes} +
                        std::chrono::seconds{rewardIntervalSeconds});
}

void GiftTimer::StoreNextRewardTime(DateTime time) {
    store().set_string(NextRewardTimePPK, binary_time_text(time));
    store().save();
}

void GiftPopup::Reward(int rewardValue) {
    if (!isRewarding)
        start(Play(rewardValue));
}

void GiftPopup::Close() {
    if (!isRewarding)
        object().hide();
}

void GiftPopup::Credit() {
    owed().pay();
}

void GiftPopup::on_disable() {
    // Pays a gift whose animation was cut short; after a finished one nothing is owed any more.
    // The flag is cleared here too, since Play may not reach its own reset and Reward would then
    // refuse every later gift.
    Credit();
    isRewarding = false;
}

Routine GiftPopup::Play(int rewardValue) {
    isRewarding = true;
    // Must come before the first wait, as the popup can be closed down at any point after it.
    owed().owe(rewardValue);
    for (const Ref<Object>& part : {congratsText, reward, sunburst, closeButton})
        part->hide();
    animatedGiftBox->show();
    co_await ShakeBox();
    co_await GrowBox();

    animatedGiftBox->hide();
    reward->show();
    // At 0.03 seconds a step, a gift of 50 takes about 1.5 seconds to count.
    for (int count = 1; count <= rewardValue; ++count) {
        rewardText->set_number(count);
        audioSource->play_once(tick);
        co_await seconds(0.03f);
    }
    Credit();
    on_credited();
    co_await seconds(0.2f);

    audioSource->play_once(rewarded);
    congratsText->show();
    sunburst->show();
    reward->get<Animator>().set_trigger("Reward");
    co_await seconds(3);
    // Cleared before the button appears, because Close does nothing while the flag is set.
    isRewarding = false;
    closeButton->show();
}

Routine GiftPopup::ShakeBox() {
    for (const double began = game_time(); game_time() - began < 2;) {
        animatedGiftBox->set_angle(dice().range(-10, 10));
        animatedGiftBox->set_local_scale(
            Vec3{dice().range(0.9f, 1.3f), dice().range(0.9f, 1.3f), dice().range(0.9f, 1.3f)});
        co_await seconds(0.07f);
    }
}

Routine GiftPopup::GrowBox() {
    // Starts from the random scale that ShakeBox left, so the box grows without a jump.
    const Vec3 from = animatedGiftBox->local_scale();
    for (float elapsed = 0; elapsed < 0.15f; elapsed += frame_time()) {
        animatedGiftBox->set_local_scale(lerp(from, Vec3{20}, elapsed / 0.2f));
        co_await next_frame();
    }
}

void GiftButton::on_start() {
    dailyRewardAnimator = dailyRewardBtn->get<Animator>();
    rewardUI->get<GiftPopup>().Credit();  // the app may have been killed during the popup
}

void GiftButton::on_frame() {
    if (GlobalValue::VideoAppear == 1)
        return dailyRewardBtnText->set_text("免费视频领取奖励");
    if (timer().disable || !dailyRewardBtn->active())
        return;
    const bool ready = timer().CanRewardNow();
    dailyRewardBtnText->set_text(ready ? "点击礼包领取奖励" : countdown_text(timer().TimeUntilReward()));
    dailyRewardAnimator->set_trigger(ready ? "activate" : "deactivate");
}

void GiftButton::GrabDailyReward() {
    audioSource->play_once(button);
    if (GlobalValue::VideoAppear == 1) {
        // This way neither checks nor restarts the timer.
        request_video();
    } else if (timer().CanRewardNow()) {
        ShowRewardUI(timer().DrawGift());
        timer().ResetNextRewardTime();
    }
}

void GiftButton::ShowRewardUI(int reward) {
    GiftPopup& popup = rewardUI->get<GiftPopup>();
    // Shown first, because the test below has to see the popup in its opened state.
    rewardUI->show();
    // A popup that is busy or cannot be seen shows no further gift, but the gift is not lost.
    if (popup.isRewarding || !popup.live())
        store().add(popup.wallet(), reward);
    else
        popup.Reward(reward);
}

void pay_video_gift(const GiftTimer* timer, GiftButton* manager, std::string_view wallet) {
    // Without a timer in the scene, a temporary one draws from the default range of 20 to 50; a 47
    // becomes 45.
    const int gift = timer ? timer->DrawGift() : GiftTimer{}.DrawGift();
    if (manager)
        manager->ShowRewardUI(gift);
    else
        store().add(wallet, gift);
}

void RewardUIManager::request_video() {
    service().CallVideo(Service::video_for_gift);
}

}  // namespace shell
