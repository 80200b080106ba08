/*
 * Starts the desktop program: it declares the options, and run_program parses them before it calls
 * the lambda that opens the window and runs the game. Parsing writes into options and fullscreen
 * by reference, so both live out here and are read only inside the lambda.
 */
#include <CLI/CLI.hpp>
#include <random>

#include "app/desktop_activity.h"
#include "app/options.h"
#include "app/scene_list.h"
#include "host/device/window_loop.h"

int main(int argc, char** argv) {
    CLI::App command_line{"Zumbalo: 22 casual touch games for one to four players on one screen.", "zumbalo"};
    command_line.set_version_flag("--version", "zumbalo " ZUMBALO_VERSION);
    app::Options options;
    app::add_options(command_line, options);
    bool fullscreen = false;
    command_line.add_flag("--fullscreen", fullscreen, "Fill the screen");

    return app::run_program(command_line, argc, argv, [&] {
        host::asset_root();
        host::Display display{host::WindowDef{"Zumbalo", options.portrait_size, fullscreen}};
        app::DesktopActivity activity{options.offers, host::quit};
        // Locals go in reverse order: app is destroyed first, then activity, and display last.
        host::App app{{.scenes = app::scene_list(),
                       .seed = std::random_device{}(),
                       .save_file = options.save_file ? *options.save_file : host::default_save_file(),
                       .sound = host::SoundOutput::device},
                      activity};
        host::run_in_window(app, display);
        return 0;
    });
}
