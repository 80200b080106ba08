#include "party_arena/bomb/waves.h"

namespace party_arena {

using namespace host;

namespace {

// In seconds.
constexpr float loop_after = 0.4f;
constexpr float latest_extra = 0.2f;  ///< a cell explodes up to this long after its wave's time
constexpr float warning_ahead = 1;
constexpr float removal_after = 0.5f;

constexpr float warning_loudness = 0.5f;  ///< beside the bang's

}  // namespace

void HazardAnimationScript::StartHazard() {
    Anim->play("HazardAnimation");
    after(loop_after, &HazardAnimationScript::PlayLoop);
    after(LifeTime + dice().range(0, latest_extra), &HazardAnimationScript::StartExplosion);
}

void HazardAnimationScript::StartExplosion() {
    spawn_at(ExplosionPrefab, object());
    object().destroy();
}

void HazardGroupScript::StartPlay() {
    // Late waves come with no time at all to spare. A cell's wait is never below zero, and the wave
    // outlives its latest cell, so that every cell still explodes.
    const float life = std::max(MyLifeTime, 0.0f);
    for (const Ref<HazardAnimationScript>& cell : Hazard) {
        cell->LifeTime = life;
        cell->StartHazard();
    }
    // One warning and one bang for the whole wave, however many cells it has.
    SoundTime = life - warning_ahead;
    after(SoundTime, &HazardGroupScript::PlaySound);
    after(life, &HazardGroupScript::PlayExplosionSound);
    HazardGroupLife = life + removal_after;
    object().destroy_after(HazardGroupLife);
}

void HazardGroupScript::PlaySound() {
    if (Source)
        Source->play_once(WarningSound, warning_loudness);
}

void HazardGroupScript::PlayExplosionSound() {
    if (Source)
        Source->play_once(ExplosionSound);
}

}  // namespace party_arena
