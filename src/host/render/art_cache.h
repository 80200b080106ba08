// The pictures of a run's first frame, kept on disk so that the next start need not rasterise them again.
#pragma once

#include "host/render/art.h"

namespace host::art_cache {

/// The picture made from `svg` at that size, or the empty bitmap if none is kept. May run on any thread.
Bitmap find(const std::string& svg, glm::ivec2 size);
/// Keeps it for `find`; a failure to write is no problem. May run on any thread.
void keep(const std::string& svg, const Bitmap& bitmap);
/// Empties the cache if it has grown large: pictures of first frames that are no more.
void make_room();

}  // namespace host::art_cache
