// Level files: TOML under assets/levels, read so that every mistake names its file and line.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "host/math.h"
#include "host/render/rgba.h"

namespace host {

/// A table, a list or a single value in a level file. Asking for what is not there throws a `Problem`.
///
///     const LevelData level = load_level("tanks/desert");
///     for (const LevelData& wall : level.list("wall"))
///         add_wall(wall.get<Vec2>("at"), wall.get("angle", 0.0f));
class LevelData {
public:
    bool has(std::string_view key) const;
    LevelData operator[](std::string_view key) const;
    /// The entries of this list.
    std::vector<LevelData> items() const;
    /// The entries of the list under `key`; none if the key is missing.
    std::vector<LevelData> list(std::string_view key) const;

    /// bool, int, float, std::string, Vec2, Vec3, or Rgba written "#rrggbb".
    template <class T>
    T as() const;
    template <class T>
    T get(std::string_view key) const {
        return (*this)[key].as<T>();
    }
    template <class T>
    T get(std::string_view key, T fallback) const {
        return has(key) ? get<T>(key) : fallback;
    }
    template <class T>
    std::vector<T> get_list(std::string_view key) const {
        std::vector<T> values;
        for (const LevelData& item : list(key))
            values.push_back(item.as<T>());
        return values;
    }

    /// The entry of `table` whose `name` is this string.
    template <class Table>
    const auto& choose(const Table& table) const {
        const std::string wanted = as<std::string>();
        for (const auto& entry : table) {
            if (entry.name == wanted)
                return entry;
        }
        fail("\"" + wanted + "\" is not known");
    }

    /// Rejects this value, for a reason that only the game knows.
    [[noreturn]] void fail(std::string_view reason) const;

private:
    friend LevelData parse_level(std::string_view text, const std::string& file_name);
    explicit LevelData(std::shared_ptr<const void> node) : node_(std::move(node)) {}

    std::shared_ptr<const void> node_;
};

template <>
bool LevelData::as() const;
template <>
int LevelData::as() const;
template <>
float LevelData::as() const;
template <>
std::string LevelData::as() const;
template <>
Vec2 LevelData::as() const;
template <>
Vec3 LevelData::as() const;
template <>
Rgba LevelData::as() const;

/// assets/levels/NAME.toml.
LevelData load_level(std::string_view name);
LevelData parse_level(std::string_view text, const std::string& file_name);

/// The names of all level files in a folder of assets/levels, sorted, ready for `load_level`.
std::vector<std::string> levels_in(std::string_view folder);

}  // namespace host
