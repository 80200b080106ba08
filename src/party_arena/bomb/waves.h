// The Bomb game's waves: each places bomb cells that warn, then explode.
#pragma once

#include "host/host.h"

namespace party_arena {

/// One bomb cell: it drops in, blinks, and explodes into a blast that knocks players out.
class HazardAnimationScript : public host::Component {
public:
    host::Ref<host::Animation> Anim;
    float LifeTime = 0;  ///< seconds to the explosion
    host::Template ExplosionPrefab;

    void StartHazard();
    void PlayLoop() { Anim->play("HazardLoopAnimation"); }
    void StartExplosion();

    void on_create() override { Anim = object().find<host::Animation>(); }
};

/// One wave: its cells, and the warning and the bang that they share.
class HazardGroupScript : public host::Component {
public:
    std::vector<host::Ref<HazardAnimationScript>> Hazard;
    float MyLifeTime = 0;          ///< seconds from the wave's arrival to its explosion
    float HazardGroupLife = 3.6f;  ///< seconds until the wave is removed
    float SoundTime = 0;
    host::Ref<host::AudioSource> Source;
    host::Clip WarningSound, ExplosionSound;

    void StartPlay();
    void PlaySound();
    void PlayExplosionSound();

    void on_start() override { Source = object().find<host::AudioSource>(); }
};

}  // namespace party_arena
