#include "party_arena/bomb/waves.h"

namespace party_arena {

using namespace host;

namespace {

// In seconds.
constexpr float loop_after = 0.4f;
constexpr float latest_extra = 0.2f;  ///< a cell explodes up to this long after its wave's time
constexpr float warning_ahead = 1;
constexpr float removal_after = 0.5f;

// Of one cell. All the cells of a wave warn at once and go off at once.
constexpr float cell_warning_volume = 0.02f;
constexpr float cell_bang_volume = 0.17f;

/// As loud as `cells` copies together, and turned down alike for the warning and the bang where the
/// bang would pass 1, so that the two keep their balance.
float together(float one_cell, std::size_t cells) {
    const float bang = static_cast<float>(cells) * cell_bang_volume;
    return static_cast<float>(cells) * one_cell / std::max(bang, 1.0f);
}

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
    // One warning and one bang for the whole wave, as loud as its cells' together.
    SoundTime = life - warning_ahead;
    after(SoundTime, &HazardGroupScript::PlaySound);
    after(life, &HazardGroupScript::PlayExplosionSound);
    HazardGroupLife = life + removal_after;
    object().destroy_after(HazardGroupLife);
}

void HazardGroupScript::PlaySound() {
    if (!Source)
        return;
    Source->volume = together(cell_warning_volume, Hazard.size());
    Source->play_once(WarningSound);
}

void HazardGroupScript::PlayExplosionSound() {
    if (!Source)
        return;
    Source->volume = together(cell_bang_volume, Hazard.size());
    Source->play_once(ExplosionSound);
}

}  // namespace party_arena
