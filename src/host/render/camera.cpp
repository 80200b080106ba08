/*
 * Turns a camera's settings and its object's pose into a View, and converts points between world
 * and screen through that same View. Both conversions build the View anew, so they follow the
 * current pose, shake and screen size. FollowCamera moves the object and sets its Camera's field
 * of view late in the frame, blending from what it found when it was enabled.
 */
#include "host/render/camera.h"

#include <glm/ext/matrix_clip_space.hpp>
#include <glm/matrix.hpp>

#include "host/scene/scene.h"
#include "host/time/clock.h"

namespace host {

View Camera::view() const {
    const Vec2 design = screen::design_size();
    const float aspect = screen::aspect();
    // With a design ratio of 2 and a screen ratio of 1, this is 2: a half height of 5 becomes 10,
    // and the half width stays at the design's 10.
    const float widen = keeps_design_width ? std::max(1.0f, design.x / design.y / aspect) : 1;
    // In perspective this is the half height at distance 1, a tangent. It can be scaled as a
    // length, which an angle cannot, and atan turns it back into an angle below.
    const float half_height =
        (perspective ? std::tan(radians(field_of_view / 2)) : orthographic_size) * widen;
    const float half_width = half_height * aspect;
    const Mat4 projection =
        perspective
            ? glm::perspectiveLH_NO(2 * std::atan(half_height), aspect, near_plane, far_plane)
            : glm::orthoLH_NO(-half_width, half_width, -half_height, half_height, near_plane, far_plane);

    const Mat4 pose = object().drawn_matrix();
    const Quat rotation = look_rotation(Vec3{pose[2]}, Vec3{pose[1]});
    const Quat back = glm::conjugate(rotation);
    // The shake is subtracted after the turn into camera space, so it runs along the screen's axes
    // and leaves the object's pose alone.
    return {.to_clip = projection * compose(back * -Vec3{pose[3]} - xyz(shake), back),
            .rotation = rotation,
            .pixels = screen::size(),
            .pixels_per_unit = screen::size().y / (2 * half_height),
            .perspective = perspective};
}

Vec2 Camera::to_screen(Vec3 world) const {
    const Vec4 clip = view().to_clip * Vec4{world, 1};
    return (Vec2{clip} / clip.w + 1.0f) * screen::size() / 2.0f;
}

Vec2 Camera::to_world(Vec2 pixel) const {
    const Mat4 from_clip = glm::inverse(view().to_clip);
    const auto at_depth = [&](float depth) {
        const Vec4 point = from_clip * Vec4{pixel / screen::size() * 2.0f - 1.0f, depth, 1};
        return Vec3{point} / point.w;
    };
    const Vec3 near = at_depth(-1);
    const Vec3 along = at_depth(0) - near;
    // Follows the pixel's line to z = 0: from z = -9 with a step of 3, it goes 3 steps. A line
    // parallel to the plane would divide by zero, so it keeps its near point.
    return xy(along.z == 0 ? near : near - along * (near.z / along.z));
}

Camera& add_main_camera(float orthographic_size) {
    Object& object = add_object("Main Camera", Vec3{0, 0, -10});
    object.tag = "MainCamera";
    Camera& camera = object.add<Camera>();
    camera.orthographic_size = orthographic_size;
    return camera;
}

void FollowCamera::on_enable() {
    // With no heading yet, the first late frame takes the target's own at once instead of swinging
    // round to it.
    heading_.reset();
    blended_ = 0;
    from_position_ = object().position();
    from_rotation_ = object().rotation();
    from_field_of_view_ = object().get<Camera>().field_of_view;
}

void FollowCamera::on_late_frame() {
    if (!target)
        return;
    const Vec3 forward = target->forward();
    const float wanted = degrees(std::atan2(forward.x, forward.z));
    const float heading = heading_.value_or(wanted);
    // Covers a share of the remaining angle: a frame of 0.03 s with a lag of 0.3 s closes a tenth.
    // The floor keeps a lag of 0 from dividing by zero.
    heading_ = heading + delta_angle(heading, wanted) * clamp01(frame_time() / std::max(turn_lag, 1e-3f));

    blended_ += frame_time();
    const float t = blend > 0 ? smooth_step(0, 1, blended_ / blend) : 1;
    const Quat turn = around(axis::up, *heading_);
    object().set_position(lerp(from_position_, target->drawn_position() + turn * offset, t));
    // Both points are relative to the target, so its position cancels out: the defaults give the
    // direction (0, -3, 12) before the turn.
    object().set_rotation(slerp(from_rotation_, look_rotation(turn * (aim - offset)), t));
    object().get<Camera>().field_of_view = lerp(from_field_of_view_, field_of_view, t);
}

}  // namespace host
