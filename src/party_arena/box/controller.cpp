/*
 * Flips a box through random faces while it is free, and lets one hit at a time take the value on
 * show. BoxButton locks the box and credits the colour in PressCount; BoxPlay unlocks it after a
 * delay.
 */
#include "party_arena/box/controller.h"

#include "kit/effects.h"

namespace party_arena {

using namespace host;

namespace {

constexpr float flip_seconds = 0.2f;
constexpr float lock_seconds = 0.8f;

}  // namespace

void BoxGameController::StartGame() {
    TimedGameController::StartGame();
    PressButton = false;
}

void BoxGameController::on_frame() {
    TimedGameController::on_frame();
    PressTimer += frame_time();
    if (is_free() && PressTimer >= flip_seconds)
        Flip();
}

void BoxGameController::Flip() {
    const int face = dice().index(face_values.size());
    for (int each = 0; each < std::ssize(Img); ++each)
        Img[each]->set_active(each == face);
    BlockCount = face_values[face];
    IsBomb = BlockCount < 0;
    PressTimer = 0;
}

void BoxGameController::BoxButton() {
    if (!is_free())
        return;
    Anim->play("MisteryBoxAnimation");
    Source->play_once(IsBomb ? BombSound : CoinSound);
    kit::effects::show_text(TextPrefab, fmt::format("{:+}", BlockCount), object().position());
    BoxLight[PressCount]->show();
    ColorCount[PressCount] += BlockCount;
    PressButton = true;
    after(lock_seconds, &BoxGameController::BoxPlay);
}

void BoxGameController::BoxPlay() {
    for (const Ref<Object>& light : BoxLight)
        light->hide();
    // Puts the timer at the flip threshold, so that the next frame of a running game draws a new
    // face at once instead of offering the taken one for another 0.2 seconds.
    PressTimer = flip_seconds;
    PressButton = false;
}

}  // namespace party_arena
