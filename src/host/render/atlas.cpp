#include "host/render/atlas.h"

#include <fmt/core.h>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <cstring>
#include <future>
#include <mutex>
#include <optional>
#include <thread>

#include "host/device/assets.h"
#include "host/device/heap.h"
#include "host/problem.h"
#include "host/render/art_cache.h"
#include "host/render/font.h"

namespace host {
namespace {

// The software driver clears a whole texture when it is made, so a page costs its size in memory and in time
// at once, and the first is made before the app's first picture. A shared page holds half a square of 2048,
// which is what most scenes show and keeps the draw calls few; its texture starts with the bottom half of
// that, which holds what nearly every scene shows, and grows once more is packed.
// A large picture gets a page of its own, just its size, so that the shared pages stay few.
constexpr glm::ivec2 page_size{2048, 1024};
constexpr int first_rows = 512;
constexpr int largest_shared = page_size.x * page_size.y / 8;  // pixels
constexpr float longest_side = 1600;                           // pixels; a larger picture is stretched
constexpr int margin = 1;
constexpr float zoom_step = 1.5f;  // a picture redrawn larger is drawn this much larger than asked
// Shown this much smaller than it is wanted, the largest copy of a picture is nearly too small: its next
// step is rasterised away from the frames, ready for when the zoom gets there.
constexpr float ahead_ratio = 0.95f;
constexpr float ahead_ratio_floor = 0.85f;  // smaller than this, a copy is too small to serve
// Between frames, more than this many pixels of pages means that a zoom is asking for sizes without end.
constexpr float most_pixels = 2 * 2048 * 2048;

/// Writes `rows`, the band of a picture of `height` rows that starts at `first_row`, into the room at `at`.
/// With `extend`, the margin repeats the edge, so that tiles meet without a seam. Otherwise it is clear.
/// The band goes up as it stands and its margin a line at a time, so that no padded copy is made.
void write_rows(GLuint texture, glm::ivec2 at, const Bitmap& rows, int first_row, int height, bool extend) {
    static_assert(margin == 1);
    const int width = rows.width;
    const auto pixel = [&](int x, int y) {
        std::uint32_t rgba = 0;
        if (extend)
            std::memcpy(&rgba, &rows.pixels[(static_cast<size_t>(y) * width + x) * 4], 4);
        return rgba;
    };
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexSubImage2D(GL_TEXTURE_2D, 0, at.x + 1, at.y + 1 + first_row, width, rows.height, GL_RGBA,
                    GL_UNSIGNED_BYTE, rows.pixels.data());

    std::vector<std::uint32_t> edge(std::max(width, rows.height) + 2);
    for (const int y : {0, rows.height - 1}) {
        const bool top = first_row + y == 0;
        if (!top && first_row + y != height - 1)
            continue;
        edge.front() = pixel(0, y);
        for (int x = 0; x < width; ++x)
            edge[x + 1] = pixel(x, y);
        edge[width + 1] = pixel(width - 1, y);
        glTexSubImage2D(GL_TEXTURE_2D, 0, at.x, at.y + (top ? 0 : height + 1), width + 2, 1, GL_RGBA,
                        GL_UNSIGNED_BYTE, edge.data());
    }
    for (const int x : {0, width - 1}) {
        for (int y = 0; y < rows.height; ++y)
            edge[y] = pixel(x, y);
        glTexSubImage2D(GL_TEXTURE_2D, 0, at.x + (x == 0 ? 0 : width + 1), at.y + 1 + first_row, 1,
                        rows.height, GL_RGBA, GL_UNSIGNED_BYTE, edge.data());
    }
}

void write(GLuint texture, glm::ivec2 at, const Bitmap& bitmap, bool extend) {
    write_rows(texture, at, bitmap, 0, bitmap.height, extend);
}

/// Glyphs kept on disk belong to the fonts of their time.
const std::string& fonts_stamp() {
    static const std::string stamp = [] {
        std::string sizes;
        std::error_code error;
        for (const auto& entry : std::filesystem::directory_iterator{asset_root() / "fonts", error})
            sizes += fmt::format("{} {} ", entry.path().filename().string(), entry.file_size(error));
        return sizes;
    }();
    return stamp;
}

/// Lets pictures and bands of pictures start in order, while the pixels of those started and not yet written
/// stay under a limit, so that a scene of large pictures does not hold them all at once. A larger one starts
/// alone.
class Admission {
public:
    explicit Admission(float most_pixels) : most_pixels_(most_pixels) {}

    /// Waits until the picture or band at `index`, of `pixels`, may start.
    void enter(size_t index, float pixels) {
        std::unique_lock lock{mutex_};
        changed_.wait(lock, [&] {
            return next_ == index && (pixels == 0 || held_ == 0 || held_ + pixels <= most_pixels_);
        });
        ++next_;
        held_ += pixels;
        changed_.notify_all();
    }

    /// Once its pixels are written.
    void leave(float pixels) {
        {
            const std::lock_guard lock{mutex_};
            held_ -= pixels;
        }
        changed_.notify_all();
    }

private:
    std::mutex mutex_;
    std::condition_variable changed_;
    float most_pixels_;
    float held_ = 0;
    size_t next_ = 0;
};

bool is_opaque(const Bitmap& bitmap) {
    for (size_t i = 3; i < bitmap.pixels.size(); i += 4) {
        if (bitmap.pixels[i] < 250)
            return false;
    }
    return true;
}

/// Copies the bottom rows of one texture into another, read through a framebuffer of its own.
void copy_rows(GLuint from, GLuint to, glm::ivec2 size) {
    GLint reading = 0;
    glGetIntegerv(GL_READ_FRAMEBUFFER_BINDING, &reading);
    const gl::Framebuffer source;
    glBindFramebuffer(GL_READ_FRAMEBUFFER, source);
    glFramebufferTexture2D(GL_READ_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, from, 0);
    glBindTexture(GL_TEXTURE_2D, to);
    glCopyTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, 0, 0, size.x, size.y);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, static_cast<GLuint>(reading));
}

/// A picture's pixels into the room kept for it.
void place(Region& region, glm::ivec2 at, const Bitmap& bitmap) {
    region.opaque = is_opaque(bitmap);
    write(region.texture, at, bitmap, true);
}

}  // namespace

Atlas::Page& Atlas::add_page(glm::ivec2 size, bool shared) {
    Page& page = *pages_.emplace_back(std::make_unique<Page>());
    page.shared = shared;
    page.nodes.resize(size.x);
    stbrp_init_target(&page.packer, size.x, size.y, page.nodes.data(), size.x);
    resize(page, shared ? glm::ivec2{size.x, first_rows} : size);
    return page;
}

void Atlas::resize(Page& page, glm::ivec2 size) {
    const glm::ivec2 was = page.size;
    // A page that grows is copied into a texture of its own, so that the driver holds the old and the new,
    // rather than a copy besides: what the frame drew from the old name so far is drawn first, and what is
    // in the page takes the new.
    gl::Texture larger;
    if (was.y > 0 && before_growing)
        before_growing();
    glBindTexture(GL_TEXTURE_2D, larger);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, size.x, size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    if (was.y > 0) {
        copy_rows(page.texture, larger, was);
        const auto move = [&](Region& region) {
            if (region.texture == page.texture)
                region.texture = larger;
        };
        move(white_);
        for (auto& [id, regions] : pictures_)
            std::ranges::for_each(regions, move);
        for (auto& [key, region] : glyphs_)
            move(region);
    }
    page.texture = std::move(larger);
    pixels_ += static_cast<float>(size.x) * size.y - static_cast<float>(was.x) * was.y;
    page.size = size;
}

glm::ivec2 Atlas::size_of(GLuint texture) const {
    const auto page =
        std::ranges::find(pages_, texture, [](const auto& page) { return GLuint{page->texture}; });
    return page == pages_.end() ? glm::ivec2{1} : (*page)->size;
}

Atlas::Atlas() {
    clear();
}

void Atlas::clear() {
    for (auto& [art, ahead] : ahead_)
        drop(std::move(ahead.bitmap));
    ahead_.clear();
    pictures_.clear();
    glyphs_.clear();
    pages_.resize(std::min<size_t>(pages_.size(), 1));
    pixels_ = pages_.empty() ? 0 : static_cast<float>(pages_.front()->size.x * pages_.front()->size.y);
    pixels_used_ = 0;
    Page& first = pages_.empty() ? add_page(page_size, true) : *pages_.front();
    stbrp_init_target(&first.packer, page_size.x, page_size.y, first.nodes.data(), page_size.x);

    const glm::ivec2 at = reserve({1, 1}, white_);
    write(white_.texture, at, {1, 1, {255, 255, 255, 255}}, true);
    white_.opaque = true;
}

void Atlas::tidy(bool new_scene) {
    // The disk cache is written to in the first frame alone, and looking over its files would hold up the
    // first picture by most of a millisecond: it is tidied once that picture is shown.
    if (++frame_ == 2)
        art_cache::make_room();
    std::erase_if(dropped_, [](const std::future<Bitmap>& bitmap) {
        return bitmap.wait_for(std::chrono::seconds{0}) == std::future_status::ready;
    });
    // A new scene starts from an empty first page: what the last one left there would push the new
    // scene's art onto a second page for as long as it runs.
    if (new_scene || pixels_ > most_pixels)
        clear();
}

glm::ivec2 Atlas::reserve(glm::ivec2 size, Region& region) {
    stbrp_rect room{.w = size.x + 2 * margin, .h = size.y + 2 * margin};
    const bool shared = room.w * room.h <= largest_shared && room.w <= page_size.x && room.h <= page_size.y;
    Page* page = nullptr;
    for (const auto& known : pages_) {
        if (shared && known->shared && stbrp_pack_rects(&known->packer, &room, 1)) {
            page = known.get();
            break;
        }
    }
    if (!page) {
        page = &add_page(shared ? page_size : glm::ivec2{room.w, room.h}, shared);
        stbrp_pack_rects(&page->packer, &room, 1);
    }
    // A page is packed from its bottom row up.
    if (room.y + room.h > page->size.y)
        resize(*page, page_size);
    pixels_used_ += static_cast<float>(room.w) * room.h;

    const glm::ivec2 at{room.x, room.y};
    region.texture = page->texture;
    region.size = Vec2{size};
    region.uv_low = Vec2{at.x + margin, at.y + margin + size.y};
    region.uv_high = Vec2{at.x + margin + size.x, at.y + margin};
    return at;
}

glm::ivec2 Atlas::size_at(Art art, float scale) {
    const float largest_scale = longest_side / std::max(art.size().x, art.size().y);
    return glm::max(glm::ivec2{glm::round(art.size() * std::min(scale, largest_scale))}, 1);
}

const Region& Atlas::picture(Art art, float scale) {
    const glm::ivec2 size = size_at(art, scale);
    const auto ratio_to = [&](glm::ivec2 drawn) {
        return static_cast<float>(drawn.x + drawn.y) / static_cast<float>(size.x + size.y);
    };
    const auto near_enough = [](float ratio) { return ratio > ahead_ratio_floor && ratio < 1.7f; };

    // One that is a little off will do: it is hardly softer, and a zoom must not redraw all art in every
    // frame.
    std::deque<Region>& known = pictures_[art.id()];
    for (const Region& region : known) {
        const float ratio = ratio_to(glm::ivec2{region.size});
        if (!near_enough(ratio))
            continue;
        const bool largest =
            std::ranges::all_of(known, [&](const Region& other) { return other.size.x <= region.size.x; });
        if (ratio < ahead_ratio && largest)
            draw_ahead(art, region);
        return region;
    }
    // Wanted larger than in any frame before, it is being zoomed into: drawn a step larger still, it serves
    // the next frames of the zoom too, no more reduced than a picture that is a little off. One frame that
    // shows it at two sizes is no zoom.
    const bool growing = !known.empty() && std::ranges::all_of(known, [&](const Region& region) {
        return region.size.x < static_cast<float>(size.x) && region.frame < frame_;
    });
    if (const auto ahead = ahead_.find(art.id()); growing && ahead != ahead_.end()) {
        Ahead drawn = std::move(ahead->second);
        ahead_.erase(ahead);
        if (!near_enough(ratio_to(drawn.size))) {
            drop(std::move(drawn.bitmap));
        } else if (const Bitmap bitmap = drawn.bitmap.get(); !bitmap.pixels.empty()) {
            Region& region = known.emplace_back();
            region.frame = frame_;
            place(region, reserve(drawn.size, region), bitmap);
            return region;
        }
    }
    Region& region = known.emplace_back();
    region.frame = frame_;
    pending_.push_back({art, &region, reserve(growing ? size_at(art, zoom_step * scale) : size, region)});
    return region;
}

void Atlas::drop(std::future<Bitmap> bitmap) {
    if (bitmap.valid())
        dropped_.push_back(std::move(bitmap));
}

void Atlas::draw_ahead(Art art, const Region& region) {
    // The size that the next step of the zoom will ask for, once this one is too small.
    const glm::ivec2 size = size_at(art, region.size.x / art.size().x * zoom_step / ahead_ratio_floor);
    if (size.x <= static_cast<int>(region.size.x) || ahead_.contains(art.id()))
        return;
    ahead_.emplace(art.id(), Ahead{size, std::async(std::launch::async, [svg = art.svg(), size] {
                                       Bitmap bitmap = rasterise(svg, size.x, size.y);
                                       // What the rasteriser freed would stay until the next upload.
                                       heap::give_back();
                                       return bitmap;
                                   })});
}

const Region& Atlas::glyph(char32_t character, int pixels_per_em, float border) {
    const std::uint64_t half_pixels = std::lround(border * 2);
    const auto [entry, is_new] =
        glyphs_.try_emplace(character | std::uint64_t(pixels_per_em) << 32 | half_pixels << 48);
    Region& region = entry->second;
    if (!is_new)
        return region;

    const std::string key = uploaded_ ? ""
                                      : fmt::format("glyph {:x} {} {} {}", std::uint32_t{character},
                                                    pixels_per_em, half_pixels, fonts_stamp());
    const std::optional<art_cache::Kept> kept = uploaded_ ? std::nullopt : art_cache::find(key);
    const font::Glyph glyph = kept ? font::Glyph{kept->bitmap, kept->point}
                                   : font::render(character, pixels_per_em, half_pixels / 2.0f);
    if (!uploaded_ && !kept)
        art_cache::keep(key, {glyph.bitmap, glyph.corner});
    if (glyph.bitmap.pixels.empty())
        return region;
    const glm::ivec2 at = reserve({glyph.bitmap.width, glyph.bitmap.height}, region);
    region.corner = Vec2{glyph.corner};
    write(region.texture, at, glyph.bitmap, false);
    return region;
}

void Atlas::upload() {
    if (pending_.empty())
        return;
    // The workers rasterise in order, and each picture goes into its page as soon as it is done, so that
    // few bitmaps are held at once: a million pixels at most, besides one larger picture.
    // A large picture is cut into bands, drawn side by side on the workers, so that one picture does not
    // hold up the frame while the other workers wait; each band goes into the page as soon as it and those
    // above it are done, so that the whole picture is never held, nor the rasteriser's surface of it.
    constexpr float most_pixels_held = 1 << 20;
    constexpr int pixels_per_band = 1 << 17;
    constexpr size_t most_threads = 4;
    const bool first_frame = !std::exchange(uploaded_, true);

    struct Band {
        size_t picture;
        int first_row;
        int rows;
        Bitmap bitmap;
        std::atomic_flag done;
    };
    std::deque<Band> bands;
    for (size_t i = 0; i < pending_.size(); ++i) {
        const glm::ivec2 size{pending_[i].region->size};
        // What is kept on disk is kept whole.
        const int count = first_frame ? 1 : std::clamp(size.x * size.y / pixels_per_band, 1, size.y);
        for (int band = 0; band < count; ++band) {
            Band& added = bands.emplace_back();
            added.picture = i;
            added.first_row = size.y * band / count;
            added.rows = size.y * (band + 1) / count - added.first_row;
        }
    }

    const auto pixels_of = [&](const Band& band) {
        return pending_[band.picture].region->size.x * static_cast<float>(band.rows);
    };
    std::atomic<size_t> next = 0;
    Admission admission{most_pixels_held};
    const auto work = [&] {
        for (size_t b = next++; b < bands.size(); b = next++) {
            Band& band = bands[b];
            admission.enter(b, pixels_of(band));
            const glm::ivec2 size{pending_[band.picture].region->size};
            const std::string& svg = pending_[band.picture].art.svg();
            if (band.rows == size.y) {
                const std::string key = first_frame ? fmt::format("{}x{} {}", size.x, size.y, svg) : "";
                std::optional<art_cache::Kept> kept = first_frame ? art_cache::find(key) : std::nullopt;
                band.bitmap = kept ? std::move(kept->bitmap) : rasterise(svg, size.x, size.y);
                if (first_frame && !kept)
                    art_cache::keep(key, {band.bitmap});
            } else {
                band.bitmap = rasterise_rows(svg, size, band.first_row, band.rows);
            }
            band.done.test_and_set();
            band.done.notify_one();
        }
    };
    {
        std::vector<std::jthread> threads;
        while (threads.size() < std::min(bands.size(), most_threads))
            threads.emplace_back(work);
        // One band that cannot be drawn leaves the picture empty, as a whole one would be.
        bool failed = false;
        for (Band& band : bands) {
            band.done.wait(false);
            const Bitmap bitmap = std::move(band.bitmap);
            const auto& [art, region, at] = pending_[band.picture];
            const int height = static_cast<int>(region->size.y);
            if (band.first_row == 0) {
                failed = false;
                region->opaque = true;
            }
            failed = failed || bitmap.pixels.empty();
            if (!failed) {
                region->opaque = region->opaque && is_opaque(bitmap);
                write_rows(region->texture, at, bitmap, band.first_row, height, true);
            }
            if (band.first_row + band.rows == height && failed) {
                report_problem(art.name() + " cannot be drawn");
                region->opaque = false;
                const int width = static_cast<int>(region->size.x);
                write(region->texture, at,
                      {width, height, std::vector<std::uint8_t>(static_cast<size_t>(width) * height * 4)},
                      false);
            }
            admission.leave(pixels_of(band));
        }
    }
    pending_.clear();
    // The rasteriser's workings, taken and freed on four threads among what the scene keeps, leave the heap
    // full of holes: some MiB, resident until the next scene.
    heap::give_back();
}

}  // namespace host
