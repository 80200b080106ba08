// Gathers a frame's flat triangles and draws them in as few calls as their order allows.
#pragma once

#include <array>
#include <optional>
#include <vector>

#include "host/render/atlas.h"

namespace host {

class Batch {
public:
    struct Vertex {
        Vec4 clip;
        Vec2 uv;  ///< in pixels of the texture
        std::uint32_t colour;
    };

    /// What a run of triangles shares. The simpler ways are much faster on a software renderer.
    struct Style {
        GLuint texture = 0;  ///< none: plain colour, and the corners' uv on the atlas's white pixel
        bool blended = true;

        friend bool operator==(Style, Style) = default;
    };

    Batch();

    /// Corners in order around the quad.
    void add(Style style, const std::array<Vertex, 4>& corners);
    bool continues(Style style) const { return !runs_.empty() && runs_.back().style == style; }
    /// Draws and forgets what was added. Returns the number of draw calls.
    int flush();

    Atlas atlas;

private:
    struct Run {
        Style style;
        size_t end;  ///< in indices
    };

    const gl::Program& program(bool textured);

    std::array<std::optional<gl::Program>, 2> programs_;
    gl::VertexArray layout_;
    gl::Buffer vertex_buffer_;
    gl::Buffer index_buffer_;
    std::vector<Vertex> vertices_;
    std::vector<std::uint32_t> indices_;
    std::vector<Run> runs_;
    int early_calls_ = 0;  ///< drawn before a page of the atlas grew, since the last flush
};

}  // namespace host
