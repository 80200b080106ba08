// The command line that the app and the playtest driver share: what it refuses, and how it says so.

#include <sys/wait.h>

#include "support/game.h"

namespace test {
namespace {

namespace fs = std::filesystem;

struct Outcome {
    int status;
    std::string errors;
};

/// The playtest driver with these options and no commands: its exit status and what it wrote to stderr.
Outcome run_playtest(const std::string& options) {
    const fs::path program = fs::read_symlink("/proc/self/exe").parent_path() / "playtest";
    Outcome run{-1, {}};
    if (FILE* pipe =
            popen(fmt::format("{} {} </dev/null 2>&1 >/dev/null", program.string(), options).c_str(), "r")) {
        char buffer[256];
        while (fgets(buffer, sizeof buffer, pipe))
            run.errors += buffer;
        const int status = pclose(pipe);
        run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    return run;
}

struct Case {
    std::string options;
    int status;
    std::string errors;  ///< all of stderr
};

TEST(Options, WhatCannotWorkIsRefusedInPlainWords) {
    TempDir dir;
    const std::string file = (dir / "save.db").string();
    const std::string folder = (dir / "saves").string();
    fs::create_directory(folder);
    const std::string ui_type = "playtest: --ui-type: expected 1 or 2, one of the hub's two layouts\n";
    const std::vector<Case> cases{
        {"--ui-type 1", 0, ""},
        {"--ui-type 2", 0, ""},
        // Another layout would leave the app on its splash for ever.
        {"--ui-type 0", 2, ui_type},
        {"--ui-type 3", 2, ui_type},
        {"--ui-type -1", 2, ui_type},
        {"--ui-type two", 2, ui_type},
        {"--save " + file, 0, ""},
        {"--save ''", 2, "playtest: --save: expected the name of a file, and \"\" names none\n"},
        {"--save " + folder, 2, fmt::format("playtest: --save: {} is a folder; name a file in it\n", folder)},
        {"--size 10x10", 2, "playtest: --size: expected WxH, each from 120 to 8192\n"},
    };
    for (const Case& c : cases) {
        const Outcome run = run_playtest(c.options);
        EXPECT_EQ(run.status, c.status) << c.options;
        EXPECT_EQ(run.errors, c.errors) << c.options;
    }
    EXPECT_TRUE(fs::exists(file)) << "a good file name is used";
}

}  // namespace
}  // namespace test
