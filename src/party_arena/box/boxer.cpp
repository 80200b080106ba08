/*
 * Turns presses, by a person or a bot, into punches, and hand contacts into hits on the box.
 * PressButton only starts the swing and counts it; the hit follows when the hand enters a "Button"
 * trigger while the controller is free. IsMove gates the timers, the bot and the presses alike.
 */
#include "party_arena/box/boxer.h"

#include "party/options.h"

namespace party_arena {

using namespace host;

namespace {

constexpr int punches_to_dizziness = 3;

// In seconds.
constexpr float shortest_gap = 0.15f;
constexpr float quick_gap = 1;
constexpr float dizzy_time = 3;
constexpr float button_down_time = 0.2f;
constexpr float longest_bot_gap = 3.7f;

}  // namespace

void Boxplayer::on_start() {
    Controller = party::controller<BoxGameController>();
    Anim = object().get<Animation>();
    IsMove = true;
    RandomCount = dice().range(1, longest_bot_gap);
}

void Boxplayer::on_frame() {
    if (!IsMove)
        return;
    Timer += frame_time();
    WaitTimer += frame_time();
    if (PunchCount >= punches_to_dizziness)
        GetDizzy();
    if (!IsAIPlayer)
        return;

    AiTimer += frame_time();
    if (AiTimer < RandomCount)
        return;
    PressButton();
    AiTimer = 0;
}

void Boxplayer::PressButton() {
    if (!IsMove || Timer < shortest_gap)
        return;
    Anim->restart("HandAnimation");
    play_sound(dice().chance() ? KickSound1 : KickSound2);
    CountPunch();
    Timer = 0;
    if (IsAIPlayer)
        RandomCount = dice().range(0.3f, longest_bot_gap);
}

void Boxplayer::CountPunch() {
    if (PunchCount >= punches_to_dizziness)
        return;
    // A punch within a second of the last counted one extends the run; a slower one sets it to 0,
    // not 1. After a slow punch it therefore takes three more quick ones to reach 3.
    PunchCount = WaitTimer <= quick_gap ? PunchCount + 1 : 0;
    WaitTimer = 0;
}

void Boxplayer::GetDizzy() {
    // The closed gate also keeps on_frame from coming back here while PunchCount is still 3.
    IsMove = false;
    Dizzy->show();
    play_sound(HurtSound);
    after(dizzy_time, &Boxplayer::MoveOn);
}

void Boxplayer::MoveOn() {
    IsMove = !Controller->IsGameOver;
    PunchCount = 0;
    Dizzy->hide();
}

void Boxplayer::on_trigger_enter(Collider2D& other) {
    if (!other.has_tag("Button"))
        return;
    if (Controller->is_free()) {
        // Set before BoxButton, which reads it to choose the light and the score.
        Controller->PressCount = MyCount;
        Controller->BoxButton();
        play_sound(dice().chance() ? ButtonSound1 : ButtonSound2);
    }
    party::haptic_vibrate();
    ButtonObject->set_position(Transform2->position());
    after(button_down_time, [this] { ButtonObject->set_position(Transform1->position()); });
}

}  // namespace party_arena
