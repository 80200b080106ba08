/*
 * Joins the shell's gift to the runner: the popup pays into the runner's coins, and the button
 * takes its timer and its video from runner objects.
 */
#include "runner/gift.h"

#include "runner/service_water.h"
#include "runner/shop.h"
#include "runner/wallet.h"

namespace runner {

using namespace host;

namespace Velda {

RewardUIController_water::RewardUIController_water() : GiftPopup(wallet::coins.key) {}

void RewardUIController_water::on_enable() {
    if (modeCharacter)
        modeCharacter->hide();
}

void RewardUIController_water::on_disable() {
    // The base popup finishes its own closing first; only then does the rider return.
    GiftPopup::on_disable();
    if (modeCharacter)
        modeCharacter->show();
}

void RewardUIController_water::on_credited() {
    // The total on screen is refreshed only if there is one.
    if (TotalCoins::instance)
        TotalCoins::instance->Refresh();
}

}  // namespace Velda

void RewardUIManager_water::on_create() {
    instance = this;
    Service_water& service = main_camera().get<Service_water>();
    service.CallVideoAppeared();
    service.CallCommentAppeared();
}

shell::GiftTimer& RewardUIManager_water::timer() const {
    return *Velda::DailyRewardController_water::Instance;
}

void RewardUIManager_water::request_video() {
    main_camera().get<Service_water>().CallVideo(Service_water::video_for_gift);
}

}  // namespace runner
