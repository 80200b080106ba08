/*
 * Fills scenes with music, sprites, floors and borders, and pages with moving backdrops. The
 * sprite helpers work out a size or tile from the art's proportions and return the sprite for
 * further changes. The backdrops are sketches whose painters work out each picture from the clock
 * and the visible area, so they keep no state between frames. Their lambdas copy what they use,
 * because they run after the function that added them has returned.
 */
#include "kit/scenery.h"

#include "kit/reactions.h"

namespace kit {

using namespace host;

namespace {

constexpr float music_volume = 0.7f;

float looped_time(double period) {
    // The remainder is taken in double precision, before the cast, so that motion stays smooth
    // after hours of running. Painters need a period at whose end their picture repeats, or one
    // too long to matter.
    return static_cast<float>(std::fmod(real_time(), period));
}

void paint_wave_band(Painter& painter, float level, float travel, Rgba colour) {
    static const Art crest{"kit/wave"};
    const Vec2 tile = crest.size();
    const Area seen = painter.visible_area();
    // Starts up to one tile left of the view, so that no gap opens at the edge: with tiles 100
    // wide and a travel of 250, the first begins 50 outside.
    for (float x = seen.low.x - tile.x + repeat(travel, tile.x); x < seen.high.x; x += tile.x)
        painter.picture(crest, {{x, level - tile.y}, {x + tile.x, level}}, colour);
}

}  // namespace

AudioSource& add_music(Clip tune, std::string name) {
    AudioSource& source = add_object(std::move(name)).add<AudioSource>();
    source.clip = tune;
    source.volume = music_volume;
    source.loop = true;
    source.play_on_enable = true;
    return source;
}

Sprite& add_sprite(Object& parent, std::string name, Art art, Vec2 at, float height, Sorting sorting) {
    Sprite& sprite = parent.add_child(std::move(name), at).add<Sprite>(art, sorting);
    // The width follows from the height: art of 200 by 100 at height 2 becomes 4 by 2. Without
    // art, or with height 0, the sprite's size is left alone.
    if (art && height > 0)
        sprite.size = art.size() * (height / art.size().y);
    return sprite;
}

Sprite& add_prop(Object& parent, Art art, Vec2 foot, float height) {
    Sprite& sprite = add_sprite(parent, "Prop", art, foot, height);
    // `at` is where the prop stands, a tenth of the way up its picture.
    sprite.pivot = {0.5f, 0.1f};
    sprite.object().add<SortGroup>(layer::pieces, true);
    return sprite;
}

Sprite& add_floor(Object& parent, Art pattern, Vec2 size, float tile_size, Sorting sorting) {
    Sprite& floor = parent.add_child("Floor").add<Sprite>(pattern, sorting);
    floor.size = size;
    // `tile_size` is the width of a tile; its height keeps the pattern's proportions.
    floor.tile = pattern.size() * (tile_size / pattern.size().x);
    return floor;
}

Sprite& add_border(Object& parent, Vec2 size, Paint paint) {
    Sprite& border = parent.add_child("Border").add<Sprite>(Art{"kit/border"}.painted(paint), layer::marks);
    // Wider than the given area by the border on both sides, so that the frame lies around it and
    // not over it.
    border.size = size + 2 * border_width;
    border.border = 56;
    border.hollow = true;
    return border;
}

Sprite& add_band(Object& page, std::string name, Art art, float height, Place place, Vec2 tile) {
    Sprite& band = add_box(page, std::move(name), {0, height}, place).add<Sprite>(art);
    band.tile = tile;
    return band;
}

void add_sunburst(Object& page, Rgba top, Rgba bottom, Place sun) {
    add_page(page, "Sky").add<Sketch>([=](Painter& painter) {
        painter.gradient(painter.visible_area(), top, bottom);
    });
    add_rays(page, "Rays", 800, white.with_alpha(0.26f), sun);
}

Object& add_rays(Object& parent, std::string name, float radius, Rgba colour, Place place) {
    Object& rays = add_box(parent, std::move(name), Vec2{radius}, place);
    rays.add<Sketch>([=](Painter& painter) {
        constexpr int count = 12;
        constexpr float width = 13;  // degrees
        const Rgba clear = colour.with_alpha(0);
        for (int i = 0; i < count; ++i) {
            // 90 seconds at 4 degrees each make one full turn, so the rays do not jump when the
            // time starts again.
            const float angle = looped_time(90) * 4 + 360.0f * i / count;
            // The first and last corners are both the centre, which makes a triangle that fades
            // towards its far edge.
            painter.quad(
                {Vec3{}, xyz(direction(angle) * radius), xyz(direction(angle + width) * radius), Vec3{}},
                {colour, clear, clear, colour});
        }
    });
    return rays;
}

void add_clouds(Object& page, float lowest, float highest, int count) {
    add_page(page, "Clouds").add<Sketch>([=, cloud = Art{"kit/cloud"}](Painter& painter) {
        // One cloud width more than the view on each side, so that a cloud is out of sight when it
        // wraps round.
        const float lap = painter.visible_area().size().x + 2 * cloud.size().x;
        for (int i = 0; i < count; ++i) {
            const float scale = i % 2 ? 0.7f : 1;
            // Steps of 0.618 of a lap spread the clouds without an obvious pattern. Small clouds
            // also drift slower, 7.7 against 11 a second, and so look farther off.
            const float x = repeat(lap * (0.2f + 0.618f * i) + looped_time(1e5) * 11 * scale, lap) - lap / 2;
            // The half step keeps clouds off both limits: four of them sit at 0.125, 0.375, 0.625
            // and 0.875 of the range.
            painter.picture(
                cloud, Area::around({x, lerp(lowest, highest, (i + 0.5f) / count)}, cloud.size() * scale));
        }
    });
}

void add_waves(Object& page, float level, Paint water) {
    add_page(page, "Waves").add<Sketch>([=](Painter& painter) {
        constexpr float band = 46;
        const Area seen = painter.visible_area();
        const float time = looped_time(1e5);
        const Rgba far = lerp(water.base, white, 0.45f);
        // The far band is painted first, so that the near one covers its lower part, and the two
        // travel in opposite directions.
        paint_wave_band(painter, level + 20, time * 14, far);
        // Reaches one unit up into the crests, so that no seam shows between them and the water
        // below.
        painter.fill({{seen.low.x, level - band}, {seen.high.x, level + 21 - band}}, far);
        paint_wave_band(painter, level, time * -22, water.base);
        painter.gradient({seen.low, {seen.high.x, level + 1 - band}}, water.base, water.shade);
        for (int i = 0; i < 9; ++i) {
            // Wraps 100 units outside the view on either side. The longest glint is 36 + 28 = 64,
            // so none appears or vanishes in sight.
            const Vec2 glint{repeat(i * 0.618f + time * 0.012f, 1) * (seen.size().x + 200) + seen.low.x - 100,
                             level - 60 - 23 * i};
            painter.stroke(glint, glint + Vec2{36 + 14 * (i % 3), 0}, 6, white.with_alpha(0.3f));
        }
    });
}

}  // namespace kit
