// Steering on the tube: the rider rolls around the tube's long axis, by touch or by tilt.
#pragma once

#include "host/host.h"

namespace runner {

/// The panel on which every level begins: tilt or touch. Its two flags are the control mode.
class choosecontrol : public host::Component {
public:
    static inline host::Static<bool> touch{false};
    static inline host::Static<bool> tilt{false};

    host::Ref<host::Object> choosecontrolpannal;
    host::Ref<host::Object> left;  ///< the touch marks at the screen's sides
    host::Ref<host::Object> right;

    void Tilt();
    void Touch();

    /// The level stands still until a control is chosen.
    void on_start() override;
    /// The clock takes the length of the first frame before any start runs, so the stop at the start
    /// alone would come a frame late: the level stands still from its first frame.
    void on_create() override;

private:
    void Close();
};

/// Rolls the rider's body toward where the control points.
class MovePlayer1 : public host::Component {
public:
    float tilt = 0;        ///< the roll, degrees; positive is to the right on the screen
    float tiltAngle = 30;  ///< degrees of roll at full input
    float tiltSpeed = 6;   ///< how fast the roll follows the device, a second
    float touchSpeed = 2;  ///< how fast it follows a finger, a second
    static constexpr float touch_input = 0.75f;

    /// -1..1, positive to the right.
    float GetSteerInput() const;

    void on_start() override;
    void on_frame() override;
};

/// On the object that carries the spline walker: a speed pad sets its speed.
class speedup : public host::Component {
public:
    static constexpr float pad_speed = 6;

    void on_trigger_enter_3d(host::Collider3D& other) override;
};

}  // namespace runner
