// Sequences written as coroutines:
//
//     Routine Door::Open() {
//         Creak();
//         co_await seconds(2);
//         Shut();
//     }
//
// Write them as member functions that take their arguments by value. A lambda's captures and a
// reference's target do not live past the first wait.
#pragma once

#include <coroutine>
#include <exception>
#include <memory>
#include <utility>

namespace host {

/// What a routine waits for. It always lasts until the next frame at least.
struct Wait {
    float seconds = 0;
    bool real = false;
};

inline Wait seconds(float duration) {
    return {duration, false};
}
inline Wait real_seconds(float duration) {
    return {duration, true};
}
inline Wait next_frame() {
    return {};
}

/// A sequence that has not begun. Give it to `Component::start`, or `co_await` it in another.
class [[nodiscard]] Routine {
public:
    struct promise_type {
        Wait wait;
        std::unique_ptr<Routine> inner;
        std::exception_ptr error;

        Routine get_return_object() { return Routine{Handle::from_promise(*this)}; }
        std::suspend_always initial_suspend() { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }

        std::suspend_always await_transform(Wait awaited) {
            wait = awaited;
            return {};
        }
        std::suspend_always await_transform(Routine&& awaited) {
            inner = std::make_unique<Routine>(std::move(awaited));
            return {};
        }
    };

    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    ~Routine() {
        if (handle_)
            handle_.destroy();
    }

    /// Runs up to the next wait and returns it; null when the routine has ended.
    const Wait* advance();

private:
    using Handle = std::coroutine_handle<promise_type>;
    explicit Routine(Handle handle) : handle_(handle) {}

    Handle handle_;
};

struct ScheduledWork;

/// A running routine or a pending call. Dropping the handle leaves it running.
class Task {
public:
    Task() = default;
    explicit Task(std::weak_ptr<ScheduledWork> work) : work_(std::move(work)) {}

    bool running() const;
    void stop();

private:
    std::weak_ptr<ScheduledWork> work_;
};

}  // namespace host
