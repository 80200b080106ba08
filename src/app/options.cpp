/*
 * Declares the shared command-line options and checks their text while the command line is parsed.
 * A checker throws CLI::ValidationError for a bad value, and run_program turns that into one line
 * on stderr and status 2 before the program itself has started.
 */
#include "app/options.h"

#include <fmt/core.h>

#include <CLI/CLI.hpp>

#include "shell/saved_text.h"

namespace app {
namespace {

glm::ivec2 parse_size(std::string_view text) {
    constexpr int least = 120;
    constexpr int most = 8192;
    const size_t cross = std::min(text.find('x'), text.size());
    const int width = shell::parse_number<int>(text.substr(0, cross)).value_or(0);
    // Without an 'x' the second half is empty, and the min keeps substr from starting past the
    // end, which would throw. A half that is no number becomes 0 and so fails the range check
    // below.
    const int height = shell::parse_number<int>(text.substr(std::min(cross + 1, text.size()))).value_or(0);
    if (std::min(width, height) < least || std::max(width, height) > most)
        throw CLI::ValidationError("--size", fmt::format("expected WxH, each from {} to {}", least, most));
    // The smaller side goes first: 1920x1080 and 1080x1920 both give {1080, 1920}.
    return {std::min(width, height), std::max(width, height)};
}

int parse_ui_type(std::string_view text) {
    const std::optional<int> type = shell::parse_number<int>(text);
    if (!type || (*type != 1 && *type != 2))
        throw CLI::ValidationError("--ui-type", "expected 1 or 2, one of the hub's two layouts");
    return *type;
}

std::filesystem::path parse_save_file(const std::string& text) {
    if (text.empty())
        throw CLI::ValidationError("--save", "expected the name of a file, and \"\" names none");
    // A path that does not exist yet is no directory and passes, so a new save file can be named.
    if (std::filesystem::is_directory(text))
        throw CLI::ValidationError("--save", fmt::format("{} is a folder; name a file in it", text));
    return text;
}

}  // namespace

// The callbacks keep a reference to options, which must therefore live until parsing is done.
void add_options(CLI::App& command_line, Options& options) {
    command_line
        .add_option_function<std::string>(
            "--save", [&](const std::string& file) { options.save_file = parse_save_file(file); },
            "The file that holds the saved values")
        ->type_name("FILE");
    command_line
        .add_option_function<std::string>(
            "--size", [&](const std::string& text) { options.portrait_size = parse_size(text); },
            "The screen's size in portrait")
        ->type_name("WxH");
    command_line.add_flag("--videos", options.offers.videos, "Offer rewarded videos");
    command_line.add_flag("--comments", options.offers.comments, "Ask for store comments");
    command_line
        .add_option_function<std::string>(
            "--ui-type", [&](const std::string& text) { options.offers.ui_type = parse_ui_type(text); },
            "The hub's layout, 1 or 2")
        ->type_name("N");
}

int run_program(CLI::App& command_line, int argc, char** argv, const std::function<int()>& program) {
    try {
        command_line.parse(argc, argv);
        return program();
    } catch (const CLI::Success& request) {
        // CLI11 throws Success for --help and --version. It is a std::exception too, so its
        // handler has to stand before the general one, or a request for help would end with status
        // 2.
        return command_line.exit(request);
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}: {}\n", command_line.get_name(), error.what());
        return 2;
    }
}

}  // namespace app
