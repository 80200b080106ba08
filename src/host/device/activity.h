// The activity: whatever stands around the app and shows its videos, dialogs and toasts.
// Calls go out by method name. Answers come back by callback name, between frames.
#pragma once

#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "host/system.h"

namespace host {

using ActivityArgument = std::variant<std::monostate, int, std::string>;

class Activity {
public:
    virtual ~Activity() = default;
    virtual void call(std::string_view method, const ActivityArgument& argument) = 0;
};

/// What an activity without a network tells the app.
struct Offers {
    bool videos = false;
    bool comments = false;
    int ui_type = 1;

    /// Answers `method` if it asks for one of the three.
    void answer(std::string_view method) const;
};

class ActivityLink : public System<ActivityLink> {
public:
    explicit ActivityLink(Activity& activity) : activity_(activity) {}

    Activity& activity() const { return activity_; }
    void queue(std::string callback, std::string text);
    /// Hands the queued answers to the components of the main camera's object.
    void deliver();

private:
    Activity& activity_;
    std::vector<std::pair<std::string, std::string>> answers_;
};

inline void call_activity(std::string_view method, const ActivityArgument& argument = {}) {
    ActivityLink::get().activity().call(method, argument);
}

/// For activities: the answer arrives at the start of the next frame.
inline void answer_app(std::string callback, std::string text = {}) {
    ActivityLink::get().queue(std::move(callback), std::move(text));
}

inline void press_back_key() {
    answer_app("GameExit");
}

}  // namespace host
