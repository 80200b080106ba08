/*
 * Turns a few points into a smooth path that can be travelled at an even pace. The constructor
 * traces a fine line through the points, measures it, and resamples it into evenly spaced frames;
 * the later lookups read those frames alone. A follower turns speed and frame time into a percent
 * of the length, places its object there and calls the triggers it has passed.
 */
#include "host/motion/spline.h"

#include "host/problem.h"
#include "host/time/clock.h"

namespace host {
namespace {

constexpr float frame_spacing = 0.25f;  // units
constexpr int samples_per_span = 96;

/// The slope at a point, weighted so that unevenly spaced points make no loops or overshoots.
Vec3 tangent(Vec3 before, Vec3 at, Vec3 after) {
    // The nearer neighbour counts for more: with `before` 1 unit away and `after` 3, the direction
    // from `before` weighs 3 and the one to `after` weighs 1.
    const float behind = glm::distance(before, at);
    const float ahead = glm::distance(at, after);
    // At the ends of an open path the missing neighbour is the point itself, so the slope is the
    // direction to the other one.
    if (behind == 0 || ahead == 0)
        return normalized(after - before);
    return normalized(normalized(at - before) * ahead + normalized(after - at) * behind);
}

/// The curve as a fine line.
std::vector<Vec3> trace(std::span<const Vec3> points, bool closed) {
    const int count = static_cast<int>(points.size());
    const auto point = [&](int i) {
        // Indices run from -1 to count + 1. Adding count keeps -1 from giving a negative
        // remainder.
        return points[closed ? (i + count) % count : std::clamp(i, 0, count - 1)];
    };
    std::vector<Vec3> line{points.front()};
    for (int i = 0; i < (closed ? count : count - 1); ++i) {
        const Vec3 from = point(i);
        const Vec3 to = point(i + 1);
        const float reach = glm::distance(from, to) / 3;
        const Vec3 leave = from + tangent(point(i - 1), from, to) * reach;
        const Vec3 arrive = to - tangent(from, to, point(i + 2)) * reach;
        // Starts at 1 because the span's first point is already in the line.
        for (int sample = 1; sample <= samples_per_span; ++sample) {
            const float t = static_cast<float>(sample) / samples_per_span;
            const float s = 1 - t;
            line.push_back(from * (s * s * s) + leave * (3 * s * s * t) + arrive * (3 * s * t * t) +
                           to * (t * t * t));
        }
    }
    return line;
}

}  // namespace

Spline::Spline(std::span<const Vec3> points, bool closed) : closed_(closed) {
    if (points.size() < 2)
        throw Problem("a spline needs two points");
    const std::vector<Vec3> line = trace(points, closed);
    std::vector<float> distances{0};
    for (size_t i = 1; i < line.size(); ++i)
        distances.push_back(distances.back() + glm::distance(line[i - 1], line[i]));
    length_ = distances.back();

    // A path of 10 units gets 40 steps and 41 frames. There is at least one step, since
    // at_distance needs two frames to blend.
    const int steps = std::max(1, static_cast<int>(length_ / frame_spacing));
    const auto heading = [&](size_t i) {
        return normalized(line[std::min(i + 1, line.size() - 1)] - line[i > 0 ? i - 1 : 0]);
    };
    size_t next = 1;
    for (int step = 0; step <= steps; ++step) {
        const float distance = length_ * step / steps;
        // Distances grow along the line, so `next` need not go back. The bound stops it at the
        // last segment.
        while (next + 1 < line.size() && distances[next] < distance)
            ++next;
        const float t = inverse_lerp(distances[next - 1], distances[next], distance);
        frames_.push_back(
            {lerp(line[next - 1], line[next], t), look_rotation(lerp(heading(next - 1), heading(next), t))});
    }
}

Spline::Frame Spline::at_distance(float distance) const {
    const float place =
        inverse_lerp(0, length_, closed_ ? repeat(distance, length_) : distance) * (frames_.size() - 1);
    // At the end of 41 frames `place` is 40: index 39 with a blend of 1 keeps the next frame
    // within the list.
    const size_t index = std::min(static_cast<size_t>(place), frames_.size() - 2);
    const Frame& from = frames_[index];
    const Frame& to = frames_[index + 1];
    return {lerp(from.position, to.position, place - index),
            slerp(from.rotation, to.rotation, place - index)};
}

double Spline::project(Vec3 point) const {
    const auto nearest = std::ranges::min_element(frames_, {}, [&](const Frame& frame) {
        return glm::dot(frame.position - point, frame.position - point);
    });
    // Refines the nearest frame by how far the point lies ahead of it or behind it, at most one
    // frame spacing.
    const double along = glm::dot(point - nearest->position, nearest->rotation * axis::forward);
    const double percent = static_cast<double>(nearest - frames_.begin()) / (frames_.size() - 1);
    return std::clamp(percent + std::clamp<double>(along, -frame_spacing, frame_spacing) / length_, 0.0, 1.0);
}

void SplineFollower::set_percent(double percent) {
    // On a closed path 1.25 becomes 0.25, and -0.25 becomes 0.75.
    percent_ = spline_->closed() ? percent - std::floor(percent) : std::clamp(percent, 0.0, 1.0);
    const Spline::Frame frame = spline_->at_percent(percent_);
    object().set_position(frame.position);
    object().set_rotation(frame.rotation * from_euler(rotation_offset));
}

void SplineFollower::on_frame() {
    const double from = percent_;
    const double to = from + static_cast<double>(speed) * frame_time() / spline_->length();
    set_percent(to);
    for (const auto& [percent, call] : triggers_) {
        // Leaving out `from` keeps a trigger from being called again in the next frame when the
        // follower has stopped right on it.
        if (from < percent && percent <= to)
            call();
    }
}

}  // namespace host
