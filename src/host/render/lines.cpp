/*
 * Hands world points to the painter as one ribbon per drawable; a trail gathers its points in late
 * frames, oldest first, so expiry takes from the front alone.
 */
#include "host/render/lines.h"

#include "host/time/clock.h"

namespace host {

void Line::draw(Painter& painter) {
    std::vector<Painter::RibbonPoint> band;
    for (const Vec3& point : points)
        band.push_back({point, width, colour});
    painter.use_space({});
    painter.ribbon(band);
}

void Trail::on_late_frame() {
    while (!marks_.empty() && game_time() - marks_.front().time > seconds)
        marks_.pop_front();
    const Vec3 here = object().drawn_position();
    // With the default width of 0.3, a new mark needs more than 0.0375 units of movement, so an
    // object at rest does not pile up marks.
    if (emitting && (marks_.empty() || glm::distance(marks_.back().position, here) > width / 8))
        marks_.push_back({here, game_time()});
}

void Trail::draw(Painter& painter) {
    std::vector<Painter::RibbonPoint> band;
    for (const auto& [position, time] : marks_) {
        const float youth = 1 - static_cast<float>(game_time() - time) / seconds;
        band.push_back({position, width * youth, colour.faded(youth)});
    }
    painter.use_space({});
    painter.ribbon(band);
}

}  // namespace host
