/*
 * Plays named clips by moving a phase from 0 to 1 and handing it to the clip's pose function.
 * restart picks a clip and poses its first moment, on_animate carries it on, and a clip that ends
 * can start the one named in `then`. Animator adds a table from triggers to clip names.
 */
#include "host/motion/animation.h"

#include "host/math.h"
#include "host/problem.h"
#include "host/time/clock.h"

namespace host {
namespace {

// A switch is stored as two triggers: "open" gives "open on" and "open off".
std::string bool_trigger(std::string_view parameter, bool value) {
    return std::string{parameter} + (value ? " on" : " off");
}

}  // namespace

Animation& Animation::add(std::string name, Motion motion) {
    motions_.insert_or_assign(std::move(name), std::move(motion));
    return *this;
}

void Animation::play(std::string_view name) {
    if (!is_playing(name))
        restart(name);
}

void Animation::restart(std::string_view name) {
    const auto found = motions_.find(name);
    if (found == motions_.end())
        throw Problem("there is no clip \"" + std::string{name} + "\"");
    // Map entries stay where they are, so this pointer outlives later calls to add.
    current_ = &*found;
    phase_ = 0;
    playing_ = true;
    current_->second.pose(0);
}

void Animation::on_enable() {
    if (!when_shown_.empty())
        restart(when_shown_);
}

void Animation::on_animate() {
    if (!playing_)
        return;
    const Motion& motion = current_->second;
    phase_ += (real_time ? real_frame_time : frame_time()) * speed / motion.seconds;
    // A clip that does not loop stops at exactly 1, so its last pose is still applied below.
    phase_ = motion.loop ? repeat(phase_, 1) : std::min(phase_, 1.0f);
    playing_ = phase_ < 1;
    motion.pose(phase_);
    if (!playing_ && !motion.then.empty())
        restart(motion.then);
}

Animator& Animator::on_trigger(std::string trigger, std::string state) {
    states_.insert_or_assign(std::move(trigger), std::move(state));
    return *this;
}

Animator& Animator::on_bool(const std::string& parameter, std::string state_if_true,
                            std::string state_if_false) {
    on_trigger(bool_trigger(parameter, true), std::move(state_if_true));
    return on_trigger(bool_trigger(parameter, false), std::move(state_if_false));
}

void Animator::set_trigger(std::string_view trigger) {
    const auto found = states_.find(trigger);
    if (found == states_.end())
        throw Problem("there is no trigger \"" + std::string{trigger} + "\"");
    // current() also names a clip that has ended, so repeating its trigger does not replay it.
    if (current() != found->second)
        restart(found->second);
}

void Animator::set_bool(std::string_view parameter, bool value) {
    set_trigger(bool_trigger(parameter, value));
}

}  // namespace host
