// SPDX-FileCopyrightText: 2026 The Veldrum developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>

#include "calc/time_text.h"
#include "test_support.h"

namespace veldrum::test {
namespace {

// U+2236 RATIO, three bytes, to show that the separator is a character.
const NamedLocale kRatio{"ratio", {".", ",", "\xE2\x88\xB6", "/", DateOrder::MDY, true}};

// One moment and the exact text it must show in the row's locale. The comparison is byte for byte,
// so a separator of several bytes has to be spelled out in full.
struct FormatTimeRow {
    const char* name;
    NamedLocale locale;
    DateTime value;
    const char* shown;
};

// The rows with 750 and 999 ms fix that the fraction is cut off, not rounded: 23:59:59.999 must
// not turn into the next midnight. The negative value fixes that the time of day counts forward
// from midnight even before day zero: -21,600,000 ms plus one day is 64,800,000 ms, which is
// 18:00. The ratio strings are split into pieces because a hex escape takes in every hex digit
// after it, so the digits of "05" would otherwise join the last byte.
const FormatTimeRow kFormatTimeRows[] = {
    {"plain_fraction_dropped", kPlain, At(2024, 3, 5, 10, 0, 0, 750), "10:00:00"},
    {"plain_999_ms_not_rounded_up", kPlain, At(2024, 3, 5, 10, 0, 0, 999), "10:00:00"},
    {"plain_midnight", kPlain, At(2024, 3, 5), "00:00:00"},
    {"plain_last_second", kPlain, At(2024, 3, 5, 23, 59, 59, 999), "23:59:59"},
    {"plain_two_digits_each", kPlain, At(2024, 3, 5, 7, 8, 9), "07:08:09"},
    {"plain_zero", kPlain, DateTime{0}, "00:00:00"},
    {"plain_before_1899_12_30", kPlain, DateTime{-6 * 3'600'000}, "18:00:00"},
    {"same_dot_separator", kSame, At(2024, 3, 5, 8, 5, 9), "08.05.09"},
    {"ratio_multibyte_separator", kRatio, At(2024, 3, 5, 8, 5, 9),
     "08\xE2\x88\xB6"
     "05\xE2\x88\xB6"
     "09"},
};

class FormatTimeTest : public ::testing::TestWithParam<FormatTimeRow> {};

TEST_P(FormatTimeTest, ShowsHoursMinutesSeconds) {
    const FormatTimeRow& row = GetParam();
    EXPECT_EQ(FormatTime(row.value, row.locale.locale), row.shown);
}

INSTANTIATE_TEST_SUITE_P(Rows, FormatTimeTest, ::testing::ValuesIn(kFormatTimeRows),
                         [](const auto& info) { return std::string(info.param.name); });

// Milliseconds since midnight. The 60LL moves the sum to 64 bits from the first product on. Ms(12,
// 34, 0) is (754 * 60 + 0) * 1000 = 45,240,000. Nothing is range checked here.
constexpr int64_t Ms(int h, int m, int s) {
    return ((h * 60LL + m) * 60 + s) * 1000;
}

// An empty `ms` means the text must be rejected, which keeps a rejection apart from midnight,
// whose value is 0.
struct ParseTimeRow {
    const char* name;
    NamedLocale locale;
    const char* text;
    std::optional<int64_t> ms;
};

// Missing minutes and seconds count as zero, but each unit that is given must be within the clock.
// The long digit run 4294967297 is 2^32 + 1: held in 32 bits it would wrap to 1 and pass as one
// o'clock.
const ParseTimeRow kParseTimeRows[] = {
    {"plain_hours_only", kPlain, "7", Ms(7, 0, 0)},
    {"plain_hours_and_minutes", kPlain, "12:34", Ms(12, 34, 0)},
    {"plain_full", kPlain, "23:59:59", Ms(23, 59, 59)},
    {"plain_single_digits", kPlain, "1:2:3", Ms(1, 2, 3)},
    {"plain_midnight", kPlain, "00:00:00", 0},
    {"plain_hour_24_rejected", kPlain, "24:00:00", std::nullopt},
    {"plain_minute_60_rejected", kPlain, "12:60", std::nullopt},
    {"plain_second_60_rejected", kPlain, "12:30:60", std::nullopt},
    {"plain_four_parts_rejected", kPlain, "12:30:45:10", std::nullopt},
    {"plain_empty", kPlain, "", std::nullopt},
    {"plain_letters", kPlain, "ab:cd", std::nullopt},
    {"plain_trailing_letters", kPlain, "12:30x", std::nullopt},
    {"plain_negative", kPlain, "-1", std::nullopt},
    {"plain_foreign_separator", kPlain, "12.30", std::nullopt},
    // Leading zeros are read, up to six digits a number; seven are too many
    // for any unit, and a long run of digits never wraps round.
    {"plain_six_digit_hours", kPlain, "000023", Ms(23, 0, 0)},
    {"plain_six_digits_each", kPlain, "000001:000002:000003", Ms(1, 2, 3)},
    {"plain_seven_digit_hours_rejected", kPlain, "0000001", std::nullopt},
    {"plain_seven_digit_seconds_rejected", kPlain, "1:2:0000003", std::nullopt},
    {"plain_long_digit_run_rejected", kPlain, "4294967297", std::nullopt},
    {"same_dot_separator", kSame, "08.05.09", Ms(8, 5, 9)},
    {"same_colon_is_foreign", kSame, "08:05:09", std::nullopt},
    {"ratio_multibyte_separator", kRatio,
     "08\xE2\x88\xB6"
     "05",
     Ms(8, 5, 0)},
};

class ParseTimeTest : public ::testing::TestWithParam<ParseTimeRow> {};

// Both sides may be empty, so one comparison checks whether the text was accepted and which value
// it gave.
TEST_P(ParseTimeTest, ReadsTheTimeOfDayOrNothing) {
    const ParseTimeRow& row = GetParam();
    EXPECT_EQ(ParseTime(row.text, row.locale.locale), row.ms);
}

INSTANTIATE_TEST_SUITE_P(Rows, ParseTimeTest, ::testing::ValuesIn(kParseTimeRows),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace veldrum::test
