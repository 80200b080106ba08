// The marks that a tank's track leaves in the ground. They stay where they were made.
#pragma once

#include "host/host.h"

namespace party_vehicles {

/// Lays a mark each time its object has moved a little. Once it has no parent it lays no more.
class TrackMarks : public host::Drawable {
public:
    static constexpr int most = 70;  ///< the oldest go first
    host::Art art{"tanks/track"};
    float spacing = 0.2f;  ///< units between marks
    host::Rgba tint = host::rgb(0x232946, 0.22f);

    void on_start() override { last_ = object().position2d(); }
    void on_frame() override;
    void draw(host::Painter& painter) override;

private:
    struct Mark {
        host::Vec2 at;
        float angle;
    };
    std::vector<Mark> marks_;
    size_t next_ = 0;
    host::Vec2 last_;
};

}  // namespace party_vehicles
