/*
 * Moves objects in answer to presses, to being shown, to changed text and to passing time. Most of
 * the motions are tweens in real time that first stop those already on the object, so the newest
 * wins when several share one object. `Sway` instead writes the transform each frame from the
 * values it read at the start.
 */
#include "kit/reactions.h"

namespace kit {

using namespace host;

void PressFeedback::scale_to(float scale) {
    tween::stop(object());
    tween::scale(object(), scale, scale < 1 ? 0.06f : 0.2f).ease(Ease::out_back).real_time();
}

void PressFeedback::on_disable() {
    // Without this, an object hidden in mid-press would come back squeezed. Its resting scale has
    // to be 1.
    tween::stop(object());
    object().set_local_scale(1);
}

void RefusedPress::on_pointer_down() {
    constexpr float rattle_degrees = 16;
    constexpr float rattles_a_second = 4.5f;
    constexpr float rattle_seconds = 0.45f;
    play_sound(sound);
    tween::stop(*squeezed);
    tween::scale(*squeezed, 0.92f, 0.06f).ease(Ease::out_back).real_time();
    tween::stop(*shaken);
    // Runs `done` evenly from 0 to 1, so the rattle keeps its rhythm.
    tween::value(
        *shaken, [] { return 0.0f; },
        [lock = Ref<Object>{shaken}](float done) {
            // 4.5 * 0.45 gives about two full swings, and the factor 1 - done fades them so that
            // the lock ends at angle 0.
            const float swing = std::sin(tau * rattles_a_second * rattle_seconds * done);
            lock->set_local_angle(rattle_degrees * (1 - done) * swing);
        },
        1, rattle_seconds)
        .ease(Ease::linear)
        .real_time();
}

void RefusedPress::on_pointer_up() {
    tween::stop(*squeezed);
    tween::scale(*squeezed, 1, 0.2f).ease(Ease::out_back).real_time();
}

void StaysAbove::on_late_frame() {
    // Set in the parent's own space, so that it is drawn where the parent is drawn.
    const Object& parent = *object().parent();
    // Undoes the parent's turn and scale. With a parent rolled by 90 degrees at scale 2, a height
    // of 1 becomes the local position (0.5, 0, 0), which ends up 1 straight above it.
    object().set_local_position(glm::conjugate(parent.rotation()) * Vec3{0, height_, 0} /
                                parent.local_scale());
}

void PopIn::on_enable() {
    tween::stop(object());
    // A delayed object waits at size 0, unseen; one without a delay starts at 0.6 so that it shows
    // at once.
    object().set_local_scale(full_size_ * (delay_ > 0 ? 0 : 0.6f));
    tween::scale(object(), full_size_, 0.3f).ease(Ease::out_back).delay(delay_).real_time();
}

void JumpOnChange::on_start() {
    label_ = object().get<Label>();
    label_->detail = 1;
    // Remembering the first text keeps the label from jumping when it appears.
    shown_ = label_->text();
}

void JumpOnChange::on_late_frame() {
    if (shown_ == label_->text())
        return;
    shown_ = label_->text();
    punch(object());
}

void Sway::on_start() {
    position_ = object().local_position();
    rotation_ = object().local_rotation();
    scale_ = object().local_scale();
}

void Sway::on_frame() {
    // Wrapping keeps the phase small however long this runs. `seconds` must not be 0.
    def_.phase = repeat(def_.phase + real_frame_time / def_.seconds, 1);
    const float wave = std::sin(tau * def_.phase);
    if (def_.move != Vec2{})
        object().set_local_position(position_ + xyz(def_.move * wave));
    // The cosine is a quarter cycle ahead of the move, so the turn is greatest as the object
    // passes its middle.
    if (def_.turn != 0)
        object().set_local_rotation(rotation_ * around_z(def_.turn * std::cos(tau * def_.phase)));
    if (def_.grow != 0)
        object().set_local_scale(scale_ * (1 + def_.grow * wave));
}

void punch(Object& object, float swell, float rest) {
    tween::stop(object);
    object.set_local_scale(rest * swell);
    tween::scale(object, rest, 0.28f).ease(Ease::out_back).real_time();
}

void shake_camera(float strength, float seconds) {
    Camera& camera = *Camera::main;
    const auto rattle = [&camera, strength](float left) {
        // `left` falls from 1 to 0, so the offset whirls about 6.4 times round while it shrinks to
        // nothing.
        camera.shake = direction(left * 2300) * (strength * left);
    };
    tween::value(
        camera, [] { return 1.0f; }, rattle, 0, seconds)
        .real_time();
}

}  // namespace kit
