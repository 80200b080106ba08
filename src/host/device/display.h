// Where pictures go: a window, or memory.
#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "host/render/art.h"

struct SDL_Window;

namespace host {

struct WindowDef {
    std::string title;
    std::optional<glm::ivec2> portrait_size;  ///< none fits the desktop
    bool fullscreen = false;
};

class Display {
public:
    /// Without a window it needs no desktop. Throws if there is none, or no OpenGL ES 3.
    explicit Display(const std::optional<WindowDef>& window = std::nullopt);
    ~Display();

    /// Draws the running app and waits for the picture. Returns the number of draw calls.
    int draw();
    /// Shows an empty picture. Needs no app.
    void draw_nothing(glm::ivec2 size);
    /// The running app with smooth edges, as a GPU shows it.
    Bitmap capture();

    /// Turns the window with the app, and gives the app the window's size.
    void fit_window();
    /// From fractions of the window, counted from its top left, to the app's pixels.
    Vec2 to_screen(Vec2 fraction) const;
    SDL_Window* window() const;

private:
    struct Parts;
    std::unique_ptr<Parts> parts_;
};

/// Throws if the file cannot be written.
void write_png(const std::filesystem::path& file, const Bitmap& bitmap);

}  // namespace host
