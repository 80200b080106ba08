// The pictures and glyphs of a run's first frame, kept on disk so that the next start need not make them
// again.
#pragma once

#include <optional>

#include "host/render/art.h"

namespace host::art_cache {

/// Pixels made from what `key` names, such as an SVG text at a size, with a point that belongs to them.
struct Kept {
    Bitmap bitmap;
    glm::ivec2 point{};
};

/// Nothing if none is kept. May run on any thread.
std::optional<Kept> find(const std::string& key);
/// Keeps it for `find`; a failure to write is no problem. May run on any thread.
void keep(const std::string& key, const Kept& kept);
/// Empties the cache if it has grown large: pictures of first frames that are no more.
void make_room();

}  // namespace host::art_cache
