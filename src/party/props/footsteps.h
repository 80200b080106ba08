#pragma once

#include "host/host.h"

namespace party {

/// One of two footsteps for every quarter second of walking.
struct Footsteps {
    host::Clip Step1{"kit/step1"};
    host::Clip Step2{"kit/step2"};
    float StepTimer = 0;

    /// In every frame or step that is spent walking.
    void walk() {
        constexpr float seconds_per_step = 0.25f;
        StepTimer += host::frame_time();
        if (StepTimer < seconds_per_step)
            return;
        host::play_sound(host::dice().chance() ? Step1 : Step2);
        rest();
    }

    void rest() { StepTimer = 0; }
};

}  // namespace party
