// A smooth path through points, and the components that travel on one.
#pragma once

#include <functional>
#include <memory>
#include <span>
#include <vector>

#include "host/scene/object.h"

namespace host {

/// Measured by length: equal steps of distance or percent are equal steps along the path.
class Spline {
public:
    /// Forward runs along the path; up is as near to the world's as it can be.
    struct Frame {
        Vec3 position;
        Quat rotation;
    };

    explicit Spline(std::span<const Vec3> points, bool closed = false);

    float length() const { return length_; }
    bool closed() const { return closed_; }
    /// An open path stops at its ends; a closed one wraps.
    Frame at_distance(float distance) const;
    /// 0 is the start and 1 the end.
    Frame at_percent(double percent) const { return at_distance(static_cast<float>(percent * length_)); }
    /// The percent of the path's nearest point.
    double project(Vec3 point) const;

private:
    std::vector<Frame> frames_;  ///< evenly spaced
    float length_ = 0;
    bool closed_;
};

/// Carries its object along a spline in every frame.
class SplineFollower : public Component {
public:
    float speed = 0;       ///< units a second
    Vec3 rotation_offset;  ///< Euler angles on top of the path's direction; z is the roll

    explicit SplineFollower(std::shared_ptr<const Spline> spline) : spline_(std::move(spline)) {}

    const Spline& spline() const { return *spline_; }
    double percent() const { return percent_; }
    /// Jumps there at once, passing no trigger.
    void set_percent(double percent);
    /// Calls back whenever the follower reaches `percent` going forward.
    void add_trigger(double percent, std::function<void()> call) {
        triggers_.emplace_back(percent, std::move(call));
    }

protected:
    void on_attach() override { set_percent(0); }
    void on_frame() override;

private:
    std::shared_ptr<const Spline> spline_;
    double percent_ = 0;
    std::vector<std::pair<double, std::function<void()>>> triggers_;
};

/// A follower whose speed is a multiple of a pace set by the scene.
class SplineWalker : public SplineFollower {
public:
    float walk_speed = 1;
    float pace = 1;  ///< units a second at a walk speed of 1

    using SplineFollower::SplineFollower;

protected:
    void on_frame() override {
        speed = walk_speed * pace;
        SplineFollower::on_frame();
    }
};

/// Tells where on a spline its object is.
class SplineProjector : public Component {
public:
    explicit SplineProjector(std::shared_ptr<const Spline> spline) : spline_(std::move(spline)) {}

    double percent() const { return spline_->project(object().position()); }

private:
    std::shared_ptr<const Spline> spline_;
};

}  // namespace host
