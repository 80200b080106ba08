#include "host/render/art_cache.h"

#include <SDL_image.h>
#include <fmt/core.h>

#include <fstream>

#include "host/device/assets.h"

namespace host::art_cache {
namespace {

namespace fs = std::filesystem;

constexpr std::uintmax_t most_bytes = 16 << 20;

fs::path folder() {
    return cache_folder().empty() ? fs::path{} : cache_folder() / "art";
}

/// A file is named for a hash of its key and holds another, the size and the point, then the pixels.
struct Header {
    std::uint64_t check;
    glm::ivec2 size;
    glm::ivec2 point;
};

fs::path file_for(const std::string& key) {
    return folder() / fmt::format("{:016x}-{}.{}.{}", std::hash<std::string>{}(key), SDL_IMAGE_MAJOR_VERSION,
                                  SDL_IMAGE_MINOR_VERSION, SDL_IMAGE_PATCHLEVEL);
}

std::uint64_t check_for(const std::string& key) {
    return std::hash<std::string>{}(key + "\x01");
}

}  // namespace

std::optional<Kept> find(const std::string& key) {
    if (folder().empty())
        return {};
    std::ifstream file{file_for(key), std::ios::binary};
    Header header{};
    file.read(reinterpret_cast<char*>(&header), sizeof header);
    constexpr int most_side = 1 << 14;
    if (!file || header.check != check_for(key) || glm::any(glm::lessThan(header.size, glm::ivec2{1})) ||
        glm::any(glm::greaterThan(header.size, glm::ivec2{most_side})))
        return {};
    Kept kept{{header.size.x, header.size.y}, header.point};
    kept.bitmap.pixels.resize(static_cast<size_t>(header.size.x) * header.size.y * 4);
    file.read(reinterpret_cast<char*>(kept.bitmap.pixels.data()),
              static_cast<std::streamsize>(kept.bitmap.pixels.size()));
    if (!file || file.peek() != std::ifstream::traits_type::eof())
        return {};
    return kept;
}

void keep(const std::string& key, const Kept& kept) {
    if (folder().empty() || kept.bitmap.pixels.empty())
        return;
    const Header header{check_for(key), {kept.bitmap.width, kept.bitmap.height}, kept.point};
    write_whole(file_for(key),
                {{reinterpret_cast<const char*>(&header), sizeof header},
                 {reinterpret_cast<const char*>(kept.bitmap.pixels.data()), kept.bitmap.pixels.size()}});
}

void make_room() {
    std::error_code error;
    std::uintmax_t bytes = 0;
    for (fs::directory_iterator entry{folder(), error}, end; !error && entry != end; entry.increment(error))
        bytes += entry->is_regular_file(error) ? entry->file_size(error) : 0;
    if (bytes > most_bytes)
        fs::remove_all(folder(), error);
}

}  // namespace host::art_cache
