// Runs an app in a window, at sixty frames a second whatever the display does.
#pragma once

#include "host/app.h"
#include "host/device/display.h"

namespace host {

/// Returns when the window is closed or `quit` is called.
void run_in_window(App& app, Display& display);
void quit();

}  // namespace host
