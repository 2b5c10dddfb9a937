// SPDX-FileCopyrightText: 2026 The Veldrum developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "time_text.h"

#include <algorithm>
#include <charconv>
#include <chrono>

namespace veldrum {
namespace {

void TwoDigits(std::string& out, int64_t n) {
    out += static_cast<char>('0' + n / 10);
    out += static_cast<char>('0' + n % 10);
}

// A run of decimal digits at the front of text, consumed; nothing when none.
std::optional<int> TakeNumber(std::string_view& text) {
    const size_t n = std::min(text.find_first_not_of("0123456789"), text.size());
    // No unit of a time of day takes seven digits.
    if (n == 0 || n > 6) {
        return std::nullopt;
    }
    int value = 0;
    std::from_chars(text.data(), text.data() + n, value);
    text.remove_prefix(n);
    return value;
}

}  // namespace

std::string FormatTime(DateTime value, const Locale& locale) {
    // Whole seconds: the milliseconds are cut, never rounded into the next second.
    const std::chrono::hh_mm_ss time{
        std::chrono::floor<std::chrono::seconds>(std::chrono::milliseconds{MsOfDay(value)})};
    std::string out;
    TwoDigits(out, time.hours().count());
    out += locale.time;
    TwoDigits(out, time.minutes().count());
    out += locale.time;
    TwoDigits(out, time.seconds().count());
    return out;
}

std::optional<int64_t> ParseTime(std::string_view text, const Locale& locale) {
    text = text.substr(0, text.find_last_not_of(' ') + 1);
    constexpr int kLimits[] = {23, 59, 59};
    int parts[] = {0, 0, 0};
    for (int i = 0; i < 3; ++i) {
        if (i > 0) {
            if (text.empty()) {
                break;
            }
            if (locale.time.empty() || !text.starts_with(locale.time)) {
                return std::nullopt;
            }
            text.remove_prefix(locale.time.size());
        }
        auto n = TakeNumber(text);
        if (!n || *n > kLimits[i]) {
            return std::nullopt;
        }
        parts[i] = *n;
    }
    if (!text.empty()) {
        return std::nullopt;
    }
    return ((int64_t{parts[0]} * 60 + parts[1]) * 60 + parts[2]) * 1000;
}

}  // namespace veldrum
