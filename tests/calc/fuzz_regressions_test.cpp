// SPDX-FileCopyrightText: 2026 The Veldrum developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Inputs on which the fuzz harnesses (fuzz/) found the core at fault, each
// kept as a row so the fault stays fixed.
#include <gtest/gtest.h>

#include <limits>
#include <optional>
#include <string>

#include "calc/date_text.h"
#include "calc/number_text.h"
#include "test_support.h"

namespace veldrum::test {
namespace {

constexpr long double kLargest = std::numeric_limits<long double>::max();

struct NumberRow {
    const char* name;
    NamedLocale locale;
    const char* text;
    std::optional<long double> value;
};

// An exponent that fits in 64 bits but is within a few of its ends: adding the
// place of the first digit to it must not overflow.
const NumberRow kNumberRows[] = {
    {"exponent_int64_max_is_largest", kPlain, "1E9223372036854775807", kLargest},
    {"exponent_int64_max_after_zeros_is_largest", kPlain,
     "1E00000000000000000000000000009223372036854775807", kLargest},
    {"de_exponent_int64_max_is_largest", kGerman, "12,5E9223372036854775806", kLargest},
    {"exponent_int64_min_is_zero", kPlain, "0.01E-9223372036854775808", 0.0L},
};

class FuzzNumberTest : public ::testing::TestWithParam<NumberRow> {};

TEST_P(FuzzNumberTest, ReadsWithoutOverflow) {
    const NumberRow& row = GetParam();
    EXPECT_EQ(TryParseNumber(row.text, row.locale.locale), row.value);
}

INSTANTIATE_TEST_SUITE_P(Rows, FuzzNumberTest, ::testing::ValuesIn(kNumberRows),
                         [](const auto& info) { return std::string(info.param.name); });

const NamedLocale kSlash2{"dmy2_slash", {".", ",", ":", "/", DateOrder::DMY, false}};
const NamedLocale kHyphen{"dmy4_hyphen", {",", ".", ":", "\xE2\x80\x90", DateOrder::DMY, true}};
const NamedLocale kYmdDot{"ymd4_dot", {",", ".", ":", ".", DateOrder::YMD, true}};

struct DateRow {
    const char* name;
    NamedLocale locale;
    const char* text;
};

// Separated numbers beyond 255 as day or month: no such date, never the day or
// month that number is modulo 256 (9999 is 15, 22024 is 8, 257 is 1).
const DateRow kDateRows[] = {
    {"day_9999_no_year", kSlash2, "9999/9"},
    {"month_22024_no_year", kHyphen,
     "003\xE2\x80\x90"
     "22024"},
    {"day_257", kGerman, "257.1.2024"},
    {"month_257", kGerman, "1.257.2024"},
    {"month_20225_with_blanks", kGerman, "5 .20225"},
    {"ymd_day_60000001", kYmdDot, "3333.3.60000001"},
};

class FuzzDateTest : public ::testing::TestWithParam<DateRow> {};

TEST_P(FuzzDateTest, IsNoDate) {
    const DateRow& row = GetParam();
    EXPECT_EQ(ParseDate(row.text, row.locale.locale, At(2024, 7, 15, 12)), DateTime{});
}

INSTANTIATE_TEST_SUITE_P(Rows, FuzzDateTest, ::testing::ValuesIn(kDateRows),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace veldrum::test
