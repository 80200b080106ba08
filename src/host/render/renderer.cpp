/*
 * Draws a frame: the main camera's world, if there is one, then each canvas on top. The gatherer
 * lists what is to be drawn, and drawables paint into one shared batch. Models bypass that batch,
 * so it is flushed around them to keep the order on the screen.
 */
#include "host/render/renderer.h"

#include "host/device/heap.h"
#include "host/scene/world.h"
#include "host/ui/canvas.h"

namespace host {

int Renderer::draw() {
    const bool new_scene = std::exchange(scene_loads_, World::get().loads()) != World::get().loads();
    batch_.atlas.tidy(new_scene);
    if (new_scene) {
        models_.tidy();
        // The heap keeps what the last scene freed unless asked to give it back.
        heap::give_back();
    }

    calls_ = 0;
    const Rgba background = Camera::main ? Camera::main->background : Rgba{0, 0, 0};
    glClearColor(background.r, background.g, background.b, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    if (Camera::main)
        draw_world(*Camera::main);
    // Read before the canvases are drawn, since they begin the same gatherer anew.
    const bool drew_models = Camera::main && !gatherer_.models.empty();
    // The driver keeps its code for every state a program was drawn in, some MiB after a few 3D scenes.
    if (new_scene && !drew_models)
        models_.let_go_of_programs();
    draw_canvases();
    calls_ += batch_.flush();
    heap::set_for_triangles(drew_models);
    return calls_;
}

void Renderer::draw_world(const Camera& camera) {
    const View view = camera.view();
    gatherer_.begin(view);
    for (Object* root : root_objects()) {
        // Canvases at the root are left to `draw_canvases`.
        if (!root->find<Canvas>())
            gatherer_.walk(*root);
    }
    gatherer_.sort();
    const auto& flats = gatherer_.flats;
    // Relies on the sort: with layers -2, -1, 0 and 3, the split falls before the 0, and the
    // models go in between.
    const auto in_front =
        std::ranges::find_if(flats, [](const Gatherer::Flat& flat) { return std::get<0>(flat.key) >= 0; });

    if (camera.sky)
        draw_sky(*camera.sky, view);
    paint(view, {flats.begin(), in_front});
    if (!gatherer_.models.empty()) {
        // What lies behind the models must reach the framebuffer before the depth test is on.
        calls_ += batch_.flush();
        // Clearing the depth obeys this mask, so it has to be on first.
        glDepthMask(GL_TRUE);
        glClear(GL_DEPTH_BUFFER_BIT);
        glEnable(GL_DEPTH_TEST);
        models_.prepare(camera, view, gatherer_.models);
        calls_ += models_.draw_solid();
        calls_ += models_.draw_see_through();
    }
    paint(view, {in_front, flats.end()});
    if (!gatherer_.models.empty()) {
        // Flushed while the test is still on, so that models hide the parts of these drawables
        // that lie behind them.
        calls_ += batch_.flush();
        glDisable(GL_DEPTH_TEST);
    }
}

void Renderer::draw_sky(const Sky& sky, const View& view) {
    constexpr glm::ivec2 cells{2, 16};
    constexpr float zenith_from = 0.45f;  // the sine of the height at which the sky has its top colour
    // Half the screen's extent at a distance of 1: 1080 pixels at 540 a unit give 1.
    const Vec2 half_view = view.perspective ? view.pixels / (2 * view.pixels_per_unit) : Vec2{};
    const Vec2 white = batch_.atlas.white().uv_at(Vec2{0.5f});
    const auto corner = [&](glm::ivec2 cell) {
        const Vec2 clip = Vec2{cell} / Vec2{cells} * 2.0f - 1.0f;
        // In perspective this is the sine of the height over `zenith_from`: 0.225 gives the
        // halfway colour, and `lerp` clamps what is below the horizon to the horizon's colour. The
        // rows of cells follow this curve, which two triangles could not.
        const float height = view.perspective
                                 ? normalized(view.rotation * xyz(clip * half_view, 1)).y / zenith_from
                                 : (clip.y + 1) / 2;
        const Rgba colour = lerp(sky.horizon, sky.top, height);
        // `hex` puts red highest; swapping red and blue puts red in the lowest byte, with a full
        // alpha on top. The corner is already in clip space.
        return Batch::Vertex{{clip, 0, 1}, white, Rgba{colour.b, colour.g, colour.r}.hex() | 0xff000000};
    };
    for (int y = 0; y < cells.y; ++y) {
        for (int x = 0; x < cells.x; ++x)
            batch_.add({.blended = false},
                       {corner({x, y}), corner({x + 1, y}), corner({x + 1, y + 1}), corner({x, y + 1})});
    }
}

void Renderer::draw_canvases() {
    const View view = canvas_view();
    for (Canvas* canvas : canvases()) {
        gatherer_.begin(view);
        gatherer_.walk(canvas->object());
        // Not sorted: the order of the walk is the order of painting.
        paint(view, gatherer_.flats);
    }
}

void Renderer::paint(const View& view, std::span<const Gatherer::Flat> flats) {
    Painter painter{batch_, view};
    for (const Gatherer::Flat& flat : flats) {
        Drawable& drawable = *flat.drawable;
        const Mat4 matrix = drawable.object().drawn_matrix();
        painter.use_space(drawable.billboard ? painter.facing_viewer(matrix) : matrix, drawable.detail);
        painter.set_alpha(flat.alpha);
        // A drawable that throws is reported, and those after it are still painted.
        guarded(drawable, [&] { drawable.draw(painter); });
    }
}

}  // namespace host
