/*
 * Routines and delayed calls share one list of work, each tied to an owning component. A routine
 * runs up to its first wait as soon as it is started; after that, run_due resumes whatever is due,
 * once per call. Stopping only marks the work, and run_due removes it after its loop, so work can
 * stop itself while it runs.
 */
#include "host/time/scheduler.h"

#include "host/scene/object.h"
#include "host/time/clock.h"

namespace host {

struct ScheduledWork {
    Ref<Component> owner;
    std::optional<Routine> routine;
    unsigned epoch = 0;  ///< the owner's, when the routine began
    std::function<void()> call;
    std::optional<float> period;
    double due = 0;
    bool real = false;
    std::int64_t set_in_frame = 0;
    bool stopped = false;

    double now() const { return real ? real_time() : game_time(); }

    void wait_for(Wait wait) {
        real = wait.real;
        due = now() + wait.seconds;
        set_in_frame = Clock::get().frame();
    }

    bool is_due() const {
        // Half a second is thirty frames, whichever way the floats round.
        constexpr double slack = 1e-5;
        // The frame check makes even a wait of zero seconds last until a later frame.
        return Clock::get().frame() > set_in_frame && now() >= due - slack;
    }

    void resume() {
        const Wait* wait = nullptr;
        guarded(*owner, [&] { wait = routine->advance(); });
        if (wait)
            wait_for(*wait);
        else
            stopped = true;
    }

    void make_call() {
        // Counted from the due time, not from now, so lateness does not add up: a call due at 1.0
        // that runs at 1.01 with a period of 0.5 is next due at 1.5.
        if (period)
            due += *period;
        else
            stopped = true;
        guarded(*owner, call);
    }
};

// The innermost routine runs first. When it ends, the outer one goes on in the same call, without
// waiting a frame. An inner error leaves through the outer advance, so the outer routine's body
// cannot catch it.
const Wait* Routine::advance() {
    promise_type& promise = handle_.promise();
    while (true) {
        if (promise.inner) {
            if (const Wait* wait = promise.inner->advance())
                return wait;
            promise.inner.reset();
        }
        handle_.resume();
        if (promise.error)
            std::rethrow_exception(promise.error);
        if (handle_.done())
            return nullptr;
        if (!promise.inner)
            return &promise.wait;
    }
}

bool Task::running() const {
    const auto work = work_.lock();
    return work && !Scheduler::ended(*work);
}

void Task::stop() {
    if (const auto work = work_.lock())
        work->stopped = true;
}

bool Scheduler::ended(const ScheduledWork& work) {
    // Raising the owner's epoch ends the routines begun before, but leaves its delayed calls
    // pending.
    return work.stopped || !work.owner || (work.routine && work.epoch != work.owner->routine_epoch_);
}

Task Scheduler::start(Component& owner, Routine routine) {
    if (!owner.alive() || !owner.object().active())
        return {};
    // A copy of the pointer, because the routine may start more work while it runs and make the
    // list reallocate.
    const auto work = work_.emplace_back(std::make_shared<ScheduledWork>());
    work->owner = owner;
    work->epoch = owner.routine_epoch_;
    work->routine.emplace(std::move(routine));
    work->resume();
    return Task{work};
}

Task Scheduler::call_later(Component& owner, float delay, std::optional<float> period,
                           std::function<void()> call) {
    const auto& work = work_.emplace_back(std::make_shared<ScheduledWork>());
    work->owner = owner;
    work->call = std::move(call);
    work->period = period;
    work->wait_for(seconds(delay));
    return Task{work};
}

void Scheduler::run_due() {
    // By index: work may add work.
    for (size_t i = 0, count = work_.size(); i < count; ++i) {  // NOLINT(modernize-loop-convert)
        // This reference survives growth of the list, as the work itself is on the heap. Work
        // added during the loop lies beyond count and waits for the next call.
        ScheduledWork& work = *work_[i];
        if (ended(work) || !work.is_due())
            continue;
        if (work.routine)
            work.resume();
        else
            work.make_call();
    }
    std::erase_if(work_, [](const auto& work) { return ended(*work); });
}

}  // namespace host
