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

/// On the character. The last step of a fall can carry it well past the lawn, which rises as it drops;
/// when the run ends, this closes that gap, half from each side, so that it lands on the lawn and the end
/// screen's scenery stands where it was laid out.
class SettleOnLawn : public host::Component {
public:
    host::Ref<host::Object> ground;  ///< its position is the lawn's top

    void on_late_frame() override;

private:
    bool settled_ = false;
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
