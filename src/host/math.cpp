/*
 * Builds rotations and matrices from angles and directions and reads angles back, with the cases
 * that have no single answer handled apart.
 */
#include "host/math.h"

namespace host {

Quat from_euler(Vec3 angles) {
    return around(axis::up, angles.y) * around(axis::right, angles.x) * around_z(angles.z);
}

Vec3 to_euler(Quat rotation) {
    const glm::mat3 basis = glm::mat3_cast(rotation);
    const Vec3 forward = basis[2];
    const float level = std::hypot(forward.x, forward.z);
    // Positive pitch looks down: a forward of (0, -1, 0) gives 90. Looking up by 30 gives -30,
    // which is returned as 330.
    const float pitch = std::atan2(-forward.y, level);
    // Looking straight up or down, yaw and roll are one turn: it is reported as yaw.
    const bool vertical = level < 1e-5f;
    const float yaw = vertical ? std::atan2(-basis[0].z, basis[0].x) : std::atan2(forward.x, forward.z);
    const float roll = vertical ? 0 : std::atan2(basis[0].y, basis[1].y);
    return {repeat(degrees(pitch), 360), repeat(degrees(yaw), 360), repeat(degrees(roll), 360)};
}

Quat look_rotation(Vec3 forward, Vec3 up) {
    const Vec3 z = normalized(forward);
    const Vec3 x = normalized(glm::cross(up, z));
    // `x` is zero when `up` runs along `forward` or either is zero. `up` then has no say.
    if (x == Vec3{})
        return rotation_between(axis::forward, z);
    return glm::quat_cast(glm::mat3{x, glm::cross(z, x), z});
}

Quat rotation_between(Vec3 from, Vec3 to) {
    from = normalized(from);
    to = normalized(to);
    return from == Vec3{} || to == Vec3{} ? Quat{} : Quat{from, to};
}

Mat4 compose(Vec3 position, Quat rotation, Vec3 scale) {
    // Scaling the columns of the rotation equals multiplying by a scale matrix on its right.
    const glm::mat3 basis = glm::mat3_cast(rotation);
    return {Vec4{basis[0] * scale.x, 0}, Vec4{basis[1] * scale.y, 0}, Vec4{basis[2] * scale.z, 0},
            Vec4{position, 1}};
}

}  // namespace host
