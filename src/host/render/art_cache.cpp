#include "host/render/art_cache.h"

#include <SDL_image.h>
#include <fmt/core.h>
#include <unistd.h>

#include <fstream>

#include "host/device/assets.h"

namespace host::art_cache {
namespace {

namespace fs = std::filesystem;

constexpr std::uintmax_t most_bytes = 16 << 20;

fs::path folder() {
    return cache_folder().empty() ? fs::path{} : cache_folder() / "art";
}

/// A file is named for a hash of the SVG text and holds another, then the pixels.
fs::path file_for(const std::string& svg, glm::ivec2 size) {
    return folder() / fmt::format("{:016x}-{}x{}-{}.{}.{}", std::hash<std::string>{}(svg), size.x, size.y,
                                  SDL_IMAGE_MAJOR_VERSION, SDL_IMAGE_MINOR_VERSION, SDL_IMAGE_PATCHLEVEL);
}

std::uint64_t check_for(const std::string& svg) {
    return std::hash<std::string>{}(svg + "\x01");
}

}  // namespace

Bitmap find(const std::string& svg, glm::ivec2 size) {
    if (folder().empty())
        return {};
    std::ifstream file{file_for(svg, size), std::ios::binary};
    std::uint64_t check = 0;
    Bitmap bitmap{size.x, size.y, std::vector<std::uint8_t>(static_cast<size_t>(size.x) * size.y * 4)};
    file.read(reinterpret_cast<char*>(&check), sizeof check);
    file.read(reinterpret_cast<char*>(bitmap.pixels.data()),
              static_cast<std::streamsize>(bitmap.pixels.size()));
    if (!file || check != check_for(svg) || file.peek() != std::ifstream::traits_type::eof())
        return {};
    return bitmap;
}

void keep(const std::string& svg, const Bitmap& bitmap) {
    if (folder().empty())
        return;
    // Written aside and renamed, so that another copy of the app never reads half a file.
    const fs::path file = file_for(svg, {bitmap.width, bitmap.height});
    const fs::path part = fs::path{file} += fmt::format(".{}", getpid());
    std::error_code error;
    fs::create_directories(folder(), error);
    std::ofstream out{part, std::ios::binary};
    const std::uint64_t check = check_for(svg);
    out.write(reinterpret_cast<const char*>(&check), sizeof check);
    out.write(reinterpret_cast<const char*>(bitmap.pixels.data()),
              static_cast<std::streamsize>(bitmap.pixels.size()));
    out.close();
    if (out)
        fs::rename(part, file, error);
    else
        fs::remove(part, error);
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
