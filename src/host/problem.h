// A problem is a mistake of the program's own: it is logged, the frame goes on, and any test fails.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "host/system.h"

namespace host {

/// Thrown out of a handler, it is reported with the object's path, like any other exception.
class Problem : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

void report_problem(const std::string& message);

/// One line on stderr, for what is worth knowing and is nobody's mistake.
void log(std::string_view message);

class ProblemLog : public System<ProblemLog> {
public:
    void add(const std::string& message);
    /// Each different problem once, in order.
    const std::vector<std::string>& all() const { return messages_; }

private:
    std::vector<std::string> messages_;
};

}  // namespace host
