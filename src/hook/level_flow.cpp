/*
 * Leads the player from the hook game's menu through its numbered levels and back, with the
 * progress kept in the store. A level's scene is named by its plain number, so the saved level
 * turns straight into a scene name. SMenu loads or creates the saved level and counter, winning a
 * level saves an unlock flag, NextLevel moves both numbers on, and LevelSelection opens its
 * buttons by the flags. The tune's manager outlives scenes, so the ways out dismiss it before they
 * load. ButtonEffect stands apart and animates buttons by tag.
 */
#include "hook/level_flow.h"

#include "shell/global_value.h"
#include "shell/saved_text.h"
#include "shell/service.h"

namespace hook {

using namespace host;
using shell::GlobalValue;

namespace {

constexpr std::string_view level_label_prefix = "关卡 - ";

// Looks for the service on the object that holds the audio source. Null when there is no source or
// no service there, so callers check it.
shell::Service* bridge_on(const Ref<AudioSource>& source) {
    return source ? source->object().find<shell::Service>() : nullptr;
}

// Accepts "1" to "30"; "0", "31" and names such as "SMenu" give no level.
std::optional<int> level_of(std::string_view scene) {
    const std::optional<int> level = shell::parse_number<int>(scene);
    return level && *level >= 1 && *level <= level_count ? level : std::nullopt;
}

}  // namespace

std::string unlock_key(int index) {
    return std::to_string(index);
}

void dismiss_manager() {
    if (Object* manager = find_object(manager_name))
        manager->destroy();
}

// AAManager

void AAManager::on_create() {
    if (keep_first(instance, *this))
        shell::dismiss_others(owner);
}

void AAManager::on_start() {
    // A later manager is not `instance`, so it does not start the tune a second time.
    if (instance.get() == this && audioSource) {
        audioSource->clip = sounds;
        audioSource->loop = true;
        audioSource->play();
    }
}

// CanvasScript

void CanvasScript::on_create() {
    if (Object* camera = find_object("Main Camera"))
        audioSource = camera->find<AudioSource>();
    instance = this;
    manager_ = find_first<AAManager>();
    if (Object* canvas = find_object("Canvas01")) {
        if (Object* panel = canvas->find_child("LevelComplete"))
            videoReward = panel->find_child("VideoReward");
    }
}

void CanvasScript::on_start() {
    if (videoReward)
        videoReward->set_active(GlobalValue::VideoAppear == 1);
    // Menu scenes have no level number to show. `levels` stays 0 there, which NextLevel allows
    // for.
    if (scene_name() == "SMenu" || scene_name() == "LevelSelection")
        return;
    levels = level_count;
    activeLvNum = store().get_int(active_level_key);
    // Shows the running counter, not the level: going straight through from the start, level 1
    // reads 31 on the second round.
    const std::string label = fmt::format("{}{}", level_label_prefix, store().get_int(counter_key));
    for (const Ref<Label>& number : {inGameLvlNo, inGameLvlNo2}) {
        if (number)
            number->set_text(label);
    }
}

void CanvasScript::LevelCompletePanel() {
    audioSource->play_once(complete);
    if (shell::Service* service = bridge_on(audioSource))
        service->CallShowAds();
    // Winning level 3 sets flag "3", which is the index of the button for level 4, so a win opens
    // the level after it.
    if (const std::optional<int> level = level_of(scene_name()))
        store().set_string(unlock_key(*level), "1");
    levelCompleteGO->show();
    set_time_scale(0);
}

void CanvasScript::NextLevel() {
    *SMenu::num = saturating_add(*SMenu::num, 1);
    store().set_int(counter_key, *SMenu::num);
    // Round past the last level; a saved level below zero starts again at the first.
    const int saved = store().get_int(active_level_key);
    // With 30 levels, 29 leads to 30, and 30 leads to 30 % 30 + 1 = 1. The max keeps the divisor
    // from being 0 when on_start returned early.
    const int next = saved < 0 ? 1 : saved % std::max(levels, 1) + 1;
    activeLvNum = next;
    store().set_int(active_level_key, next);
    load_scene(std::to_string(next));
}

// Time runs again first, because LevelCompletePanel stopped it.
void CanvasScript::HomeBtn() {
    set_time_scale(1);
    dismiss_manager();
    load_scene("Menu_Pim");
}

void CanvasScript::OnBackLevelSelectBtnClick() {
    dismiss_manager();
    load_scene("Menu_Pim");
}

void CanvasScript::LevelButtonClicked(const Object& pressed) {
    if (store().get_string(pressed.name) == "1")
        load_scene(pressed.name);
}

void CanvasScript::OnVideoRewardBtnClick() {
    if (shell::Service* service = bridge_on(audioSource))
        service->CallVideo(shell::Service::video_for_coins);
}

// SMenu

void SMenu::on_create() {
    // A first run saves the defaults, so that the HUD and NextLevel find real values. `num` is
    // static and carries the counter from here into the levels.
    if (store().has(active_level_key))
        activeLv = store().get_int(active_level_key);
    else
        store().set_int(active_level_key, 1);
    if (store().has(counter_key))
        *num = store().get_int(counter_key);
    else
        store().set_int(counter_key, *num);
}

void SMenu::on_start() {
    if (videoReward)
        videoReward->set_active(GlobalValue::VideoAppear == 1);
}

void SMenu::on_frame() {
    line->points = {pointA->position(), pointB->position()};
}

void SMenu::LevelSelection() {
    load_scene(std::to_string(activeLv));
}

void SMenu::OnBackMainBtnClick() {
    dismiss_manager();
    load_scene("Main");
}

// LevelSelection

void LevelSelection::on_start() {
    // No win sets flag 0, so it is set here; otherwise level 1 would stay locked.
    store().set_string(unlock_key(0), "1");
    for (int i = 0; i < std::ssize(levels); ++i) {
        const bool open = store().get_string(unlock_key(i)) == "1";
        Object& button = *levels[i];
        button.get<Button>().interactable = open;
        button.get<Sprite>().colour = open ? kit::white : rgb(0x9aa0b8);
        if (Object* lock = button.find_child("Lock"))
            lock->set_active(!open);
    }
}

void LevelSelection::LevelButtonClicked(const Object& pressed) {
    // The picked level becomes the current one, so that the next level after it follows it. The
    // counter on the HUD runs on.
    if (const std::optional<int> level = level_of(pressed.name))
        store().set_int(active_level_key, *level);
    load_scene(pressed.name);
}

void LevelSelection::OnButtonMenuBtnClick() {
    dismiss_manager();
    load_scene("SMenu");
}

// LoadingManager

void LoadingManager::on_start() {
    after(seconds, [] { load_scene("Main_Pim"); });
}

// ButtonEffect

void ButtonEffect::on_frame() {
    if (object().tag == "ButtonScale1")
        PulseOneAxis();
    else if (object().tag == "ButtonScale2")
        Breathe();
}

// Four half-second phases: x grows, x shrinks, then y does the same. Steps are per frame: at 60
// frames a second, 0.5% growth reaches the 1.15 cap in 29 of the 30 frames. The clamps also reset
// the other axes, so rounding does not build up.
void ButtonEffect::PulseOneAxis() {
    constexpr float most = 1.15f;
    timer1 += frame_time();
    Vec3 scale = object().local_scale();
    if (timer1 <= 0.5f) {
        scale.x += scale.x * scaleSpeed1;
        if (scale.x > most)
            scale = {most, 1, 1};
    } else if (timer1 <= 1) {
        scale.x -= scale.x * scaleSpeed1;
        if (scale.x < 1)
            scale = Vec3{1};
    } else if (timer1 <= 1.5f) {
        scale.y += scale.y * scaleSpeed1;
        if (scale.y > most)
            scale = {1, most, 1};
    } else if (timer1 <= 2) {
        scale.y -= scale.y * scaleSpeed1;
        if (scale.y < 1)
            scale = Vec3{1};
    } else {
        timer1 = 0;
    }
    object().set_local_scale(scale);
}

// Grows for 0.6 seconds, then shrinks for 0.6. Growing and shrinking by the same share ends
// slightly below 1, so the scale snaps to 1 before the timer restarts; otherwise the button would
// dwindle.
void ButtonEffect::Breathe() {
    timer2 += frame_time();
    const Vec3 scale = object().local_scale();
    if (timer2 < 0.6f)
        object().set_local_scale(scale + scale * scaleSpeed2);
    else if (timer2 < 1.2f)
        object().set_local_scale(scale - scale * scaleSpeed2);
    else if (scale.x < 1)
        object().set_local_scale(1);
    else
        timer2 = 0;
}

// Each call advances the pulse by one frame, so it has to be called every frame.
void ButtonEffect::SelfScale() {
    timer += frame_time();
    const Vec3 scale = object().local_scale();
    if (timer <= 0.1f)
        object().set_local_scale(scale + scale * scaleSpeed);
    else if (timer <= 0.2f)
        object().set_local_scale(scale.x < 1 ? Vec3{1} : scale - scale * scaleSpeed);
    else
        timer = 0;
}

// Turns by a single frame's step, either way at random: 5 degrees when a frame lasts 1/60 second.
Routine ButtonEffect::Left_Right_Rotate() {
    co_await seconds(3);
    const float way = dice().between(0, 1) == 0 ? -1.0f : 1.0f;
    object().rotate(way * 300 * frame_time());
}

}  // namespace hook
