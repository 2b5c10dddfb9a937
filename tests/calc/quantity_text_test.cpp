// SPDX-FileCopyrightText: 2026 The Veldrum developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <tuple>

#include "calc/field_table.h"
#include "calc/numeric_typing.h"
#include "calc/quantity_text.h"
#include "calc/utf8.h"
#include "test_support.h"

namespace veldrum::test {
namespace {

using ::testing::Combine;
using ::testing::ValuesIn;

constexpr int kBytes = 1;
constexpr int kKiB = 2;
constexpr int kMiB = 3;
constexpr int kTiB = 5;
constexpr int kBitS = 11;
constexpr int kKbitS = 12;
constexpr int kMbitS = 13;
constexpr int kTbitS = 15;
constexpr int kByteS = 21;
constexpr int kMByteS = 23;
constexpr int kSeconds = 31;
constexpr int kDurationDays = 41;

constexpr long double Ki = 1024.0L;
constexpr long double Mi = Ki * Ki;
constexpr long double Gi = Mi * Ki;
constexpr long double Ti = Gi * Ki;

const FieldInfo& Info(int tag) {
    return *FindField(tag);
}

// Sums of several conversions in long double: equal to the last bits.
void ExpectClose(long double found, long double expected, const std::string& text) {
    EXPECT_LE(std::fabs(found - expected), std::fabs(expected) * 1e-17L)
        << text << ": " << static_cast<double>(found) << " instead of "
        << static_cast<double>(expected);
}

// Texts written with "," grouping and "." decimals, put into each locale's
// characters, so every row runs in every locale.
struct ConvertRow {
    const char* name;
    int tag;
    const char* text;
    long double value;  // in the field's unit
};

const ConvertRow kConvertRows[] = {
    // The examples a user meets first: a link speed and a file size.
    {"Mbit_s_into_kbit_s", kKbitS, "100 Mbit/s", 1e8L / Ki},
    {"Mbps_into_kbit_s", kKbitS, "100 Mbps", 1e8L / Ki},
    {"Mb_s_into_kbit_s", kKbitS, "100 Mb/s", 1e8L / Ki},
    {"GiB_into_MiB", kMiB, "1.5 GiB", 1536},
    {"GB_into_MiB", kMiB, "1.5 GB", 1.5e9L / Mi},
    {"MB_s_into_bytes_s", kByteS, "250 MB/s", 250e6L},

    // Every prefix, SI and IEC, into the base unit.
    {"no_prefix_B", kBytes, "7 B", 7},
    {"k", kBytes, "2 kB", 2e3L},
    {"K_stands_for_k", kBytes, "2 KB", 2e3L},
    {"M", kBytes, "2 MB", 2e6L},
    {"G", kBytes, "2 GB", 2e9L},
    {"T", kBytes, "2 TB", 2e12L},
    {"Ki", kBytes, "2 KiB", 2 * Ki},
    {"Mi", kBytes, "2 MiB", 2 * Mi},
    {"Gi", kBytes, "2 GiB", 2 * Gi},
    {"Ti", kBytes, "2 TiB", 2 * Ti},

    // Every unit word and every mark of a speed.
    {"word_byte", kBytes, "3 kbyte", 3e3L},
    {"word_bytes", kBytes, "3 kbytes", 3e3L},
    {"word_Byte", kBytes, "3 MByte", 3e6L},
    {"word_Bytes", kBytes, "3 MBytes", 3e6L},
    {"word_bit_s", kBitS, "3 kbit/s", 3e3L},
    {"word_bits_s", kBitS, "3 kbits/s", 3e3L},
    {"word_Bit_s", kBitS, "3 MBit/s", 3e6L},
    {"word_Bits_s", kBitS, "3 MBits/s", 3e6L},
    {"bps_without_prefix", kBitS, "3 bps", 3},
    {"Bps_bytes_per_second", kByteS, "3 kBps", 3e3L},
    {"per_second", kBitS, "3 Mbit per second", 3e6L},
    {"bytes_per_second", kByteS, "3 bytes per second", 3},
    {"IEC_speed", kBitS, "3 Mibit/s", 3 * Mi},

    // Bits and bytes convert into each other, in size and in speed.
    {"bit_speed_into_byte_speed", kByteS, "100 Mbit/s", 1e8L / 8},
    {"byte_speed_into_bit_speed", kBitS, "1 MB/s", 8e6L},
    {"IEC_byte_speed_into_Mbit_s", kMbitS, "1 MiB/s", 8},
    {"bit_size_into_byte_size", kBytes, "100 Mb", 1e8L / 8},
    {"bits_into_KiB", kKiB, "8192 bit", 1},

    // Blanks are optional and may be several; the number keeps its own rules.
    {"no_blank", kMiB, "1.5GiB", 1536},
    {"blanks_around", kMiB, "  1.5 GiB \n", 1536},
    {"tab_between", kMiB, "1.5\tGiB", 1536},
    {"blank_before_per_second", kBitS, "3 Mbit  per second", 3e6L},
    {"grouped_number", kBytes, "1,536 KiB", 1536 * Ki},
    {"exponent", kBytes, "1.5e3 kB", 1.5e6L},
    {"exponent_before_unit_no_blank", kBytes, "1E3MB", 1e9L},
    {"plus_sign", kBytes, "+2 kB", 2e3L},
    {"fraction_only", kBitS, "0.5 kbit/s", 500},

    // Limits and the values a field cannot hold: the field clamps them.
    {"largest_TB_s_as_Tbit_s", kTbitS, "1024 TiB/s", 8192},
    {"negative_reads_as_0", kMiB, "-5 GiB", 0},
    {"zero", kMiB, "0 GB", 0},
    {"beyond_long_double_is_largest", kBytes, "1e5000 TB", std::numeric_limits<long double>::max()},
    {"too_small_is_0", kTiB, "1e-5000 B", 0},
};

class QuantityConvertTest : public ::testing::TestWithParam<std::tuple<NamedLocale, ConvertRow>> {};

TEST_P(QuantityConvertTest, GivesTheValueInTheFieldsUnit) {
    const auto& [locale, row] = GetParam();
    const std::string text = Localize(row.text, locale.locale);
    const QuantityReading reading = ReadQuantity(text, Info(row.tag), locale.locale);
    ASSERT_EQ(reading.outcome, QuantityOutcome::Converted) << text;
    ExpectClose(reading.value, row.value, text);
}

INSTANTIATE_TEST_SUITE_P(Rows, QuantityConvertTest,
                         Combine(ValuesIn(kNumberLocales), ValuesIn(kConvertRows)),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param).name) + "_" +
                                    std::get<1>(info.param).name;
                         });

// Refused and unit-less rows, the same in every locale once localised.
struct OutcomeRow {
    const char* name;
    int tag;
    const char* text;
    QuantityOutcome outcome;
};

using enum QuantityOutcome;

const OutcomeRow kOutcomeRows[] = {
    // A quantity of the wrong kind.
    {"size_into_speed", kKbitS, "100 MB", Refused},
    {"bit_size_into_speed", kMByteS, "100 Mb", Refused},
    {"speed_into_size", kMiB, "250 MB/s", Refused},
    {"size_into_seconds", kSeconds, "1 GB", Refused},
    {"speed_into_duration", kDurationDays, "1 Mbit/s", Refused},
    // Units that are not ours.
    {"unknown_word", kMiB, "12 apples", Refused},
    {"prefix_without_unit", kMiB, "12 k", Refused},
    {"milli_is_no_prefix", kBytes, "12 mB", Refused},
    {"lower_case_iec", kBytes, "12 kiB", Refused},
    {"exa_is_not_ours", kBytes, "12 EB", Refused},
    {"peta_is_not_ours", kBytes, "12 PB", Refused},
    {"per_second_alone", kBitS, "12 per second", Refused},
    {"slash_s_alone", kBitS, "12 /s", Refused},
    {"per_minute", kBitS, "12 Mbit/min", Refused},
    {"blank_inside_unit", kBitS, "12 M bit/s", Refused},
    {"trailing_dot", kMiB, "12 MB.", Refused},
    {"two_units", kMiB, "12 MB 3 KB", Refused},
    // A number that does not read.
    {"unit_alone", kMiB, "GiB", Refused},
    {"two_decimal_separators", kMiB, "1.2.3 GiB", Refused},
    {"unit_before_number", kMiB, "GiB 1.5", Refused},
    {"broken_exponent", kMiB, "1e GiB", Refused},
    // Nothing that begins a unit: the plain paste decides.
    {"plain_number", kMiB, "1.5", NoUnit},
    {"grouped_plain_number", kMiB, "1,536.5", NoUnit},
    {"exponent_number", kMiB, "1E3", NoUnit},
    {"empty", kMiB, "", NoUnit},
    {"blanks_only", kMiB, "   ", NoUnit},
    {"signs_and_symbols", kMiB, "12 %", NoUnit},
    {"plain_number_into_seconds", kSeconds, "90", NoUnit},
};

class QuantityOutcomeTest : public ::testing::TestWithParam<std::tuple<NamedLocale, OutcomeRow>> {};

TEST_P(QuantityOutcomeTest, RefusesOrLeavesToThePlainPaste) {
    const auto& [locale, row] = GetParam();
    const std::string text = Localize(row.text, locale.locale);
    EXPECT_EQ(ReadQuantity(text, Info(row.tag), locale.locale).outcome, row.outcome) << text;
}

INSTANTIATE_TEST_SUITE_P(Rows, QuantityOutcomeTest,
                         Combine(ValuesIn(kNumberLocales), ValuesIn(kOutcomeRows)),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param).name) + "_" +
                                    std::get<1>(info.param).name;
                         });

#define NNBSP "\xE2\x80\xAF"  // U+202F, the French grouping
#define NBSP "\xC2\xA0"

// Rows that differ between locales: the grouping character, "." where it
// groups, typeset blanks.
struct LocaleRow {
    const char* name;
    NamedLocale locale;
    int tag;
    const char* text;
    QuantityOutcome outcome;
    long double value;
};

const LocaleRow kLocaleRows[] = {
    {"plain_comma_groups", kPlain, kBytes, "1,536 KiB", Converted, 1536 * Ki},
    {"de_comma_decimals", kGerman, kMiB, "1,5 GiB", Converted, 1536},
    {"de_dot_groups_thousands", kGerman, kMiB, "1.5 GB", Converted, 15e9L / Mi},
    {"de_grouped", kGerman, kBytes, "1.536,5 KiB", Converted, 1536.5L * Ki},
    {"de_MBit_s", kGerman, kBitS, "100 MBit/s", Converted, 1e8L},
    {"fr_narrow_space_groups", kFrench, kBytes, "1" NNBSP "536 KiB", Converted, 1536 * Ki},
    {"fr_octets_are_not_ours", kFrench, kMiB, "1,5" NNBSP "Gio", Refused, 0},
    {"fr_dot_for_comma", kFrench, kMiB, "1.5 GiB", Converted, 1536},
    {"fr_plain_space_groups_too", kFrench, kBytes, "1 536 KiB", Converted, 1536 * Ki},
    {"plain_blank_does_not_group", kPlain, kBytes, "1 536 KiB", Refused, 0},
    {"de_blank_does_not_group", kGerman, kMiB, "1 5 GiB", Refused, 0},
    {"no_break_space_before_unit", kPlain, kMiB, "1.5" NBSP "GiB", Converted, 1536},
    {"narrow_space_before_unit", kFrench, kMiB, "1,5" NNBSP "GiB", Converted, 1536},
    {"same_character_both", kSame, kMiB, "1,5 GiB", Converted, 1536},
};

class QuantityLocaleTest : public ::testing::TestWithParam<LocaleRow> {};

TEST_P(QuantityLocaleTest, ReadsTheNumberInTheLocale) {
    const LocaleRow& row = GetParam();
    const QuantityReading reading = ReadQuantity(row.text, Info(row.tag), row.locale.locale);
    ASSERT_EQ(reading.outcome, row.outcome) << row.text;
    ExpectClose(reading.value, row.value, row.text);
}

INSTANTIATE_TEST_SUITE_P(Rows, QuantityLocaleTest, ValuesIn(kLocaleRows),
                         [](const auto& info) { return std::string(info.param.name); });

// What the field then shows: its own decimals, grouping and maximum.
struct PasteRow {
    const char* name;
    int tag;
    int decimals;
    const char* before;
    const char* pasted;
    TypingOutcome outcome;
    const char* shown;
    int shownDecimals;
};

const PasteRow kPasteRows[] = {
    {"Mbps_into_kbit_s", kKbitS, 3, "0.000", "100 Mbps", TypingOutcome::Edited, "97656.250", 3},
    {"GiB_into_MiB", kMiB, 3, "0.000", "1.5 GiB", TypingOutcome::Edited, "1,536.000", 3},
    {"GB_into_MiB", kMiB, 3, "0.000", "1.5 GB", TypingOutcome::Edited, "1,430.511", 3},
    {"MB_s_into_bytes_s", kByteS, 3, "0.000", "250 MB/s", TypingOutcome::Edited, "250000000.000",
     3},
    {"replaces_the_whole_text", kMiB, 3, "12.000", "1 GiB", TypingOutcome::Edited, "1,024.000", 3},
    {"fraction_gets_3_decimals", kMiB, 0, "12", "1.5 GB", TypingOutcome::Edited, "1,430.511", 3},
    {"whole_value_keeps_0_decimals", kMiB, 0, "12", "1 GiB", TypingOutcome::Edited, "1,024", 0},
    {"clamped_to_the_maximum", kTiB, 3, "0.000", "2000 TiB", TypingOutcome::Edited, "1,024.000", 3},
    {"largest_in_exponent_form", kBytes, 3, "0.000", "1e5000 B", TypingOutcome::Edited,
     "1.12589990684262E015", 3},
    {"refused_keeps_the_text", kKbitS, 3, "12.000", "100 MB", TypingOutcome::Refused, "12.000", 3},
    {"plain_number_is_inserted", kMiB, 3, "12.000", "5", TypingOutcome::Edited, "152.000", 3},
};

class PasteQuantityTest : public ::testing::TestWithParam<std::tuple<NamedLocale, PasteRow>> {};

// The caret stands behind the first digit, so the plain paste shows where it
// inserts.
TEST_P(PasteQuantityTest, ShowsTheValueAsTheFieldDoes) {
    const auto& [locale, row] = GetParam();
    const FieldInfo& info = Info(row.tag);
    const NumericSettings settings{row.decimals, info.thousands, info.maximum, info.wholeOnly};
    const std::string before = Localize(row.before, locale.locale);
    const std::string pasted = Localize(row.pasted, locale.locale);
    const Typing typing =
        PasteQuantity({before, 1, 1, 1, {}}, pasted, info, settings, locale.locale);
    EXPECT_EQ(typing.outcome, row.outcome) << pasted;
    EXPECT_EQ(typing.text, Localize(row.shown, locale.locale)) << pasted;
    EXPECT_EQ(typing.decimals.value_or(row.decimals), row.shownDecimals) << pasted;
    if (row.outcome == TypingOutcome::Edited &&
        ReadQuantity(pasted, info, locale.locale).outcome == QuantityOutcome::Converted) {
        EXPECT_EQ(typing.caret, Length(typing.text)) << pasted;
    }
}

INSTANTIATE_TEST_SUITE_P(Rows, PasteQuantityTest,
                         Combine(ValuesIn(kNumberLocales), ValuesIn(kPasteRows)),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param).name) + "_" +
                                    std::get<1>(info.param).name;
                         });

// Text without a unit goes exactly where it went before.
TEST(PasteQuantityTest, WithoutAUnitIsThePlainPaste) {
    const FieldInfo& info = Info(kMiB);
    const NumericSettings settings{3, true, info.maximum, false};
    for (const char* pasted : {"1,234.5", " 7 ", "12 %", ""}) {
        const EditState state{"12.000", 2, 0, 2, {}};
        const Typing plain = PasteNumeric(state, pasted, settings, Locale{});
        const Typing typing = PasteQuantity(state, pasted, info, settings, Locale{});
        EXPECT_EQ(typing.outcome, plain.outcome) << pasted;
        EXPECT_EQ(typing.text, plain.text) << pasted;
        EXPECT_EQ(typing.caret, plain.caret) << pasted;
    }
}

struct SiRow {
    const char* name;
    int tag;
    long double factor;
};

const SiRow kSiRows[] = {
    {"bytes", kBytes, 1},      {"KiB", kKiB, 1e3L},
    {"MiB", kMiB, 1e6L},       {"TiB", kTiB, 1e12L},
    {"bit_s", kBitS, 1},       {"Mbit_s", kMbitS, 1e6L},
    {"Tbit_s", kTbitS, 1e12L}, {"MB_s", kMByteS, 1e6L},
    {"seconds", kSeconds, 0},  {"duration_days", kDurationDays, 0},
};

class SiFactorTest : public ::testing::TestWithParam<SiRow> {};

TEST_P(SiFactorTest, SamePrefixCountedInThousands) {
    EXPECT_EQ(SiFactor(Info(GetParam().tag)), GetParam().factor);
}

INSTANTIATE_TEST_SUITE_P(Rows, SiFactorTest, ValuesIn(kSiRows),
                         [](const auto& info) { return std::string(info.param.name); });

// A tooltip reads a field's quantity unrounded: the base field's, unless the
// user has changed the field and it stands for its own text.
TEST(QuantityOfTest, TheBaseFieldUnlessTheUserChangedTheField) {
    FieldSet fields(Locale{});
    fields.Numeric(tag::Bytes).Write(1500000);
    NumericField& mib = fields.Numeric(kMiB);
    mib.Write(1.431);  // rounded, as a calculation shows it
    EXPECT_EQ(QuantityOf(fields, mib), 1500000);
    mib.Edit("2");
    EXPECT_EQ(QuantityOf(fields, mib), 2 * 1048576);
}

}  // namespace
}  // namespace veldrum::test
