/*
 * Turns booleans and times into text and back, with an empty optional for text that cannot be
 * used. Times have two forms, a local calendar text and a decimal number of marked ticks. Both
 * time parsers end in since_1970, which keeps the result within the clock's range.
 */
#include "shell/saved_text.h"

#include <algorithm>
#include <ctime>
#include <iomanip>
#include <sstream>

namespace shell {
namespace {

using host::DateTime;
using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;

// Shared by writer and parser so that they agree. Fractions of a second are lost.
constexpr const char* date_time_pattern = "%Y/%m/%d %H:%M:%S";
constexpr Ticks year_1_to_1970{621'355'968'000'000'000};
constexpr std::uint64_t local_kind = std::uint64_t{1} << 63;
constexpr std::uint64_t tick_bits = (std::uint64_t{1} << 62) - 1;

/// Nothing for a time that the clock cannot hold, or take differences of.
std::optional<DateTime> since_1970(Ticks ticks) {
    constexpr std::chrono::years reach{250};
    // Checked before the cast, because converting to a finer clock unit multiplies the count and
    // could overflow.
    if (ticks < Ticks{} || ticks > reach)
        return std::nullopt;
    return DateTime{std::chrono::duration_cast<DateTime::duration>(ticks)};
}

}  // namespace

std::string_view trimmed(std::string_view text) {
    constexpr std::string_view blanks = " \t\r\n";
    // For blank text the search gives npos, which min cuts to the full length, so nothing is left.
    // Below, npos + 1 wraps to 0 and the result is empty.
    text.remove_prefix(std::min(text.find_first_not_of(blanks), text.size()));
    return text.substr(0, text.find_last_not_of(blanks) + 1);
}

std::optional<bool> parse_bool(std::string_view text) {
    const auto reads = [&](std::string_view word) {
        return std::ranges::equal(trimmed(text), word, {},
                                  [](unsigned char letter) { return std::tolower(letter); });
    };
    return reads("true") || reads("false") ? std::optional{reads("true")} : std::nullopt;
}

std::string date_time_text(DateTime time) {
    const std::time_t seconds = std::chrono::system_clock::to_time_t(time);
    std::tm local{};
    localtime_r(&seconds, &local);
    std::ostringstream text;
    text << std::put_time(&local, date_time_pattern);
    return text.str();
}

std::optional<DateTime> parse_date_time(const std::string& text) {
    // -1 lets mktime work out whether daylight saving applied at that time.
    std::tm local{.tm_isdst = -1};
    const char* end = strptime(text.c_str(), date_time_pattern, &local);
    if (!end || *end != '\0')
        return std::nullopt;
    // If mktime fails it returns -1, which since_1970 refuses as negative.
    return since_1970(std::chrono::seconds{std::mktime(&local)});
}

std::string binary_time_text(DateTime time) {
    const Ticks ticks = std::chrono::duration_cast<Ticks>(time.time_since_epoch()) + year_1_to_1970;
    // The top bit is set, so the signed number, and with it the text, is negative.
    return std::to_string(static_cast<std::int64_t>(local_kind | ticks.count()));
}

std::optional<DateTime> parse_binary_time(std::string_view text) {
    const std::optional<std::int64_t> bits = parse_number<std::int64_t>(text);
    // Masking removes the two kind bits before the shift to 1970.
    return bits ? since_1970(Ticks{*bits & tick_bits} - year_1_to_1970) : std::nullopt;
}

}  // namespace shell
