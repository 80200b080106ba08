// The Box game: a box flips between values, and the first punch that lands takes the one on show.
#pragma once

#include "party/game_controller.h"

namespace party_arena {

class BoxGameController : public party::TimedGameController {
public:
    /// What the faces in `Img` are worth. The last is the bomb.
    static constexpr std::array face_values{1, 2, 3, 5, -5};

    std::array<host::Ref<host::Object>, face_values.size()> Img;
    party::PerColour<host::Ref<host::Object>> BoxLight;  ///< lit while that colour's hit holds the box
    host::Ref<host::Animation> Anim;
    host::Template TextPrefab;
    host::Clip CoinSound, BombSound;

    bool PressButton = true;  ///< the box is locked
    float PressTimer = 0;     ///< seconds since the last flip
    int BlockCount = 0;       ///< the value on show
    bool IsBomb = false;
    party::Colour PressCount{};  ///< who punched last

    BoxGameController() : TimedGameController(40) {}

    bool is_free() const { return IsStart && !PressButton; }
    void BoxButton();  ///< A hit by `PressCount`.
    void BoxPlay();    ///< Unlocks the box.

    void StartGame() override;
    void on_frame() override;

private:
    void Flip();
};

}  // namespace party_arena
