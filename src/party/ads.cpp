/*
 * Ties the shell's bridge to the party: ad requests pass through to it, and a paid video order
 * reaches the menu.
 */
#include "party/ads.h"

#include "party/menu/menu_controller.h"
#include "party/options.h"

namespace party {

using namespace host;

void Service_party::on_create() {
    // A stored value wins over the component's own name.
    if (!store().has("Lname"))
        store().set_string("Lname", name);
    Bridge::on_create();
}

void Service_party::CallShowAds() {
    log("ADS");
    Bridge::CallShowAds();
}

void Service_party::PayVideo(int order) {
    // The order for a new game falls through here, as does a reward when no menu exists.
    if (order == video_for_unlock && MenuController::instance)
        MenuController::instance->VideoRewarded();
}

void Service_party::GameExit() {
    if (scene_name() == "menu")
        leave_party();
}

void ShowVideoBtn::on_start() {
    Btn = object().find_child("Button");
    win1 = object().find_child("BlueWin");
    win2 = object().find_child("RedWin");
    win3 = object().find_child("GreenWin");
    win4 = object().find_child("YellowWin");
}

}  // namespace party
