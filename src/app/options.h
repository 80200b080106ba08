// The command-line options that the app and the playtest driver share.
#pragma once

#include <filesystem>
#include <functional>
#include <optional>

#include "host/device/activity.h"
#include "host/math.h"

namespace CLI {
class App;
}

namespace app {

struct Options {
    std::optional<std::filesystem::path> save_file;
    std::optional<glm::ivec2> portrait_size;
    host::Offers offers;
};

void add_options(CLI::App& command_line, Options& options);

/// Parses, and then runs `program`. Any failure becomes one line on stderr and a status other than 0.
int run_program(CLI::App& command_line, int argc, char** argv, const std::function<int()>& program);

}  // namespace app
