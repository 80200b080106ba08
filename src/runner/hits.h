// Obstacles cost hearts. The first hit stops the rider for a while; a later one opens the fail panel.
#pragma once

#include "runner/service_water.h"

namespace runner {

/// On the rider: the hit rule.
class Barrier : public host::Component {
public:
    /// Hits in this level, less the hearts picked up.
    static inline host::Static<int> hurt{0};
    static constexpr float stop_seconds = 2;
    static constexpr float panel_delay = 1;
    static constexpr float speed_after_hit = 1;

    std::vector<host::Ref<host::Object>> hearts;  ///< the HUD's icons
    host::Ref<host::Animator> anim;
    host::Ref<host::Object> Player;      ///< the normal avatar, hidden while the skateboard is ridden
    host::Ref<host::Object> PlayerCube;  ///< carries the spline walker
    int control = 0;                     ///< the mode that the last hit suspended: 0 none, 1 tilt, 2 touch
    host::Ref<host::Object> LevelFail;
    host::Ref<Service_water> service;
    host::Clip hitSound;
    host::Template hitEffect;  ///< where the obstacle was

    void speedup();
    void speedup1() { speedup(); }
    void ShowPanel();

    void on_start() override;
    void on_trigger_enter_3d(host::Collider3D& other) override;

private:
    void HurtLook(int hits);
    void Stop();
};

/// On the rider: a heart gives a heart back, if one is missing.
class heart : public host::Component {
public:
    std::vector<host::Ref<host::Object>> hearts;
    host::Ref<host::AudioSource> heartaudio;
    host::Ref<host::Object> heartparticle;

    void SetParticlesOff() { heartparticle->hide(); }

    void on_trigger_enter_3d(host::Collider3D& other) override;
};

}  // namespace runner
