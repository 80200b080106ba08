/*
 * Moves an avatar in physics steps and turns a human's in frames. The two meet in LastRotation,
 * which a step stores and Stop restores, so an idle human keeps its facing.
 */
#include "party/arena/stick_walker.h"

namespace party {

using namespace host;

namespace {

constexpr float turn_rate = 10;  ///< parts of the remaining turn, a second

}  // namespace

void StickWalker::on_start() {
    rb = object().find<Body2D>();
    Anim = object().find<Animation>();
    LastRotation = object().rotation();
    play(stop_clip);
}

void StickWalker::on_step() {
    if (IsSMove) {
        if (IsAIPlayer)
            BotStep();
        else
            object().move(stick() * (MoveSpeed * frame_time()));
    }
    if (IsSMove || keeps_rotation_when_frozen())
        LastRotation = object().rotation();
}

void StickWalker::on_frame() {
    if (IsAIPlayer)
        return;
    const Vec2 way = stick();
    if (way == Vec2{} || !IsSMove) {
        Stop();
        return;
    }
    Walking();
    // Angle 0 is the up axis, hence the swapped arguments: a stick at (1, 0) gives -90 degrees, a
    // turn to the right.
    const Quat wanted = around_z(degrees(std::atan2(-way.x, way.y)));
    object().set_rotation(slerp(object().rotation(), wanted, turn_rate * frame_time()));
}

void StickWalker::Seek(Vec2 target, Pace pace) {
    // With MoveSpeed 3, factors of 0.8 and 1.2 give a speed drawn between 2.4 and 3.6.
    const float r1 = dice().range(pace.lo, pace.hi);
    const float r2 = dice().range(pace.lo, pace.hi);
    const float speed = dice().range(MoveSpeed * r1, MoveSpeed * r2);
    targetPosition = target;
    Face(target);
    rb->move_to(move_towards(object().position2d(), target, speed * frame_time()));
    Walking();
}

void StickWalker::Face(Vec2 point) {
    const Vec2 offset = point - object().position2d();
    // On the point itself there is no direction, so the facing stays.
    if (offset != Vec2{})
        object().set_angle(angle_of(offset));
}

void StickWalker::Walking() {
    footsteps.walk();
    play(walk_clip);
}

void StickWalker::Stop() {
    object().set_rotation(LastRotation);
    footsteps.rest();
    play(stop_clip);
}

}  // namespace party
