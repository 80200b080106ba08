// Ropes and trails.
#pragma once

#include <deque>

#include "host/render/visual.h"

namespace host {

/// A band through points of the world.
class Line final : public Drawable {
public:
    std::vector<Vec3> points;
    float width = 0.1f;
    Rgba colour;

    void draw(Painter& painter) override;
};

/// A band that follows its object, narrowing and fading with age.
class Trail final : public Drawable {
public:
    float seconds = 0.4f;
    float width = 0.3f;
    Rgba colour;
    bool emitting = true;

    void clear() { marks_.clear(); }

    void on_late_frame() override;
    void on_disable() override { clear(); }
    void draw(Painter& painter) override;

private:
    struct Mark {
        Vec3 position;
        double time;
    };
    std::deque<Mark> marks_;
};

}  // namespace host
