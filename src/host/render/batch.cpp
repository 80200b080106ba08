/*
 * Queues quads as vertices, indices and runs of equal style, then uploads them together and makes
 * one draw call per run. add fills the three vectors, which must stay in step, and flush draws
 * from them and empties them. The atlas can call back into flush before it grows, and the calls
 * made then are counted in the next result.
 */
#include "host/render/batch.h"

namespace host {
namespace {

constexpr std::string_view vertex_shader = R"(
layout(location = 0) in vec4 clip;
layout(location = 1) in vec2 corner_uv;
layout(location = 2) in vec4 corner_colour;
uniform vec2 texel;  // the size of one pixel of the texture, in its coordinates
out vec2 uv;
out vec4 colour;
void main() {
    gl_Position = clip;
    uv = corner_uv * texel;
    colour = corner_colour;
})";

constexpr std::string_view fragment_shader = R"(
uniform sampler2D atlas;
in vec2 uv;
in vec4 colour;
out vec4 pixel;
void main() {
#ifdef TEXTURED
    pixel = texture(atlas, uv) * colour;
#else
    // Never true: the plain program reads the uv as the textured one does, so that the driver sets up the
    // triangles of both with the same code. It builds that code for each set of inputs a program reads, and
    // keeps none of it on disk: a second set cost the first picture some 3 ms.
    pixel = uv.x + uv.y < -1e30 ? vec4(0) : colour;
#endif
})";

}  // namespace

Batch::Batch() {
    glBindVertexArray(layout_);
    glBindBuffer(GL_ARRAY_BUFFER, vertex_buffer_);
    // The vertex array remembers the index buffer, so flush gets it back with layout_. It does not
    // remember the GL_ARRAY_BUFFER binding, which flush has to set again.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, index_buffer_);
    gl::attribute(0, 4, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, clip));
    gl::attribute(1, 2, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, uv));
    gl::attribute(2, 4, GL_UNSIGNED_BYTE, sizeof(Vertex), offsetof(Vertex, colour));
    // flush zeroes early_calls_ and returns it within its sum, and the right side of += is
    // evaluated first: with 2 early calls and 3 runs waiting, the result is 0 + 5.
    atlas.before_growing = [this] { early_calls_ += flush(); };
}

const gl::Program& Batch::program(bool textured) {
    auto& program = programs_[textured];
    if (!program)
        program.emplace(textured ? "#define TEXTURED" : "", vertex_shader, fragment_shader);
    return *program;
}

void Batch::add(Style style, const std::array<Vertex, 4>& corners) {
    const auto first = static_cast<std::uint32_t>(vertices_.size());
    vertices_.insert(vertices_.end(), corners.begin(), corners.end());
    // The triangles share the diagonal from the first corner to the third. A second quad has first
    // = 4 and gives 4, 5, 6, 4, 6, 7.
    indices_.insert(indices_.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
    // Styles A, B, A make three runs: joining the two As would change what is drawn over what.
    if (runs_.empty() || runs_.back().style != style)
        runs_.push_back({style});
    runs_.back().end = indices_.size();
}

int Batch::flush() {
    if (runs_.empty())
        return std::exchange(early_calls_, 0);
    atlas.upload();
    glBindVertexArray(layout_);
    glBindBuffer(GL_ARRAY_BUFFER, vertex_buffer_);
    glBufferData(GL_ARRAY_BUFFER, vertices_.size() * sizeof(Vertex), vertices_.data(), GL_STREAM_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, indices_.size() * sizeof(std::uint32_t), indices_.data(),
                 GL_STREAM_DRAW);
    // The source is added unscaled, so colours must arrive already multiplied by their alpha.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);

    size_t begin = 0;
    for (const auto& [style, end] : runs_) {
        const bool textured = style.texture != 0;
        const gl::Program& drawing = program(textured);
        drawing.use();
        if (textured) {
            glBindTexture(GL_TEXTURE_2D, style.texture);
            drawing.set("texel", 1.0f / Vec2{atlas.size_of(style.texture)});
        }
        gl::switch_to(GL_BLEND, style.blended);
        // The offset is in bytes: a run from index 6 to 18 draws 12 indices from byte 24.
        glDrawElements(GL_TRIANGLES, end - begin, GL_UNSIGNED_INT,
                       reinterpret_cast<const void*>(begin * sizeof(std::uint32_t)));
        begin = end;
    }
    const int calls = static_cast<int>(runs_.size()) + std::exchange(early_calls_, 0);
    vertices_.clear();
    indices_.clear();
    runs_.clear();
    return calls;
}

}  // namespace host
