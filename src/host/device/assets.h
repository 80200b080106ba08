// Where the app's files are.
#pragma once

#include <filesystem>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace host {

/// share/zumbalo, beside the program or one folder up from it. Throws if it is in neither place.
const std::filesystem::path& asset_root();

/// The bytes of a file under the root, such as "art/kit/coin.svg". Throws a `Problem` if it is missing.
std::string read_asset(std::string_view path);

/// assets/text/NAME.txt.
std::string load_text(std::string_view name);

/// Where the app keeps what it can make again, for a quicker start. Empty if this user has no such place.
std::filesystem::path cache_folder();

/// Writes the parts one after another into the file, whole or not at all, so that another copy of the app
/// never reads half of it. Makes its folder. Returns whether it did.
bool write_whole(const std::filesystem::path& file, std::initializer_list<std::string_view> parts);

/// Where this user's saved values go unless the command line says otherwise.
std::filesystem::path default_save_file();

}  // namespace host
