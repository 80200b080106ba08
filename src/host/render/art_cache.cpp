#include "host/render/art_cache.h"

#include <SDL_image.h>
#include <fcntl.h>
#include <fmt/core.h>
#include <sys/stat.h>
#include <unistd.h>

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
    // Read straight, without a stream's buffer and its copies: the first picture reads some 70 of these
    // files, and through a stream they took one and a half to two times as long.
    const struct File {
        int descriptor;
        ~File() {
            if (descriptor >= 0)
                close(descriptor);
        }
    } file{open(file_for(key).c_str(), O_RDONLY | O_CLOEXEC)};
    if (file.descriptor < 0)
        return {};
    const auto read_all = [&](void* into, size_t bytes) {
        return read(file.descriptor, into, bytes) == static_cast<ssize_t>(bytes);
    };
    struct stat status {};
    Header header{};
    constexpr int most_side = 1 << 14;
    if (fstat(file.descriptor, &status) != 0 || !read_all(&header, sizeof header) ||
        header.check != check_for(key) || glm::any(glm::lessThan(header.size, glm::ivec2{1})) ||
        glm::any(glm::greaterThan(header.size, glm::ivec2{most_side})))
        return {};
    const size_t bytes = static_cast<size_t>(header.size.x) * header.size.y * 4;
    if (static_cast<size_t>(status.st_size) != sizeof header + bytes)
        return {};
    Kept kept{{header.size.x, header.size.y}, header.point};
    kept.bitmap.pixels.resize(bytes);
    if (!read_all(kept.bitmap.pixels.data(), bytes))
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
