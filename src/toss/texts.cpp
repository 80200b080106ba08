/*
 * Rewrites the toss game's labels each frame from the run's flags and the saved best. A tap on the
 * start overlay sets affichscore, which brings up the live height; the game-over flag then blanks
 * that label and brings up the run's best, the saved best and, while videos appear, the video
 * button.
 */
#include "toss/texts.h"

#include "shell/global_value.h"
#include "toss/character.h"
#include "toss/sky_menu.h"

namespace toss {

using namespace host;

namespace {

float best_score() {
    return store().get_float("BestScore");
}

}  // namespace

std::string metres(float height) {
    return fmt::format("{:.2f}m", height);
}

void TapTostart::on_create() {
    sp = object().get<Sprite>();  // a tap in the scene's first frame comes before its start
}

void TapTostart::on_start() {
    start(fade());
    affichscore = false;
}

Routine TapTostart::fade() {
    tween::fade(*sp, 0, 1).real_time();
    co_await real_seconds(1);
    tween::fade(*sp, 1, 1).real_time();
    co_await real_seconds(1);
    // Each pass starts the next one, so the blink repeats.
    start(fade());
}

Routine TapTostart::gamestart() {
    affichscore = true;
    for (const Ref<Object>& piece : tagged("Tuto"))
        tween::local_move_x(*piece, -20, 0.5f);
    // Stops the blink's current fade first, as both would drive the same sprite.
    tween::stop(*sp);
    tween::fade(*sp, 0, 0.3f);
    // Outlasts the half-second slide, so the pieces are destroyed out of sight of it.
    co_await real_seconds(1);
    for (const Ref<Object>& piece : tagged("Tuto"))
        piece->destroy();
    object().destroy();
}

void ScoreTextScript::on_frame() {
    Score->set_text(TapTostart::affichscore && !Global_Sky::GameOver ? metres(Global_Sky::Score) : "");
}

void LastScore::on_frame() {
    BestScore->set_text(Global_Sky::GameOver ? metres(MoveShootedCharacter::currentHighDistance) : " ");
}

void HighScoreOnPellovarscene::on_frame() {
    if (!Global_Sky::GameOver)
        BestScore->set_text(" ");
    else if (best_score() > 0)
        BestScore->set_text("最高分: " + metres(best_score()));
}

void BestScoreScript::on_frame() {
    BestScore->set_text(best_score() > 0 ? "最高分:" + metres(best_score()) : " ");
}

void VideoBtn::on_start() {
    service = find_object("Main Camera")->get<shell::Service>();
    videoBtn = find_object("Canvas")->child("VideoBtn").get<Button>();
    videoBtn->on_click([this] { service->CallVideo(shell::Service::video_for_coins); });
}

void VideoBtn::on_frame() {
    videoBtn->object().set_active(shell::GlobalValue::VideoAppear == 1 && Global_Sky::GameOver);
}

}  // namespace toss
