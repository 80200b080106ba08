/*
 * Values are read and changed in memory, and changed_ collects the keys that the file does not
 * have yet. commit hands both to the SaveFile and forgets the keys only once the write has
 * succeeded. After a failure it skips a number of calls before trying again, unless flush resets
 * the count.
 */
#include "host/store/store.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <utility>

#include "host/problem.h"
#include "host/store/save_file.h"

namespace host {
namespace {

// Types are not converted: an int 3 read as a float gives the fallback.
template <class T>
T read(const SavedValues& values, std::string_view key, T fallback) {
    const auto found = values.find(key);
    const T* value = found == values.end() ? nullptr : std::get_if<T>(&found->second);
    return value ? *value : fallback;
}

}  // namespace

Store::Store(const std::optional<std::filesystem::path>& file) {
    if (!file)
        return;
    file_ = std::make_unique<SaveFile>(*file);
    values_ = file_->load();
}

Store::~Store() {
    flush();
}

int Store::get_int(std::string_view key, int fallback) const {
    note_read(key);
    return read(values_, key, fallback);
}

float Store::get_float(std::string_view key, float fallback) const {
    note_read(key);
    const float value = read(values_, key, fallback);
    return std::isfinite(value) ? value : fallback;
}

std::string Store::get_string(std::string_view key, std::string fallback) const {
    note_read(key);
    return read(values_, key, std::move(fallback));
}

// With a count of 3, a stored 3 gives the fallback, which is itself not checked against the count.
int Store::get_index(std::string_view key, int count, int fallback) const {
    const int index = get_int(key, fallback);
    return index >= 0 && index < count ? index : fallback;
}

void Store::set(std::string_view key, SavedValue value) {
    // Equality includes the type, so replacing int 1 with float 1 counts as a change.
    if (const auto found = values_.find(key); found != values_.end() && found->second == value)
        return;
    values_.insert_or_assign(std::string{key}, std::move(value));
    changed_.emplace(key);
}

int Store::add(std::string_view key, int amount) {
    // A missing key or a value that is not an int counts as 0.
    const int sum = saturating_add(get_int(key), amount);
    set(key, sum);
    return sum;
}

void Store::remove(std::string_view key) {
    if (values_.erase(std::string{key}) > 0)
        changed_.emplace(key);
}

void Store::commit() {
    if (!file_)
        return changed_.clear();
    // The count falls only when there is something to do. After a failure sets it to 120, 119 such
    // calls return here and the next one tries.
    if ((changed_.empty() && !sync_wanted_) || --commits_until_retry_ > 0)
        return;
    try {
        file_->write(values_, changed_);
        changed_.clear();
        if (std::exchange(sync_wanted_, false))
            file_->sync();
        if (std::exchange(failing_, false))
            log("saving works again");
        commits_until_retry_ = 0;
    } catch (const SaveError& error) {
        constexpr int frames_between_tries = 120;
        commits_until_retry_ = frames_between_tries;
        if (!std::exchange(failing_, true))
            log(std::string{"cannot save, will try again: "} + error.what());
    }
}

void Store::flush() {
    commits_until_retry_ = 0;
    // Makes commit go ahead even if no key has changed, so that earlier commits get synced.
    save();
    commit();
}

int saturating_add(int a, int b) {
    return static_cast<int>(std::clamp<long long>(static_cast<long long>(a) + b, INT_MIN, INT_MAX));
}

}  // namespace host
