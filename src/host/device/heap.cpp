#include "host/device/heap.h"

#include <malloc.h>

namespace host::heap {
namespace {

enum class Frames { first, few_triangles, many_triangles };
Frames set_for = Frames::first;

void set(Frames frames) {
    set_for = frames;
    // The bitmaps of art, their bands and the rasteriser's surfaces come and go on four threads among what
    // a scene keeps: blocks that large are mapped on their own, so that what is freed goes back to the
    // system at once rather than stay with the heap as holes. The driver's blocks for a frame of many
    // triangles are some 110 KiB each, a few MiB in a 3D scene, taken and freed in every frame: those stay
    // with the heap, and so does that much free memory at its top, or every frame faults them in again.
    // That was a third of the main thread's time in those scenes. The first picture waits for the driver
    // to compile its drawing code, whose blocks of 64 to 256 KiB, each mapped and faulted in anew, cost the
    // start some 4 ms.
    constexpr int mapped_from = 64 << 10, mapped_from_for_compiling = 256 << 10;  // bytes
    constexpr int kept_free = 128 << 10, kept_free_for_many = 4 << 20;
    mallopt(M_MMAP_THRESHOLD, frames == Frames::few_triangles ? mapped_from : mapped_from_for_compiling);
    mallopt(M_TRIM_THRESHOLD, frames == Frames::many_triangles ? kept_free_for_many : kept_free);
}

}  // namespace

void set_up() {
    set(Frames::first);
    // Every thread that allocates would get a heap of its own, the driver's fifteen among them, each with
    // free memory of its own.
    mallopt(M_ARENA_MAX, 1);
}

void set_for_triangles(bool many) {
    const Frames frames = many ? Frames::many_triangles : Frames::few_triangles;
    if (frames != set_for)
        set(frames);
}

void give_back() {
    malloc_trim(0);
}

}  // namespace host::heap
