/*
 * Runs the games hub: its menu, a prize wheel with a daily limit, and the sound. Spin counts the
 * spin, works out where the wheel will stop and records the prize as owed before the wheel moves.
 * LuckyRoll::on_frame then slows the wheel to rest, and CheckCollider::on_frame notices the stop
 * and pays. The spin count and its day are saved in the store, and a debt left in wheel_prize is
 * paid when MainGameManager is next created.
 */
#include "hook/games_hub.h"

#include <ctime>

#include "shell/global_value.h"
#include "shell/saved_text.h"

namespace hook {

using namespace host;
using shell::GlobalValue;

namespace {

constexpr std::string_view count_key = "Count";
constexpr std::string_view last_date_key = "LastDate";

/// Local midnight of that day.
DateTime day_of(DateTime time) {
    const std::time_t seconds = std::chrono::system_clock::to_time_t(time);
    std::tm local{};
    localtime_r(&seconds, &local);
    local.tm_hour = local.tm_min = local.tm_sec = 0;
    // A negative value makes mktime work out whether daylight saving applies at midnight, which
    // may differ from the hour passed in.
    local.tm_isdst = -1;
    return std::chrono::system_clock::from_time_t(std::mktime(&local));
}

/// A saved day that cannot be read is taken for a day gone by, so the spins come back.
bool is_new_day(DateTime now) {
    const std::optional<DateTime> last = shell::parse_date_time(store().get_string(last_date_key));
    // Calendar days are compared, not 24-hour spans: a spin at 23:50 is a day old at 00:10. A
    // clock set back to an earlier day renews nothing.
    return !last || day_of(now) > day_of(*last);
}

}  // namespace

// MainGameManager

void MainGameManager::on_create() {
    wheel_prize.pay();  // won by a spin that the app did not see to its end
    show_coins();
}

bool MainGameManager::exists(std::string_view scene) {
    return scene_list().find(scene) != nullptr;
}

void MainGameManager::open(std::string_view scene) {
    // A scene that is not in the list is ignored, so the press does nothing.
    if (exists(scene))
        load_scene(scene);
}

void MainGameManager::on_start() {
    Lock->set_active(GlobalValue::CommentAppear == 1);
    // A locked entry can always be pressed: the press asks for the comment that opens it.
    if (Lock->active_self())
        Lock->parent()->get<Button>().interactable = true;
}

void MainGameManager::OnsirvelBtnClick() {
    if (Lock->active_self())
        service->CallComment(shell::comment_for_gate);
    else
        open("sirvel");
}

void MainGameManager::OnRewardBtnClick() {
    Reward->show();
    BG->hide();
}

void MainGameManager::OnCloseBtnClick() {
    Reward->hide();
    BG->show();
}

void MainGameManager::show_coins() {
    cointext->find_in_children<Label>()->set_number(GlobalValue::Coin);
}

// LuckyRoll

std::string_view LuckyRoll::coin_label(int spent) {
    constexpr std::array<std::string_view, spins_a_day + 1> labels{"免费抽奖", "50金币抽奖", "100金币抽奖",
                                                                   "150金币抽奖", "明天再来"};
    // The index is the number of spins used, so there is one more label than spins, and the last
    // one says to come back tomorrow.
    return labels.at(spent);
}

void LuckyRoll::on_create() {
    now = calendar_now();
    // The reset must come before the count is read below. With no saved date nothing is reset, and
    // a missing count starts at 0.
    if (store().has(last_date_key) && is_new_day(now))
        store().set_int(count_key, 0);
    if (store().has(count_key)) {
        *count = store().get_int(count_key);
    } else {
        store().set_int(count_key, 0);
        *count = 0;
    }
    lastText->set_number(spins_a_day - *count);
}

void LuckyRoll::on_start() {
    const bool videos = GlobalValue::VideoAppear == 1;
    StartVideoReward->set_active(videos);
    StartCoinReward->set_active(!videos);
    // A saved count out of range leaves the button's text as it was and keeps coin_label within
    // its array.
    if (*count < 0 || *count > spins_a_day)
        return;
    if (videos)
        startVideoText->set_text(*count == 0             ? "免费抽奖"
                                 : *count == spins_a_day ? "明天再来"
                                                         : "看视频抽奖");
    else
        startCoinText->set_text(coin_label(*count));
}

void LuckyRoll::OnCoinBtnClick() {
    // isPause means the wheel is at rest, so presses during a spin are ignored. The range check
    // also keeps prices.at from throwing.
    if (!isPause || *count < 0 || *count >= spins_a_day)
        return;
    const int price = prices.at(*count);
    if (GlobalValue::Coin < price) {
        service->CallShowToast("金币不足");
        return;
    }
    GlobalValue::Coin = GlobalValue::Coin - price;
    coinText->set_number(GlobalValue::Coin);
    Spin();
    // Spin has already raised the count, so this names the next price: after the first spin the
    // count is 1 and the label asks for 50 coins.
    startCoinText->set_text(coin_label(*count));
}

void LuckyRoll::OnVideoBtnClick() {
    if (!isPause || *count >= spins_a_day)
        return;
    Spin();
    startVideoText->set_text(*count == spins_a_day ? "明天再来" : "看视频抽奖");
}

void LuckyRoll::Spin() {
    mInitSpeed = static_cast<float>(dice().between(1500, 2099));
    isStart = true;
    isPause = false;
    *count += 1;
    lastText->set_number(spins_a_day - *count);
    store().set_int(count_key, *count);
    // Only the day is kept, as is_new_day compares whole days.
    store().set_string(last_date_key, shell::date_time_text(day_of(now)));
    // The stop is known now: its prize is saved with the price, and paid when the wheel gets there.
    const float turn = turn_until_rest();
    // The wheel turns by negative angles, hence the subtraction: from 30 degrees, a turn of 400
    // gives -370, which wraps to 350.
    rest_angle_ = repeat(mRoolPanel->angle() - turn, 360);
    // The segment is looked up from the wheel's present position, so this has to run before
    // on_frame moves it.
    pointer->name = pointer->segment_after(turn);
    wheel_prize.owe(CheckCollider::reward_of(pointer->name));
}

float LuckyRoll::turn_until_rest() const {
    float turn = 0;
    // Repeats on_frame's arithmetic, so a change to either loop must be made in both. With speed
    // 1500, mDelta 500 and a step of 0.02, the turn is (1500 + 1000 + 500) * 0.02 = 60 degrees.
    // Without the mDelta test, a zero value would loop forever.
    for (float speed = mInitSpeed; speed > 0 && mDelta > 0; speed -= mDelta)
        turn += speed * fixed_step();
    return turn;
}

void LuckyRoll::on_frame() {
    if (isPause)
        return;
    mRoolPanel->rotate(-mInitSpeed * fixed_step());
    mInitSpeed -= mDelta;
    if (mInitSpeed <= 0) {
        isPause = true;
        mRoolPanel->set_angle(rest_angle_);  // what a long run of small turns lost to rounding
    }
}

// CheckCollider

int CheckCollider::reward_of(std::string_view segment) {
    for (int i = 0; i < std::ssize(rewards); ++i) {
        // Names count from one, so "Reward1" pays rewards[0]. Other names, including the empty one
        // from segment_after when no segment is hit, pay 0.
        if (segment == fmt::format("Reward{}", i + 1))
            return rewards[i];
    }
    return 0;
}

std::string CheckCollider::segment_after(float degrees) const {
    const Object& wheel = *luckRoll->mRoolPanel;
    const Vec2 centre = wheel.position2d();
    // The point of the wheel that the turn will bring under the pointer's tip.
    const Vec2 point = centre + rotated(object().position2d() - centre, degrees);
    // Where colliders overlap, the first child that contains the point wins.
    for (const Object* segment : wheel.children()) {
        const Collider2D* collider = segment->find<Collider2D>();
        if (collider && collider->contains(point))
            return segment->name;
    }
    return {};
}

void CheckCollider::on_frame() {
    // Both flags are set only between the wheel's stop and the payment; clearing isStart makes
    // each spin pay once.
    if (luckRoll->isStart && luckRoll->isPause) {
        Pay();
        luckRoll->isStart = false;
    }
}

void CheckCollider::Pay() {
    cointText->set_number(wheel_prize.pay());
    showReward->show();
}

// ShowRewardManager

void ShowRewardManager::on_start() {
    coinText = Ref<Object> {
        find_object("CoinText")
        } -> find_in_children<Label>();
}

void ShowRewardManager::Hide() {
    object().hide();
    // The hub's coin text takes in the prize only now, as the panel closes.
    coinText->set_number(GlobalValue::Coin);
}

// AudioController

void AudioController::on_start() {
    keep_first(instance, *this);
    audioSource = object().find<AudioSource>();
    GlobalValue::AllSoundPlay = true;
    // Read in this scene only; a missing setting counts as on.
    if (scene_name() == "3.Start")
        isSound = store().get_int("IsSound", 1) == 1;
}

void AudioController::on_frame() {
    // In other scenes the volumes are left alone.
    if (scene_name() != "3.Start" && scene_name() != "1.Home")
        return;
    if (GlobalValue::AllSoundPlay) {
        set_volume(1);
        if (scene_name() != "3.Start" && inGamePlaySound && inGamePlaySound->is_playing())
            StopBirdSound();
    } else {
        set_volume(0);
    }
}

void AudioController::set_volume(float volume) {
    if (Object* camera = find_object("Main Camera")) {
        if (AudioSource* source = camera->find<AudioSource>())
            source->volume = volume;
    }
    // The controller's own source is optional, so it is checked here, as are those of its
    // children.
    if (audioSource)
        audioSource->volume = volume;
    for (Object* child : object().children()) {
        if (AudioSource* source = child->find<AudioSource>())
            source->volume = volume;
    }
}

void AudioController::play_on_camera(Clip clip) {
    AudioSource& source = Ref<Object> {
        find_object("Main Camera")
        } -> get<AudioSource>();
    source.clip = clip;
    source.play();
}

void AudioController::play_if_on(const Ref<AudioSource>& source) {
    // isSound decides whether a sound starts, whereas AllSoundPlay works through the volume.
    if (isSound)
        source->play();
}

void AudioController::StopTimerSound() {
    audioSource->stop();
    audioSource->clip = {};
}

void AudioController::StopBirdSound() {
    if (isSound)
        inGamePlaySound->stop();
}

}  // namespace hook
