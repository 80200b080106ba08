// Small motions of the toss game's scenes.
#pragma once

#include "host/host.h"

namespace toss {

/// Wobbles its figure by ten degrees each way, for ever.
class RotateBody : public host::Component {
public:
    void on_start() override { start(rotate()); }

private:
    host::Routine rotate();
};

/// The end-of-run banner slides in from the left.
class MoveDash : public host::Component {
public:
    void on_start() override { host::tween::local_move_x(object(), 0, 0.2f); }
};

/// Fades its picture out once.
class Fadeout : public host::Component {
public:
    host::Ref<host::Sprite> sp;

    void on_start() override;
};

/// Holds nothing and does nothing: a marker for scene data.
class Fa : public host::Component {};

/// Works out a size that would fit the character; nothing reads it.
class ZoomInOutCamera : public host::Component {
public:
    float targetSize = 5;
    host::Ref<host::Object> target;

    void on_frame() override;
};

}  // namespace toss
