/*
 * Prints messages to stderr, and keeps the different problems in a capped list while a
 * `ProblemLog` exists.
 */
#include "host/problem.h"

#include <fmt/core.h>

#include <algorithm>

namespace host {

void log(std::string_view message) {
    fmt::print(stderr, "{}\n", message);
}

void report_problem(const std::string& message) {
    if (ProblemLog::exists())
        ProblemLog::get().add(message);
    else
        log("problem: " + message);
}

void ProblemLog::add(const std::string& message) {
    constexpr size_t most_kept = 200;
    // A problem that is not kept, as a repeat or past the cap, is not printed either.
    if (messages_.size() >= most_kept || std::ranges::find(messages_, message) != messages_.end())
        return;
    messages_.push_back(message);
    log("problem: " + message);
}

}  // namespace host
