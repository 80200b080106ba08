// The libraries that draw for us, kept once they are loaded.
#pragma once

namespace host {

/// Keeps the GL driver that the first window loaded for the life of the process: a later window finds it
/// ready, and the memory it keeps for good stays in a library that the leak checker can still name.
void keep_graphics_drivers();

}  // namespace host
