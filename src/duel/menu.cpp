/*
 * Runs the duel's menus and draws the next arena, with the saved values as the shared state. On
 * start the scene's name decides what is set up; after that the arrow handlers write a pick and
 * redraw it from the store. The lock badges carry state too: StartGameButton refuses while one is
 * active, so code that changes a pick or its ownership has to update the badge as well. The small
 * components at the end show balances and run short flashes in real time.
 */
#include "duel/menu.h"

#include "duel/music.h"
#include "shell/service.h"

namespace duel {

using namespace host;
using shell::GlobalValue;

namespace {

constexpr std::string_view group_one[]{"S2-1", "S2-2"};
constexpr std::string_view group_two[]{"S3-1", "S3-2", "S3-3"};
constexpr std::string_view group_three[]{"S1-1", "S1-2"};

constexpr int video_for_character = 5;

/// One step round 1..count.
int step_round(int value, int step, int count) {
    // Only the sign of `step` counts. With a count of 9, +1 takes 9 to 1 and -1 takes 1 to 9.
    if (step > 0)
        return value < count ? value + 1 : 1;
    return value >= 2 ? value - 1 : count;
}

template <class T>
const T& nth(const std::vector<T>& list, int number) {
    return list.at(static_cast<size_t>(number - 1));
}

}  // namespace

bool Global::in_mode_menu() {
    return in_solo_menu() || scene_name() == "2PlayerModeMenu";
}

void Global::on_start() {
    const std::string& scene = scene_name();
    if (scene == "VoMainMenu")
        GetReward->set_active(GlobalValue::VideoAppear == 1);
    // Comes before the ownership checks below: a missing or out-of-range pick reads as 1, and on a
    // first run that character would otherwise show a lock.
    keys::give(1);
    GameStart = true;
    // The count grows with each start from a mode menu, so the hint shows for counts 0, 1 and 2
    // and stays away after the third start.
    if (keys::GameCourse <= 2 && GmCourse)
        GmCourse->show();
    if (VoGameBGM::instance)
        VoGameBGM::instance->Music();
    if (in_solo_menu()) {
        GetReward->set_active(GlobalValue::VideoAppear == 1);
        set_up_match(keys::against_bot);
        SetPrices();
        if (!keys::owns(keys::CurrentPlayerOne))
            PadLock->show();
    } else if (scene == "2PlayerModeMenu") {
        GetReward->set_active(GlobalValue::VideoAppear == 1);
        set_up_match(keys::two_players);
        PlayerTwoImage->art = nth(OurChar, keys::CurrentPlayerTwo);
        show_lock_badges();
    }
}

// Zeroing the scores makes entering a mode menu the beginning of a match. The next round of a
// running match starts from an arena and does not pass through here.
void Global::set_up_match(int mode) {
    keys::mode = mode;
    keys::PlayerOneScore = 0;
    keys::PlayerTwoScore = 0;
    show_group();
    PlayerOneImage->art = nth(OurChar, keys::CurrentPlayerOne);
}

void Global::show_lock_badges() {
    if (!keys::owns(keys::CurrentPlayerOne))
        PadLock->show();
    else if (!keys::owns(keys::CurrentPlayerTwo))
        PadLockP2->show();
}

void Global::show_group() {
    SceneImage->art = nth(OurScene, keys::CurrentScene);
}

void Global::NextScene() {
    // Assigning to a SavedPick writes the store, and the object itself keeps no number, so
    // show_group reads the new group straight away.
    keys::CurrentScene = step_round(keys::CurrentScene, +1, OurSceneNumber);
    show_group();
}

void Global::PreviousScene() {
    keys::CurrentScene = step_round(keys::CurrentScene, -1, OurSceneNumber);
    show_group();
}

int Global::step_character(const keys::SavedPick& key, int step, Sprite& image, Object& badge) {
    const int character = step_round(key, step, OurPlayerNumber);
    key = character;
    image.art = nth(OurChar, character);
    const bool owned = keys::owns(character);
    badge.set_active(!owned);
    // The buy button and its price are the solo menu's; the pair menu leaves that field unset, so
    // this has to stay behind the check.
    if (in_solo_menu()) {
        BuyAndPriceButton->set_active(!owned);
        if (!owned)
            SetPrices();
    }
    return character;
}

void Global::pick_player_one(int step) {
    step_character(keys::CurrentPlayerOne, step, *PlayerOneImage, *PadLock);
}

void Global::pick_player_two(int step) {
    step_character(keys::CurrentPlayerTwo, step, *PlayerTwoImage, *PadLockP2);
}

void Global::SetPrices() {
    Object& price = BuyAndPriceButton->child(0);
    // Character 4 costs 4 * 100 - 100 = 300 and character 1 costs 0. The number is kept beside the
    // label because Buy charges the stored figure.
    const int cost = keys::CurrentPlayerOne * price_step - price_step;
    price.get<PriceHandler>().CurrentCharPrice = cost;
    price.get<Label>().set_text(std::to_string(cost));
}

void Global::Buy() {
    const int character = keys::CurrentPlayerOne;
    // The buy button hides once the character is owned, but a finger may still be on its way to it.
    if (keys::owns(character))
        return;
    if (GlobalValue::VideoAppear == 1) {
        object().get<shell::Service>().CallVideo(video_for_character);
        keys::give(character);
        PadLock->hide();
        return;
    }
    const int price = BuyAndPriceButton->child(0).get<PriceHandler>().CurrentCharPrice;
    // A balance equal to the price is enough: 300 coins buy character 4 and leave 0.
    if (keys::CoinNumber < price) {
        call_activity("showToast", std::string{"金币不足"});
        CantBuy->get<CantBuyBehaviour>().CantBuy();
        return;
    }
    keys::give(character);
    PadLock->hide();
    BuyAndPriceButton->hide();
    keys::CoinNumber = keys::CoinNumber - price;
    // Inside Global the bare name is the member, so the component type needs `duel::`. The label
    // does not watch the key and has to be told.
    CoinNumber->get<duel::CoinNumber>().RefreshMoney();
}

std::array<ArenaGroup, 3> Global::arena_groups() const {
    // The spans point at constant arrays of static lifetime, so they outlive this call.
    return {group_one, group_two, group_three};
}

void Global::refuse_start() {
    CantPlay->get<CantPlayBehav>().cantplay();
}

void Global::StartGameButton() {
    if (in_mode_menu()) {
        // The solo menu has no PadLockP2, hence the tests for a set reference.
        if ((PadLock && PadLock->active_self()) || (PadLockP2 && PadLockP2->active_self()))
            return refuse_start();
        keys::GameCourse += 1;
    }
    const int group = keys::CurrentScene;
    const std::array<ArenaGroup, 3> groups = arena_groups();
    if (group < 1 || group > std::ssize(groups))
        return;
    const ArenaGroup arenas = groups[static_cast<size_t>(group - 1)];
    // A fresh draw each time: group 2 picks among three scenes, and the same one may come up twice
    // in a row.
    load_scene(arenas[static_cast<size_t>(dice().index(arenas.size()))]);
}

void Global::ToCallVideo(int num) {
    call_activity("show_Inter_Video_Ad", num);
}

void CoinNumber::RefreshMoney() {
    object().get<Label>().set_text(std::to_string(keys::CoinNumber));
}

// With 50 seen and 80 now, the notice says 30. A fall says nothing but still moves the mark, so
// the next rise is measured from the lower balance.
void HubCoinsNotice::on_frame() {
    const int now = shell::hub_coins;
    if (now > seen_) {
        // A Show still waiting would otherwise hide the pill in the middle of the new notice.
        stop_routines();
        start(Show(now - seen_));
    }
    seen_ = now;
}

Routine HubCoinsNotice::Show(int paid) {
    Object& pill = object().child("Pill");
    pill.child("Text").get<Label>().set_text(fmt::format("+{} 金币已存入大厅", paid));
    pill.hide();
    pill.show();
    co_await real_seconds(shown_seconds);
    pill.hide();
}

void CantBuyBehaviour::CantBuy() {
    storedColor = object().get<Sprite>().colour;
    start(cba());
}

Routine CantBuyBehaviour::cba() {
    Sprite& image = object().get<Sprite>();
    tween::stop(image);
    tween::colour(image, cb, 0.5f).real_time();
    // The wait is as long as the first tween, so the way back begins when the picture has reached
    // `cb`.
    co_await real_seconds(0.5f);
    tween::colour(object().get<Sprite>(), storedColor, 2).real_time();
}

void CantPlayBehav::cantplay() {
    start(cp());
}

Routine CantPlayBehav::cp() {
    Sprite& image = object().get<Sprite>();
    // Stops a fade left from an earlier refusal, so that two do not drive the picture at once.
    tween::stop(image);
    tween::fade(image, 0.4f, 0.5f).real_time();
    co_await real_seconds(0.5f);
    tween::fade(object().get<Sprite>(), 0, 1).real_time();
}

}  // namespace duel
