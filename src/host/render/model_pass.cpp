/*
 * Draws models in batches of instanced copies. prepare culls the models, makes an item for each
 * one left and perhaps a second for its outline, and sorts items of one kind next to each other;
 * draw then walks that list and issues one call per run. Items point into the models, so these
 * must outlive both draws of a frame. Programs, mesh buffers and pattern textures are made at
 * first use and kept until tidy or let_go_of_programs drops them.
 */
#include "host/render/model_pass.h"

#include <glm/matrix.hpp>

#include "host/time/clock.h"

namespace host {
namespace {

constexpr Rgba ink = rgb(0x232946);
static_assert(std::is_same_v<MeshIndex, std::uint16_t>, "drawn as GL_UNSIGNED_SHORT");

/// The next mipmap level: each pixel the mean of the two by two beneath it (of the edge, at an odd size).
Bitmap half_size(const Bitmap& bitmap) {
    Bitmap half{std::max(1, bitmap.width / 2), std::max(1, bitmap.height / 2), {}};
    half.pixels.resize(static_cast<size_t>(half.width) * half.height * 4);
    const auto at = [&](int x, int y, int channel) -> int {
        // At a side of 1 pixel, 2 * x + 1 is 1 and is held to 0, so the only column or row is read
        // twice.
        x = std::min(x, bitmap.width - 1);
        y = std::min(y, bitmap.height - 1);
        return bitmap.pixels[(static_cast<size_t>(y) * bitmap.width + x) * 4 + channel];
    };
    for (int y = 0; y < half.height; ++y) {
        for (int x = 0; x < half.width; ++x) {
            for (int channel = 0; channel < 4; ++channel) {
                const int sum = at(2 * x, 2 * y, channel) + at(2 * x + 1, 2 * y, channel) +
                                at(2 * x, 2 * y + 1, channel) + at(2 * x + 1, 2 * y + 1, channel);
                // Adding 2 rounds to the nearest value: 10, 10, 11 and 11 sum to 42 and give 11,
                // where plain division would give 10 and darken each level a little more.
                half.pixels[(static_cast<size_t>(y) * half.width + x) * 4 + channel] =
                    static_cast<std::uint8_t>((sum + 2) / 4);
            }
        }
    }
    return half;
}

// The haze is mixed in at the corners, so that a pixel has only to choose between two tones.
constexpr std::string_view vertex_shader = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in vec4 corner_colour;
layout(location = 3) in vec2 corner_uv;
layout(location = 4) in mat4 matrix;
layout(location = 8) in vec4 copy_colour;
layout(location = 9) in vec4 look;
uniform mat4 to_clip;
uniform vec4 eye, light, haze_colour, haze_range;
out vec4 colour;
out vec4 shading;
out vec2 uv;
void main() {
    vec3 facing = normalize(mat3(matrix) * normal);
    vec3 world = (matrix * vec4(position, 1.0)).xyz + facing * look.x;
    gl_Position = to_clip * vec4(world, 1.0);
    float clear = 1.0 - smoothstep(haze_range.x, haze_range.y, distance(world, eye.xyz));
    vec4 own = look.x > 0.0 ? copy_colour : corner_colour * copy_colour;
    colour = vec4(mix(haze_colour.rgb, own.rgb, clear), own.a);
    shading = vec4(own.rgb * vec3(0.20, 0.22, 0.12) * clear * look.y, dot(facing, light.xyz));
#ifdef PATTERNED
    colour.rgb = own.rgb * clear;
    shading.rgb = haze_colour.rgb * (1.0 - clear);
    shading.a = look.y > 0.0 ? shading.a : -1.0;
    uv = corner_uv - look.zw;
#endif
})";

// shading.a is the normal's dot product with the light's direction of travel. The ramp is 0 up to
// about -0.19 and 1 from about -0.11, so the two tones meet in a narrow soft edge. An unlit
// pattern gets -1 from the vertex shader, which keeps it at 0.
constexpr std::string_view fragment_shader = R"(
uniform sampler2D pattern;
in vec4 colour;
in vec4 shading;
in vec2 uv;
out vec4 pixel;
void main() {
    float in_shade = clamp(shading.a * 14.0 + 2.6, 0.0, 1.0);
#if defined(PATTERNED)
    pixel = texture(pattern, uv) * colour * vec4(vec3(1.0 - 0.18 * in_shade), 1.0);
    pixel.rgb += shading.rgb;
#elif defined(LIT)
    pixel = vec4(colour.rgb - shading.rgb * in_shade, colour.a);
#else
    pixel = colour;
#endif
})";

// Tests a sphere against the six planes of the clip volume. A sphere near a corner of the volume
// may pass though none of it shows; one that shows is not rejected.
bool in_view(const Mat4& rows, Vec3 centre, float radius) {
    for (int side = 0; side < 6; ++side) {
        // rows is the transposed matrix, so rows[3] is the row that yields w. Side 3, for example,
        // is w - y, the upper edge. The plane is not of unit length, hence the length beside the
        // radius below.
        const Vec4 plane = rows[3] + rows[side / 2] * (side % 2 ? -1.0f : 1.0f);
        if (glm::dot(plane, Vec4{centre, 1}) < -radius * glm::length(Vec3{plane}))
            return false;
    }
    return true;
}

}  // namespace

void ModelPass::prepare(const Camera& camera, const View& view, const std::vector<const Model*>& models) {
    to_clip_ = view.to_clip;
    haze_ = camera.haze;
    eye_ = camera.object().position();
    light_ = normalized(camera.light);
    // The programs still hold the last frame's camera, light and haze, so each must be given the
    // new ones at its next use.
    uniforms_set_.fill(false);
    items_.clear();

    const Mat4 rows = glm::transpose(view.to_clip);
    for (const Model* model : models) {
        const Material& material = model->material;
        const Mat4 matrix = model->object().drawn_matrix();
        const Vec3 centre = transform_point(matrix, model->mesh->centre);
        // The largest scale keeps the sphere big enough under uneven scaling, and the absolute
        // value keeps a mirrored axis from shrinking it.
        const Vec3 scale = glm::abs(model->object().scale());
        const float radius = model->mesh->radius * std::max({scale.x, scale.y, scale.z});
        const float distance = glm::distance(centre, eye_);
        // Measured to the near side of the sphere: with a radius of 5 and a draw distance of 100,
        // the model goes once its centre is more than 105 away.
        if (distance - radius > model->draw_distance || !in_view(rows, centre, radius))
            continue;
        const Mesh* mesh = model->far_mesh && distance > model->far_from ? &model->far_mesh : &model->mesh;

        // Whole repeats change nothing, so only the fraction is sent: a scroll of 0.3 at 100.5
        // seconds is 30.15, sent as 0.15. Taken in doubles, it stays smooth however long the game
        // has run.
        const Vec2 offset{glm::fract(glm::dvec2{material.scroll} * game_time())};
        items_.push_back({model,
                          mesh,
                          {matrix, gl::as_vector(material.colour), {0, material.lit, offset}},
                          distance,
                          false});
        // In perspective the width shrinks with distance: 0.03 units at 1,000 pixels per unit is
        // 1.2 pixels at distance 25, but 0.3 at 100, where the outline is left out.
        const float outline_pixels =
            material.outline * view.pixels_per_unit / (view.perspective ? distance : 1);
        if (outline_pixels > 0.6f)
            items_.push_back(
                {model, mesh, {matrix, gl::as_vector(ink), {material.outline, 0, 0, 0}}, distance, true});
    }

    // Near things first, so that what they hide is not shaded. Copies of one kind stay together.
    std::map<decltype(items_[0].kind()), float> nearest;
    for (const Item& item : items_) {
        float& known = nearest.try_emplace(item.kind(), 1e30f).first->second;
        // Counting to the far side puts wide things late: ground with its centre 10 away and a
        // radius of 50 counts as 60, after a crate at 20 with a radius of 1.
        known = std::min(known, item.distance + (*item.mesh)->radius);
    }
    for (Item& item : items_)
        item.distance = nearest[item.kind()];
    // The kind breaks ties between kinds at the same distance, which could otherwise interleave
    // and split their runs in draw.
    std::ranges::stable_sort(items_, {}, [](const Item& item) {
        return std::pair{item.distance, item.kind()};
    });
}

int ModelPass::draw(bool see_through) {
    gl::switch_to(GL_BLEND, see_through);
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ZERO, GL_ONE);
    // See-through surfaces are tested against depth but do not write it, so one does not cut out
    // another behind it.
    glDepthMask(!see_through);
    glFrontFace(GL_CW);
    // Turns the list to far kinds first, for blending. It changes items_ itself, so the solid pass
    // has to come before this one, and this one runs once for each prepare.
    if (see_through)
        std::ranges::reverse(items_);

    int calls = 0;
    std::vector<Copy> copies;
    for (size_t i = 0; i < items_.size(); ++i) {
        // The kind leaves the colour out, so one run can mix solid and see-through copies. If the
        // second of three is see-through, the solid pass draws the first and third in one call.
        if ((items_[i].copy.colour.a < 1) == see_through)
            copies.push_back(items_[i].copy);
        if (copies.empty() || (i + 1 < items_.size() && items_[i + 1].kind() == items_[i].kind()))
            continue;
        draw_copies(items_[i], copies);
        copies.clear();
        ++calls;
    }
    glDisable(GL_CULL_FACE);
    glDepthMask(GL_FALSE);
    return calls;
}

void ModelPass::draw_copies(const Item& first, const std::vector<Copy>& copies) {
    const Material& material = first.model->material;
    // A pattern wins over lit, since the patterned program does its own shading and learns from
    // look.y whether to.
    const Shading shading = first.outline ? plain : material.pattern ? patterned : material.lit ? lit : plain;
    use_program(shading);
    if (shading == patterned)
        bind_pattern(material.pattern);
    // An outline is the back of the mesh, swollen.
    gl::switch_to(GL_CULL_FACE, first.outline || !material.two_sided);
    glCullFace(first.outline ? GL_FRONT : GL_BACK);

    bind_mesh(*first.mesh);
    // The array buffer binding is not part of the vertex layout, and bind_mesh may have left
    // another buffer there or none.
    glBindBuffer(GL_ARRAY_BUFFER, copy_buffer_);
    glBufferData(GL_ARRAY_BUFFER, copies.size() * sizeof(Copy), copies.data(), GL_STREAM_DRAW);
    glDrawElementsInstanced(GL_TRIANGLES, (*first.mesh)->indices.size(), GL_UNSIGNED_SHORT, nullptr,
                            copies.size());
}

void ModelPass::use_program(Shading shading) {
    // In the order of the Shading enumerators, which index it.
    constexpr std::array defines{"#define LIT", "#define PATTERNED", ""};
    auto& program = programs_[shading];
    if (!program)
        program.emplace(defines[shading], vertex_shader, fragment_shader);
    program->use();
    // The same for every call of a frame: the driver would look each up and check it anew.
    if (std::exchange(uniforms_set_[shading], true))
        return;
    program->set("to_clip", to_clip_);
    program->set("eye", Vec4{eye_, 1});
    program->set("light", Vec4{light_, 0});
    program->set("haze_colour", gl::as_vector(haze_.colour));
    program->set("haze_range", Vec4{haze_.begin, haze_.end, 0, 0});
}

void ModelPass::bind_mesh(const Mesh& mesh) {
    Uploaded& uploaded = meshes_[mesh.get()];
    glBindVertexArray(uploaded.layout);
    // A new entry holds an empty weak pointer, which counts as expired, so the first sight of a
    // mesh goes on to the upload.
    if (!uploaded.mesh.expired())
        return;

    uploaded.mesh = mesh;
    // The layout records this binding, so it has to be bound before the indices are.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, uploaded.indices);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, mesh->indices.size() * sizeof(MeshIndex), mesh->indices.data(),
                 GL_STATIC_DRAW);
    glBindBuffer(GL_ARRAY_BUFFER, uploaded.vertices);
    glBufferData(GL_ARRAY_BUFFER, mesh->vertices.size() * sizeof(PackedVertex), mesh->vertices.data(),
                 GL_STATIC_DRAW);
    constexpr GLsizei stride = sizeof(PackedVertex);
    gl::attribute(0, 3, GL_FLOAT, stride, offsetof(PackedVertex, position));
    // This packed format has to be declared with four components; the shader takes the first
    // three.
    gl::attribute(1, 4, GL_INT_2_10_10_10_REV, stride, offsetof(PackedVertex, packed_normal));
    gl::attribute(2, 4, GL_UNSIGNED_BYTE, stride, offsetof(PackedVertex, packed_colour));
    gl::attribute(3, 2, GL_FLOAT, stride, offsetof(PackedVertex, uv));

    glBindBuffer(GL_ARRAY_BUFFER, copy_buffer_);
    constexpr GLuint first_copy_input = 4;
    // A Copy is six Vec4: the matrix fills inputs 4 to 7, the colour 8 and look 9. A change to its
    // members must be matched in the vertex shader. The divisor of 1 moves on per copy, not per
    // corner.
    for (GLuint i = 0; i < sizeof(Copy) / sizeof(Vec4); ++i) {
        gl::attribute(first_copy_input + i, 4, GL_FLOAT, sizeof(Copy), i * sizeof(Vec4));
        glVertexAttribDivisor(first_copy_input + i, 1);
    }
}

void ModelPass::bind_pattern(Art art) {
    const auto [entry, is_new] = patterns_.try_emplace(art.id());
    glBindTexture(GL_TEXTURE_2D, entry->second);
    if (!is_new)
        return;
    // The smaller levels are averaged here. On the software driver, levels it makes itself cost twice: it
    // compiles drawing code for them on the first pattern of a run (some 100 ms in the middle of a scene
    // change), and every later frame that samples such a texture waits until all drawn before it is done.
    Bitmap level = rasterise(art.svg(), static_cast<int>(art.size().x), static_cast<int>(art.size().y));
    // The chain must reach 1 by 1, or the texture is incomplete and cannot be sampled with
    // mipmaps. 64 by 16 takes seven levels: 32 by 8, 16 by 4, 8 by 2, 4 by 1, 2 by 1 and 1 by 1
    // follow it.
    for (int index = 0;; ++index) {
        glTexImage2D(GL_TEXTURE_2D, index, GL_RGBA8, level.width, level.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     level.pixels.data());
        if (level.width <= 1 && level.height <= 1)
            break;
        level = half_size(level);
    }
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
}

void ModelPass::tidy() {
    std::erase_if(meshes_, [](const auto& entry) { return entry.second.mesh.expired(); });
    // Patterns still in use go as well, and are rasterised again when next drawn.
    patterns_.clear();
}

// uniforms_set_ stays as it is, so prepare has to run before the next draw, or a rebuilt program
// would miss its uniforms.
void ModelPass::let_go_of_programs() {
    std::ranges::fill(programs_, std::nullopt);
}

}  // namespace host
