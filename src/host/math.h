// Vectors, angles and blends. x is right, y is up, z points away from the viewer; angles are degrees.
#pragma once

#include <algorithm>
#include <cmath>
#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <numbers>
#include <utility>

namespace host {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline constexpr float pi = std::numbers::pi_v<float>;
inline constexpr float tau = 2 * pi;

namespace axis {
inline const Vec3 right{1, 0, 0};
inline const Vec3 up{0, 1, 0};
inline const Vec3 forward{0, 0, 1};
}  // namespace axis

constexpr float radians(float degrees) {
    return degrees * pi / 180;
}
constexpr float degrees(float radians) {
    return radians * 180 / pi;
}
constexpr float clamp01(float value) {
    return std::clamp(value, 0.0f, 1.0f);
}

inline Vec2 xy(Vec3 v) {
    return {v.x, v.y};
}
inline Vec3 xyz(Vec2 v, float z = 0) {
    return {v.x, v.y, z};
}

/// The blend from `a` to `b`; `t` is clamped to 0..1.
template <class T>
constexpr T lerp(const T& a, const T& b, float t) {
    return a + (b - a) * clamp01(t);
}
inline Quat slerp(Quat a, Quat b, float t) {
    return glm::slerp(a, b, clamp01(t));
}
constexpr float inverse_lerp(float a, float b, float value) {
    return a == b ? 0 : clamp01((value - a) / (b - a));
}
constexpr float smooth_step(float a, float b, float t) {
    t = clamp01(t);
    return lerp(a, b, t * t * (3 - 2 * t));
}

/// The unit vector along `v`, or zero when `v` has no direction.
template <class V>
V normalized(V v) {
    const float length = glm::length(v);
    return length > 1e-5f ? v / length : V{};
}

template <class V>
bool nearly_equal(V a, V b) {
    return glm::dot(a - b, a - b) < 1e-10f;
}

/// A step of at most `max_step` that never passes `to`. For floats and vectors.
template <class V>
V move_towards(V from, V to, float max_step) {
    const float distance = glm::length(to - from);
    return distance <= max_step || distance == 0 ? to : from + (to - from) * (max_step / distance);
}

/// `value` wrapped into 0..length.
inline float repeat(float value, float length) {
    const float wrapped = value - std::floor(value / length) * length;
    return wrapped >= length || wrapped < 0 ? 0 : wrapped;
}

/// The short way from one angle to another, -180..180.
inline float delta_angle(float from, float to) {
    return repeat(to - from + 180, 360) - 180;
}

/// The unit vector at `angle`, counter-clockwise from +x.
inline Vec2 direction(float angle) {
    return {std::cos(radians(angle)), std::sin(radians(angle))};
}
inline float angle_of(Vec2 v) {
    return degrees(std::atan2(v.y, v.x));
}
inline Vec2 perpendicular(Vec2 v) {
    return {-v.y, v.x};
}
inline float cross(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}
inline Vec2 rotated(Vec2 v, float angle) {
    const Vec2 along = direction(angle);
    return along * v.x + perpendicular(along) * v.y;
}

inline Quat around(Vec3 unit_axis, float angle) {
    return glm::angleAxis(radians(angle), unit_axis);
}
inline Quat around_z(float angle) {
    return around(axis::forward, angle);
}

/// Euler angles turn about z, then x, then y, and read back in 0..360.
Quat from_euler(Vec3 angles);
Vec3 to_euler(Quat rotation);

/// The rotation whose +z is `forward`.
Quat look_rotation(Vec3 forward, Vec3 up = axis::up);
/// The shortest rotation that turns one direction onto another.
Quat rotation_between(Vec3 from, Vec3 to);

/// Scale, then rotate, then move.
Mat4 compose(Vec3 position, Quat rotation = {}, Vec3 scale = Vec3{1});
inline Vec3 transform_point(const Mat4& matrix, Vec3 point) {
    return Vec3{matrix * Vec4{point, 1}};
}

}  // namespace host
