// SPDX-FileCopyrightText: 2026 The Veldrum developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <string>

#include "calc/fit_text.h"
#include "calc/utf8.h"

namespace veldrum::test {
namespace {

// A face whose every character is as wide as the font is high: at 10 pixels
// a room of 60 takes 6 characters, at 7 (the smallest, 70 %) 8.
int Measure(std::string_view text, int pixels) {
    return Length(text) * pixels;
}

// The name becomes part of the test's name, so it must be unique and made of letters, digits and
// underscores. Each row starts from a font of 10 pixels, and pixels is the size expected in the
// end.
struct FitRow {
    const char* name;
    const char* text;
    int room;
    const char* shown;
    int pixels;
};

// At 7 pixels the 12 characters of 79536431.744 need 84, too many for 60, so the decimals go and
// the 8 left take 56. Sizes below 7 are for texts that cannot get shorter: 12/25/2026 is no
// number, and its 10 characters fit at 6.
const FitRow kFitRows[] = {
    {"fits_as_it_is", "1000", 60, "1000", 10},
    {"one_size_smaller", "1234567", 63, "1234567", 9},
    {"shrinks_to_70_percent", "12345678", 56, "12345678", 7},
    {"days_1000_in_a_narrow_field", "1000", 28, "1000", 7},
    {"decimals_rounded_away_first", "79536431.744", 60, "79536432", 7},
    {"one_decimal_kept_where_it_fits", "7953643.744", 63, "7953643.7", 7},
    {"rounds_half_up", "1.2345", 40, "1.235", 8},
    {"grouping_kept", "1,234,567.891", 63, "1,234,568", 7},
    {"exponent_shortened", "1.12589990684262E015", 60, "1.126E15", 7},
    {"exponent_of_a_whole_number", "1125899906842", 60, "1.126E12", 7},
    {"rounding_carries_into_the_exponent", "9999999999", 60, "1E10", 10},
    {"trailing_zeros_dropped", "1.50000000000001E015", 60, "1.5E15", 10},
    {"small_number_keeps_its_digits", "0.000123456789", 60, "0.000123", 7},
    {"never_rounded_to_zero", "0.00012345", 35, "1E-4", 8},
    {"zero_shrinks", "0.0000000000", 60, "0.0000000000", 5},
    {"one_digit_and_exponent_at_last", "1.12589990684262E015", 10, "1E15", 2},
    {"not_a_number_shrinks_below", "12/25/2026", 60, "12/25/2026", 6},
};

class FitText : public ::testing::TestWithParam<FitRow> {};

TEST_P(FitText, ShowsTheWholeMagnitude) {
    const FitRow& row = GetParam();
    // The fixture has the function's name and hides it, so the call has to be qualified.
    const FittedText fitted = veldrum::FitText(row.text, row.room, 10, Measure, Locale{});
    EXPECT_EQ(fitted.text, row.shown);
    EXPECT_EQ(fitted.pixels, row.pixels);
    // Checks the row as well: a shown text and size that do not fit the room fail here even if
    // FitText returns them.
    EXPECT_LE(Measure(fitted.text, fitted.pixels), row.room);
}

INSTANTIATE_TEST_SUITE_P(Rows, FitText, ::testing::ValuesIn(kFitRows),
                         [](const auto& info) { return std::string(info.param.name); });

// A decimal comma and grouping points, in every form.
TEST(FitTextLocale, GermanSeparators) {
    const Locale de{.decimal = ",", .thousands = "."};
    // Nine characters at 7 pixels fill the 63 exactly; a text as wide as the room still fits.
    EXPECT_EQ(veldrum::FitText("1.234.567,891", 63, 10, Measure, de).text, "1.234.568");
    EXPECT_EQ(veldrum::FitText("1,12589990684262E015", 60, 10, Measure, de).text, "1,126E15");
    EXPECT_EQ(veldrum::FitText("79536431,744", 60, 10, Measure, de).text, "79536432");
}

TEST(FitTextLocale, SmallestIsAboutSeventyPercent) {
    // 70 % of 11 is 7.7 and of 8 is 5.6; cutting off the fraction would give 7 and 5.
    EXPECT_EQ(SmallestPixels(11), 8);
    EXPECT_EQ(SmallestPixels(10), 7);
    EXPECT_EQ(SmallestPixels(8), 6);
}

}  // namespace
}  // namespace veldrum::test
