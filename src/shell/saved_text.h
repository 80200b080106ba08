// Values as they are written in saved strings and in the SDK's answers.
#pragma once

#include <charconv>
#include <optional>
#include <string>
#include <string_view>

#include "host/time/clock.h"

namespace shell {

std::string_view trimmed(std::string_view text);

/// Decimal, with blanks around it allowed.
template <class Number>
std::optional<Number> parse_number(std::string_view text) {
    text = trimmed(text);
    if (text.starts_with('+') && !text.starts_with("+-"))
        text.remove_prefix(1);
    Number value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc{} && end == text.data() + text.size() ? std::optional{value} : std::nullopt;
}

/// "true" or "false" in any case, with blanks around it allowed.
std::optional<bool> parse_bool(std::string_view text);

/// Local time, as "2026/03/14 09:05:00".
std::string date_time_text(host::DateTime time);
std::optional<host::DateTime> parse_date_time(const std::string& text);

/// The 64-bit form of a local time, in decimal: its UTC instant in ticks of 100 ns since the
/// year 1, under the two top bits 10.
std::string binary_time_text(host::DateTime time);
std::optional<host::DateTime> parse_binary_time(std::string_view text);

}  // namespace shell
