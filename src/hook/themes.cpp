#include "hook/themes.h"

namespace hook {

using namespace host;

namespace {

constexpr float parallax = 0.35f;   ///< of the skyline, against the camera
constexpr float bank_top = 2.9f;    ///< above the bottom of the view
constexpr float laid_out_for = 15;  ///< the height of view that the backdrop's numbers are for

}  // namespace

const std::vector<Theme>& themes() {
    static const std::vector<Theme> all{
        {"meadow",
         rgb(0x3fa7ff),
         rgb(0xd8f6ff),
         "hook/hills",
         rgb(0x7fd88a),
         kit::green,
         kit::red,
         Hazard::water,
         {rgb(0x38b6e8), rgb(0x1f86c9)},
         "kit/bush",
         {},
         rgb(0x6fcf7a),
         "hook/tree",
         Weather::birds},
        {"beach",
         rgb(0x38c8f0),
         rgb(0xfff1c4),
         "hook/islands",
         rgb(0x9fe3d0),
         kit::yellow,
         kit::violet,
         Hazard::water,
         {rgb(0x17a3bd), rgb(0x12799a)},
         "kit/palm",
         {},
         rgb(0xffe08a),
         "kit/palm",
         Weather::birds},
        {"canyon",
         rgb(0xff9a5a),
         rgb(0xffe3a6),
         "hook/mesas",
         rgb(0xe58a5c),
         kit::orange,
         kit::blue,
         Hazard::spikes,
         {rgb(0xc9cbe0), rgb(0x868cb4)},
         "hook/cactus",
         {},
         rgb(0xf0b070),
         "hook/cactus",
         Weather::birds},
        {"snow",
         rgb(0x7aa8ff),
         rgb(0xeef4ff),
         "hook/peaks",
         rgb(0xc4d4f4),
         kit::snow,
         kit::red,
         Hazard::water,
         {rgb(0x5ab8e8), rgb(0x2f86c4)},
         "hook/pine",
         {},
         rgb(0xc6daf6),
         "hook/pine",
         Weather::snow},
        {"volcano",
         rgb(0x2a1f5c),
         rgb(0xb04a6a),
         "hook/volcanoes",
         rgb(0x5a3a6e),
         kit::grey,
         kit::cyan,
         Hazard::lava,
         {rgb(0xff9440), rgb(0xe0401c)},
         "hook/rock",
         {},
         rgb(0x6a4a78),
         "hook/rock",
         Weather::smoke},
    };
    return all;
}

namespace {

/// A number in [0, 1) that stays the same for the same whole number.
float scatter(int n) {
    const auto bits = static_cast<std::uint32_t>(n) * 2654435761u;
    return static_cast<float>(bits >> 8) / static_cast<float>(1u << 24);
}

/// A skyline art repeated across the view, `base` units above its bottom, sliding at `rate` of the
/// camera.
void skyline(Painter& painter, Art art, float rate, float base, float scale, Rgba tint, float camera_x) {
    const Area seen = painter.visible_area();
    const Vec2 tile = art.size() / art_pixels_per_unit * scale;
    const float shift = repeat(camera_x * rate, tile.x);
    for (float x = seen.low.x - shift; x < seen.high.x + tile.x; x += tile.x)
        painter.picture(art, {{x, seen.low.y + base}, {x + tile.x, seen.low.y + base + tile.y}}, tint);
}

void sun(Painter& painter, const Theme& theme) {
    const Area seen = painter.visible_area();
    // Low, behind the far skyline, out of the way of the hooks.
    const Vec2 at{seen.high.x - 5.5f, seen.low.y + 6.6f};
    const bool night = theme.weather == Weather::smoke;
    const Rgba glow = night ? rgb(0xfff7e6) : rgb(0xffe8a0);
    painter.disc(at, 1.6f, glow.with_alpha(0.18f));
    painter.disc(at, 1.2f, glow.with_alpha(0.3f));
    painter.disc(at, 0.86f, kit::ink);
    painter.disc(at, 0.8f, night ? rgb(0xe8e4f4) : kit::yellow.shade);
    painter.disc(at + Vec2{-0.06f, 0.06f}, 0.68f, night ? rgb(0xfff7e6) : kit::yellow.base);
    painter.disc(at + Vec2{-0.3f, 0.3f}, 0.16f, rgb(0xffffff).with_alpha(0.7f));
}

/// The bank: a strip of ground nearer than the skylines, with the theme's trees standing on it.
void bank(Painter& painter, const Theme& theme, float camera_x) {
    constexpr float rate = 0.6f, top = bank_top, spacing = 3.6f;
    static const Art strip{"hook/bank"};
    const Area seen = painter.visible_area();
    skyline(painter, strip, rate, top - 1.2f, 1, theme.bank_tint, camera_x);
    // Under it, filled in before everything else: pebbles and layers in it, sliding with the bank.
    static const Art soil{"hook/soil"};
    const float step = 1.5f;
    const float slide = repeat(camera_x * rate, step);
    const Area below{{seen.low.x, seen.low.y}, {seen.high.x, seen.low.y + top - 1}};
    painter.tiled(soil, {{below.low.x - slide, below.low.y}, {below.high.x + step, below.high.y}}, {step, 1});
    const float offset = camera_x * (1 - rate);  // where the bank's zero lies in the world
    for (int i = static_cast<int>(std::floor((seen.low.x - 2 - offset) / spacing));
         i * spacing + offset < seen.high.x + 2; ++i) {
        if (scatter(i) < 0.3f)
            continue;
        const float x = offset + i * spacing + (scatter(i + 101) - 0.5f) * 1.6f;
        const float height = 1.3f + 1.1f * scatter(i + 57);
        const Vec2 size = theme.bank_prop.size() / art_pixels_per_unit;
        const float width = height * size.x / size.y;
        const Vec2 foot{x, seen.low.y + top - 0.25f};
        painter.ellipse(foot, {width * 0.4f, 0.12f}, kit::ink.with_alpha(0.12f));
        // Seen through the haze, so the ledges in play stand out in front.
        painter.picture(theme.bank_prop, foot + Vec2{0, height / 2}, {width, height}, 0,
                        rgb(0xffffff).with_alpha(0.6f));
    }
}

void birds(Painter& painter, float camera_x, float time) {
    static const Art gull{"hook/gull"};
    const Area seen = painter.visible_area();
    const float span = seen.high.x - seen.low.x + 8;
    for (int i = 0; i < 3; ++i) {
        const float x = seen.high.x + 4 - repeat(time * (1.4f + 0.4f * i) + camera_x * 0.5f + i * 9, span);
        const float y = seen.high.y - 3.5f - 1.6f * i + 0.3f * std::sin(time * 0.8f + i);
        // Banking to and fro as it glides: turned, not squashed, so its picture is drawn once.
        const float bank = 12 * std::sin(time * 2.5f + i * 2);
        painter.picture(gull, {x, y}, Vec2{1.6f - 0.25f * i, 0.8f - 0.12f * i}, bank);
    }
}

void snow(Painter& painter, float time) {
    const Area seen = painter.visible_area();
    const Vec2 span = seen.high - seen.low;
    for (int i = 0; i < 40; ++i) {
        const float x = seen.low.x + span.x * scatter(i) + 0.4f * std::sin(time + i);
        const float y =
            seen.high.y - repeat(time * (0.8f + 0.6f * scatter(i + 7)) + span.y * scatter(i + 3), span.y);
        const float radius = 0.05f + 0.06f * scatter(i + 11);
        painter.disc({x, y}, radius, rgb(0xffffff).with_alpha(0.85f));
    }
}

/// Smoke that rises and spreads from the tops of the far volcanoes, with embers in it.
void smoke(Painter& painter, const Theme& theme, float camera_x, float time) {
    static const Art puff{"kit/puff"};
    const Area seen = painter.visible_area();
    const Vec2 tile = theme.far.size() / art_pixels_per_unit;
    const float shift = repeat(camera_x * parallax, tile.x);
    for (float x = seen.low.x - shift - tile.x; x < seen.high.x + tile.x; x += tile.x)
        for (const float crater : {220.0f / 1200, 775.0f / 1200}) {
            const Vec2 top{x + crater * tile.x,
                           seen.low.y + 2.5f + tile.y * (1 - (crater < 0.5f ? 170.0f : 140.0f) / 400)};
            for (int i = 0; i < 4; ++i) {
                const float age = repeat(time * 0.25f + i * 0.25f, 1);
                const Vec2 at = top + Vec2{age * 1.5f + 0.3f * std::sin(time + i), age * 3.5f};
                painter.picture(puff, at, Vec2{0.6f + 1.6f * age}, age * 90,
                                rgb(0x8a7a9a).with_alpha(0.7f * (1 - age)));
                const float spark = repeat(time * 0.7f + i * 0.37f + crater, 1);
                painter.disc(
                    top + Vec2{(scatter(i) - 0.5f) * 1.4f * spark, 2.2f * spark - 1.6f * spark * spark},
                    0.07f, rgb(0xffcf3f).with_alpha(1 - spark));
            }
        }
}

}  // namespace

void add_backdrop(Camera& camera, const Theme& theme) {
    camera.background = theme.sky_bottom;
    // Far in front of the camera, where it moves with it.
    Object& view = camera.object().add_child("Backdrop", Vec3{0, 0, 50});
    view.add<Sketch>([top = theme.sky_top, bottom = theme.sky_bottom](
                         Painter& painter) { painter.gradient(painter.visible_area(), top, bottom); },
                     kit::layer::sky);
    view.add<Sketch>(
        [&theme, camera = Ref<Object>{camera.object()}, backdrop = Ref<Object>{view}](Painter& painter) {
            // Far scenery keeps its size on the screen when the camera closes in, and its pictures are
            // drawn once at that size.
            const Area whole = painter.visible_area();
            const float zoom = (whole.high.y - whole.low.y) / laid_out_for;
            painter.use_space(glm::scale(backdrop->drawn_matrix(), Vec3{zoom, zoom, 1}));
            const Area seen = painter.visible_area();
            const float camera_x = camera->position().x;
            const auto time = static_cast<float>(real_time());
            // The ground under the bank first: a plain fill, apart from the pictures.
            painter.fill({seen.low, {seen.high.x, seen.low.y + bank_top - 1}},
                         theme.bank_tint * rgb(0xd4dbe6));
            sun(painter, theme);
            skyline(painter, theme.far, parallax * 0.45f, 4.2f, 0.8f,
                    lerp(theme.far_tint, theme.sky_bottom, 0.55f), camera_x + 40);
            static const Art cloud{"kit/cloud"};
            // At night the clouds take on the sky's colour.
            const Rgba white = theme.weather == Weather::smoke ? lerp(rgb(0xffffff), theme.sky_bottom, 0.45f)
                                                               : rgb(0xffffff);
            // Small far clouds across the middle of the sky, then the big near ones along the top.
            const float far_drift = repeat(camera_x * 0.08f + time * 0.15f, 13);
            for (float x = seen.low.x - 13 - far_drift; x < seen.high.x + 13; x += 13) {
                const float y = seen.high.y - 5.6f - 0.9f * std::sin(x * 0.37f);
                painter.picture(cloud, {x + 4, y}, Vec2{2.2f, 1.1f}, 0, white.with_alpha(0.6f));
            }
            const float drift = repeat(camera_x * 0.15f + time * 0.3f, 9);
            for (float x = seen.low.x - 9 - drift; x < seen.high.x + 9; x += 9) {
                const float y = seen.high.y - 2.2f - 1.1f * std::sin(x * 0.7f);
                painter.picture(cloud, {x, y}, Vec2{3.2f, 1.6f}, 0, white.with_alpha(0.9f));
            }
            if (theme.weather == Weather::smoke)
                smoke(painter, theme, camera_x, time);
            skyline(painter, theme.far, parallax, 2.5f, 1, theme.far_tint, camera_x);
            bank(painter, theme, camera_x);
            if (theme.weather == Weather::birds)
                birds(painter, camera_x, time);
            if (theme.weather == Weather::snow)
                snow(painter, time);
        },
        kit::layer::distance);
}

}  // namespace hook
