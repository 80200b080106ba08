/*
 * Keeps a tank's trail as a ring of the last 70 marks and paints it from oldest to newest, so that
 * fresh marks lie over older ones and show stronger.
 */
#include "party_vehicles/tanks/track_marks.h"

namespace party_vehicles {

using namespace host;

void TrackMarks::on_frame() {
    if (!object().parent())
        return;
    const Vec2 here = object().position2d();
    if (glm::distance(here, last_) < spacing)
        return;
    const Mark mark{here, object().angle()};
    last_ = here;
    if (marks_.size() < most) {
        marks_.push_back(mark);
    } else {
        marks_[next_] = mark;
        next_ = (next_ + 1) % most;
    }
}

void TrackMarks::draw(Painter& painter) {
    painter.use_space(Mat4{1});
    const size_t count = marks_.size();
    for (size_t age = 0; age < count; ++age) {
        // Until the ring is full next_ stays 0, so index 0 is the oldest; afterwards next_ points
        // at the oldest.
        const Mark& mark = marks_[(next_ + age) % count];
        const float fresh = static_cast<float>(age + 1) / static_cast<float>(count);
        painter.picture(art, mark.at, {0.14f, 0.2f}, mark.angle, tint.faded(0.35f + 0.65f * fresh));
    }
}

}  // namespace party_vehicles
