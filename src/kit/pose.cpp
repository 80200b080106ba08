/*
 * Mixes two poses, and works out from one pose where the joints are, going from the hip to the
 * neck and head and then out along each limb. `Puppet::ease` brings the shown pose nearer to the
 * wanted one through `blend`.
 */
#include "kit/pose.h"

namespace kit {

using namespace host;

namespace {

Limb blend(const Limb& from, const Limb& to, float t) {
    return {lerp(from.out, to.out, t), lerp(from.bend, to.bend, t), lerp(from.swing, to.swing, t),
            lerp(from.fold, to.fold, t)};
}

/// `side` is -1 on the figure's left.
Skeleton::Chain chain(Vec3 root, Quat frame, const Limb& limb, float side) {
    const auto bone = [&](float out, float forward) {
        return frame * around(axis::right, -forward) * around_z(side * out) * Vec3{0, -body::bone_length, 0};
    };
    // The lower bone's angles add to the upper's: out 38 with bend -18 leaves a forearm 20 degrees
    // out.
    const Vec3 joint = root + bone(limb.out, limb.swing);
    return {root, joint, joint + bone(limb.out + limb.bend, limb.swing + limb.fold)};
}

}  // namespace

Pose blend(const Pose& from, const Pose& to, float t) {
    // Starting from `to` makes the face change at once, since it has no halfway state.
    Pose mixed = to;
    for (int side = 0; side < 2; ++side) {
        mixed.arms[side] = blend(from.arms[side], to.arms[side], t);
        mixed.legs[side] = blend(from.legs[side], to.legs[side], t);
    }
    mixed.lean = lerp(from.lean, to.lean, t);
    mixed.bow = lerp(from.bow, to.bow, t);
    // Goes the short way round: halfway from 350 to 10 is 360, not 180.
    mixed.spin = from.spin + delta_angle(from.spin, to.spin) * t;
    mixed.tilt = lerp(from.tilt, to.tilt, t);
    mixed.shift = lerp(from.shift, to.shift, t);
    return mixed;
}

Skeleton::Skeleton(const Pose& pose) {
    const Quat whole = around(axis::up, pose.spin);
    const Quat upper = whole * from_euler({pose.bow, 0, pose.lean});
    hip = xyz(pose.shift) + Vec3{0, body::hip_height, 0};
    neck = hip + upper * Vec3{0, body::torso_length, 0};
    head_rotation = upper * around_z(pose.tilt);
    head = neck + head_rotation * Vec3{0, body::head_radius * 1.1f, 0};
    for (int i = 0; i < 2; ++i) {
        const float side = i == 0 ? -1 : 1;
        arms[i] = chain(neck + upper * Vec3{side * 0.085f, -0.045f, 0}, upper, pose.arms[i], side);
        // Legs hang from `whole`, not `upper`, so lean and bow leave them where they are.
        legs[i] = chain(hip + whole * Vec3{side * 0.06f, -0.015f, 0}, whole, pose.legs[i], side);
    }
}

void Puppet::ease() {
    constexpr float catch_up_per_frame = 0.38f;
    // The first call blends the wanted pose with itself, so nothing eases in from a default. Later
    // calls each close 38% of the gap, leaving about 9% after five.
    shown_ = blend(shown(), pose, catch_up_per_frame);
}

}  // namespace kit
