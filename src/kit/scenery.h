// Things that many scenes stand on, in, or in front of.
#pragma once

#include "host/host.h"
#include "kit/ui.h"

namespace kit {

/// An object that loops a tune while it is active.
host::AudioSource& add_music(host::Clip tune, std::string name = "Music");

/// A child with a picture that is `height` world units tall; 0 shows it at its own size.
host::Sprite& add_sprite(host::Object& parent, std::string name, host::Art art, host::Vec2 at,
                         float height = 0, host::Sorting sorting = layer::pieces);
/// A picture that stands on `foot`, in front of whatever stands higher on the screen.
host::Sprite& add_prop(host::Object& parent, host::Art art, host::Vec2 foot, float height = 0);
/// A pattern repeated over a rectangle. Make it an opaque picture: those are drawn faster.
host::Sprite& add_floor(host::Object& parent, host::Art pattern, host::Vec2 size, float tile_size,
                        host::Sorting sorting = layer::floor);
/// A rounded ink-and-paint frame around a rectangle of floor, this wide outside it, in world units.
inline constexpr float border_width = 0.24f;
host::Sprite& add_border(host::Object& parent, host::Vec2 size, host::Paint paint);

/// Fills a canvas page with a gradient and slowly turning rays.
void add_sunburst(host::Object& page, host::Rgba top, host::Rgba bottom, Place sun = {});
/// Rays alone, `radius` long, fading outwards.
host::Object& add_rays(host::Object& parent, std::string name, float radius, host::Rgba colour,
                       Place place = {});
/// Clouds that drift across a canvas page, between two heights above its centre.
void add_clouds(host::Object& page, float lowest, float highest, int count = 4);
/// A picture `height` tall across the whole width of a canvas page, whatever the screen's shape; a
/// `tile` above 0 repeats it at that size instead of stretching it.
host::Sprite& add_band(host::Object& page, std::string name, host::Art art, float height, Place place,
                       host::Vec2 tile = {});
/// Water from the bottom of a canvas page up to `level` above its centre, with moving waves.
void add_waves(host::Object& page, float level, host::Paint water);

}  // namespace kit
