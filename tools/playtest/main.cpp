/*
 * Plays the game from text: commands are read on stdin and answered on stdout. The options fill a
 * SessionDef, the session built from it is handed to run_commands until the input ends, and the
 * problems it gathered decide the exit status: 0 for none, 1 otherwise.
 */
#include <CLI/CLI.hpp>
#include <fstream>
#include <iostream>

#include "playtest/commands.h"

int main(int argc, char** argv) {
    CLI::App command_line{"Zumbalo with no window: commands on stdin, JSON on stdout. See docs/playtest.md.",
                          "playtest"};
    app::Options options;
    app::add_options(command_line, options);
    std::uint32_t seed = 1;
    std::string record_file;
    command_line.add_option("--seed", seed, "Seeds the game's dice")->type_name("N");
    command_line.add_option("--record", record_file, "Writes the run, with each pilot's play spelled out")
        ->type_name("FILE");

    return app::run_program(command_line, argc, argv, [&] {
        std::optional<std::ofstream> record;
        // emplace returns the new stream, so the ! tests whether the file opened, before a session
        // is built.
        if (!record_file.empty() && !record.emplace(record_file))
            throw std::runtime_error("cannot write " + record_file);
        playtest::SessionDef def{.seed = seed, .offers = options.offers, .save_file = options.save_file};
        def.portrait_size = options.portrait_size.value_or(def.portrait_size);
        playtest::Session session{std::move(def)};
        playtest::run_commands(session, std::cin, std::cout, record ? &*record : nullptr);
        return session.problems().empty() ? 0 : 1;
    });
}
