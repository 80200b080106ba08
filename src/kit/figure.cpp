/*
 * Draws a posed skeleton as flat strokes, discs and pictures. Drawing and the queries for hand and
 * head all start from skeleton(), which applies `turn` to the shown pose, so what is attached to a
 * hand matches what is seen. draw then compares the depths of the two shoulders: a frontal figure
 * is painted as one body, while a sideways one is layered from the far limbs to the near arm.
 */
#include "kit/figure.h"

namespace kit {

using namespace host;

namespace {

// Object units per picture pixel: 100 pixels span the head's diameter.
constexpr float art_unit = 2 * body::head_radius / 100;

Art face_art(Face face) {
    static const std::array<Art, 6> all{"kit/faces/smile",  "kit/faces/happy", "kit/faces/sad",
                                        "kit/faces/fierce", "kit/faces/dizzy", "kit/faces/scared"};
    return all[static_cast<int>(face)];
}

void stroke_limb(Painter& painter, const Skeleton::Chain& limb, float extra_width, Rgba colour) {
    painter.stroke(xy(limb[0]), xy(limb[1]), body::limb_width + extra_width, colour);
    painter.stroke(xy(limb[1]), xy(limb[2]), body::limb_width + extra_width, colour);
}

}  // namespace

void Figure::head_for(Vec2 way) {
    // Standing still keeps the last direction. Walking right has angle 0 and gives 90; down has
    // -90 and gives 0, facing the viewer; up gives 180.
    if (way != Vec2{})
        turn = angle_of(way) + 90;
}

Skeleton Figure::skeleton() const {
    Pose seen = shown();
    seen.spin += 180 - turn;
    // The sideways shift is seen from the viewer's side: it is mirrored at a turn of 0, vanishes
    // at 90 and is kept as it is at 180.
    seen.shift.x *= -std::cos(radians(turn));
    return Skeleton{seen};
}

Vec2 Figure::hand(int side) const {
    // at() throws for a side that does not exist.
    return xy(skeleton().arms.at(side)[2]);
}

Vec2 Figure::head() const {
    return xy(skeleton().head);
}

void Figure::draw(Painter& painter) {
    const Skeleton bones = skeleton();
    if (has_shadow)
        painter.ellipse({bones.hip.x, 0.02f}, {0.3f, 0.085f}, shadow);

    // Seen from the side, the far limbs are in shade and the near arm has an outline of its own.
    const bool sideways = std::abs(bones.arms[0][0].z - bones.arms[1][0].z) > 0.1f;
    // The smaller z is nearer to the viewer.
    const int near = bones.arms[0][0].z < bones.arms[1][0].z ? 0 : 1;
    if (!sideways) {
        draw_body(painter, bones);
        draw_head(painter, bones);
        for (const auto& arm : bones.arms)
            painter.picture(gloves, xy(arm[2]), gloves.size() * art_unit, angle_of(xy(arm[2] - arm[1])));
        return;
    }
    draw_limb(painter, bones.arms[1 - near], true, true);
    if (has_legs)
        draw_limb(painter, bones.legs[1 - near], false, true);
    Skeleton near_side = bones;
    // draw_body paints both sides unshaded, which would cover the shaded far leg drawn above. So
    // the far leg is replaced by a second copy of the near one, and both arms shrink to a point at
    // the neck; the near arm follows last, over body and head.
    near_side.legs[1 - near] = bones.legs[near];
    near_side.arms.fill({bones.neck, bones.neck, bones.neck});
    draw_body(painter, near_side);
    draw_head(painter, bones);
    draw_limb(painter, bones.arms[near], true, false);
}

void Figure::draw_body(Painter& painter, const Skeleton& bones) const {
    // All the ink first, so that the parts share one outline.
    for (const auto& [extra_width, colour] : {std::pair{2 * body::outline, ink}, {0.0f, skin(false)}}) {
        for (int side = 0; side < 2; ++side) {
            if (has_legs)
                stroke_limb(painter, bones.legs[side], extra_width, colour);
            stroke_limb(painter, bones.arms[side], extra_width, colour);
        }
        painter.stroke(xy(bones.hip + (bones.neck - bones.hip) * 0.15f),
                       xy(lerp(bones.hip, bones.neck, 0.8f)), body::torso_width + extra_width, colour);
    }
}

void Figure::draw_limb(Painter& painter, const Skeleton::Chain& limb, bool is_arm, bool shaded) const {
    // The ink goes beneath the colour and is wider by one outline on each side.
    stroke_limb(painter, limb, 2 * body::outline, ink);
    stroke_limb(painter, limb, 0, skin(shaded));
    if (is_arm)
        painter.picture(gloves, xy(limb[2]), gloves.size() * art_unit, angle_of(xy(limb[2] - limb[1])));
}

void Figure::draw_head(Painter& painter, const Skeleton& bones) const {
    constexpr float radius = body::head_radius;
    const Vec2 centre = xy(bones.head);
    const Vec3 gaze = bones.head_rotation * axis::forward;
    // An upright head has its up axis at 90 degrees, which must count as no roll.
    const float roll = angle_of(xy(bones.head_rotation * axis::up)) - 90;

    painter.disc(centre, radius + body::outline, ink);
    painter.disc(centre, radius, skin(true));
    painter.disc(centre + Vec2{-0.006f, 0.016f}, radius - 0.018f, skin(false));
    painter.ellipse(centre + Vec2{-0.085f, 0.105f}, {0.05f, 0.034f}, white.with_alpha(0.5f));
    // The face stays until the head has turned well away. It slides towards the gaze and narrows
    // as it turns: looking at the viewer, z is -1 and the width full; in profile, z is 0 and the
    // width 0.72 of that.
    if (gaze.z < 0.3f) {
        const Vec2 size{2 * radius * lerp(0.72f, 1.0f, -gaze.z), 2 * radius};
        painter.picture(face_art(shown().face), centre + xy(gaze) * (radius * 0.42f), size, roll);
    }
    // A negative width mirrors the picture. The threshold keeps a head that looks only slightly
    // left from flipping it.
    painter.picture(headgear, centre, headgear.size() * Vec2{gaze.x < -0.2f ? -art_unit : art_unit, art_unit},
                    roll);
}

Figure& add_figure(Object& parent, Paint paint, float height, Vec2 feet) {
    Object& object = parent.add_child("Figure", feet);
    object.set_local_scale(height / body::height);
    Figure& figure = object.add<Figure>(paint);
    figure.detail = std::abs(object.scale().x);
    return figure;
}

}  // namespace kit
