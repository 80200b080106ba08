#include "host/device/heap.h"

#include <malloc.h>

namespace host::heap {
namespace {

constexpr int default_kept_free = 128 << 10;      // bytes: the heap's own default
constexpr int kept_free_for_triangles = 4 << 20;  // bytes
bool keeping_for_triangles = false;

}  // namespace

void set_up() {
    // The driver's textures, the bitmaps and bands of art, and the rasteriser's surfaces come and go with
    // scenes. Blocks that large are mapped on their own, so that what is freed goes back to the system at
    // once rather than stay with the heap as holes.
    constexpr int mapped_from = 256 << 10;  // bytes
    mallopt(M_MMAP_THRESHOLD, mapped_from);
    mallopt(M_TRIM_THRESHOLD, default_kept_free);
    // Every thread that allocates would get a heap of its own, the driver's fifteen among them, each with
    // free memory of its own.
    mallopt(M_ARENA_MAX, 1);
}

void keep_free_for_triangles(bool many) {
    if (many == keeping_for_triangles)
        return;
    keeping_for_triangles = many;
    // The driver's blocks of a frame are some 110 KiB each, a few MiB in a 3D scene: with the default,
    // every frame moved the heap's end down and up again and faulted in fresh pages, a third of the main
    // thread's time in those scenes.
    mallopt(M_TRIM_THRESHOLD, many ? kept_free_for_triangles : default_kept_free);
}

void give_back() {
    malloc_trim(0);
}

}  // namespace host::heap
