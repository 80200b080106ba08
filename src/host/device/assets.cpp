/*
 * Finds the asset folder beside the program, reads files from it, and names the user's folders for
 * cached and saved data. Reading goes through `asset_root()`, which searches once and remembers
 * the result.
 */
#include "host/device/assets.h"

#include <SDL.h>
#include <unistd.h>

#include <fstream>
#include <sstream>

#include "host/problem.h"

namespace host {
namespace {

namespace fs = std::filesystem;

fs::path take_path(char* from_sdl) {
    // SDL returns null on failure, which becomes the current folder. The string is SDL's to free.
    fs::path path = from_sdl ? from_sdl : ".";
    SDL_free(from_sdl);
    return path;
}

fs::path find_root() {
    const fs::path program_dir = take_path(SDL_GetBasePath());
    for (const char* candidate : {"share/zumbalo", "../share/zumbalo"}) {
        fs::path root = program_dir / candidate;
        // All three folders must be there, so a stray folder of the same name is passed over.
        if (fs::exists(root / "art") && fs::exists(root / "fonts") && fs::exists(root / "sound"))
            return root;
    }
    throw std::runtime_error("the assets (share/zumbalo) are missing near " + program_dir.string());
}

}  // namespace

const fs::path& asset_root() {
    // If the search throws, nothing is remembered and the next call searches again.
    static const fs::path root = find_root();
    return root;
}

std::string read_asset(std::string_view path) {
    std::ifstream file{asset_root() / path, std::ios::binary};
    if (!file)
        throw Problem("missing asset " + std::string{path});
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return std::move(bytes).str();
}

std::string load_text(std::string_view name) {
    return read_asset("text/" + std::string{name} + ".txt");
}

fs::path cache_folder() {
    // A variable that is set but empty counts as unset.
    if (const char* cache = std::getenv("XDG_CACHE_HOME"); cache && *cache)
        return fs::path{cache} / "zumbalo";
    const char* home = std::getenv("HOME");
    return home && *home ? fs::path{home} / ".cache" / "zumbalo" : fs::path{};
}

bool write_whole(const fs::path& file, std::initializer_list<std::string_view> parts) {
    // Written aside and renamed.
    const fs::path aside = fs::path{file} += "." + std::to_string(getpid());
    std::error_code error;
    fs::create_directories(file.parent_path(), error);
    std::ofstream out{aside, std::ios::binary};
    for (const std::string_view part : parts)
        out.write(part.data(), static_cast<std::streamsize>(part.size()));
    // Closing flushes, so a late write error shows before the rename.
    out.close();
    if (out)
        fs::rename(aside, file, error);
    if (!out || error)
        fs::remove(aside, error);
    return out && !error;
}

fs::path default_save_file() {
    return take_path(SDL_GetPrefPath("", "zumbalo")) / "save.db";
}

}  // namespace host
