// Values that travel to a goal over time:
//
//     tween::local_move_y(button, 80, 0.8f).relative().ease(Ease::out_back);
//
// A tween reads its start when its delay is over, and ends with its target.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "host/motion/ease.h"
#include "host/render/rgba.h"
#include "host/scene/object.h"
#include "host/system.h"

namespace host {

/// Set a tween up in the statement that makes it; do not keep the reference.
class Tween {
public:
    using Read = std::function<Vec4()>;
    using Write = std::function<void(Vec4)>;

    Tween(Tracked& target, Read read, Write write, Vec4 goal, float seconds);

    Tween& ease(Ease curve);
    Tween& delay(float seconds);
    /// The goal counts from the start.
    Tween& relative();
    /// Ignores the time scale.
    Tween& real_time();
    /// There and back, for ever.
    Tween& yoyo();
    /// The values are angles, and each takes the short way round.
    Tween& shortest_way();
    Tween& on_complete(std::function<void()> call);

private:
    friend class Tweens;
    void advance();

    Ref<Tracked> target_;
    Read read_;
    Write write_;
    std::function<void()> on_complete_;
    Vec4 start_;
    Vec4 goal_;
    float duration_;
    float elapsed_ = 0;  ///< negative while the delay runs
    Ease curve_ = Ease::out_quad;
    bool begun_ = false;
    bool relative_ = false;
    bool real_time_ = false;
    bool yoyo_ = false;
    bool angles_ = false;
};

class Tweens : public System<Tweens> {
public:
    Tween& add(Tween tween);
    void stop(const Tracked& target);
    void advance();
    size_t count() const { return tweens_.size(); }

private:
    std::vector<std::unique_ptr<Tween>> tweens_;
};

namespace tween {

Tween& value(Tracked& target, std::function<float()> read, std::function<void(float)> write, float to,
             float seconds);

Tween& move(Object& object, Vec3 to, float seconds);
Tween& local_move(Object& object, Vec3 to, float seconds);
Tween& local_move_x(Object& object, float to, float seconds);
Tween& local_move_y(Object& object, float to, float seconds);
/// To Euler angles, the short way.
Tween& rotate(Object& object, Vec3 to, float seconds);
Tween& local_rotate(Object& object, Vec3 to, float seconds);
Tween& scale(Object& object, Vec3 to, float seconds);
inline Tween& scale(Object& object, float to, float seconds) {
    return scale(object, Vec3{to}, seconds);
}

/// Of a field of `owner`: `tween::colour(camera, camera.background, night, 2)`.
Tween& colour(Component& owner, Rgba& field, Rgba to, float seconds);
Tween& number(Component& owner, float& field, float to, float seconds);

/// Of a sprite or a label.
template <class T>
Tween& colour(T& drawable, Rgba to, float seconds) {
    return colour(drawable, drawable.colour, to, seconds);
}
template <class T>
Tween& fade(T& drawable, float alpha, float seconds) {
    return number(drawable, drawable.colour.a, alpha, seconds);
}

/// Ends the tweens of an object's pose, or of a component's fields, where they are.
void stop(const Tracked& target);

}  // namespace tween
}  // namespace host
