// Whole arrays, each saved as one string: numbers and booleans joined by '|', strings by a separator.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "host/math.h"

namespace shell {

/// A setter refuses an empty array. A missing key reads as `defaultSize` copies of `defaultValue`,
/// and a piece that does not parse as 0 or false.
class PlayerPrefsExtend {
public:
    using Strings = std::vector<std::string>;

    static bool SetIntArray(std::string_view key, const std::vector<int>& intArray);
    static std::vector<int> GetIntArray(std::string_view key, int defaultValue = 0, int defaultSize = 0);

    static bool SetFloatArray(std::string_view key, const std::vector<float>& floatArray);
    static std::vector<float> GetFloatArray(std::string_view key, float defaultValue = 0,
                                            int defaultSize = 0);

    static bool SetBoolArray(std::string_view key, const std::vector<bool>& boolArray);
    static std::vector<bool> GetBoolArray(std::string_view key, bool defaultValue = false,
                                          int defaultSize = 0);

    static bool SetStringArray(std::string_view key, char separator, const Strings& stringArray);
    static bool SetStringArray(std::string_view key, const Strings& stringArray) {
        return SetStringArray(key, '\n', stringArray);
    }
    static Strings GetStringArray(std::string_view key, char separator = '\n',
                                  const std::string& defaultValue = {}, int defaultSize = 0);
    static Strings GetStringArray(std::string_view key, const std::string& defaultValue, int defaultSize) {
        return GetStringArray(key, '\n', defaultValue, defaultSize);
    }

    static bool SetVector3(std::string_view key, host::Vec3 vector) {
        return SetFloatArray(key, {vector.x, vector.y, vector.z});
    }
    /// Zero unless three numbers or more are saved.
    static host::Vec3 GetVector3(std::string_view key);
};

}  // namespace shell
