/*
 * Runs a component's life. Changes go through `refresh`, which compares the state due with the one
 * last announced and calls the handlers in between, guarded so that an exception becomes a
 * reported problem. Timers and routines belong to the scheduler.
 */
#include "host/scene/component.h"

#include "host/problem.h"
#include "host/scene/world.h"
#include "host/time/scheduler.h"

namespace host {

void Component::set_enabled(bool enabled) {
    enabled_ = enabled;
    refresh();
}

void Component::remove() {
    World::get().remove_later(*this);
}

Task Component::start(Routine routine) {
    return Scheduler::get().start(*this, std::move(routine));
}

Task Component::after(float delay, std::function<void()> call) {
    return Scheduler::get().call_later(*this, delay, std::nullopt, std::move(call));
}

Task Component::every(float delay, float period, std::function<void()> call) {
    return Scheduler::get().call_later(*this, delay, period, std::move(call));
}

void Component::watch_pose() {
    object_->watches_pose_ = true;
}

void Component::refresh() {
    const auto awake = [this] { return alive() && object_->built_ && object_->active(); };
    // `enabled_` is not asked, so a disabled component is still created.
    if (!created_ && awake()) {
        created_ = true;
        guarded(*this, [this] { on_create(); });
    }
    if (!awake())
        stop_routines();

    // Asked again, since `on_create` may have changed the object.
    const bool live = enabled_ && awake();
    if (live == live_)
        return;
    // Set before the handler runs, so a nested `refresh` compares with the new state.
    live_ = live;
    if (live && !started_)
        World::get().start_later(*this);
    guarded(*this, [&] { live ? on_enable() : on_disable(); });
}

void Component::finish() {
    set_enabled(false);
    // The exchange lets `on_destroy` run once at most, after `on_disable`.
    if (std::exchange(created_, false))
        guarded(*this, [this] { on_destroy(); });
    expire();
}

void report_exception(const Component& component) {
    try {
        // Needs an exception in flight: call this only from a catch block.
        throw;
    } catch (const std::exception& error) {
        report_problem(component.object().path() + ": " + error.what());
    } catch (...) {
        report_problem(component.object().path() + ": unknown exception");
    }
}

}  // namespace host
