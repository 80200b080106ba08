// The common effects, as templates that clear themselves away. `size` is about their width.
// They are silent, but for the explosion and the splash.
#pragma once

#include "host/host.h"
#include "kit/palette.h"

namespace kit::effects {

/// A flash, sparks, smoke, a bang and a shake.
host::Template explosion(float size = 2);
/// A small starburst where something was struck.
host::Template hit(float size = 0.8f);
/// Twinkling stars where something was gained.
host::Template sparkle(float size = 1.2f, host::Rgba colour = yellow.base);
/// A puff of dust or smoke.
host::Template puff(float size = 1, host::Rgba colour = white);
/// A ring and drops of water.
host::Template splash(float size = 1.5f);
/// A label that rises and fades. Write into its child "Text".
host::Template floating_text(float text_size = 0.6f, host::Rgba colour = white);
/// Stars that circle above the origin. With a lifetime of 0 they stay.
host::Template dizzy_stars(float size = 0.8f, float lifetime = 0);

/// Falls for as long as its object is shown, over an area `width` wide. Scale the object for a canvas.
host::ParticleDef confetti(float width = 6);

/// Spawns a floating text and writes into it.
host::Object& show_text(const host::Template& label, std::string_view text, host::Vec3 position,
                        host::Object* parent = nullptr);

}  // namespace kit::effects
