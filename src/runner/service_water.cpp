/*
 * Pays out video orders into the wallet or the running level, and handles the way back to the hub.
 * PayVideo matches the order against the slots in the header, which all differ, so one call makes
 * at most one payout. Revive, triple coins and spin are skipped while the objects they act on
 * don't exist.
 */
#include "runner/service_water.h"

#include "runner/gift.h"
#include "runner/level_flow.h"
#include "runner/shop.h"
#include "runner/wallet.h"
#include "runner/wheel.h"
#include "shell/global_value.h"

namespace runner {

using namespace host;

namespace {

constexpr int video_coins = 500;
constexpr int video_drinks = 10;

}  // namespace

void Service_water::on_create() {
    if (scene_name() == "MainScene") {
        // Outside the menu the reference stays empty, which GameExit checks before asking whether
        // the page is up.
        if (const Object* canvas = find_object("Canvas"))
            levelSelected = canvas->find_child("LevelSElection");
    }
    Bridge::on_create();
}

void Service_water::PayVideo(int order) {
    if (order == video_for_coins)
        wallet::coins += video_coins;
    if (order == video_for_drinks)
        wallet::bottle += video_drinks;
    if (order == video_for_revive && LevelManager::instance) {
        // The key that the video grants is spent on the revive at once.
        wallet::keys += 1;
        if (wallet::keys >= 1) {
            wallet::keys += -1;
            LevelManager::instance->FailPanal->hide();
            // Hiding the panel isn't enough: the clock and the volume are set to full as well, so
            // that play goes on.
            set_time_scale(1);
            set_listener_volume(1);
        }
    }
    if (order == video_for_triple_coins && LevelManager::instance && LevelComplete::instance)
        LevelManager::instance->TripleCoins(LevelComplete::instance->CompleteCoin);
    if (order == video_for_spin && RouletteUI_water::instance)
        RouletteUI_water::instance->StartSpinRoulette();
    if (order == video_for_gift)
        shell::pay_video_gift(Velda::DailyRewardController_water::Instance.get(),
                              RewardUIManager_water::instance.get(), wallet::coins.key);
}

void Service_water::GameExit() {
    if (scene_name() == "MainScene" && !(levelSelected && levelSelected->active_self()))
        leave_for_hub(*this);
}

void leave_for_hub(shell::Bridge& bridge) {
    if (Object* music = find_object("Audio Source"))
        music->destroy();
    bridge.ReturnToHub();
}

}  // namespace runner
