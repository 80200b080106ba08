/*
 * Runs a level's buttons and its ending. A pause stops time and sound together, and Resume, Home,
 * Restart and Revive set both back to 1. The run's coins live in the HUD label: the manager parses
 * it every frame, and the finish copies that number when its panel opens. Past the finish line
 * steering ends, a fixed-speed glide carries the rider to the pool and a routine times the
 * effects.
 */
#include "runner/level_flow.h"

#include "runner/menu.h"
#include "runner/steering.h"
#include "runner/wallet.h"
#include "shell/saved_text.h"

namespace runner {

using namespace host;
using shell::GlobalValue;

namespace {

void run_at(float scale) {
    set_time_scale(scale);
    set_listener_volume(scale);
}

int chosen_level() {
    return std::clamp<int>(mainmenumanager::levelnum, 1, level_count);
}

}  // namespace

void LevelManager::on_start() {
    instance = this;
    ShowVideoButtons();
    run_at(1);
    Levels.at(chosen_level() - 1)->show();
    this_run::coins = 0;
    this_run::bottle = 0;
    if (Camera::main)
        Camera::main->sky = skyboxes.at(chosen_level() - 1);
    LevelCountText->set_text(fmt::format("第 {} 关", chosen_level()));
}

void LevelManager::on_frame() {
    CoinNum = shell::parse_number<int>(Coins->text()).value_or(0);
    ShowVideoButtons();
}

void LevelManager::ShowVideoButtons() {
    const int videos = GlobalValue::VideoAppear;
    // Only 0 (keys) and 1 (videos) are known; any other value leaves the buttons as they stand.
    if (videos != 0 && videos != 1)
        return;
    KeySave->set_active(videos == 0);
    VideoSave->set_active(videos == 1);
    VideoThree->set_active(videos == 1);
}

void LevelManager::Pause() {
    run_at(0);
    pausepannal->show();
}

void LevelManager::Resume() {
    run_at(1);
    pausepannal->hide();
}

void LevelManager::Home() {
    run_at(1);
    load_scene("MainScene");
}

void LevelManager::Restart() {
    loadingpanal->show();
    run_at(1);
    load_scene(level_scene_index);
}

void LevelManager::Next() {
    loadingpanal->show();
    // With levelnum at level_count there is no next level, so the menu opens and the choice stays
    // unchanged.
    if (mainmenumanager::levelnum > level_count - 1) {
        load_scene("MainScene");
        return;
    }
    mainmenumanager::levelnum = chosen_level() + 1;
    load_scene("dummy");
}

void LevelManager::SaveMe() {
    const int videos = GlobalValue::VideoAppear;
    if (videos == 1)
        return main_camera().get<Service_water>().CallVideo(Service_water::video_for_revive);
    if (videos != 0)
        return;
    if (wallet::keys <= 0)
        return main_camera().get<Service_water>().CallShowToast("钥匙不足");
    wallet::keys += -1;
    Revive();
}

void LevelManager::Revive() {
    FailPanal->hide();
    // On the key path SaveMe has already charged the wallet; the run's own count drops here, but
    // not below 0.
    if (this_run::keys > 0)
        this_run::keys += -1;
    run_at(1);
}

void LevelManager::ThreeCoins() {
    main_camera().get<Service_water>().CallVideo(Service_water::video_for_triple_coins);
}

void LevelManager::TripleCoins(int run_coins) {
    // The label as it reads now: a second answer in the same frame builds on the first.
    Coins->set_number(shell::parse_number<int>(Coins->text()).value_or(0) + 2 * run_coins);
    // With 30 run coins and a label at 30, the label goes to 90 and the wallet gains 60.
    wallet::coins += 2 * run_coins;
}

void LevelComplete::on_start() {
    instance = this;
    service = main_camera().get<Service_water>();
}

void LevelComplete::on_trigger_enter_3d(Collider3D& other) {
    if (!other.has_tag("End") || finished)
        return;
    finished = true;
    choosecontrol::touch = false;
    choosecontrol::tilt = false;
    // Replaying level 2 with 5 unlocked keeps 5.
    unlockstatus = std::max<int>(unlockstatus, chosen_level());
    anim = player->find_in_children<Animator>();
    if (anim)
        anim->set_bool("fall", true);
    move = true;
    start(EndRoutine());
}

void LevelComplete::on_step() {
    if (!move)
        return;
    const Vec3 to = Endcube->position() - player->position();
    const float step = fall_speed * frame_time();
    // The last step covers just what is left, so the rider does not overshoot, and a distance of
    // zero never reaches normalize.
    player->move(length(to) <= step ? to : normalize(to) * step);
}

Routine LevelComplete::EndRoutine() {
    co_await seconds(3.2f);
    watersplash->play();
    rain->show();
    co_await seconds(1.2f);
    rainimage->show();
    co_await seconds(0.6f);
    // 5 seconds after the finish line (3.2 + 1.2 + 0.6) the glide ends, whether or not the pool
    // was reached.
    move = false;
    LevelCompletePannal->show();
    CompleteCoin = LevelManager::instance->CoinNum;
    service->CallShowAds();
}

void CharachterSelection::on_start() {
    show_only(Players, mainmenumanager::charachternum);
}

void cabmanager::on_start() {
    show_only(Cabs, mainmenumanager::cabnum);
}

void GoggleManager::on_start() {
    show_only(Gogglles, mainmenumanager::gogglenum);
}

}  // namespace runner
