/*
 * Parses TOML into a tree and reads it through `LevelData`, a handle that points at one node and
 * shares ownership of the whole tree. Looking up a key or an item yields another such handle, and
 * `as` turns the node at hand into a value. Syntax errors, missing keys and wrong types end in
 * `fail_at`, which throws a `Problem` made of file, line and reason.
 */
#include "host/device/level_file.h"

#include <fmt/core.h>
#include <toml++/toml.h>

#include <charconv>

#include "host/device/assets.h"
#include "host/problem.h"

namespace host {
namespace {

const toml::node& node_of(const std::shared_ptr<const void>& node) {
    return *static_cast<const toml::node*>(node.get());
}

[[noreturn]] void fail_at(const toml::source_region& where, std::string_view reason) {
    throw Problem(fmt::format("{}:{}: {}", where.path ? *where.path : "?", where.begin.line, reason));
}

template <class T>
T value_of(const toml::node& node, const char* expected) {
    if (const std::optional<T> value = node.value<T>())
        return *value;
    fail_at(node.source(), fmt::format("expected {}", expected));
}

template <class V>
V vector_of(const LevelData& data) {
    const std::vector<LevelData> items = data.items();
    // The count has to match exactly. Each number is then converted through its own handle, so a
    // wrong one is reported at its own line, not at that of the list.
    if (std::ssize(items) != V::length())
        data.fail(fmt::format("expected {} numbers", V::length()));
    V vector;
    for (int i = 0; i < V::length(); ++i)
        vector[i] = items[i].as<float>();
    return vector;
}

}  // namespace

bool LevelData::has(std::string_view key) const {
    // A node that is no table has no keys: `operator[]` on a plain number reports the key as
    // missing.
    const toml::table* table = node_of(node_).as_table();
    return table && table->contains(key);
}

LevelData LevelData::operator[](std::string_view key) const {
    if (!has(key))
        fail(fmt::format("\"{}\" is missing", key));
    // The new pointer aims at the child but shares ownership with `node_`, so the tree lives as
    // long as any handle into it. `has` has already ruled out a null table.
    return LevelData{{node_, node_of(node_).as_table()->get(key)}};
}

std::vector<LevelData> LevelData::items() const {
    const toml::array* array = node_of(node_).as_array();
    if (!array)
        fail("expected a list");
    std::vector<LevelData> items;
    for (const toml::node& item : *array)
        items.push_back(LevelData{{node_, &item}});
    return items;
}

std::vector<LevelData> LevelData::list(std::string_view key) const {
    // A key that is there but holds no list still throws.
    return has(key) ? (*this)[key].items() : std::vector<LevelData>{};
}

void LevelData::fail(std::string_view reason) const {
    fail_at(node_of(node_).source(), reason);
}

template <>
bool LevelData::as() const {
    return value_of<bool>(node_of(node_), "true or false");
}

template <>
int LevelData::as() const {
    return value_of<int>(node_of(node_), "a whole number");
}

template <>
float LevelData::as() const {
    // Read as a double, so that whole numbers pass too: 3 gives 3.0.
    return static_cast<float>(value_of<double>(node_of(node_), "a number"));
}

template <>
std::string LevelData::as() const {
    return value_of<std::string>(node_of(node_), "a text");
}

template <>
Vec2 LevelData::as() const {
    return vector_of<Vec2>(*this);
}

template <>
Vec3 LevelData::as() const {
    return vector_of<Vec3>(*this);
}

template <>
Rgba LevelData::as() const {
    const std::string text = as<std::string>();
    const char* end = text.data() + text.size();
    std::uint32_t hex = 0;
    // `from_chars` stops at the first character that is no hex digit: in "#3fa7fg" it stops at the
    // g, short of `end`, and the text is refused.
    if (text.size() != 7 || text[0] != '#' || std::from_chars(text.data() + 1, end, hex, 16).ptr != end)
        fail("expected a colour like \"#3fa7ff\"");
    return rgb(hex);
}

LevelData parse_level(std::string_view text, const std::string& file_name) {
    try {
        // `node_of` casts the untyped pointer back to `toml::node`, so the table must become a
        // `toml::node` pointer before its type is lost.
        const std::shared_ptr<const toml::node> root =
            std::make_shared<toml::table>(toml::parse(text, file_name));
        return LevelData{root};
    } catch (const toml::parse_error& error) {
        fail_at(error.source(), error.description());
    }
}

LevelData load_level(std::string_view name) {
    const std::string path = fmt::format("levels/{}.toml", name);
    return parse_level(read_asset(path), path);
}

std::vector<std::string> levels_in(std::string_view folder) {
    std::vector<std::string> names;
    for (const auto& file : std::filesystem::directory_iterator{asset_root() / "levels" / folder}) {
        if (file.path().extension() == ".toml")
            names.push_back(fmt::format("{}/{}", folder, file.path().stem().string()));
    }
    // A directory lists its files in no particular order.
    std::ranges::sort(names);
    return names;
}

}  // namespace host
