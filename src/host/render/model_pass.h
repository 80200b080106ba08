// Draws models: culled, and all copies of a mesh in one call.
#pragma once

#include <map>
#include <optional>

#include "host/render/camera.h"
#include "host/render/gl.h"
#include "host/render/model.h"

namespace host {

class ModelPass {
public:
    /// Sorts out what the camera sees.
    void prepare(const Camera& camera, const View& view, const std::vector<const Model*>& models);
    /// Each returns the number of draw calls.
    int draw_solid() { return draw(false); }
    int draw_see_through() { return draw(true); }
    /// Frees what no mesh needs any more, and the patterns.
    void tidy();
    /// For a scene without models: the programs, and the driver's code for them, go too.
    void let_go_of_programs();

private:
    enum Shading { lit, patterned, plain, shading_count };

    struct Copy {
        Mat4 matrix;
        Vec4 colour;
        Vec4 look;  ///< outline width, how lit, pattern offset
    };
    struct Item {
        const Model* model;
        const Mesh* mesh;  ///< the model's own, or its far one
        Copy copy;
        float distance;
        bool outline;

        /// What may share a draw call. Outlines are all drawn alike, whatever the material.
        auto kind() const {
            const Material& material = model->material;
            if (outline)
                return std::tuple{mesh->get(), true, false, 0, false};
            return std::tuple{mesh->get(), false, material.two_sided, material.pattern.id(), material.lit};
        }
    };
    struct Uploaded {
        std::weak_ptr<const MeshData> mesh;
        gl::VertexArray layout;
        gl::Buffer vertices;
        gl::Buffer indices;
    };

    int draw(bool see_through);
    void draw_copies(const Item& first, const std::vector<Copy>& copies);
    void use_program(Shading shading);
    void bind_mesh(const Mesh& mesh);
    void bind_pattern(Art art);

    std::array<std::optional<gl::Program>, shading_count> programs_;
    std::array<bool, shading_count> uniforms_set_{};  ///< this frame
    std::map<const MeshData*, Uploaded> meshes_;
    std::map<int, gl::Texture> patterns_;
    gl::Buffer copy_buffer_;
    std::vector<Item> items_;
    Mat4 to_clip_;
    Haze haze_;
    Vec3 eye_;
    Vec3 light_;
};

}  // namespace host
