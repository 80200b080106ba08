/*
 * Carries the player from the loading veil through the rider's looks to a level. Arrows and item
 * handlers switch carousel views on and off, and the choice is read back from whichever view is
 * active, so it needs no record of its own. Confirming it stores the looks in static values and
 * opens the level select; picking a level stores its number and loads one scene shared by all
 * levels. Two smaller components set up level buttons and day markers at start.
 */
#include "runner/menu.h"

#include "runner/service_water.h"
#include "runner/wallet.h"
#include "runner/wheel.h"

namespace runner {

using namespace host;
using shell::GlobalValue;

namespace {

/// Which entry of `views` is shown, or -1.
int shown(const std::vector<Ref<Object>>& views) {
    // The first active entry wins; null entries are passed over.
    for (int i = 0; i < static_cast<int>(views.size()); ++i) {
        if (views[i] && views[i]->active_self())
            return i;
    }
    return -1;
}

/// The item on show if it is free or owned, else the free one.
int owned_choice(const std::vector<Ref<Object>>& views, std::initializer_list<SavedFlag> paid) {
    // `paid` leaves out the free item, so view 1 pairs with the first flag and view 2 with the
    // second. Nothing on show (-1), the free item (0) and a view without a flag all give 0.
    const int index = shown(views);
    if (index <= 0 || index > static_cast<int>(paid.size()))
        return 0;
    return *(paid.begin() + index - 1) ? index : 0;
}

}  // namespace

void mainmenumanager::on_start() {
    wheel_prize.pay();  // drawn by a spin that the app did not see to its end
    AskFlags();
    Loading->show();
    after(loading_seconds, &mainmenumanager::GoToMain);
    indexForThreeModel = 0;
    ShowVideoEntries();
}

void mainmenumanager::on_frame() {
    ShowVideoEntries();
}

void mainmenumanager::ShowVideoEntries() {
    // Read each frame, as the value can change while the menu is open; anything but 0 or 1 leaves
    // the entries as they are.
    const int videos = GlobalValue::VideoAppear;
    if (videos != 0 && videos != 1)
        return;
    for (const Ref<Object>& entry : {addBottle, addCoin, panReward})
        entry->set_active(videos == 1);
}

void mainmenumanager::AskFlags() {
    Service_water& service = main_camera().get<Service_water>();
    service.CallVideoAppeared();
    service.CallCommentAppeared();
}

void mainmenumanager::GoToMain() {
    AskFlags();
    Loading->hide();
    MainMenu->show();
    CharachterSelectionScene->show();
    Charachterselection();
}

void mainmenumanager::waitforPolicy() {
    if (store().get_int("PrivacyPolicy") != 0)
        return;
    store().set_int("PrivacyPolicy", 1);
    menuBtns->show();
}

void mainmenumanager::OpenTab(int tab) {
    indexForThreeModel = tab;
    // Needs at least as many headers as pages, or at() throws.
    for (int i = 0; i < static_cast<int>(Selections.size()); ++i) {
        SelectionImages.at(i)->set_active(i == tab);
        Selections[i]->set_active(i == tab);
    }
}

void show_only(const std::vector<Ref<Object>>& views, int index) {
    for (int i = 0; i < static_cast<int>(views.size()); ++i)
        views[i]->set_active(i == index);
}

void mainmenumanager::RgihtClick() {
    // `>=` also wraps a position left at 2 when goggles have two items.
    indexForPlayers = indexForPlayers >= ItemCount() - 1 ? 0 : indexForPlayers + 1;
    ShowPosition();
}

void mainmenumanager::LeftClick() {
    indexForPlayers = indexForPlayers - 1 < 0 ? ItemCount() - 1 : indexForPlayers - 1;
    ShowPosition();
}

void mainmenumanager::ShowPosition() {
    // Goggles have two items; a position left at 2 by another tab counts as the last.
    const int position = std::min(indexForPlayers, ItemCount() - 1);
    if (indexForThreeModel == 0)
        show_only(Players, position);
    else if (indexForThreeModel == 1)
        show_only(Cabs, position);
    else
        show_only(Gogglles, position);
}

void mainmenumanager::SelectCharachter() {
    // Every tab is read, not just the open one: with the third cap on show but cap3 unset, cabnum
    // becomes 0.
    charachternum = owned_choice(Players, {owned::malise, owned::torvin});
    cabnum = owned_choice(Cabs, {owned::cap2, owned::cap3});
    gogglenum = owned_choice(Gogglles, {owned::goggles2});
    CharachterSelectionScene->hide();
    LevelSelection->show();
    AskFlags();
}

void mainmenumanager::SelectLevel(int i) {
    levelnum = i;
    Loading->show();
    load_scene("dummy");
}

void mainmenumanager::backfromlevelselection() {
    AskFlags();
    LevelSelection->hide();
    CharachterSelectionScene->show();
}

void mainmenumanager::backfromcharachterselection() {
    MainMenu->show();
    CharachterSelectionScene->hide();
}

void mainmenumanager::backMainUI() {
    leave_for_hub(main_camera().get<Service_water>());
}

void lockmanager::on_start() {
    const int reached = unlockstatus;
    // Entry 0 is level 1, which needs no unlocking: a value of 3 opens entries 1 to 3, levels 2 to
    // 4.
    for (int i = 1; i <= reached && i < static_cast<int>(buttons.size()); ++i) {
        buttons[i]->interactable = true;
        locks.at(i)->hide();
    }
}

void complete1::on_start() {
    for (int day = 1; day <= 7 && day <= static_cast<int>(daily.size()); ++day) {
        if (store().get_int(fmt::format("daily{}", day)) == 1)
            daily[day - 1]->hide();
    }
}

}  // namespace runner
