// How the host's free functions find the running app's state.
#pragma once

#include <stdexcept>

namespace host {

/// Base of the parts that an `App` owns exactly one of. Games never name these classes.
template <class T>
class System {
public:
    System(const System&) = delete;
    System& operator=(const System&) = delete;

    static bool exists() { return current_ != nullptr; }
    static T& get() {
        if (!current_)
            throw std::logic_error("no app is running");
        return static_cast<T&>(*current_);
    }

protected:
    System() {
        if (current_)
            throw std::logic_error("only one app can run at a time");
        current_ = this;
    }
    ~System() { current_ = nullptr; }

private:
    static inline System* current_ = nullptr;
};

}  // namespace host
