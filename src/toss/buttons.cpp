/*
 * Pulses the buttons and moves between title, run and hub by loading scenes by name. Both ways
 * into a run clear Global_Sky::GameOver first, because a static flag outlives the scene. Leaving
 * goes through the buttons or through the "GameExit" message, which BackMainScene answers
 * according to the current scene.
 */
#include "toss/buttons.h"

#include "toss/character.h"
#include "toss/sky_menu.h"
#include "toss/sound.h"
#include "toss/texts.h"

namespace toss {

using namespace host;

Routine Pulse::grow() {
    tween::scale(object(), small_, 0.2f).real_time();
    co_await real_seconds(0.2f);
    tween::scale(object(), large_, 0.2f).real_time();
    co_await real_seconds(0.2f);
    // A cycle takes 0.4 seconds of real time, then starts a fresh routine, so the pulse continues
    // while game time is stopped.
    start(grow());
}

void PlayButtonScript::on_pointer_down() {
    Global_Sky::GameOver = false;
    start(fadeandchange());
}

Routine PlayButtonScript::fadeandchange() {
    for (const Ref<Object>& cover : tagged("Fade")) {
        Sprite& sprite = cover->get<Sprite>();
        // Ends a fade still running on the cover, so that two tweens do not fight over its alpha.
        tween::stop(sprite);
        tween::fade(sprite, 1, 0.6f).real_time();
    }
    co_await real_seconds(0.6f);
    load_scene("pellovar");
}

void RetryBbutton::on_pointer_down() {
    Global_Sky::GameOver = false;
    load_scene("pellovar");
}

void BackButton::on_start() {
    service = find_object("Main Camera")->get<shell::Service>();
    Back_Btn = find_object("Back_Btn")->get<Button>();
    Back_Btn->on_click([this] { Back(); });
}

void BackButton::Back() {
    shell::dismiss(shell::SubGame::toss);
    load_scene("MainUI");
}

void BackMainScene::on_message(std::string_view callback, std::string_view /*text*/) {
    if (callback == "GameExit")
        GameExit();
}

void BackMainScene::GameExit() {
    // An unlisted scene is left alone, and so is "pellovar" while GameOver is false and
    // affichscore is true.
    const std::string& scene = scene_name();
    if (scene == "HappyMain" || scene == "Main")
        call_activity("gameExit");
    else if (scene == "pellovar" && (Global_Sky::GameOver || !TapTostart::affichscore))
        load_scene("MainMenu");
    else if (scene == "MainMenu")
        shell::dismiss(shell::SubGame::toss);
    else if (scene == "EnterName") {
        shell::dismiss(shell::SubGame::toss);
        load_scene("HappyMain");
    } else if (scene == "1PlayerModeMenu" || scene == "2PlayerModeMenu")
        load_scene("PelloMainMenu");
}

}  // namespace toss
