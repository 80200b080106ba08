/*
 * Settles what the rider's collisions cost. A hit stops the walker, hides a heart and raises the
 * shared hurt count; the heart pickup reads that count to choose which icon to bring back, then
 * lowers it. The delayed calls give speed and steering back or open the fail panel.
 */
#include "runner/hits.h"

#include "runner/pickups.h"
#include "runner/steering.h"

namespace runner {

using namespace host;

void Barrier::on_start() {
    hurt = 0;
    service = main_camera().get<Service_water>();
}

void Barrier::on_trigger_enter_3d(Collider3D& other) {
    if (!other.has_tag("Barrier") || other.object().doomed())
        return;
    const int hits = hurt;
    object().get<AudioSource>().play_once(hitSound);
    if (Player->active_self()) {
        Stop();
        HurtLook(hits);
        // A second hit during the stop finds both flags off, so control still holds the mode to
        // give back.
        if (choosecontrol::tilt) {
            control = 1;
            choosecontrol::tilt = false;
        } else if (choosecontrol::touch) {
            control = 2;
            choosecontrol::touch = false;
        }
        after(stop_seconds, &Barrier::speedup);
    } else {
        HurtLook(hits);
        Stop();
        skateboard::time = skateboard::ride_seconds;
        after(stop_seconds, &Barrier::speedup1);
    }
    if (hitEffect)
        spawn(hitEffect, other.object().position(), other.object().rotation());
    other.object().destroy();
    // hits is the count before this one: 0 on the first hit, so no panel; 1 on the second, which
    // opens it.
    if (hits > 0)
        after(panel_delay, &Barrier::ShowPanel);
    hurt = hits + 1;
}

void Barrier::HurtLook(int hits) {
    anim = Player->find<Animator>();
    if (anim)
        anim->set_bool("hurt", true);
    if (hits >= 0 && hits < 2)
        hearts.at(hits)->hide();
}

void Barrier::Stop() {
    PlayerCube->get<SplineWalker>().walk_speed = 0;
}

void Barrier::speedup() {
    if (control == 2)
        choosecontrol::touch = true;
    if (control == 1)
        choosecontrol::tilt = true;
    control = 0;
    if (anim)
        anim->set_bool("hurt", false);
    PlayerCube->get<SplineWalker>().walk_speed = speed_after_hit;
}

void Barrier::ShowPanel() {
    LevelFail->show();
    if (anim)
        anim->set_bool("hurt", false);
    set_time_scale(0);
    service->CallShowAds();
}

void heart::on_trigger_enter_3d(Collider3D& other) {
    // At full health a heart stays where it is, for a rider who needs it later.
    if (!other.has_tag("heart") || Barrier::hurt <= 0)
        return;
    other.object().hide();
    // With hurt at 2, hearts[0] and [1] are hidden and [1] returns first, the reverse of the order
    // in HurtLook.
    if (const int hits = Barrier::hurt; hits >= 1 && hits <= 3)
        hearts.at(hits - 1)->show();
    Barrier::hurt = Barrier::hurt - 1;
    heartaudio->play();
    heartparticle->show();
    after(2, &heart::SetParticlesOff);
}

}  // namespace runner
