// Values that outlive scenes, but not the app.
#pragma once

#include <functional>
#include <utility>

namespace host {

/// Runs `reset` whenever a new app starts.
void reset_with_app(std::function<void()> reset);
void reset_statics();

/// A static field that every new app finds at its initial value:
///
///     static inline host::Static<int> isOpenMap{0};
///
/// A static `Ref` needs none of this: it empties with its target.
template <class T>
class Static {
public:
    Static() : Static(T{}) {}
    explicit Static(T initial) : value_(initial) {
        reset_with_app([this, initial] { value_ = initial; });
    }
    Static(const Static&) = delete;

    Static& operator=(T value) {
        value_ = std::move(value);
        return *this;
    }
    operator const T&() const { return value_; }
    T& operator*() { return value_; }
    T* operator->() { return &value_; }

private:
    T value_;
};

}  // namespace host
