/*
 * Turns a phase from 0 to 1 into a pose of the whole body, and pairs each pose function with a
 * length in seconds as a move that clips can play. The functions keep no state, so a phase gives
 * the same pose each time. A limb's numbers stand in the order out, bend, swing, fold, in degrees,
 * and whatever a pose leaves out keeps the default from `Pose`. Sudden changes between poses are
 * allowed, because `Puppet::ease` smooths what is shown.
 */
#include "kit/pose.h"

namespace kit::moves {
namespace {

/// -1..1, `times` in a move.
float sway(float phase, int times = 1) {
    // `times` has to be whole, or the end of a looping move would not meet its beginning.
    return std::sin(host::tau * phase * times);
}
/// 0..1, twice as often.
float hop(float phase, int times = 1) {
    // The absolute value turns each half wave into a hop of its own: with `times` 1 it peaks at
    // phases 0.25 and 0.75 and touches 0 at 0, 0.5 and 1.
    return std::abs(sway(phase, times));
}

constexpr std::array<Limb, 2> both(Limb limb) {
    return {limb, limb};
}

Pose stride(float phase, float reach) {
    const auto leg = [&](float own) {
        // The fold runs from 0 to -1.2 times the reach and is never positive, so the knee bends
        // only backwards.
        return Limb{12, -6, reach * sway(own), -reach * (0.6f + 0.6f * sway(own + 0.3f))};
    };
    // The minus sign swings each arm against the leg on its own side. The elbow stays folded
    // forward by the full reach.
    const auto arm = [&](float own) { return Limb{26, -14, -reach * 1.1f * sway(own), reach}; };
    // The right side runs half a cycle behind the left. The body is highest at phases 0.25 and
    // 0.75, when the legs are farthest apart.
    return {.arms = {arm(phase), arm(phase + 0.5f)},
            .legs = {leg(phase), leg(phase + 0.5f)},
            .lean = 3 * sway(phase),
            .bow = reach / 4,
            .shift = {0, hop(phase) * reach / 900}};
}

Pose standing(float t) {
    return {
        .arms = both({40 + 4 * sway(t), -20}), .tilt = 3 * sway(t + 0.2f), .shift = {0, 0.008f * sway(t)}};
}

Pose carrying(float t) {
    Pose pose = stride(t, 42);
    // Replaces the swinging arms of the stride: 135 out and 35 more at the elbow put the forearms
    // at 170, almost straight up.
    pose.arms = both({135, 35});
    pose.face = Face::happy;
    return pose;
}

Pose waving(float t) {
    return {.arms = {{{125 + 18 * sway(t, 2), 35 + 25 * sway(t, 2)}, {40, -20}}},
            .lean = -4,
            .tilt = 6 * sway(t)};
}

Pose cheering(float t) {
    // Out plus bend of a leg is 10 - 10 * hop, so the shins come upright at the top of the jump.
    return {.arms = both({118 + 22 * hop(t), 30}),
            .legs = both({22 + 20 * hop(t), -12 - 30 * hop(t)}),
            .tilt = 7 * sway(t),
            .shift = {0, 0.2f * hop(t)},
            .face = Face::happy};
}

Pose sitting(float t) {
    // The thighs point 85 forward and the shins 85 - 25 = 60. The shift lowers the hip from 0.39
    // to 0.13.
    return {.arms = {{{115 + 14 * sway(t), 38}, {115 - 14 * sway(t), 38}}},
            .legs = both({16, 0, 85, -25}),
            .lean = 4 * sway(t),
            .bow = -8,
            .shift = {0, -0.26f}};
}

Pose gliding(float t) {
    // A bow turns only the upper body, so the legs need their own backward swing of 68 to trail
    // behind it.
    return {.arms = both({92 + 8 * sway(t), 6}),
            .legs = both({14, 4, -68, -12 + 10 * sway(t)}),
            .bow = 62,
            .face = Face::happy};
}

Pose tumbling(float t) {
    return {.arms = {{{125 + 35 * sway(t), 30}, {125 - 35 * sway(t), 30}}},
            .legs = {{{40 - 22 * sway(t), -35}, {40 + 22 * sway(t), -35}}},
            .face = Face::scared};
}

Pose hanging(float t) {
    return {.arms = {{{165, 8}, {70 + 12 * sway(t), 20}}},
            .legs = {{{14 + 14 * sway(t), 18}, {14 - 14 * sway(t), -28}}},
            .tilt = -12,
            .face = Face::happy};
}

Pose reeling(float t) {
    // Lean and bow are a quarter cycle apart, so the upper body circles instead of rocking along
    // one line.
    return {.arms = both({22, -8}),
            .lean = 14 * sway(t),
            .bow = 12 * sway(t + 0.25f),
            .tilt = 16 * sway(t - 0.15f),
            .face = Face::dizzy};
}

Pose disco(float t) {
    const float up = (1 + sway(t, 2)) / 2;
    const Limb pointing{20 + 125 * up, 10};
    const Limb on_hip{55, -105};
    // The sides swap at half time while `up` is 0.5, so the lean jumps from -7 to 7 there and is
    // left to the easing.
    const bool left = t < 0.5f;
    return {.arms = {left ? pointing : on_hip, left ? on_hip : pointing},
            .legs = both({30, -20}),
            .lean = (left ? -14 : 14) * up,
            .shift = {(left ? -0.06f : 0.06f) * up, 0},
            .face = Face::happy};
}

Pose jumping_jacks(float t) {
    return {.arms = both({25 + 135 * hop(t), 12}),
            .legs = both({8 + 36 * hop(t), 0}),
            .shift = {0, 0.16f * hop(t)},
            .face = Face::happy};
}

Pose twirl(float t) {
    return {.arms = both({98, 22}),
            .legs = {{{6, 0}, {58, -95}}},
            .spin = 360 * t,
            .shift = {0, 0.07f * hop(t)},
            .face = Face::happy};
}

Pose hula(float t) {
    // The elbows lag the shoulders by a fifth of a cycle and bend with opposite signs, so one wave
    // seems to run through both arms.
    return {.arms = {{{92 + 28 * sway(t), 42 * sway(t - 0.2f)}, {92 - 28 * sway(t), -42 * sway(t - 0.2f)}}},
            .legs = {{{24 + 14 * sway(t), -12}, {24 - 14 * sway(t), -12}}},
            .lean = 17 * sway(t),
            .tilt = -12 * sway(t),
            .shift = {0.08f * sway(t), 0},
            .face = Face::happy};
}

Pose high_kicks(float t) {
    // Negative beats count as 0, so the left leg kicks from 14 to 92 in the first half and the
    // right leg in the second.
    const auto kick = [](float beat) { return Limb{14 + 78 * std::max(beat, 0.0f), -10}; };
    return {.arms = both({82, 80 * hop(t)}),
            .legs = {kick(sway(t)), kick(-sway(t))},
            .lean = -14 * sway(t),
            .shift = {0, 0.07f * hop(t)},
            .face = Face::happy};
}

Pose slump(float t) {
    // The arms hang in the bowed frame, so their forward swing of 22 takes back most of the bow of
    // about 32.
    return {.arms = both({12, -4, 22}),
            .legs = both({12, -8}),
            .bow = 32 + 5 * sway(t),
            .tilt = 9 * sway(t),
            .face = Face::sad};
}

Pose sob(float t) {
    return {.arms = both({72, 128 + 12 * sway(t, 4), 35}),
            .bow = 12,
            .tilt = 5 * sway(t, 2),
            .shift = {0, 0.018f * hop(t, 3)},
            .face = Face::sad};
}

Pose sit_and_mope(float t) {
    return {.arms = both({30, -10}),
            .legs = both({72, 8 * sway(t), 30}),
            .lean = 6 * sway(t),
            .bow = 16,
            .tilt = 14 * sway(t),
            .shift = {0, -0.24f},
            .face = Face::sad};
}

}  // namespace

const Move stand{2.2f, standing};
// `Move` holds a plain function pointer, so these lambdas must not capture; the reach is written
// into each.
const Move walk{0.5f, [](float t) { return stride(t, 42); }};
const Move run{0.38f, [](float t) { return stride(t, 62); }};
const Move carry{0.5f, carrying};
const Move wave{1.3f, waving};
const Move cheer{1, cheering};
const Move sit{1.4f, sitting};
const Move glide{0.7f, gliding};
const Move tumble{0.4f, tumbling};
const Move hang{1.2f, hanging};
const Move dizzy{1, reeling};
const std::array<Move, 5> dances{
    {{1.5f, disco}, {1.1f, jumping_jacks}, {0.8f, twirl}, {0.9f, hula}, {0.9f, high_kicks}}};
const std::array<Move, 3> sulks{{{2.4f, slump}, {1.4f, sob}, {2.2f, sit_and_mope}}};

}  // namespace kit::moves
