/*
 * Each frame gives the shooters and the ground the same downward speed, read from the character's
 * class, until the game-over flag stops them. A press also switches the shooting animation on for
 * half a second and plays one of two shot clips.
 */
#include "toss/shooter.h"

#include "toss/character.h"
#include "toss/sky_menu.h"
#include "toss/sound.h"

namespace toss {

using namespace host;

void ShooterBehav::on_start() {
    rb = object().get<Body2D>();
    Myanim = object().find_in_children<Animator>();
}

void ShooterBehav::on_frame() {
    if (Global_Sky::GameOver) {
        rb->set_velocity({0, 0});
        return;
    }
    rb->set_velocity({0, -MoveShootedCharacter::speed});
    if (input::pointer_pressed()) {
        Myanim->set_bool("Shooting", true);
        start(ToIdle());
        if (PelloGameMusic::_instance)
            PelloGameMusic::_instance->Music(dice().chance() ? 1 : 2);
    }
}

Routine ShooterBehav::ToIdle() {
    co_await real_seconds(0.5f);
    Myanim->set_bool("Shooting", false);
}

void GroundBehav::on_frame() {
    rb->set_velocity(Global_Sky::GameOver ? Vec2{0, 0} : Vec2{0, -MoveShootedCharacter::speed});
}

}  // namespace toss
