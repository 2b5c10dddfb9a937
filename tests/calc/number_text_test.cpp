// SPDX-FileCopyrightText: 2026 The Veldrum developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <clocale>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <tuple>

#include "calc/number_text.h"
#include "calc/rounding.h"
#include "test_support.h"

namespace veldrum::test {
namespace {

using ::testing::Combine;
using ::testing::ValuesIn;

// Expected texts are written with "," grouping and "." decimals and put into
// each locale's characters, so every row runs in all four locales.
struct FormatRow {
    const char* name;
    long double value;
    // Digits after the decimal point. In the exponent form it is the least number of exponent
    // digits instead: 1024^5 ends in E015 at 3 and in E15 at 0, while 1e20 at 0 still shows both
    // digits of its exponent.
    int decimals;
    bool thousands;
    const char* shown;
};

const FormatRow kFormatRows[] = {
    {"tie_2_5_at_0_rounds_up", 2.5L, 0, false, "3"},
    {"tie_0_5_at_0_rounds_up", 0.5L, 0, false, "1"},
    {"1_2345_at_3", 1.2345L, 3, false, "1.235"},
    {"0_0005_at_3", 0.0005L, 3, false, "0.001"},
    {"12_3455_at_3", 12.3455L, 3, false, "12.346"},
    {"exact_tie_0_0625_at_3", 0.0625L, 3, false, "0.063"},
    {"pads_with_zeros", 5.0L, 3, false, "5.000"},
    {"zero_at_0", 0.0L, 0, false, "0"},
    {"zero_at_3", 0.0L, 3, true, "0.000"},
    {"negative_zero_at_0", -0.0L, 0, false, "0"},
    {"negative_zero_at_3", -0.0L, 3, false, "0.000"},
    {"negative_shown_as_zero", -0.0004L, 3, false, "0.000"},
    {"tiny_value", 1e-10L, 3, false, "0.000"},
    {"grouping_millions", 1234567.5L, 3, true, "1,234,567.500"},
    {"grouping_exactly_1000", 1000.0L, 0, true, "1,000"},
    {"grouping_below_1000", 999.0L, 0, true, "999"},
    {"grouping_off", 1234567.5L, 3, false, "1234567.500"},
    {"carry_999_9995_into_new_group", 999.9995L, 3, true, "1,000.000"},
    {"carry_999_5_at_0", 999.5L, 0, true, "1,000"},
    {"15_significant_digits", 123456789012345.678L, 3, true, "123,456,789,012,346.000"},
    {"16th_digit_rounded_off", 12345678901234.56L, 3, true, "12,345,678,901,234.600"},
    {"just_below_1e15", 999999999999999.4L, 3, true, "999,999,999,999,999.000"},
    {"rounds_up_into_exponent_form", 999999999999999.6L, 3, true, "1E015"},
    {"1024_pow_5_at_3", 1125899906842624.0L, 3, true, "1.12589990684262E015"},
    {"1024_pow_5_at_0", 1125899906842624.0L, 0, true, "1.12589990684262E15"},
    {"8_times_1024_pow_5_at_0", 9007199254740992.0L, 0, false, "9.00719925474099E15"},
    {"1e15_exactly", 1e15L, 3, true, "1E015"},
    {"1_5e15_trailing_zeros_dropped", 1.5e15L, 0, true, "1.5E15"},
    {"exponent_wider_than_decimals", 1e20L, 0, false, "1E20"},
    {"whole_18_digits_rounded_to_15", 123456789012345678.0L, 0, false, "1.23456789012346E17"},
    {"largest_whole_below_1e18", 999999999999999999.0L, 3, true, "1E018"},
    {"1e18_exactly", 1e18L, 0, false, "1E18"},
};

// Combine pairs each locale with each row, so a new row adds one test per locale.
class FormatNumberTest : public ::testing::TestWithParam<std::tuple<NamedLocale, FormatRow>> {};

TEST_P(FormatNumberTest, ShowsTheRoundedText) {
    const auto& [locale, row] = GetParam();
    // Localize has to treat grouping as FormatNumber does: where one character serves as both
    // separators, the expected text must come out without groups.
    EXPECT_EQ(FormatNumber(row.value, row.decimals, row.thousands, locale.locale),
              Localize(row.shown, locale.locale));
}

INSTANTIATE_TEST_SUITE_P(Rows, FormatNumberTest,
                         Combine(ValuesIn(kNumberLocales), ValuesIn(kFormatRows)),
                         [](const auto& info) {
                             // The row's name alone would occur once per locale, and GoogleTest
                             // refuses duplicate names within a suite, so the locale's name goes
                             // in front.
                             return std::string(std::get<0>(info.param).name) + "_" +
                                    std::get<1>(info.param).name;
                         });

// Rows whose text is the same in every locale once localised.
struct ParseRow {
    const char* name;
    const char* text;
    // Empty where the text is no number, which is not the same as a value of 0.
    std::optional<long double> value;
};

// The values are compared for equality, without a tolerance, so a result one bit off fails. The
// exponent row reads as 1125899906842620 and not as 1024^5, which ends in 624: the text carries 15
// digits and the last one is gone.
const ParseRow kParseRows[] = {
    {"integer", "1536", 1536.0L},
    {"three_decimals", "0.001", 0.001L},
    {"negative", "-5", -5.0L},
    {"plus_sign", "+2.5", 2.5L},
    {"exponent_form", "1.12589990684262E015", 1125899906842620.0L},
    {"short_exponent", "1E3", 1000.0L},
    // Each literal is the nearest long double, whichever way the text is read.
    {"tenth_not_exact_in_binary", "0.1", 0.1L},
    {"decimals_after_zeros", "0.000000000000000001", 1e-18L},
    {"18_digits_with_a_point", "123456789.012345678", 123456789.012345678L},
    {"18_digit_whole", "999999999999999999", 999999999999999999.0L},
    {"19_digit_whole", "1234567890123456789", 1234567890123456789.0L},
    {"19_digits_with_a_point", "0.1234567890123456789", 0.1234567890123456789L},
    {"point_without_decimals", "12.", 12.0L},
    {"decimals_without_integer", ".5", 0.5L},
    {"empty", "", std::nullopt},
    {"letters", "abc", std::nullopt},
    {"trailing_garbage", "12abc", std::nullopt},
    {"two_decimal_separators", "1.2.3", std::nullopt},
};

class ParseNumberTest : public ::testing::TestWithParam<std::tuple<NamedLocale, ParseRow>> {};

TEST_P(ParseNumberTest, ReadsTheNumberOrNothing) {
    const auto& [locale, row] = GetParam();
    const std::string text = Localize(row.text, locale.locale);
    EXPECT_EQ(TryParseNumber(text, locale.locale), row.value) << text;
    // ParseNumber turns a failure into 0, so an empty text and "0" look alike to its callers;
    // TryParseNumber is the one that tells them apart.
    EXPECT_EQ(ParseNumber(text, locale.locale), row.value.value_or(0.0L)) << text;
}

INSTANTIATE_TEST_SUITE_P(Rows, ParseNumberTest,
                         Combine(ValuesIn(kNumberLocales), ValuesIn(kParseRows)),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param).name) + "_" +
                                    std::get<1>(info.param).name;
                         });

// Rows that differ between locales: grouping characters and foreign separators.
struct LocaleParseRow {
    const char* name;
    // Each row names its own locale because the same text can mean different things: "1.5" is 15
    // in the German one and no number in the French one.
    NamedLocale locale;
    // Already in the locale's own characters; the test passes it on without Localize.
    const char* text;
    std::optional<long double> value;
};

// The French groups are split by U+202F, three bytes in UTF-8. The literals are broken after \xAF
// because a hex escape takes in as many hex digits as follow, and the 024 or 567 behind it would
// become part of the escape. At the ends of the range a number too large reads as the largest
// finite value and one too small as 0; neither counts as a failure.
const LocaleParseRow kLocaleParseRows[] = {
    {"plain_grouped", kPlain, "1,024.000", 1024.0L},
    {"de_grouped", kGerman, "1.024,000", 1024.0L},
    {"fr_grouped_narrow_space", kFrench,
     "1\xE2\x80\xAF"
     "024,000",
     1024.0L},
    {"fr_grouped_millions", kFrench,
     "1\xE2\x80\xAF"
     "234\xE2\x80\xAF"
     "567,5",
     1234567.5L},
    {"same_ungrouped", kSame, "1024,000", 1024.0L},
    // The character is kept, so a grouped text is two decimal separators.
    {"same_grouped_is_no_number", kSame, "1,024,000", std::nullopt},
    // Grouping characters are dropped wherever they stand.
    {"plain_comma_anywhere_dropped", kPlain, "1,5", 15.0L},
    {"de_dot_is_grouping", kGerman, "1.5", 15.0L},
    {"fr_dot_is_no_separator", kFrench, "1.5", std::nullopt},
    {"de_exponent_form", kGerman, "1,12589990684262E015", 1125899906842620.0L},
    // Found by fuzzing: an exponent within a few of the int64 ends must not
    // overflow when the place of the first digit is added to it.
    {"exponent_int64_max_is_largest", kPlain, "1E9223372036854775807",
     std::numeric_limits<long double>::max()},
    {"exponent_int64_max_after_zeros_is_largest", kPlain,
     "1E00000000000000000000000000009223372036854775807", std::numeric_limits<long double>::max()},
    {"de_exponent_int64_max_is_largest", kGerman, "12,5E9223372036854775806",
     std::numeric_limits<long double>::max()},
    {"exponent_int64_min_is_zero", kPlain, "0.01E-9223372036854775808", 0.0L},
};

class LocaleParseNumberTest : public ::testing::TestWithParam<LocaleParseRow> {};

TEST_P(LocaleParseNumberTest, ReadsTheLocalesText) {
    const LocaleParseRow& row = GetParam();
    EXPECT_EQ(TryParseNumber(row.text, row.locale.locale), row.value);
    EXPECT_EQ(ParseNumber(row.text, row.locale.locale), row.value.value_or(0.0L));
}

INSTANTIATE_TEST_SUITE_P(Rows, LocaleParseNumberTest, ValuesIn(kLocaleParseRows),
                         [](const auto& info) { return std::string(info.param.name); });

// A field stores its value as text, so reading back what was written must give
// the shown value in every locale, the one-character locale included.
struct RoundTripRow {
    const char* name;
    long double written;
    // The value of the text shown at three decimals, which differs from written where the display
    // drops digits.
    long double readBack;
};

// 2.0005 is shown as 2.001 and comes back as that. 1024^5 is shown as 1.12589990684262E015 and
// comes back 4 smaller, so the loss happens once, in writing, and reading adds none.
const RoundTripRow kRoundTripRows[] = {
    {"1536_bytes", 1536.0L, 1536.0L},
    {"millions_with_fraction", 1234567.891L, 1234567.891L},
    {"one_thousandth", 0.001L, 0.001L},
    {"rounded_to_3_decimals", 2.0005L, 2.001L},
    {"15_significant_digits", 123456789012345.678L, 123456789012346.0L},
    {"exponent_form", 1125899906842624.0L, 1125899906842620.0L},
};

class NumberRoundTripTest : public ::testing::TestWithParam<std::tuple<NamedLocale, RoundTripRow>> {
};

TEST_P(NumberRoundTripTest, ReadsBackTheShownValue) {
    const auto& [locale, row] = GetParam();
    // Grouping is on so that reading has to remove the very characters that writing put in.
    const std::string text = FormatNumber(row.written, 3, true, locale.locale);
    EXPECT_EQ(ParseNumber(text, locale.locale), row.readBack) << text;
}

INSTANTIATE_TEST_SUITE_P(Rows, NumberRoundTripTest,
                         Combine(ValuesIn(kNumberLocales), ValuesIn(kRoundTripRows)),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param).name) + "_" +
                                    std::get<1>(info.param).name;
                         });

struct GroupRow {
    const char* name;
    const char* shown;    // a field's text
    const char* grouped;  // as a grouped field would show it
};

// Grouping must leave alone a text that already has its groups, and the 15 digits of an exponent
// form: 14 of them stand behind the decimal point, where no groups belong.
const GroupRow kGroupRows[] = {
    {"seconds_3600", "3600.000", "3,600.000"},
    {"below_1000", "716.800", "716.800"},
    {"whole_1000", "1000", "1,000"},
    {"millions", "8388608.000", "8,388,608.000"},
    {"grouped_already", "1,024.000", "1,024.000"},
    {"exponent_form", "9.00719925474099E15", "9.00719925474099E15"},
    {"zero", "0", "0"},
};

class GroupDigitsTest : public ::testing::TestWithParam<std::tuple<NamedLocale, GroupRow>> {};

TEST_P(GroupDigitsTest, GroupsTheWholeDigits) {
    const auto& [locale, row] = GetParam();
    EXPECT_EQ(GroupDigits(Localize(row.shown, locale.locale), locale.locale),
              Localize(row.grouped, locale.locale));
}

INSTANTIATE_TEST_SUITE_P(Rows, GroupDigitsTest,
                         Combine(ValuesIn(kNumberLocales), ValuesIn(kGroupRows)),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param).name) + "_" +
                                    std::get<1>(info.param).name;
                         });

// With "," in both roles a grouped 1234567.5 would read "1,234,567,500", which has three decimal
// separators and is no number. Leaving the groups out keeps the text readable for ParseNumber.
TEST(NumberText, SameSeparatorWritesNoGrouping) {
    const Locale& same = kSame.locale;
    EXPECT_EQ(FormatNumber(1234567.5L, 3, true, same), "1234567,500");
    EXPECT_EQ(ParseNumber(FormatNumber(1234567.5L, 3, true, same), same), 1234567.5L);
}

// A Qt program sets the C library's locale from the environment; the text must
// not follow it. All rows again, under a locale with a comma decimal point
// (skipped where none is installed; LOCPATH may point at one made by localedef).
TEST(NumberText, IgnoresTheProcessLocale) {
    // A copy, because the string setlocale returns may be overwritten by the later calls.
    const std::string saved = std::setlocale(LC_ALL, nullptr);
    const char* found = nullptr;
    // Systems spell the codeset differently, so both forms are tried. A call that fails returns
    // null and leaves the locale as it was, which is why the skip below has nothing to restore.
    for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8", "fr_FR.utf8"}) {
        if (std::setlocale(LC_ALL, name) != nullptr) {
            found = name;
            break;
        }
    }
    if (found == nullptr) {
        GTEST_SKIP() << "no locale with a comma decimal separator is installed";
    }
    // Plain loops instead of parameters, so that one change of locale covers all the rows; the
    // message names the locale and the row that a parameterised test would carry in its name. The
    // checks must stay EXPECT: a failing ASSERT would leave the function before the locale is put
    // back.
    for (const NamedLocale& locale : kNumberLocales) {
        for (const FormatRow& row : kFormatRows) {
            EXPECT_EQ(FormatNumber(row.value, row.decimals, row.thousands, locale.locale),
                      Localize(row.shown, locale.locale))
                << found << " " << locale.name << " " << row.name;
        }
        for (const ParseRow& row : kParseRows) {
            EXPECT_EQ(TryParseNumber(Localize(row.text, locale.locale), locale.locale), row.value)
                << found << " " << locale.name << " " << row.name;
        }
    }
    // The locale belongs to the whole process, and tests that run later in it would inherit the
    // decimal comma.
    std::setlocale(LC_ALL, saved.c_str());
}

struct RoundRow {
    const char* name;
    long double value;
    int64_t rounded;
};

constexpr int64_t kMax = std::numeric_limits<int64_t>::max();
constexpr int64_t kMin = std::numeric_limits<int64_t>::min();
constexpr long double kInf = std::numeric_limits<long double>::infinity();

// Ties go to the even neighbour here, unlike in FormatNumber: 2.5 gives 2, where the text at 0
// decimals is "3". The rows near one half and near 2^62 need a long double with a 64-bit
// significand; in a 53-bit one 0.49999999999999999 would already be 0.5. Converting NaN or a value
// outside the range to int64_t is undefined in C++, so those rows pin down what Round gives
// instead: 0 for NaN, the nearer end for the rest. 9223372036854775807.5 belongs there too, since
// its even neighbour is 2^63.
const RoundRow kRoundRows[] = {
    {"half_to_even_0", 0.5L, 0},
    {"one_and_a_half_to_2", 1.5L, 2},
    {"two_and_a_half_to_2", 2.5L, 2},
    {"three_and_a_half_to_4", 3.5L, 4},
    {"minus_half_to_0", -0.5L, 0},
    {"minus_one_and_a_half", -1.5L, -2},
    {"minus_two_and_a_half", -2.5L, -2},
    {"just_below_half", 0.49999999999999999L, 0},
    {"just_above_half", 0.50000000000000001L, 1},
    {"tie_at_2_pow_62", 4611686018427387904.5L, 4611686018427387904},
    {"odd_tie_near_2_pow_62", 4611686018427387905.5L, 4611686018427387906},
    {"int64_max_exactly", 9223372036854775807.0L, kMax},
    {"tie_below_2_pow_63_saturates", 9223372036854775807.5L, kMax},
    {"2_pow_63_saturates", 9223372036854775808.0L, kMax},
    {"far_beyond_saturates", 1e30L, kMax},
    {"infinity_saturates", kInf, kMax},
    {"int64_min_exactly", -9223372036854775808.0L, kMin},
    {"below_int64_min_saturates", -9223372036854775809.0L, kMin},
    {"far_below_saturates", -1e30L, kMin},
    {"minus_infinity_saturates", -kInf, kMin},
    {"nan_is_zero", std::numeric_limits<long double>::quiet_NaN(), 0},
};

class RoundTest : public ::testing::TestWithParam<RoundRow> {};

TEST_P(RoundTest, NearestTiesToEvenSaturating) {
    EXPECT_EQ(Round(GetParam().value), GetParam().rounded);
}

INSTANTIATE_TEST_SUITE_P(Rows, RoundTest, ValuesIn(kRoundRows),
                         [](const auto& info) { return std::string(info.param.name); });

// The amount is in base units (bytes or seconds), and factor is how many of them make one unit of
// the display.
struct DisplayRow {
    const char* name;
    long double base;
    long double factor;
    // Kept as a whole number so that the row states the rounded count exactly; the test divides it
    // by 1000.
    int64_t thousandths;
};

// 100 MiB are 0.09765625 GiB, or 97.65625 thousandths, which round to 98. 1536 bytes are about
// 1.46 thousandths of a MiB and give 1, but about 0.0014 of a GiB and give 0, so a small amount
// can vanish in a large unit.
const DisplayRow kDisplayRows[] = {
    {"1536_bytes_in_KiB", 1536, 1024, 1500},
    {"1536_bytes_in_MiB", 1536, 1048576, 1},
    {"1536_bytes_in_GiB", 1536, 1073741824, 0},
    {"512_bytes_in_KiB", 512, 1024, 500},
    {"half_byte_in_KiB", 0.5L, 1024, 0},
    {"100_MiB_in_GiB", 104857600, 1073741824, 98},
    {"86399_6_seconds_in_days", 86399.6L, 86400, 1000},
    {"90061_seconds_in_hours", 90061, 3600, 25017},
    // 1000 days at 1024 TB/s in KiB leaves the int64 range and saturates.
    {"beyond_int64_saturates", 86400000.0L * 1125899906842624.0L, 1024, kMax},
};

class RoundedDisplayTest : public ::testing::TestWithParam<DisplayRow> {};

TEST_P(RoundedDisplayTest, RoundsToThousandthsOfTheUnit) {
    const DisplayRow& row = GetParam();
    // Compared exactly, so RoundedDisplay has to return the very long double that dividing the
    // whole count by 1000 gives. In the saturating row that is the largest int64_t divided by
    // 1000.
    EXPECT_EQ(RoundedDisplay(row.base, row.factor),
              static_cast<long double>(row.thousandths) / 1000.0L);
}

INSTANTIATE_TEST_SUITE_P(Rows, RoundedDisplayTest, ValuesIn(kDisplayRows),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace veldrum::test
