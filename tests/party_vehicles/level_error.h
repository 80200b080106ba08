// What a reader of level files says about a bad one.
#pragma once

#include <functional>
#include <string>

#include "host/host.h"

namespace test {

/// The error that `read` throws for a file of that name and text, or "(no error)".
inline std::string level_error(std::string_view text, const std::string& file,
                               const std::function<void(const host::LevelData&)>& read) {
    try {
        read(host::parse_level(text, file));
    } catch (const host::Problem& problem) {
        return problem.what();
    }
    return "(no error)";
}

}  // namespace test
