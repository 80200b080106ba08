/*
 * Pays out finished video and comment orders, and decides from the scene's name where the back key
 * leads. The ways out of a sub-game go through one helper, which first destroys what that game
 * kept across scenes and then loads the next scene. Video orders add hub coins, pay the gift or
 * unlock a skin, and an order that matches none of them pays nothing.
 */
#include "shell/service.h"

#include "shell/daily_gift.h"
#include "shell/global_value.h"
#include "shell/hub.h"

namespace shell {

using namespace host;

namespace {

void leave(SubGame game, std::string_view next_scene) {
    dismiss(game);
    load_scene(next_scene);
}

}  // namespace

void Service::on_create() {
    Bridge::on_create();
    if (scene_name() == "Loading")
        CallUIType();
}

void Service::PayVideo(int order) {
    if (order == video_for_coins)
        hub_coins += video_coins;
    if (order == video_for_gift)
        pay_video_gift(Velda::DailyRewardController::Instance.get(), RewardUIManager::instance.get(),
                       hub_coins.key);
    if (order == video_for_skin)
        UnlockSkin();
}

// The key is stored first because the slide race's IsUnlock reads it back to choose between the
// lock and the play button.
void Service::UnlockSkin() {
    const int skin = SkinPicker::chosen_skin();
    store().set_int(SkinPicker::skin_key(skin), 1);
    if (playerController)
        playerController->IsUnlock(skin);
}

void Service::PayComment(int order) {
    if (order == comment_for_gate && MainUIManager::instance)
        MainUIManager::instance->Game3Lock->hide();
    Bridge::PayComment(order);
}

// While a round runs in "Main_Fly" or "pellovar", no later branch matches either, so the key does
// nothing there.
void Service::GameExit() {
    const std::string& scene = scene_name();
    if (scene == "Main_QX")
        leave(SubGame::toss, "MainUI");
    else if (scene == "Main_Fly" && !round_is_running())
        ReturnToHub();
    else if (scene == "Menu_Pim")
        leave(SubGame::hook, "MainUI");
    else if (scene == "VoMainMenu")
        leave(SubGame::duel, "MainUI");
    else if (scene == "pellovar" && !round_is_running())
        load_scene("Main_QX");
    else if (scene == "MainMenu")
        dismiss(SubGame::toss);
    else if (scene == "EnterName")
        leave(SubGame::toss, "HappyMain");
    else if (scene == "1PlayerModeMenu" || scene == "2PlayerModeMenu")
        load_scene("PelloMainMenu");
    else if (scene == "HappyMain" || scene == "MainUI" || scene == "MainUI2")
        call_activity("gameExit");
}

void Back::BackToMainUI() {
    leave(SubGame::hook, "MainUI");
}

void Back::BackMainUI() {
    leave(SubGame::duel, "MainUI");
}

void CallShowAdsOnce::on_enable() {
    service().CallShowAds();
}

Service& add_service_camera(float orthographic_size) {
    return add_main_camera(orthographic_size).object().add<Service>();
}

}  // namespace shell
