/*
 * Builds small animated pictures out of kit figures, images, sketches and sways. The entry point
 * adds a scaled parent object, lets one builder per game fill it, and then adjusts the sprites
 * that the builder left there. Movement comes from sways on objects and poses on figures, so
 * nothing here runs per frame except the pose and paint callbacks.
 */
#include "shell/vignettes.h"

#include "kit/kit.h"

namespace shell {

using namespace host;

namespace {

// Parts are added from back to front: the ring's back, the seated figure, then the ring's front,
// which puts the rider inside the ring. The sway sits on their common parent and moves them as
// one.
kit::Figure& add_rider(Object& parent, Paint skin, Paint ring, Vec2 at, float size, float phase = 0) {
    Object& rider = parent.add_child("Rider", at);
    rider.set_local_scale(size);
    rider.add<kit::Sway>(kit::SwayDef{.move = {0, 7}, .turn = 5, .seconds = 2.4f, .phase = phase});
    rider.add<Sprite>(Art{"kit/ring_back"}.painted(ring));
    kit::Figure& figure = kit::add_figure(rider, skin, 290, {0, -10});
    figure.has_shadow = figure.has_legs = false;
    kit::perform(figure, kit::moves::sit);
    rider.add_child("RingFront").add<Sprite>(Art{"kit/ring_front"}.painted(ring));
    return figure;
}

void add_slide_race(Object& picture) {
    kit::add_image(picture, "Slide", "shell/slide", 330, {{0, -8}});
    add_rider(picture, kit::blue, kit::yellow, {-20, -80}, 0.8f);
}

// One kick per cycle. At phase 0 the kicking leg's last two values are 25 and -25; from 0.2 to
// 0.35 `kick` is 1 and they become 95 and 0, while the bow goes from 6 to -24.
kit::Pose kicking(float phase) {
    const float kick = sample({{0, 0}, {0.2f, 1}, {0.35f, 1}, {0.55f, 0}}, phase);
    return {.arms = {{{20, 0, 50, 80}, {20, 0, 15 - 60 * kick, 90}}},
            .legs = {{{8, 0, -16, -8}, {8, 0, 25 + 70 * kick, -25 + 25 * kick}}},
            .bow = 6 - 30 * kick,
            .shift = {0, 0.14f * kick},
            .face = kit::Face::fierce};
}

void add_duel(Object& picture) {
    kit::add_image(picture, "Clash", "kit/burst", 130, {{0, 20}})
        .object()
        .add<kit::Sway>(kit::SwayDef{.turn = 8, .grow = 0.15f, .seconds = 0.6f});
    kit::Figure& left = kit::add_figure(picture, kit::blue, 280, {-115, -155});
    kit::Figure& right = kit::add_figure(picture, kit::red, 280, {115, -155});
    left.turn = 62;
    right.turn = -62;
    kit::perform(left, {1.2f, kicking});
    // Half a cycle behind the left fighter, so the two take turns: when the left is at 0.7, this
    // one wraps from 1.2 to 0.2 and is at full kick.
    kit::perform(right, {1.2f, [](float phase) { return kicking(repeat(phase + 0.5f, 1)); }});
}

void add_hook(Object& picture) {
    // Rope and figure hang from the swaying pivot and swing together. The figure's -305 is
    // measured from there, which is -155 in the picture.
    Object& pivot = picture.add_child("Pivot", Vec2{0, 150});
    pivot.add<kit::Sway>(kit::SwayDef{.turn = 30, .seconds = 2});
    pivot.add<Sketch>([](Painter& painter) { painter.stroke({}, {0, -95}, 7, kit::ink); });
    kit::Figure& figure = kit::add_figure(pivot, kit::yellow, 240, {-32, -305});
    figure.has_shadow = false;
    kit::perform(figure, kit::moves::hang);
    // The knob belongs to the picture, not the pivot, so it stays still, and being added last it
    // covers the rope's upper end.
    kit::add_image(picture, "Hook", Art{"kit/stick_knob"}.painted(kit::snow), 54, {{0, 150}});
}

void add_toss(Object& picture) {
    // The size also sets the sway's phase, 0.64, 0.78 and 0.46 here, so the stars do not pulse in
    // step.
    for (const auto& [at, size] :
         {std::pair{Vec2{-160, 70}, 64.0f}, {{155, 115}, 78.0f}, {{150, -70}, 46.0f}})
        kit::add_image(picture, "Star", "kit/star", size, {at})
            .object()
            .add<kit::Sway>(kit::SwayDef{.turn = 14, .grow = 0.12f, .phase = size / 100});
    Object& flyer = picture.add_child("Flyer");
    flyer.add<kit::Sway>(kit::SwayDef{.move = {0, 22}, .turn = 9, .seconds = 1.5f});
    flyer.add<Sketch>([](Painter& painter) {
        // Speed lines below the flyer, longest in the middle: at x = 0 the line runs from -112 to
        // -165, at 50 to -140.
        for (const float x : {-50.0f, 0.0f, 50.0f})
            painter.stroke({x, -112}, {x, std::abs(x) * 0.5f - 165}, 10, kit::white.with_alpha(0.8f));
    });
    kit::Figure& figure = kit::add_figure(flyer, kit::green, 250, {0, -120});
    figure.has_shadow = false;
    kit::perform(figure, {0.6f, [](float phase) {
                              kit::Pose pose = kit::moves::tumble.pose(phase);
                              pose.face = kit::Face::happy;
                              return pose;
                          }});
}

// The second rider is lower, larger and added later, so it reads as the nearer one. Its phase
// keeps the two from bobbing together.
void add_speed_race(Object& picture) {
    add_rider(picture, kit::red, kit::green, {-105, -45}, 0.68f).headgear = "shell/boy_hair";
    add_rider(picture, kit::yellow, kit::violet, {85, -105}, 0.78f, 0.4f).headgear = "shell/girl_hair";
}

void add_runner(Object& picture) {
    add_rider(picture, kit::orange, kit::red, {0, -95}, 1);
    for (const Vec2 at : {Vec2{170, 85}, {-175, 40}})
        kit::add_image(picture, "Coin", "kit/coin", 62, {at})
            .object()
            .add<kit::Sway>(kit::SwayDef{.move = {0, 12}, .phase = at.y / 100});
}

}  // namespace

Object& add_vignette(Object& parent, Vignette game, float scale, Vec2 at) {
    // Indexed by the enum's value, so this order must match Vignette's. A value past the end makes
    // at() throw.
    constexpr std::array builders{add_slide_race, add_duel, add_hook, add_toss, add_speed_race, add_runner};
    Object& picture = parent.add_child("Vignette", at);
    picture.set_local_scale(scale);
    builders.at(static_cast<int>(game))(picture);
    // Runs after the builder because it needs the finished sprites and their scales, the picture's
    // own included.
    for (Sprite* sprite : picture.find_all_in_children<Sprite>())
        sprite->detail = sprite->object().scale().x;
    return picture;
}

}  // namespace shell
