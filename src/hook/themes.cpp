#include "hook/themes.h"

namespace hook {

using namespace host;

namespace {

constexpr float parallax = 0.35f;  ///< of the skyline, against the camera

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
         "kit/bush"},
        {"beach",
         rgb(0x38c8f0),
         rgb(0xfff1c4),
         "hook/islands",
         rgb(0x9fe3d0),
         kit::yellow,
         kit::violet,
         Hazard::water,
         {rgb(0x17a3bd), rgb(0x12799a)},
         "kit/palm"},
        {"canyon",
         rgb(0xff9a5a),
         rgb(0xffe3a6),
         "hook/mesas",
         rgb(0xe58a5c),
         kit::orange,
         kit::blue,
         Hazard::spikes,
         {rgb(0xc9cbe0), rgb(0x868cb4)},
         "hook/cactus"},
        {"snow",
         rgb(0x7aa8ff),
         rgb(0xeef4ff),
         "hook/peaks",
         rgb(0xc4d4f4),
         kit::snow,
         kit::red,
         Hazard::water,
         {rgb(0x5ab8e8), rgb(0x2f86c4)},
         "hook/pine"},
        {"volcano",
         rgb(0x2a1f5c),
         rgb(0xb04a6a),
         "hook/volcanoes",
         rgb(0x5a3a6e),
         kit::grey,
         kit::cyan,
         Hazard::lava,
         {rgb(0xff9440), rgb(0xe0401c)},
         "hook/rock"},
    };
    return all;
}

void add_backdrop(Camera& camera, const Theme& theme) {
    camera.background = theme.sky_bottom;
    // Far in front of the camera, where it moves with it.
    Object& view = camera.object().add_child("Backdrop", Vec3{0, 0, 50});
    view.add<Sketch>([top = theme.sky_top, bottom = theme.sky_bottom](
                         Painter& painter) { painter.gradient(painter.visible_area(), top, bottom); },
                     kit::layer::sky);
    view.add<Sketch>(
        [&theme, camera = Ref<Object>{camera.object()}](Painter& painter) {
            const Area seen = painter.visible_area();
            static const Art cloud{"kit/cloud"};
            const float drift =
                repeat(camera->position().x * 0.15f + static_cast<float>(real_time()) * 0.3f, 9);
            for (float x = seen.low.x - 9 - drift; x < seen.high.x + 9; x += 9) {
                const float y = seen.high.y - 2.2f - 1.1f * std::sin(x * 0.7f);
                painter.picture(cloud, {x, y}, Vec2{3.2f, 1.6f}, 0, rgb(0xffffff).with_alpha(0.9f));
            }
            const Vec2 tile = theme.far.size() / art_pixels_per_unit;
            const float shift = repeat(camera->position().x * parallax, tile.x);
            for (float x = seen.low.x - shift; x < seen.high.x + tile.x; x += tile.x)
                painter.picture(theme.far, {{x, seen.low.y + 2.5f}, {x + tile.x, seen.low.y + 2.5f + tile.y}},
                                theme.far_tint);
        },
        kit::layer::distance);
}

}  // namespace hook
