// SPDX-FileCopyrightText: 2026 The Veldrum developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "calc/date_text.h"
#include "test_support.h"

namespace veldrum::test {
namespace {

const NamedLocale kUs = kPlain;  // month/day/year with "/", four-digit year
// The fourth string is the date separator, and the final flag picks the year width: false gives
// two digits, as in 05.03.24, true gives four.
const NamedLocale kDe2{"de2", {",", ".", ":", ".", DateOrder::DMY, false}};
const NamedLocale kIso{"iso", {".", ",", ":", "-", DateOrder::YMD, true}};
// U+2010 HYPHEN, three bytes: positions are counted in characters.
const NamedLocale kWide{"wide", {",", ".", ":", "\xE2\x80\x90", DateOrder::DMY, true}};
// A macro rather than a constant, so the separator can be joined to neighbouring string literals
// in the tables. It has to stay a literal of its own: written directly before digits, as in "05"
// WIDE "03", the last hex escape would take those digits as part of itself.
#define WIDE "\xE2\x80\x90"
const NamedLocale kSlash2{"dmy2_slash", {".", ",", ":", "/", DateOrder::DMY, false}};
const NamedLocale kYmdDot{"ymd4_dot", {",", ".", ":", ".", DateOrder::YMD, true}};

// One date and the exact text expected for it; an empty text means the date cannot be shown.
struct FormatDateRow {
    const char* name;
    NamedLocale locale;
    DateTime value;
    const char* shown;
};

// Zero plays two roles. To FormatDate it is an ordinary day, 30.12.1899; from ParseDate it is the
// answer for text that is no date.
const DateTime kNoDate{0};

// Shown years run from 1 to 9999, and the last two rows step just outside: one millisecond before
// year 1, and one day after 31.12.9999. Noon on 29.12.1899 lies half a day before zero, so the day
// has to be rounded down; rounding towards zero would show the 30th.
const FormatDateRow kFormatDateRows[] = {
    {"us_month_day_year", kUs, At(2024, 3, 5), "03/05/2024"},
    {"de_day_month_year", kGerman, At(2024, 3, 5), "05.03.2024"},
    {"de2_two_digit_year", kDe2, At(2024, 3, 5), "05.03.24"},
    {"iso_year_month_day", kIso, At(2024, 3, 5), "2024-03-05"},
    {"same_two_digit_year_first", kSame, At(2024, 3, 5), "24-03-05"},
    {"wide_multibyte_separator", kWide, At(2024, 3, 5), "05" WIDE "03" WIDE "2024"},
    {"de_time_of_day_dropped", kGerman, At(2024, 3, 5, 23, 59, 59, 999), "05.03.2024"},
    {"de_zero_is_the_first_day", kGerman, kNoDate, "30.12.1899"},
    {"de_before_1899_12_30", kGerman, At(1899, 12, 29, 12), "29.12.1899"},
    {"de2_before_1899_12_30", kDe2, At(1899, 12, 29), "29.12.99"},
    {"de_year_1", kGerman, At(1, 1, 1), "01.01.0001"},
    {"de_before_year_1_is_empty", kGerman, AddMs(At(1, 1, 1), -1), ""},
    {"de_year_10000_is_empty", kGerman, AddMs(At(9999, 12, 31), kMsPerDay), ""},
};

class FormatDateTest : public ::testing::TestWithParam<FormatDateRow> {};

TEST_P(FormatDateTest, ShowsTheDateInLocaleOrder) {
    const FormatDateRow& row = GetParam();
    EXPECT_EQ(FormatDate(row.value, row.locale.locale), row.shown);
}

// The row name becomes part of the test name, so it must be unique within the table and use only
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Rows, FormatDateTest, ::testing::ValuesIn(kFormatDateRows),
                         [](const auto& info) { return std::string(info.param.name); });

// A blank date has a space for each digit and the real separators between them. Positions count
// from 0, so a part starts after the widths of the parts and separators before it.
TEST(DateLayout, KeepsTheSeparatorsInPlace) {
    EXPECT_EQ(BlankDate(kGerman.locale), "  .  .    ");
    EXPECT_EQ(BlankDate(kDe2.locale), "  .  .  ");
    EXPECT_EQ(BlankDate(kIso.locale), "    -  -  ");
    EXPECT_EQ(BlankDate(kWide.locale), "  " WIDE "  " WIDE "    ");

    // Month 2, separator 1, day 2, separator 1, year 4: that puts the day at 3, the year at 6 and
    // the length at 10.
    const DateLayout us = LayoutOf(kUs.locale);
    EXPECT_EQ(us.length, 10);
    EXPECT_EQ(us.Of(DatePart::Month).start, 0);
    EXPECT_EQ(us.Of(DatePart::Day).start, 3);
    EXPECT_EQ(us.Of(DatePart::Year).start, 6);
    EXPECT_EQ(us.Of(DatePart::Year).length, 4);

    const DateLayout iso = LayoutOf(kIso.locale);
    EXPECT_EQ(iso.Of(DatePart::Year).start, 0);
    EXPECT_EQ(iso.Of(DatePart::Month).start, 5);
    EXPECT_EQ(iso.Of(DatePart::Day).start, 8);

    // With the year first and two digits wide, the day moves to 6 and the whole is 8 long.
    const DateLayout same = LayoutOf(kSame.locale);
    EXPECT_EQ(same.length, 8);
    EXPECT_EQ(same.Of(DatePart::Year).length, 2);
    EXPECT_EQ(same.Of(DatePart::Day).start, 6);

    // Characters, not bytes.
    EXPECT_EQ(LayoutOf(kWide.locale).length, 10);
    // Two digits and a separator, twice, make 6. Counted in bytes, the year would start at 10 and
    // the length would be 14.
    EXPECT_EQ(LayoutOf(kWide.locale).Of(DatePart::Year).start, 6);
}

// `today` matters to the result: it fills in an empty month or year and places the window for
// two-digit years.
struct ParseDateRow {
    const char* name;
    NamedLocale locale;
    const char* text;
    DateTime today;
    DateTime expected;
};

// The time of day is there on purpose: a date completed from today must still come out as
// midnight, without the 14:30.
const DateTime kToday = At(2024, 7, 15, 14, 30);
// A second today moves the window to 1970 through 2069, so 70 reads as 1970 and 69 as 2069.
const DateTime kIn2030 = At(2030, 7, 15, 14, 30);

// An empty month or year is taken from today, but an empty day makes the whole text no date. In
// 2024 the window runs from 1964 to 2063. In the last rows a wrapped number would pass as a real
// date: 20225 and 60000001 both leave 1 modulo 256, giving 5 January 2024 and 1 March 3333.
const ParseDateRow kParseDateRows[] = {
    {"de_full", kGerman, "05.03.2024", kToday, At(2024, 3, 5)},
    {"us_full", kUs, "03/05/2024", kToday, At(2024, 3, 5)},
    {"iso_full", kIso, "2024-03-05", kToday, At(2024, 3, 5)},
    {"wide_full", kWide, "05" WIDE "03" WIDE "2024", kToday, At(2024, 3, 5)},
    {"same_two_digit_year_first", kSame, "24-03-05", kToday, At(2024, 3, 5)},
    {"de_leap_day", kGerman, "29.02.2024", kToday, At(2024, 2, 29)},
    {"de_before_1899_12_30", kGerman, "29.12.1899", kToday, At(1899, 12, 29)},
    {"de_blanks_in_slots_ignored", kGerman, "5 .3 .2024", kToday, At(2024, 3, 5)},
    {"de_leading_blanks_ignored", kGerman, " 5. 3.2024", kToday, At(2024, 3, 5)},
    // Two-digit years fall in the hundred years from 60 years before today's year.
    {"de2_24_in_2024", kDe2, "05.03.24", kToday, At(2024, 3, 5)},
    {"de2_64_is_first_of_window", kDe2, "05.03.64", kToday, At(1964, 3, 5)},
    {"de2_63_is_last_of_window", kDe2, "05.03.63", kToday, At(2063, 3, 5)},
    {"de2_00_in_2024", kDe2, "05.03.00", kToday, At(2000, 3, 5)},
    {"de2_70_in_2030", kDe2, "05.03.70", kIn2030, At(1970, 3, 5)},
    {"de2_69_in_2030", kDe2, "05.03.69", kIn2030, At(2069, 3, 5)},
    {"de_two_digits_in_four_digit_slot", kGerman, "05.03.  64", kToday, At(1964, 3, 5)},
    {"de_year_100_stands", kGerman, "05.03.0100", kToday, At(100, 3, 5)},
    {"de_empty_month_is_todays", kGerman, "05.  .2024", kToday, At(2024, 7, 5)},
    {"de_empty_year_is_todays", kGerman, "05.03.    ", kIn2030, At(2030, 3, 5)},
    {"de_empty_month_and_year", kGerman, "05.  .    ", kIn2030, At(2030, 7, 5)},
    // Text that does not fit the positions is read as separated numbers.
    {"de_fallback_day_month_year", kGerman, "1.2.2024", kToday, At(2024, 2, 1)},
    {"us_fallback_month_day_year", kUs, "1/2/2024", kToday, At(2024, 1, 2)},
    {"iso_fallback_year_month_day", kIso, "2024-1-2", kToday, At(2024, 1, 2)},
    {"de_fallback_two_digit_year", kGerman, "1.2.24", kToday, At(2024, 2, 1)},
    // Two numbers are day and month in the locale's order, in today's year.
    {"de_fallback_day_and_month", kGerman, "1.2", kToday, At(2024, 2, 1)},
    {"us_fallback_month_and_day", kUs, "1/2", kIn2030, At(2030, 1, 2)},
    {"iso_fallback_month_and_day", kIso, "1-2", kToday, At(2024, 1, 2)},
    {"de_fallback_day_and_month_with_blanks", kGerman, " 3 . 4 ", kToday, At(2024, 4, 3)},
    {"de_fallback_one_number_is_zero", kGerman, "0 5", kToday, kNoDate},
    {"de_fallback_four_numbers_is_zero", kGerman, "1.2.3.4", kToday, kNoDate},
    {"de_fallback_empty_second_is_zero", kGerman, "1.", kToday, kNoDate},
    {"de_empty_is_zero", kGerman, "", kToday, kNoDate},
    {"de_blank_layout_is_zero", kGerman, "  .  .    ", kToday, kNoDate},
    {"de_empty_day_is_zero", kGerman, "  .03.2024", kToday, kNoDate},
    {"de_31_february_is_zero", kGerman, "31.02.2024", kToday, kNoDate},
    {"de_29_february_2023_is_zero", kGerman, "29.02.2023", kToday, kNoDate},
    {"de_fallback_31_february_is_zero", kGerman, "31.2.2024", kToday, kNoDate},
    {"de_month_13_is_zero", kGerman, "15.13.2024", kToday, kNoDate},
    {"de_letters_are_zero", kGerman, "ab.cd.efgh", kToday, kNoDate},
    // Found by fuzzing: separated numbers beyond 255 as day or month are no
    // date, never the day or month that number is modulo 256 (9999 is 15,
    // 22024 is 8, 257 is 1).
    {"dmy2_day_9999_no_year", kSlash2, "9999/9", kToday, kNoDate},
    {"wide_month_22024_no_year", kWide, "003" WIDE "22024", kToday, kNoDate},
    {"de_day_257", kGerman, "257.1.2024", kToday, kNoDate},
    {"de_month_257", kGerman, "1.257.2024", kToday, kNoDate},
    {"de_month_20225_with_blanks", kGerman, "5 .20225", kToday, kNoDate},
    {"ymd_day_60000001", kYmdDot, "3333.3.60000001", kToday, kNoDate},
};

class ParseDateTest : public ::testing::TestWithParam<ParseDateRow> {};

// Slot reading and the fallback for separated numbers go through the same call, so a row fixes the
// result and not which path produced it.
TEST_P(ParseDateTest, ReadsMidnightOfTheDate) {
    const ParseDateRow& row = GetParam();
    EXPECT_EQ(ParseDate(row.text, row.locale.locale, row.today), row.expected);
}

INSTANTIATE_TEST_SUITE_P(Rows, ParseDateTest, ::testing::ValuesIn(kParseDateRows),
                         [](const auto& info) { return std::string(info.param.name); });

// Whatever a date field shows reads back as that date in every layout.
TEST(DateText, FormattedDatesReadBack) {
    // Two-digit layouts lose the century, so the days below must lie within 1964 to 2063, the
    // window of kToday. 2063 is its last year; a day in 2064 would be shown as 64 and read back as
    // 1964.
    for (const NamedLocale& l : {kUs, kGerman, kDe2, kIso, kSame, kWide}) {
        for (const DateTime day : {At(2024, 3, 5), At(1999, 12, 31), At(2063, 1, 1)}) {
            EXPECT_EQ(ParseDate(FormatDate(day, l.locale), l.locale, kToday), day) << l.name;
        }
    }
}

}  // namespace
}  // namespace veldrum::test
