// Draws the running app into the bound framebuffer.
#pragma once

#include "host/render/batch.h"
#include "host/render/gatherer.h"
#include "host/render/model_pass.h"

namespace host {

class Renderer {
public:
    /// Returns the number of draw calls.
    int draw();

private:
    void draw_world(const Camera& camera);
    void draw_sky(const Sky& sky, const View& view);
    void draw_canvases();
    void paint(const View& view, std::span<const Gatherer::Flat> flats);

    Batch batch_;
    ModelPass models_;
    Gatherer gatherer_;
    int scene_loads_ = 0;
    int calls_ = 0;
};

}  // namespace host
