// What moves against the character: the shooters, and the ground.
#pragma once

#include "host/host.h"

namespace toss {

/// A shooter: it sinks while the character rises, and fires at every tap, launching or not.
class ShooterBehav : public host::Component {
public:
    host::Ref<host::Body2D> rb;
    host::Ref<host::Animator> Myanim;

    void on_start() override;
    void on_frame() override;

private:
    host::Routine ToIdle();
};

class GroundBehav : public host::Component {
public:
    host::Ref<host::Body2D> rb;

    void on_start() override { rb = object().get<host::Body2D>(); }
    void on_frame() override;
};

}  // namespace toss
