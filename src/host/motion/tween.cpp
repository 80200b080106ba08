/*
 * Moves values to their goals over time. The functions in `tween` wrap a getter and a setter as
 * functions of a Vec4 and hand them to Tweens, which owns each tween and returns a reference for
 * further setup. Tweens::advance steps them in the order they were added. A tween without a target
 * counts as over, whether it completed, was stopped or threw, and is erased at the end of the
 * pass.
 */
#include "host/motion/tween.h"

#include "host/problem.h"
#include "host/time/clock.h"

namespace host {

// A duration of 0 is raised to a tiny one, because advance divides by it.
Tween::Tween(Tracked& target, Read read, Write write, Vec4 goal, float seconds)
    : target_(target),
      read_(std::move(read)),
      write_(std::move(write)),
      goal_(goal),
      duration_(std::max(seconds, 1e-6f)) {}

Tween& Tween::ease(Ease curve) {
    curve_ = curve;
    return *this;
}

Tween& Tween::delay(float seconds) {
    // A delay of 0.5 starts the clock at -0.5, and the tween begins once it passes 0.
    elapsed_ = -seconds;
    return *this;
}

Tween& Tween::relative() {
    relative_ = true;
    return *this;
}

Tween& Tween::real_time() {
    real_time_ = true;
    return *this;
}

Tween& Tween::yoyo() {
    yoyo_ = true;
    return *this;
}

Tween& Tween::shortest_way() {
    angles_ = true;
    return *this;
}

Tween& Tween::on_complete(std::function<void()> call) {
    on_complete_ = std::move(call);
    return *this;
}

void Tween::advance() {
    const float delta = real_time_ ? real_frame_time : frame_time();
    elapsed_ += delta;
    // Nothing is read or written while time stands still or the delay runs, so other code can
    // still change the value.
    if (delta == 0 || elapsed_ <= 0)
        return;

    // Happens once, at the first step after the delay, so the start includes what other tweens
    // have done by then.
    if (!std::exchange(begun_, true)) {
        start_ = read_();
        if (relative_)
            goal_ += start_;
        // From 350 to 10 the difference is 20, so the goal becomes 370 and the value does not run
        // back through 180. A relative turn is kept as it was given.
        for (int i = 0; angles_ && !relative_ && i < 3; ++i)
            goal_[i] = start_[i] + delta_angle(start_[i], goal_[i]);
    }
    // A round trip takes two durations. With a duration of 2, a clock at 3 gives t = 1.5, which is
    // read as 0.5 on the way back.
    if (yoyo_)
        elapsed_ = repeat(elapsed_, 2 * duration_);
    const float t = elapsed_ / duration_;
    // A yoyo always returns here, so it does not complete. The small margin keeps rounding in the
    // summed frame times from costing one more frame.
    if (yoyo_ || t < 1 - 1e-5f)
        return write_(glm::mix(start_, goal_, host::ease(curve_, t > 1 ? 2 - t : t)));

    write_(goal_);
    // Cleared before the call, so the tween is already over while on_complete runs, even if that
    // throws.
    target_ = nullptr;
    if (on_complete_)
        on_complete_();
}

Tween& Tweens::add(Tween tween) {
    // Each tween has its own allocation, so the returned reference stays valid when the list
    // grows.
    return *tweens_.emplace_back(std::make_unique<Tween>(std::move(tween)));
}

void Tweens::stop(const Tracked& target) {
    for (const auto& tween : tweens_) {
        // Only marks the tween: this may be called from within advance, where erasing would shift
        // the indices.
        if (tween->target_.get() == &target)
            tween->target_ = nullptr;
    }
}

void Tweens::advance() {
    // By index: a tween may start another.
    for (size_t i = 0, count = tweens_.size(); i < count; ++i) {  // NOLINT(modernize-loop-convert)
        // A tween that throws is reported once and dropped, and the others still get their step.
        // Those added during the pass wait for the next one.
        try {
            if (tweens_[i]->target_)
                tweens_[i]->advance();
        } catch (const std::exception& error) {
            tweens_[i]->target_ = nullptr;
            report_problem(std::string{"in a tween: "} + error.what());
        }
    }
    std::erase_if(tweens_, [](const auto& tween) { return !tween->target_; });
}

namespace tween {
namespace {

Tween& of_pose(Object& object, Vec3 (Object::*read)() const, void (Object::*write)(Vec3), Vec3 to,
               float seconds) {
    return Tweens::get().add({object,
                              [&object, read] {
                                  return Vec4{(object.*read)(), 0};
                              },
                              [&object, write](Vec4 v) { (object.*write)(Vec3{v}); }, Vec4{to, 0}, seconds});
}

Tween& along_local_axis(Object& object, int axis, float to, float seconds) {
    // Reads the whole position anew for each write, so tweens of x and y can run on one object
    // together.
    const auto write = [&object, axis](float coordinate) {
        Vec3 position = object.local_position();
        position[axis] = coordinate;
        object.set_local_position(position);
    };
    return value(
        object, [&object, axis] { return object.local_position()[axis]; }, write, to, seconds);
}

}  // namespace

Tween& value(Tracked& target, std::function<float()> read, std::function<void(float)> write, float to,
             float seconds) {
    // One number fills all four components, and only x is written back.
    return Tweens::get().add({target, [read = std::move(read)] { return Vec4{read()}; },
                              [write = std::move(write)](Vec4 v) { write(v.x); }, Vec4{to}, seconds});
}

Tween& move(Object& object, Vec3 to, float seconds) {
    return of_pose(object, &Object::position, &Object::set_position, to, seconds);
}

Tween& local_move(Object& object, Vec3 to, float seconds) {
    return of_pose(object, &Object::local_position, &Object::set_local_position, to, seconds);
}

Tween& local_move_x(Object& object, float to, float seconds) {
    return along_local_axis(object, 0, to, seconds);
}

Tween& local_move_y(Object& object, float to, float seconds) {
    return along_local_axis(object, 1, to, seconds);
}

Tween& rotate(Object& object, Vec3 to, float seconds) {
    return of_pose(object, &Object::euler, &Object::set_euler, to, seconds).shortest_way();
}

Tween& local_rotate(Object& object, Vec3 to, float seconds) {
    return of_pose(object, &Object::local_euler, &Object::set_local_euler, to, seconds).shortest_way();
}

Tween& scale(Object& object, Vec3 to, float seconds) {
    return of_pose(object, &Object::local_scale, &Object::set_local_scale, to, seconds);
}

// The field is held by reference, so it must live as long as `owner`, whose end also ends the
// tween.
Tween& colour(Component& owner, Rgba& field, Rgba to, float seconds) {
    return Tweens::get().add({owner,
                              [&field] {
                                  return Vec4{field.r, field.g, field.b, field.a};
                              },
                              [&field](Vec4 v) {
                                  field = {v.r, v.g, v.b, v.a};
                              },
                              Vec4{to.r, to.g, to.b, to.a}, seconds});
}

Tween& number(Component& owner, float& field, float to, float seconds) {
    return value(
        owner, [&field] { return field; }, [&field](float v) { field = v; }, to, seconds);
}

void stop(const Tracked& target) {
    Tweens::get().stop(target);
}

}  // namespace tween
}  // namespace host
