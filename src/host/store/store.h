// Saved values: ints, floats and strings by key.
#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <variant>

#include "host/system.h"

namespace host {

class SaveFile;

using SavedValue = std::variant<int, float, std::string>;
using SavedValues = std::map<std::string, SavedValue, std::less<>>;

/// Reads come from memory. The changes of one frame reach the file together or not at all.
class Store : public System<Store> {
public:
    /// Without a file the values live in memory only. Throws if another app has the file open.
    explicit Store(const std::optional<std::filesystem::path>& file);
    ~Store();

    bool has(std::string_view key) const {
        note_read(key);
        return values_.contains(key);
    }
    /// A missing key, or a value of another type, reads as the fallback.
    int get_int(std::string_view key, int fallback = 0) const;
    float get_float(std::string_view key, float fallback = 0) const;
    std::string get_string(std::string_view key, std::string fallback = {}) const;
    /// An int that chooses among `count` things; one out of range reads as the fallback.
    int get_index(std::string_view key, int count, int fallback = 0) const;

    void set(std::string_view key, SavedValue value);
    void set_int(std::string_view key, int value) { set(key, value); }
    void set_float(std::string_view key, float value) { set(key, value); }
    void set_string(std::string_view key, std::string value) { set(key, std::move(value)); }
    /// Adds to an int, stopping at the ends of its range. Returns the new value.
    int add(std::string_view key, int amount);
    void remove(std::string_view key);

    /// Asks for this frame's commit to be synced to the disk.
    void save() { sync_wanted_ = true; }
    /// Writes what changed. A failure is logged, and tried again later with nothing lost.
    void commit();
    /// Commits and syncs now, however recently the disk failed.
    void flush();
    bool has_unsaved_changes() const { return !changed_.empty(); }
    /// The last write failed, and is being tried again.
    bool saving_fails() const { return failing_; }

    const SavedValues& values() const { return values_; }

    /// For tools that want to know every key the app looks at: while set, each read adds its key.
    std::set<std::string, std::less<>>* keys_read = nullptr;

private:
    void note_read(std::string_view key) const {
        if (keys_read)
            keys_read->emplace(key);
    }

    SavedValues values_;
    std::set<std::string, std::less<>> changed_;
    std::unique_ptr<SaveFile> file_;
    bool sync_wanted_ = false;
    bool failing_ = false;
    int commits_until_retry_ = 0;
};

inline Store& store() {
    return Store::get();
}

/// `a + b`, stopping at the ends of the int range instead of wrapping.
int saturating_add(int a, int b);

}  // namespace host
