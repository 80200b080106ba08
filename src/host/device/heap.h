// How the heap hands memory back to the system: scenes come and go, and what one frees should not stay with
// the program.
#pragma once

namespace host::heap {

/// Before any thread starts.
void set_up();
/// After each frame. Frames of many triangles make the software driver take and free a few MiB of blocks
/// each: while they are drawn, the heap keeps those rather than give them back and fault them in again.
void set_for_triangles(bool many);
/// Gives back all that is free, as when a scene is left.
void give_back();

}  // namespace host::heap
