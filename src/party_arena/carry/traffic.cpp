/*
 * Sends cars down a lane, sounds their horns and swaps a struck avatar for its lying figure until
 * a timer swaps them back.
 */
#include "party_arena/carry/traffic.h"

#include "party/options.h"

namespace party_arena {

using namespace host;

namespace {

constexpr float knocked_over_seconds = 1.5f;

}  // namespace

void CarSpawner::on_create() {
    Cars = Car;
    PlayerNumers = store().get_int("PlayerNumers");
}

Routine CarSpawner::SpawnWaves() {
    co_await seconds(startWait);
    while (true) {
        const Template& model = dice().pick(Cars);
        spawnWait = dice().range(MinValue, MaxValue);
        spawn_at(model, object());
        co_await seconds(spawnWait);
        co_await seconds(waveWait);
    }
}

void CarHorn::on_trigger_enter(Collider2D& other) {
    // The tag is tested first, so other objects do not use up the horn. A silent draw does use it
    // up.
    if (!other.has_tag("Player") || std::exchange(IsHorn, true))
        return;
    const std::array horns{HornSound, HornSound2, HornSound3, Clip{}};
    const Clip horn = dice().pick(horns);
    if (horn && Source)
        Source->play_once(horn);
}

void HitController::KnockOver(Clip sound) {
    // The figure takes over the avatar's place and rotation at the moment of the hit, so it
    // appears exactly where the avatar vanishes.
    StickmanPrefab->set_position(Player->position());
    StickmanPrefab->set_rotation(Player->rotation());
    Player->hide();
    StickmanPrefab->show();
    if (Source)
        Source->play_once(sound);
    else
        play_sound(sound);
    after(knocked_over_seconds, &HitController::PlayerActive);
}

void HitController::PlayerActive() {
    Player->show();
    StickmanPrefab->hide();
}

}  // namespace party_arena
