/*
 * Saves a list as one string and splits it again on reading. The typed setters turn each value
 * into text and end in SetStringArray; the typed getters split with GetStringArray and parse piece
 * by piece. Separators are not escaped, so a string that contains one comes back as several
 * pieces.
 */
#include "shell/player_prefs_extend.h"

#include <fmt/core.h>

#include "host/store/store.h"
#include "shell/saved_text.h"

namespace shell {

using host::store;

namespace {

constexpr char bar = '|';

template <class T, class Write>
bool set_array(std::string_view key, const std::vector<T>& values, Write write) {
    PlayerPrefsExtend::Strings pieces;
    // Takes each value by copy, because a vector<bool> yields proxies and not references to bool.
    for (const T value : values)
        pieces.push_back(write(value));
    return PlayerPrefsExtend::SetStringArray(key, bar, pieces);
}

template <class T, class Parse>
std::vector<T> get_array(std::string_view key, T fallback, int count, Parse parse) {
    // The missing key is handled here, since GetStringArray would return an empty list for it and
    // lose the typed fallback.
    if (!store().has(key))
        return std::vector<T>(count, fallback);
    std::vector<T> values;
    // A bad piece keeps its place, so the later ones do not shift: "4|x|7" reads as 4, 0, 7.
    for (const std::string& piece : PlayerPrefsExtend::GetStringArray(key, bar))
        values.push_back(parse(piece).value_or(T{}));
    return values;
}

// Floats get the shortest text that reads back as the same value, such as "0.1" for 0.1f.
constexpr auto number_text = [](auto number) { return fmt::format("{}", number); };

}  // namespace

bool PlayerPrefsExtend::SetIntArray(std::string_view key, const std::vector<int>& intArray) {
    return set_array(key, intArray, number_text);
}

std::vector<int> PlayerPrefsExtend::GetIntArray(std::string_view key, int defaultValue, int defaultSize) {
    return get_array(key, defaultValue, defaultSize, parse_number<int>);
}

bool PlayerPrefsExtend::SetFloatArray(std::string_view key, const std::vector<float>& floatArray) {
    return set_array(key, floatArray, number_text);
}

std::vector<float> PlayerPrefsExtend::GetFloatArray(std::string_view key, float defaultValue,
                                                    int defaultSize) {
    return get_array(key, defaultValue, defaultSize, parse_number<float>);
}

bool PlayerPrefsExtend::SetBoolArray(std::string_view key, const std::vector<bool>& boolArray) {
    return set_array(key, boolArray, [](bool value) { return value ? "True" : "False"; });
}

std::vector<bool> PlayerPrefsExtend::GetBoolArray(std::string_view key, bool defaultValue, int defaultSize) {
    return get_array(key, defaultValue, defaultSize, parse_bool);
}

bool PlayerPrefsExtend::SetStringArray(std::string_view key, char separator, const Strings& stringArray) {
    // Refusing leaves the value saved earlier in place. It also keeps pop_back below from running
    // on an empty string.
    if (stringArray.empty())
        return false;
    std::string joined;
    for (const std::string& piece : stringArray)
        joined += piece + separator;
    // Drops the separator after the last piece, which would otherwise read back as one more, empty
    // piece.
    joined.pop_back();
    store().set_string(key, std::move(joined));
    return true;
}

PlayerPrefsExtend::Strings PlayerPrefsExtend::GetStringArray(std::string_view key, char separator,
                                                             const std::string& defaultValue,
                                                             int defaultSize) {
    if (!store().has(key))
        return Strings(defaultSize, defaultValue);
    // Starting with one piece makes n separators give n + 1 pieces: "1||2" reads as "1", "" and
    // "2", and an empty string as one empty piece.
    Strings pieces(1);
    for (const char character : store().get_string(key)) {
        if (character == separator)
            pieces.emplace_back();
        else
            pieces.back() += character;
    }
    return pieces;
}

host::Vec3 PlayerPrefsExtend::GetVector3(std::string_view key) {
    const std::vector<float> values = GetFloatArray(key);
    // A missing key also lands in the short case, as it reads as an empty list.
    return values.size() < 3 ? host::Vec3{} : host::Vec3{values[0], values[1], values[2]};
}

}  // namespace shell
