/*
 * Moves the values shared by the sub-games between memory and the key-value store. Saved ints and
 * owed coins go to the store at every use, while the record flags and the two lottery times also
 * live in memory. Those must be loaded first by their Load or Read method, and the Refresh methods
 * save whatever time memory holds.
 */
#include "shell/global_value.h"

#include "shell/player_prefs_extend.h"
#include "shell/saved_text.h"

namespace shell {

using namespace host;

namespace {

constexpr std::string_view records_key = "TheRecordNumber";
constexpr int comment_record = 6;

constexpr std::string_view lottery_key = "LastChoujiangTime";
constexpr std::string_view auto_lottery_key = "LastAutoOpenChoujiangTime";

void write_time(std::string_view key, DateTime time) {
    store().set_string(key, date_time_text(time));
}

// With nothing saved, the time becomes one day ago and is saved at once, so later reads agree.
// Text that does not parse leaves `time` as it was.
void read_time(std::string_view key, DateTime& time) {
    const std::string text = store().get_string(key);
    if (text.empty()) {
        time = calendar_now() - std::chrono::days{1};
        write_time(key, time);
    } else {
        time = parse_date_time(text).value_or(time);
    }
}

}  // namespace

void OwedCoins::owe(int amount) const {
    store().add(key, amount);
}

int OwedCoins::pay() const {
    // A negative debt counts as 0, so paying cannot take coins out of the wallet.
    const int owed = std::max(store().get_int(key), 0);
    if (owed > 0)
        store().add(wallet, owed);
    store().remove(key);
    return owed;
}

SavedInt::operator int() const {
    if (stored_when_missing && !store().has(key))
        *this = fallback;
    return store().get_int(key, fallback);
}

void GlobalValue::LoadRecords() {
    TheRecordNumber = PlayerPrefsExtend::GetIntArray(records_key, 0, record_count);
    // Pads a short list with zeros: a saved "1|0" becomes 1, 0 and eight more zeros. The fixed
    // index comment_record relies on this.
    if (TheRecordNumber->size() < record_count)
        TheRecordNumber->resize(record_count);
}

bool GlobalValue::CommentGateClosed() {
    return CommentAppear == 1 && TheRecordNumber->at(comment_record) == 0;
}

void GlobalValue::OpenCommentGate() {
    TheRecordNumber->at(comment_record) = 1;
    PlayerPrefsExtend::SetIntArray(records_key, TheRecordNumber);
}

void GlobalValue::ReadLastChoujiangTime() {
    read_time(lottery_key, *LastChoujiangTime);
}

void GlobalValue::RefreshLastChoujiangTime() {
    write_time(lottery_key, LastChoujiangTime);
}

void GlobalValue::ReadLastAutoOpenChoujiangTime() {
    read_time(auto_lottery_key, *LastAutoOpenChoujiangTime);
}

void GlobalValue::RefreshLastAutoOpenChoujiangTime() {
    write_time(auto_lottery_key, LastAutoOpenChoujiangTime);
}

}  // namespace shell
