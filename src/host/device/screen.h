// The screen's size and orientation.
#pragma once

#include "host/math.h"
#include "host/system.h"

namespace host {

enum class Orientation { portrait, landscape };

class Screen : public System<Screen> {
public:
    explicit Screen(glm::ivec2 portrait_size) : size(portrait_size) {}

    glm::ivec2 size;
    Orientation orientation = Orientation::portrait;
    bool stays_awake = false;
};

namespace screen {

/// In pixels.
inline int width() {
    return Screen::get().size.x;
}
inline int height() {
    return Screen::get().size.y;
}
inline Vec2 size() {
    return Vec2{Screen::get().size};
}
inline float aspect() {
    return size().x / size().y;
}

inline Orientation orientation() {
    return Screen::get().orientation;
}
inline void set_orientation(Orientation orientation) {
    Screen& screen = Screen::get();
    if (screen.orientation != orientation)
        std::swap(screen.size.x, screen.size.y);
    screen.orientation = orientation;
}

/// The size that scenes are laid out for. All of it shows, whatever the screen's shape.
inline Vec2 design_size() {
    return orientation() == Orientation::portrait ? Vec2{720, 1280} : Vec2{1280, 720};
}

inline void keep_awake() {
    Screen::get().stays_awake = true;
}

}  // namespace screen
}  // namespace host
