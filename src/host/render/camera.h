// The camera through which the world is seen.
#pragma once

#include <optional>

#include "host/render/painter.h"
#include "host/scene/object.h"

namespace host {

/// A gradient by the direction of view. Below the horizon it keeps the horizon's colour.
struct Sky {
    Rgba top;
    Rgba horizon;
};

/// Models fade into `colour` between two distances from the camera.
struct Haze {
    Rgba colour;
    float begin = 1e6f;
    float end = 2e6f;
};

/// On a screen narrower than the design, it widens its view so that nothing of the design is lost.
class Camera final : public Component {
public:
    /// The one that was enabled last.
    static inline Ref<Camera> main;

    bool perspective = false;
    float orthographic_size = 5;  ///< half the visible height
    float field_of_view = 60;     ///< degrees from top to bottom
    float near_plane = 0.3f;
    float far_plane = 1000;
    bool keeps_design_width = true;

    Rgba background = rgb(0x232946);
    std::optional<Sky> sky;
    Haze haze;
    Vec3 light{0.45f, -0.8f, 0.4f};  ///< the way the sun shines
    Vec2 shake;                      ///< added to the view only

    View view() const;
    /// In pixels from the bottom left.
    Vec2 to_screen(Vec3 world) const;
    /// The point of the plane z = 0 under a pixel.
    Vec2 to_world(Vec2 pixel) const;

    void on_enable() override { main = this; }
};

/// The object of `Camera::main`; a problem if there is none.
inline Object& main_camera() {
    return Camera::main->object();
}

/// Adds "Main Camera", looking along +z from z = -10.
Camera& add_main_camera(float orthographic_size = 5);

/// While enabled, drives the camera on its object: behind a target, looking at it.
class FollowCamera final : public Component {
public:
    Ref<Object> target;
    Vec3 offset{0, 4, -8};  ///< from the target, turned with the target's heading
    Vec3 aim{0, 1, 4};      ///< the point looked at, likewise
    float field_of_view = 60;
    float turn_lag = 0.3f;  ///< seconds the heading takes to catch up
    float blend = 0.8f;     ///< seconds it takes to get there from wherever the camera was

    void on_enable() override;
    void on_late_frame() override;

private:
    std::optional<float> heading_;
    Vec3 from_position_;
    Quat from_rotation_;
    float from_field_of_view_ = 60;
    float blended_ = 0;
};

}  // namespace host
