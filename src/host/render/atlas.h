// Packs pictures and glyphs into shared textures, each at the size it is first wanted.
#pragma once

#include <stb_rect_pack.h>

#include <deque>
#include <functional>
#include <future>
#include <memory>
#include <unordered_map>

#include "host/render/art.h"
#include "host/render/gl.h"

namespace host {

struct Region {
    GLuint texture = 0;
    Vec2 uv_low;  ///< the picture's bottom left, in pixels of its texture
    Vec2 uv_high;
    Vec2 size;    ///< pixels
    Vec2 corner;  ///< of a glyph: its top left, in pixels from the pen
    bool opaque = false;
    int frame = 0;  ///< that first asked for it, counted by the atlas

    /// Where a point of the picture is, (0, 0) its bottom left and (1, 1) its top right.
    Vec2 uv_at(Vec2 fraction) const { return glm::mix(uv_low, uv_high, fraction); }
};

class Atlas {
public:
    Atlas();

    /// `scale` is screen pixels for each pixel of the picture. Its pixels arrive with `upload`.
    const Region& picture(Art art, float scale);
    const Region& glyph(char32_t character, int pixels_per_em, float border);
    const Region& white() const { return white_; }
    /// Of a texture of the atlas, in pixels. A page's texture may grow while a frame is painted, and keeps
    /// its pixels where they were.
    glm::ivec2 size_of(GLuint texture) const;
    /// Called before a page grows into a texture of its own: what was drawn from the old one so far is drawn
    /// first.
    std::function<void()> before_growing;

    /// Rasterises the pictures asked for since the last call, on all cores.
    void upload();
    /// Between frames: forgets everything if much has gathered. A new scene is the moment to do so early.
    void tidy(bool new_scene);

private:
    struct Page {
        gl::Texture texture;
        glm::ivec2 size{};  ///< of its texture; the packer may have more rows, which the texture grows to
        bool shared = false;
        stbrp_context packer;
        std::vector<stbrp_node> nodes;
    };
    /// The next, larger step of a picture being zoomed into, rasterised ahead of the frame that wants it.
    struct Ahead {
        glm::ivec2 size;
        std::future<Bitmap> bitmap;
    };
    struct Pending {
        Art art;
        Region* region;
        glm::ivec2 at;
    };

    static glm::ivec2 size_at(Art art, float scale);
    void draw_ahead(Art art, const Region& region);
    /// A step no longer wanted finishes on its own: waiting for it would hold up the frame.
    void drop(std::future<Bitmap> bitmap);
    void clear();
    Page& add_page(glm::ivec2 size, bool shared);
    void resize(Page& page, glm::ivec2 size);
    /// Finds room, fills in `region` and returns where its pixels go.
    glm::ivec2 reserve(glm::ivec2 size, Region& region);

    std::vector<std::unique_ptr<Page>> pages_;
    std::unordered_map<int, std::deque<Region>> pictures_;
    std::unordered_map<std::uint64_t, Region> glyphs_;
    std::vector<Pending> pending_;
    std::unordered_map<int, Ahead> ahead_;
    std::vector<std::future<Bitmap>> dropped_;  ///< let go between frames once done
    Region white_;
    float pixels_ = 0;       ///< of all pages
    float pixels_used_ = 0;  ///< of the pictures and glyphs in the pages
    int frame_ = 0;
    /// Until the first frame is drawn, what it needs comes from the disk cache, and goes there.
    bool uploaded_ = false;
};

}  // namespace host
