/*
 * Builds templates, each a name and a function that furnishes the object it is given with
 * particles, pictures, text or sounds. The functions capture their settings by value, so a
 * template can be kept and spawned after the call that made it. Bursts go through add_last_burst,
 * which ties the effect's removal to them; the text and, when given a lifetime, the dizzy stars
 * set their own end. Confetti is a bare particle definition, for the caller to add.
 */
#include "kit/effects.h"

#include "kit/reactions.h"

namespace kit::effects {

using namespace host;

namespace {

/// A picture that swells and fades.
void add_flash(Object& effect, Art art, float size, float seconds) {
    // One particle without speed, so the picture swells on the spot. It goes one step above the
    // effects layer, to lie over the burst of the same effect.
    effect.add<Particles>(ParticleDef{.art = art,
                                      .burst = 1,
                                      .life = {seconds, seconds},
                                      .speed = {},
                                      .size = {size / 2, size / 2},
                                      .spin = {-60, 60},
                                      .end_scale = 2.2f},
                          above(layer::effects));
}

/// Throws `def` once, and removes the effect when that is over.
void add_last_burst(Object& effect, ParticleDef def) {
    // The effect ends with this burst, so whatever else it holds must be over by then. In the
    // explosion even the shortest smoke life, 0.45, covers the longest spark, 0.45, and the flash,
    // 0.3; in the splash 0.55 covers the ripple's 0.5. Keep this when changing lives.
    def.destroy_after = true;
    effect.add<Particles>(std::move(def), layer::effects);
}

ParticleDef smoke(float size, Rgba colour) {
    return {.art = "kit/puff",
            .colours = {colour},
            .burst = 7,
            .life = {0.45f, 0.7f},
            .speed = {size * 0.7f, size * 1.6f},
            .size = {size * 0.3f, size * 0.48f},
            .spin = {-90, 90},
            .end_scale = 0.3f,
            .drag = 3.5f};
}

ParticleDef stars(float size, Rgba colour, int count) {
    return {.art = Art{"kit/spark"}.painted({colour, colour}),
            .burst = count,
            .life = {0.4f, 0.65f},
            .speed = {size * 1.3f, size * 3},
            .size = {size * 0.18f, size * 0.32f},
            .spin = {-300, 300},
            .end_scale = 0.3f,
            .drag = 3.5f};
}

}  // namespace

Template explosion(float size) {
    return {"Explosion", [size](Object& effect) {
                add_last_burst(effect, smoke(size, rgb(0x9298b8)));
                effect.add<Particles>(ParticleDef{.colours = {yellow.base, orange.base, red.base},
                                                  .burst = 14,
                                                  .life = {0.25f, 0.45f},
                                                  .speed = {size * 1.5f, size * 3.5f},
                                                  .size = {size * 0.06f, size * 0.13f},
                                                  .end_scale = 0.2f,
                                                  .drag = 3},
                                      layer::effects);
                add_flash(effect, "kit/burst", size, 0.3f);
                // Small explosions sound different: size 1 passes 0.5 and 1.3, while from size 2
                // on both values are 1.
                play_sound("kit/explosion", std::min(1.0f, size / 2), size < 1.5f ? 1.3f : 1);
                shake_camera(size * 0.05f);
            }};
}

Template hit(float size) {
    return {"Hit", [size](Object& effect) {
                add_last_burst(effect, stars(size, white, 4));
                add_flash(effect, "kit/burst", size, 0.18f);
            }};
}

Template sparkle(float size, Rgba colour) {
    return {"Sparkle", [=](Object& effect) { add_last_burst(effect, stars(size, colour, 10)); }};
}

Template puff(float size, Rgba colour) {
    return {"Puff", [=](Object& effect) { add_last_burst(effect, smoke(size, colour)); }};
}

Template splash(float size) {
    return {"Splash", [size](Object& effect) {
                // Speed and gravity both grow with size, so the drops keep the same arc at each
                // scale. Without drag, the fastest one thrown straight up rises (2.6 size)² / (2 *
                // 5 size), about 0.68 of the size.
                add_last_burst(effect, {.colours = {white, rgb(0xc4f3ff)},
                                        .burst = 18,
                                        .life = {0.55f, 0.8f},
                                        .speed = {size * 1.2f, size * 2.6f},
                                        .size = {size * 0.08f, size * 0.2f},
                                        .end_scale = 0.4f,
                                        .spread = 40,
                                        .gravity = {0, -size * 5, 0}});
                add_flash(effect, "kit/ripple", size, 0.5f);
                // Drops whatever rotation the effect was spawned with, so that the ripple is not
                // tilted by it.
                effect.set_rotation({});
                play_sound("kit/splash");
            }};
}

Template floating_text(float text_size, Rgba colour) {
    return {"FloatingText", [=](Object& effect) {
                constexpr float seconds = 1.1f;
                // show_text looks this child up by its name, so the two must change together.
                Object& text = effect.add_child("Text");
                Label& label =
                    text.add<Label>("", TextStyle{.size = text_size, .colour = colour}, layer::labels);
                label.billboard = true;
                label.detail = 1;
                text.set_local_scale(0.4f);
                tween::scale(text, 1, 0.25f).ease(Ease::out_back);
                tween::local_move_y(text, text_size * 1.7f, seconds).relative();
                // The fade runs from 0.8 to 1.1 seconds and so ends just as the object is
                // destroyed. The rise takes the whole 1.1, and the swelling is over after 0.25.
                tween::fade(label, 0, 0.3f).delay(seconds - 0.3f);
                effect.destroy_after(seconds);
            }};
}

Template dizzy_stars(float size, float lifetime) {
    return {"DizzyStars", [=](Object& effect) {
                effect.add<Upright>();
                effect.add<Sketch>(
                    [size, star = Art{"kit/star"}](Painter& painter) {
                        for (int i = 0; i < 3; ++i) {
                            // The angle is wrapped to one turn before it is narrowed to float, so
                            // a long running time does not make the motion coarse. At 300 degrees
                            // a second a turn takes 1.2 seconds, and the three stars stay 120
                            // degrees apart.
                            const float angle =
                                static_cast<float>(std::fmod(game_time() * 300, 360)) + 120 * i;
                            // The uneven factors flatten the circle into an ellipse, as if seen
                            // from the side: at size 0.8 it reaches 0.36 sideways and 0.128 up and
                            // down.
                            painter.picture(star, direction(angle) * Vec2{0.45f, 0.16f} * size,
                                            Vec2{size * 0.36f}, angle);
                        }
                    },
                    layer::effects);
                if (lifetime > 0)
                    effect.destroy_after(lifetime);
            }};
}

// The amounts follow the width, so the density stays alike: a width of 6 gives a burst of 30 and a
// rate of 54. The cast cuts off fractions, so below a width of 0.2 there is no burst, only the
// steady fall.
ParticleDef confetti(float width) {
    return {.art = "kit/confetto",
            .colours = {red.base, blue.base, green.base, yellow.base, violet.base, white},
            .burst = static_cast<int>(width * 5),
            .rate = width * 9,
            .life = {1.8f, 2.6f},
            .speed = {0.5f, 3},
            .size = {0.14f, 0.24f},
            .spin = {-420, 420},
            .fade = 0.2f,
            .area = {width, 0.5f, 0},
            .gravity = {0, -4, 0},
            .drag = 1.4f};
}

Object& show_text(const Template& label, std::string_view text, Vec3 position, Object* parent) {
    Object& shown = spawn(label, position, {}, parent);
    // Relies on spawn having run the template's function, which adds the child and its label. A
    // template without a "Text" child does not fit here.
    shown.child("Text").get<Label>().set_text(text);
    return shown;
}

}  // namespace kit::effects
