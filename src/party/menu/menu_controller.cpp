/*
 * Leads the player from the game list to a game by showing and hiding the panels in `Cam`. The
 * choice made in the list is held in `needMap`, `GameNum` and `LevelName` until `ContinueFrom`
 * uses it to load a scene or open a panel. Seating and modes go to saved keys instead, which
 * outlast the scene. The lock badges name their game in `itemToUnlock`, and `VideoRewarded` then
 * records it as unlocked.
 */
#include "party/menu/menu_controller.h"

#include "party/ads.h"
#include "party/options.h"

namespace party {

using namespace host;

namespace {

void press(Clip sound) {
    play_sound(sound);
    haptic_selection();
}

void load_game(std::string_view scene) {
    AdsControl::Instance->HideBanner();
    load_scene(scene);
}

void show_tab(int chosen, const std::vector<Ref<Object>>& on_faces,
              const std::vector<Ref<Object>>& off_faces) {
    for (int tab = 0; tab < std::ssize(on_faces); ++tab) {
        on_faces[tab]->set_active(tab == chosen);
        off_faces[tab]->set_active(tab != chosen);
    }
}

}  // namespace

void MenuController::on_create() {
    instance = this;
    // Has to come before `on_start`, which may open a map panel and save one human again.
    reset_match();
}

void MenuController::on_start() {
    set_time_scale(1);
    Cam[game_list]->show();
    // Reading the value also clears it, so the next visit starts at the list. The list is shown
    // first because the calls below hide it again.
    switch (std::exchange(*isOpenMap, MapPanel::none)) {
        case MapPanel::run:
            return StickmanRun();
        case MapPanel::tanks:
            return TankGameButton();
        case MapPanel::race:
            return RaceGameButton();
        case MapPanel::none:
            return;
    }
}

void MenuController::PlaySingle(std::string scene) {
    press(ButtonSound);
    needMap = false;
    LevelName = std::move(scene);
    Cam[game_list]->hide();
    Player1();
}

void MenuController::OpenMaps(Panel panel) {
    press(ButtonSound);
    needMap = true;
    GameNum = panel;
    Cam[game_list]->hide();
    Player1();
}

void MenuController::MapButton(std::string_view scene) {
    press(ButtonSound);
    load_game(scene);
}

void MenuController::ChooseRaceMode(int mode) {
    play_sound(ButtonSound);
    show_tab(mode, GameModeRaceYes, GameModeRaceNo);
    saved::GameMode = mode;
}

// Tabs and pages are ordered differently: tab 1 opens page 2, and tab 2 opens page 1.
void MenuController::ChooseTankMode(int tab, int page) {
    play_sound(ButtonSound);
    show_tab(tab, GameModeTankYes, GameModeTankNo);
    for (int each = 0; each < std::ssize(TankMaps); ++each)
        TankMaps[each]->set_active(each == page);
}

// The team entries need four humans. With fewer, `VSblackButton` is shown in their stead.
void MenuController::SetHumans(int humans) {
    saved::PlayerNumers = humans;
    const bool two_full_teams = humans == 4;
    VSblackButton->set_active(!two_full_teams);
    for (const Ref<Object>& entry : VSButton)
        entry->set_active(two_full_teams);
}

// `PlaySingle` and `OpenMaps` call this too, so they go on with one human without showing the
// player count. It plays the sound without the haptic, which those two have already given.
void MenuController::Player1() {
    play_sound(ButtonSound);
    SetHumans(1);
    ContinueFrom(*Cam[player_count]);
}

void MenuController::Player4() {
    press(ButtonSound);
    SetHumans(4);
    ContinueFrom(*Cam[player_count]);
}

// Two or three humans leave seats open, so `ContinueFrom` waits for the answer about bots.
void MenuController::AskAboutBots(int humans) {
    press(ButtonSound);
    SetHumans(humans);
    Cam[player_count]->hide();
    BotsCam->show();
}

void MenuController::AnswerAboutBots(int answer) {
    press(ButtonSound);
    saved::NeedBot = answer;
    ContinueFrom(*BotsCam);
}

// `panel` is the one to leave. It is hidden only when another follows, since otherwise a new scene
// is loaded.
void MenuController::ContinueFrom(Object& panel) {
    if (!needMap)
        return load_game(LevelName);
    panel.hide();
    Cam[GameNum]->show();
}

void MenuController::TournamentButton() {
    press(ButtonSound);
    needMap = true;
    GameNum = tournaments;
    Cam[game_list]->hide();
    Cam[player_count]->show();
    saved::Tournament = 1;
}

void MenuController::OpenTournament(Object& panel) {
    press(ButtonSound);
    Cam[tournaments]->hide();
    panel.show();
}

void MenuController::CloseTournament(Object& panel) {
    press(ButtonBack);
    Cam[tournaments]->show();
    panel.hide();
}

void MenuController::BackToMainMenu() {
    press(ButtonBack);
    Cam[game_list]->show();
    Cam[player_count]->hide();
    BotsCam->hide();
    saved::Tournament = 0;
    saved::NeedBot = 0;
}

// Ends at the game list, not at the player count. `GameNum` must name some other panel by now, or
// the last hide would take away the list just shown.
void MenuController::BackToPlayers() {
    show_tab(0, GameModeRaceYes, GameModeRaceNo);
    saved::GameMode = 0;
    BackToMainMenu();
    Cam[GameNum]->hide();
    haptic_selection();
}

void MenuController::VideoRewarded() {
    // Clearing the reference makes a second reward for the same request do nothing.
    const Ref<Object> item = std::exchange(itemToUnlock, nullptr);
    if (!item)
        return;
    // Whatever else the key holds, the watched video must leave the game unlocked.
    if (is_unlock_name(item->name))
        store().set_string(item->name, item->name);
    play_sound(LockSound);
}

void LockButton::on_start() {
    object().get<Button>().on_click(*this, &LockButton::UnlockItemForVideo);
}

void LockButton::on_frame() {
    if (shell::GlobalValue::VideoAppear != 1)
        return object().hide();
    const std::string& game = object().parent()->name;
    // A game is unlocked when its key holds its own name: "Tanks" stored under "Tanks".
    isLock = store().get_string(game) == game;
    if (isLock)
        object().hide();
}

void LockButton::UnlockItemForVideo() {
    // Set before the video is asked for, because `VideoRewarded` relies on it. The parent is the
    // game button, whose name is the key.
    MenuController::itemToUnlock = object().parent();
    service().CallVideo(Service_party::video_for_unlock);
}

void UnLockNewGame::on_start() {
    object().get<Button>().on_click([] { service().CallVideo(Service_party::video_for_new_game); });
}

// The match is exact, including case, so a button's object name has to be spelled as it is here.
bool is_unlock_name(std::string_view name) {
    constexpr std::string_view names[]{"BombGame",  "Tanks",    "RunAnte", "RacingCar", "FootBall",
                                       "SeaBattle", "TanBall",  "Colors",  "NinjaGame", "ChickenGame",
                                       "Mora",      "PushBady", "BankGame"};
    return std::ranges::count(names, name) > 0;
}

}  // namespace party
