// Resumes routines and makes delayed calls, in the order in which they were asked for.
#pragma once

#include <optional>
#include <vector>

#include "host/scene/component.h"
#include "host/system.h"

namespace host {

class Scheduler : public System<Scheduler> {
public:
    Task start(Component& owner, Routine routine);
    Task call_later(Component& owner, float delay, std::optional<float> period, std::function<void()> call);
    void run_due();

    static bool ended(const ScheduledWork& work);

private:
    std::vector<std::shared_ptr<ScheduledWork>> work_;
};

}  // namespace host
