/*
 * Draws the launch band and the character's place in it, reading the character, the shooter and
 * the camera afresh on each draw and changing none of them. ReachGauge and LaunchBand share
 * reach_of, so both show the same limits, and both draw nothing once the run is over.
 */
#include "toss/gauge.h"

#include "kit/palette.h"
#include "toss/sky_menu.h"

namespace toss {

using namespace host;

namespace {

const Object* first_shooter() {
    return find_tagged("Shooter");
}

/// The band of heights, from the shooter, that a tap can use: the run ends below `fall_limit`.
std::pair<float, float> reach_of(float band) {
    // A band of 5 gives {-6, 5}; a band of 10 gives {-6, 10}, since -12 is cut to the fall limit.
    return {-std::min(1.2f * band, MoveShootedCharacter::fall_limit), band};
}

float camera_size() {
    return main_camera().get<Camera>().orthographic_size;
}

}  // namespace

// Maps lowest..highest to the bar, centred on 0, and pins heights outside to its ends. With a
// length of 560, height -8 gives -280, 0 about -187 and 40 gives 280.
float ReachGauge::to_bar(float height) const {
    return (clamp01((height - lowest) / (highest - lowest)) - 0.5f) * length;
}

bool ReachGauge::in_reach() const {
    const Object* shooter = first_shooter();
    if (!character || !shooter || Global_Sky::GameOver)
        return false;
    const float y = character->object().position().y;
    // in_band alone isn't enough: a grown band reaches lower than the fall that ends the run.
    return MoveShootedCharacter::in_band(y, shooter->position().y, character->distanceDeTir) &&
           y > shooter->position().y - MoveShootedCharacter::fall_limit;
}

void ReachGauge::draw(Painter& painter) {
    const Object* shooter = first_shooter();
    if (!character || !shooter || Global_Sky::GameOver)
        return;
    constexpr float width = 34;
    painter.sliced("kit/pill", Area::around({}, {width + 12, length + 12}), 20, kit::ink.with_alpha(0.55f));
    const auto [low, high] = reach_of(character->distanceDeTir);
    const bool lit = in_reach();
    const Rgba band = lit ? kit::green.base : kit::green.shade.with_alpha(0.8f);
    painter.fill(Area{{-width / 2, to_bar(low)}, {width / 2, to_bar(high)}}, band);
    painter.fill(Area::around({0, to_bar(0)}, {width + 16, 6}), kit::yellow.base);
    const float height = character->object().position().y - shooter->position().y;
    const float dot = to_bar(height);
    painter.disc({0, dot}, lit ? 26 : 20, kit::ink);
    painter.disc({0, dot}, lit ? 20 : 15, lit ? kit::yellow.base : kit::orange.base);
    // Above highest the dot is stuck at the top, so an arrow shows that the character is further
    // up.
    if (height > highest)
        painter.triangle({-18, length / 2 + 16}, {18, length / 2 + 16}, {0, length / 2 + 40}, kit::white);
}

void LaunchBand::draw(Painter& painter) {
    if (!character || Global_Sky::GameOver)
        return;
    const auto [low, high] = reach_of(character->distanceDeTir);
    // Proportional to the camera size, so it covers the same share of the screen at any zoom.
    const float width = 0.5f * camera_size();
    const float y = character->object().position().y - object().position().y;
    const bool inside = y > low && y < high;
    painter.gradient(Area{{-width / 2, low}, {width / 2, high}},
                     kit::green.base.with_alpha(inside ? 0.4f : 0.12f),
                     kit::green.base.with_alpha(inside ? 0.25f : 0.05f));
}

void Beacon::draw(Painter& painter) {
    const float size = camera_size();
    // Hidden in near views. At size 20 the radius is 1, and the larger white disc beneath leaves a
    // rim.
    if (size < 9)
        return;
    const float radius = 0.05f * size;
    painter.disc({0, 0.55f}, radius * 1.25f, kit::white.with_alpha(0.7f));
    painter.disc({0, 0.55f}, radius, kit::orange.base);
}

}  // namespace toss
