/*
 * Sets up SDL and an OpenGL ES 3 context, and draws the app into a window or into memory. A
 * picture goes through `Parts`: `begin()` binds the window or an off-screen target, `render()`
 * runs the renderer inside the margins, and `finish()` resolves and shows it. `fit_window()` sets
 * the screen size that the margins and the renderer work from, so it belongs before drawing
 * whenever the window or the orientation has changed. `capture()` uses targets of its own.
 */
#include "host/device/display.h"

#include <SDL.h>
#include <stb_image_write.h>

#include <cstring>

#include "host/device/drivers.h"
#include "host/device/heap.h"
#include "host/device/screen.h"
#include "host/render/renderer.h"

namespace host {
namespace {

constexpr int smooth_samples = 4;

[[noreturn]] void fail(const std::string& what) {
    throw std::runtime_error(what + ": " + SDL_GetError());
}

class Video {
public:
    explicit Video(bool windowed) {
        // The override priority lets "offscreen" win even over a driver named in the environment.
        // With a window, the environment's choice is passed on, and null leaves the choice to SDL.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER,
                                windowed ? SDL_getenv(SDL_HINT_VIDEODRIVER) : "offscreen", SDL_HINT_OVERRIDE);
        SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
        SDL_SetHint(SDL_HINT_IME_SHOW_UI, "1");
        SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
        // Without a window, an interrupt ends the program as usual instead of becoming an SDL quit
        // event.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, windowed ? "0" : "1");
        if (SDL_Init(SDL_INIT_VIDEO) != 0)
            fail("no display");
        // With no desktop, SDL falls back to a driver whose windows nobody sees.
        const std::string_view driver = SDL_GetCurrentVideoDriver();
        // A driver named in the environment is taken as wanted, even one of these two.
        if (windowed && (driver == "offscreen" || driver == "dummy") && !SDL_getenv(SDL_HINT_VIDEODRIVER))
            throw std::runtime_error("no display to open a window on");
    }
    Video(const Video&) = delete;
    ~Video() { SDL_Quit(); }
};

/// Something to draw into that is not the window.
struct Target {
    // Zero samples gives plain storage. The new framebuffer is left bound.
    Target(glm::ivec2 size, int samples) : size(size), samples(samples) {
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
        attach(colour, GL_RGBA8, GL_COLOR_ATTACHMENT0);
        attach(depth, GL_DEPTH_COMPONENT24, GL_DEPTH_ATTACHMENT);
    }

    void attach(GLuint buffer, GLenum format, GLenum place) const {
        glBindRenderbuffer(GL_RENDERBUFFER, buffer);
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, size.x, size.y);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, place, GL_RENDERBUFFER, buffer);
    }

    void copy_to(GLuint other) const {
        glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, other);
        // Blitting from a multisampled buffer averages its samples; ES 3 requires equal rectangles
        // for that. Both bindings are changed afterwards.
        glBlitFramebuffer(0, 0, size.x, size.y, 0, 0, size.x, size.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    }

    glm::ivec2 size;
    int samples;
    gl::Framebuffer framebuffer;
    gl::Renderbuffer colour;
    gl::Renderbuffer depth;
};

glm::ivec2 size_for_desktop() {
    // These bounds remain if SDL cannot tell the real ones. For 1920 by 1080 the height is 972 and
    // the width 546. Measuring by the shorter side lets the window fit when turned as well.
    SDL_Rect desktop{0, 0, 1920, 1080};
    SDL_GetDisplayUsableBounds(0, &desktop);
    const int height = std::min(1280, std::min(desktop.w, desktop.h) * 9 / 10);
    return {height * 9 / 16, height};
}

/// The largest part of a window whose shape the layouts allow: 4:3 to 21:9.
glm::ivec2 usable_part(glm::ivec2 window, Orientation orientation) {
    // `along` is the index of the long side. In portrait, a 1000 by 1000 window gives 750 by 1000,
    // and a 500 by 1500 one gives 500 by 1166. The two limits never both apply, so each can start
    // from the whole window.
    const int along = orientation == Orientation::portrait ? 1 : 0;
    glm::ivec2 part = window;
    part[1 - along] = std::min(window[1 - along], window[along] * 3 / 4);
    part[along] = std::min(window[along], window[1 - along] * 21 / 9);
    // Keeps a tiny window from giving a size of zero.
    return glm::max(part, 1);
}

}  // namespace

struct Display::Parts {
    explicit Parts(bool windowed) : video(windowed), windowed(windowed) {}

    glm::ivec2 window_size() const {
        glm::ivec2 size;
        SDL_GL_GetDrawableSize(window.get(), &size.x, &size.y);
        return size;
    }

    // The bar on the left and at the bottom, with the app's part centred: 750 by 1000 in a window
    // of 1000 by 1000 gives 125 and 0.
    glm::ivec2 margin() const { return windowed ? (window_size() - Screen::get().size) / 2 : glm::ivec2{}; }

    /// Binds the window itself, or a target of the right kind.
    void begin(glm::ivec2 size) {
        // Smoothing needs a target of its own to resolve from. On a software renderer the window
        // is drawn into directly.
        const int samples = windowed && has_gpu ? smooth_samples : 0;
        if (windowed && samples == 0)
            return glBindFramebuffer(GL_FRAMEBUFFER, 0);
        if (target && target->size != size) {
            // The driver holds on to the buffers of the target it last drew into until it draws into another:
            // let it go of them first, so that a turn of the screen does not hold two targets at once.
            target.reset();
            glBindFramebuffer(GL_FRAMEBUFFER, 0);
            glClear(GL_COLOR_BUFFER_BIT);
            glFinish();
        }
        if (!target)
            target.emplace(size, samples);
        glBindFramebuffer(GL_FRAMEBUFFER, target->framebuffer);
    }

    void finish() const {
        if (!windowed)
            return glFinish();
        if (target)
            target->copy_to(0);
        SDL_GL_SwapWindow(window.get());
    }

    int render(glm::ivec2 corner) {
        // Made at the first picture, when the context exists.
        if (!renderer)
            renderer.emplace();
        glViewport(corner.x, corner.y, screen::width(), screen::height());
        glScissor(corner.x, corner.y, screen::width(), screen::height());
        // `glClear` ignores the viewport but obeys the scissor, which keeps it off the bars.
        gl::switch_to(GL_SCISSOR_TEST, corner != glm::ivec2{});
        const int calls = renderer->draw();
        glDisable(GL_SCISSOR_TEST);
        return calls;
    }

    // The order of these members matters, as they are destroyed from last to first: the renderer
    // and the target need the context, the context its window, and all of them SDL.
    Video video;
    bool windowed;
    bool has_gpu = false;
    Orientation turned_to = Orientation::portrait;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window{nullptr, SDL_DestroyWindow};
    std::unique_ptr<void, void (*)(void*)> context{nullptr, SDL_GL_DeleteContext};
    std::optional<Target> target;
    std::optional<Renderer> renderer;
};

Display::Display(const std::optional<WindowDef>& window)
    : parts_(std::make_unique<Parts>(window.has_value())) {
    heap::set_up();
    // SDL reads these attributes when it creates the window and the context, so they come first.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);

    // Without a window, a small one on the offscreen driver still carries the context.
    const glm::ivec2 size = window ? window->portrait_size.value_or(size_for_desktop()) : glm::ivec2{16};
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (window && window->fullscreen)
        flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    parts_->window.reset(SDL_CreateWindow(window ? window->title.c_str() : "", SDL_WINDOWPOS_CENTERED,
                                          SDL_WINDOWPOS_CENTERED, size.x, size.y, flags));
    if (!parts_->window)
        fail("cannot open a window");
    parts_->context.reset(SDL_GL_CreateContext(parts_->window.get()));
    if (!parts_->context)
        fail("no OpenGL ES 3");
    // Has to follow the context, whose creation loads the drivers.
    keep_graphics_drivers();
    SDL_GL_SetSwapInterval(window ? 1 : 0);
    // Mesa's software renderers call themselves llvmpipe and softpipe.
    parts_->has_gpu = !std::strstr(reinterpret_cast<const char*>(glGetString(GL_RENDERER)), "pipe");
}

Display::~Display() = default;

SDL_Window* Display::window() const {
    return parts_->window.get();
}

void Display::fit_window() {
    // SDL's desktop fullscreen flag includes the plain fullscreen bit, so this covers both.
    const bool fixed = SDL_GetWindowFlags(window()) & (SDL_WINDOW_FULLSCREEN | SDL_WINDOW_MAXIMIZED);
    // The new orientation is stored even when the window is fixed, so leaving fullscreen does not
    // turn it later.
    if (std::exchange(parts_->turned_to, screen::orientation()) != screen::orientation() && !fixed) {
        SDL_Rect was;
        SDL_GetWindowPosition(window(), &was.x, &was.y);
        SDL_GetWindowSize(window(), &was.w, &was.h);
        SDL_SetWindowSize(window(), was.h, was.w);
        // Turns about the centre: 546 by 972 at (600, 50) becomes 972 by 546 at (387, 263). The
        // limit of 0 keeps the top left corner on the desktop.
        SDL_SetWindowPosition(window(), std::max(0, was.x + (was.w - was.h) / 2),
                              std::max(0, was.y + (was.h - was.w) / 2));
    }
    Screen::get().size = usable_part(parts_->window_size(), screen::orientation());
    if (Screen::get().stays_awake)
        SDL_DisableScreenSaver();
}

Vec2 Display::to_screen(Vec2 fraction) const {
    // The app counts y from the bottom. With a window of 1000 by 1000 and a margin of 125 and 0,
    // the fraction (0.5, 0.25) becomes (375, 750). Points on the bars fall outside the app's size.
    return Vec2{fraction.x, 1 - fraction.y} * Vec2{parts_->window_size()} - Vec2{parts_->margin()};
}

int Display::draw() {
    parts_->begin(parts_->windowed ? parts_->window_size() : Screen::get().size);
    // The contents of the back buffer are undefined after a swap, so the bars are painted again
    // for each picture.
    if (parts_->margin() != glm::ivec2{}) {
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
    }
    const int calls = parts_->render(parts_->margin());
    parts_->finish();
    return calls;
}

void Display::draw_nothing(glm::ivec2 size) {
    // Where the window itself is drawn into, `size` has no effect.
    parts_->begin(size);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    parts_->finish();
}

Bitmap Display::capture() {
    const glm::ivec2 size = Screen::get().size;
    const Target resolved{size, 0};
    // Made last, so that it is the one bound when `render()` draws.
    const Target smooth{size, smooth_samples};
    parts_->render({});
    // Multisampled buffers cannot be read directly, hence the second target.
    smooth.copy_to(resolved.framebuffer);

    glBindFramebuffer(GL_FRAMEBUFFER, resolved.framebuffer);
    Bitmap bitmap{size.x, size.y, std::vector<std::uint8_t>(static_cast<size_t>(size.x) * size.y * 4)};
    for (int y = 0; y < size.y; ++y)
        glReadPixels(0, size.y - 1 - y, size.x, 1, GL_RGBA, GL_UNSIGNED_BYTE, &bitmap.pixels[y * size.x * 4]);
    for (size_t i = 3; i < bitmap.pixels.size(); i += 4)
        bitmap.pixels[i] = 255;
    return bitmap;
}

void write_png(const std::filesystem::path& file, const Bitmap& bitmap) {
    // A stride of 0 means rows without gaps.
    if (!stbi_write_png(file.c_str(), bitmap.width, bitmap.height, 4, bitmap.pixels.data(), 0))
        throw std::runtime_error("cannot write " + file.string());
}

}  // namespace host
