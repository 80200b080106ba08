#pragma once

#include "party_arena/box/controller.h"

namespace party_arena {

/// A boxer. Its punch lands when the collider on its hand enters its button; too many in a row make it dizzy.
class Boxplayer : public party::Piece {
public:
    party::Colour MyCount{};
    host::Ref<host::Object> Dizzy;
    host::Ref<host::Object> ButtonObject;
    host::Ref<host::Object> Transform1, Transform2;  ///< where the button is when up and when pressed
    host::Clip HurtSound, KickSound1, KickSound2, ButtonSound1, ButtonSound2;

    bool IsMove = false;    ///< it may punch
    float Timer = 0;        ///< seconds since its last punch
    float WaitTimer = 0;    ///< seconds since the last punch that counted towards dizziness
    int PunchCount = 0;     ///< quick punches in a row
    float AiTimer = 0;      ///< seconds since a bot's last try
    float RandomCount = 0;  ///< seconds that a bot leaves between tries

    void PressButton();  ///< A punch.
    void MoveOn();       ///< The end of dizziness.

    void SetGate(bool open) override { IsMove = open; }
    void on_start() override;
    void on_frame() override;
    void on_trigger_enter(host::Collider2D& other) override;

private:
    void CountPunch();
    void GetDizzy();

    host::Ref<BoxGameController> Controller;
    host::Ref<host::Animation> Anim;
};

}  // namespace party_arena
