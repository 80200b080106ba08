/*
 * Collects reset callbacks and runs them in order of registration.
 */
#include "host/scene/static.h"

#include <vector>

namespace host {
namespace {

std::vector<std::function<void()>>& resets() {
    // Built on first use, so static objects in other files can register during startup.
    static std::vector<std::function<void()>> all;
    return all;
}

}  // namespace

void reset_with_app(std::function<void()> reset) {
    resets().push_back(std::move(reset));
}

void reset_statics() {
    for (const auto& reset : resets())
        reset();
}

}  // namespace host
