// SPDX-FileCopyrightText: 2026 The Veldrum developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <tuple>

#include "calc/numeric_typing.h"
#include "calc/utf8.h"
#include "test_support.h"

namespace veldrum::test {
namespace {

using ::testing::Combine;
using ::testing::ValuesIn;

// Texts carry the caret as "|" and a selection as "[...]" (caret at its end
// unless a "|" says otherwise), so a row reads like the field on screen.
// Positions count characters.
struct Marked {
    // The field's content without the marks. Marked positions are counted in this text, so a
    // three-byte blank in it counts as one character.
    std::string text;
    int caret = 0;
    // A row without brackets leaves both ends at 0 wherever the caret is: "5|.000" gives caret 1
    // and selection 0 to 0. An empty selection therefore need not sit at the caret.
    int selectionStart = 0;
    int selectionEnd = 0;
};

// Reads the marks in one pass. A mark adds nothing to the text, so the length collected so far is
// the position it stands for. "1,[23]4.000" becomes the text "1,234.000" with selection 2 to 4 and
// caret 4. There is no way to escape a mark, so "|", "[" and "]" cannot be content of a row.
// Without any mark the caret stays at 0.
Marked Unmark(std::string_view marked) {
    Marked m;
    // Needed because 0 is a real caret position and cannot stand for "not given". In "[|0.0]00"
    // the caret is put at 0, and without this flag the closing bracket would move it to 3.
    bool caretGiven = false;
    for (char c : marked) {
        if (c == '|') {
            m.caret = Length(m.text);
            caretGiven = true;
        } else if (c == '[') {
            m.selectionStart = Length(m.text);
        } else if (c == ']') {
            m.selectionEnd = Length(m.text);
            if (!caretGiven) {
                m.caret = m.selectionEnd;
            }
        } else {
            // Going byte by byte is enough: the marks are ASCII, and no byte of a longer UTF-8
            // character equals an ASCII one. Length is taken only at a mark, where the text so far
            // ends on a whole character.
            m.text += c;
        }
    }
    // An opening bracket with no closing one leaves the end at 0. "1[2" would give 1 to 0, and
    // becomes the empty selection 1 to 1.
    if (m.selectionEnd < m.selectionStart) {
        m.selectionEnd = m.selectionStart;
    }
    return m;
}

// The way back from Unmark for results, so text and caret can be compared as one string and a
// failure shows both. Only the caret is written, which is why no expected text in the tables has
// brackets.
std::string Mark(const Typing& t) {
    std::string out = t.text;
    // The caret counts characters but insert wants bytes. Behind "1" and a three-byte blank the
    // caret is 2 and the byte offset 4; using 2 would cut the blank in half.
    out.insert(ByteOffset(out, t.caret), "|");
    return out;
}

// What a row does to the field. Only Type and Paste read the row's arg; the other rows leave it
// empty.
enum class Act { Type, Backspace, Delete, Paste, StepUp };

// Sends one action to the function under test that handles it, so that both keystroke tables can
// share their checks. A new kind of action needs an enumerator in Act and a case here.
Typing Apply(const Marked& m, Act act, std::string_view arg, const NumericSettings& settings,
             const Locale& locale) {
    // The values go in by position: text, caret, then start and end of the selection. The three
    // positions are all int, so the compiler would not notice two of them swapped.
    const EditState state{m.text, m.caret, m.selectionStart, m.selectionEnd, {}};
    switch (act) {
        case Act::Type:
            return TypeNumeric(state, arg, settings, locale);
        case Act::Backspace:
            return PressNumeric(state, FieldKey::Backspace, settings, locale);
        case Act::Delete:
            return PressNumeric(state, FieldKey::Delete, settings, locale);
        case Act::Paste:
            return PasteNumeric(state, arg, settings, locale);
        case Act::StepUp:
            // The 1 is a single step upwards, which in the rows raises 1,022.500 to 1,023.500.
            return StepNumeric(state, 1, settings, locale);
    }
    // Every enumerator returns above, so this is reached only for a value outside Act. Without it
    // the function could run off its end, which is undefined. Leaving out a default label lets the
    // compiler warn when an enumerator has no case.
    return {};
}

// A maximum far above every value in the rows that use it, so the limit plays no part in them.
// Rows about the limit write their own settings with 1000, 1024 or kPeta.
constexpr long double kBig = 1e12L;
// It has 16 digits, one more than the field shows. Its text is therefore the rounded
// 1.12589990684262E015, which reads back as 1125899906842620, slightly below the maximum itself.
constexpr long double kPeta = 1125899906842624.0L;  // 1024^5
// The values are, in order: the number of decimals, whether digits are grouped, the maximum, and
// whether the field takes whole numbers only. kWhole and kWholeOnly both show 0 decimals, but a
// typed separator gives the first one decimals and is refused in the second.
constexpr NumericSettings kWhole{0, false, kBig, false};
constexpr NumericSettings kWholeGrouped{0, true, kBig, false};
constexpr NumericSettings kThree{3, false, kBig, false};
constexpr NumericSettings kThreeGrouped{3, true, kBig, false};
constexpr NumericSettings kWholeOnly{0, false, kBig, true};

using TypingOutcome::Edited;
using TypingOutcome::Moved;
using TypingOutcome::Refused;

// Texts in "," grouping and "." decimals, put into each locale's characters.
// Typed "." is the decimal separator in every locale.
struct Row {
    // Becomes part of the test's name. GoogleTest wants these names unique, so two rows of a table
    // must not share one.
    const char* name;
    // Marked text with caret and, if wanted, a selection. The expected text in after has a caret
    // only.
    const char* before;
    Act act;
    const char* arg;
    NumericSettings settings;
    const char* after;
    TypingOutcome outcome;
    // Checked in every row, also where it is left out. It is independent of the outcome:
    // PastMaximum comes with Edited or Moved, and a paste refused for its letters is expected to
    // give None.
    Refusal why = Refusal::None;  // what the notice at the field is to say
};

using enum Refusal;

// Two pairs show where the limits lie. Typing 7 in "1.2|50" makes 1.2750, whose last 0 can go, so
// 1.275 is taken; typing 1 in "1.23|4" makes 1.2314, which would lose the 4, so it is refused.
// With an exponent the value's decimals count: "1.2345E1" is 12.345 and fits three decimals, while
// "1.5E0" is 1.5 and does not fit none. Moved does not always mean the same text: a separator
// turning 72 into 72.000 is Moved too.
const Row kRows[] = {
    // digits and the caret among them
    {"digit_appended_before_decimals", "5|.000", Act::Type, "7", kThree, "57|.000", Edited},
    {"regrouping_keeps_caret_behind_digit", "999|", Act::Type, "9", kWholeGrouped, "9,999|",
     Edited},
    {"digit_in_front_of_a_group", "|999", Act::Type, "1", kWholeGrouped, "1|,999", Edited},
    {"digit_before_separator", "1|,234", Act::Type, "5", kWholeGrouped, "15|,234", Edited},
    {"digit_after_separator", "1,|234", Act::Type, "5", kWholeGrouped, "15|,234", Edited},
    {"digit_inside_a_group", "1,23|4", Act::Type, "5", kWholeGrouped, "12,35|4", Edited},
    {"leading_zero_dropped", "0|", Act::Type, "5", kWhole, "5|", Edited},
    {"zero_replaced_before_decimals", "0|.000", Act::Type, "5", kThree, "5|.000", Edited},
    // a digit in front of a lone 0 takes its place too
    {"zero_replaced_from_in_front", "|0.000", Act::Type, "2", kThree, "2|.000", Edited},
    {"whole_zero_replaced_from_in_front", "|0", Act::Type, "2", kWholeGrouped, "2|", Edited},
    {"zero_with_a_fraction_kept", "|0.500", Act::Type, "2", kThree, "2|0.500", Edited},
    {"ten_kept", "|10", Act::Type, "2", kWhole, "2|10", Edited},
    {"zero_in_the_decimals_typed_over", "0.|000", Act::Type, "5", kThree, "0.5|00", Edited},
    {"typing_into_decimals_shifts_zeros_out", "1.|000", Act::Type, "5", kThree, "1.5|00", Edited},
    // a digit past the decimals is refused, never rounded in
    {"fourth_decimal_refused", "1.234|", Act::Type, "5", kThree, "1.234|", Refused, PastDecimals},
    {"fourth_decimal_refused_where_it_would_carry", "9.999|", Act::Type, "9", kThreeGrouped,
     "9.999|", Refused, PastDecimals},
    {"digit_pushing_a_decimal_out_refused", "1.23|4", Act::Type, "1", kThree, "1.23|4", Refused,
     PastDecimals},
    {"zero_past_the_decimals_refused", "1.250|", Act::Type, "0", kThree, "1.250|", Refused,
     PastDecimals},
    {"digit_pushing_a_zero_out_taken", "1.2|50", Act::Type, "7", kThree, "1.27|5", Edited},
    // a key after which the text is the same is no edit
    {"digit_typed_over_the_same_digit", "1[2]3", Act::Type, "2", kWhole, "12|3", Moved},
    {"leading_zero_typed_in_front", "|5", Act::Type, "0", kWhole, "|5", Moved},
    // selection
    {"selection_replaced", "[1,234.000]", Act::Type, "7", kThreeGrouped, "7|.000", Edited},
    {"selection_replaced_backwards", "[|1,234.000]", Act::Type, "7", kThreeGrouped, "7|.000",
     Edited},
    {"part_of_a_group_replaced", "1,[23]4.000", Act::Type, "9", kThreeGrouped, "19|4.000", Edited},
    // the caret at the start of a selection is no caret in front of a lone 0
    {"backward_selection_from_a_lone_zero", "[|0.0]00", Act::Type, "7", kThree, "7|00.000", Edited},
    // the limits
    {"past_maximum_shows_maximum",
     "102|",
     Act::Type,
     "5",
     {0, true, 1024, false},
     "1,024|",
     Edited,
     PastMaximum},
    {"past_maximum_with_decimals",
     "100|.000",
     Act::Type,
     "1",
     {3, false, 1000, false},
     "1000|.000",
     Edited,
     PastMaximum},
    {"at_maximum_a_digit_changes_nothing",
     "1,024|",
     Act::Type,
     "0",
     {0, true, 1024, false},
     "1,024|",
     Moved,
     PastMaximum},
    {"maximum_in_exponent_form_stays",
     "|1.12589990684262E015",
     Act::Type,
     "9",
     {3, true, kPeta, false},
     "|1.12589990684262E015",
     Moved,
     PastMaximum},
    // a step that would pass the maximum stops there, and says so
    {"step_up_within_the_maximum",
     "|1,022.500",
     Act::StepUp,
     "",
     {3, true, 1024, false},
     "|1,023.500",
     Edited},
    {"step_up_past_the_maximum",
     "|1,023.500",
     Act::StepUp,
     "",
     {3, true, 1024, false},
     "|1,024.000",
     Edited,
     PastMaximum},
    // no value is below 0: a sign has no place
    {"minus_refused", "|5", Act::Type, "-", kWhole, "|5", Refused, NoPlace},
    {"plus_refused", "|5", Act::Type, "+", kWhole, "|5", Refused, NoPlace},
    {"minus_inside_digits_refused", "1|2", Act::Type, "-", kWhole, "1|2", Refused, NoPlace},
    // the decimal separator
    // without decimals the separator gives the value its decimals, to type into
    {"separator_at_0_decimals_gives_decimals", "72|", Act::Type, ".", kWhole, "72.|000", Moved},
    {"separator_at_0_decimals_keeps_the_value", "12|3", Act::Type, ".", kWhole, "123.|000", Moved},
    {"separator_at_0_decimals_grouped", "1,2|34", Act::Type, ".", kWholeGrouped, "1,234.|000",
     Moved},
    {"separator_at_0_decimals_over_a_selection", "[72]", Act::Type, ".", kWhole, "72.|000", Moved},
    {"separator_refused_where_whole_only", "5|", Act::Type, ".", kWholeOnly, "5|", Refused,
     NoPlace},
    {"digit_where_whole_only", "5|", Act::Type, "7", kWholeOnly, "57|", Edited},
    // in front of the separator shown, the typed one is that one
    {"separator_steps_over_its_own", "12|.500", Act::Type, ".", kThree, "12.|500", Moved},
    {"separator_steps_over_its_own_grouped", "1,234|.000", Act::Type, ".", kThreeGrouped,
     "1,234.|000", Moved},
    // anywhere else it would be a second one
    {"second_separator_in_the_digits_refused", "1|2.500", Act::Type, ".", kThree, "1|2.500",
     Refused, SecondSeparator},
    {"second_separator_in_the_decimals_refused", "1.2|00", Act::Type, ".", kThree, "1.2|00",
     Refused, SecondSeparator},
    {"second_separator_over_a_selection_refused", "[12].500", Act::Type, ".", kThree, "12|.500",
     Refused, SecondSeparator},
    {"separator_replacing_selected_separator", "1[2.5]00", Act::Type, ".", kThree, "1.|000",
     Edited},
    // the exponent
    // an exponent is kept as typed until Enter
    {"exponent_inside_digits", "1|05", Act::Type, "E", kWholeGrouped, "1E|05", Edited},
    {"lower_case_exponent", "1|05", Act::Type, "e", kWholeGrouped, "1E|05", Edited},
    {"exponent_without_digits_says_so", "5|", Act::Type, "E", kWhole, "5E|", Edited, BareExponent},
    {"exponent_drops_the_padding_zeros", "1|.000", Act::Type, "e", kThree, "1E|", Edited,
     BareExponent},
    {"exponent_behind_decimals", "1.5|00", Act::Type, "E", kThree, "1.5E|", Edited, BareExponent},
    {"exponent_drops_the_grouping", "1,234|", Act::Type, "E", kWholeGrouped, "1234E|", Edited,
     BareExponent},
    {"exponent_digit_kept_as_typed", "1E|", Act::Type, "3", kThreeGrouped, "1E3|", Edited},
    {"exponent_digit_in_the_mantissa", "1|E3", Act::Type, "2", kThreeGrouped, "12|E3", Edited},
    {"exponent_before_decimals_refused", "1|.500", Act::Type, "E", kThree, "1|.500", Refused,
     NoPlace},
    {"exponent_inside_decimals_refused", "1.|500", Act::Type, "E", kThree, "1.|500", Refused,
     NoPlace},
    {"exponent_in_front_refused", "|12", Act::Type, "E", kWhole, "|12", Refused, NoPlace},
    {"exponent_past_the_decimals_refused", "1.5E|", Act::Type, "0", kWhole, "1.5E|", Refused,
     PastDecimals},
    {"exponent_within_the_decimals", "1.2345E|", Act::Type, "1", kThree, "1.2345E1|", Edited},
    {"exponent_past_maximum_shows_maximum",
     "1E|",
     Act::Type,
     "5",
     {0, true, 1024, false},
     "1,024|",
     Edited,
     PastMaximum},
    {"bare_exponent_past_maximum_shows_maximum",
     "30|2E",
     Act::Type,
     "9",
     {0, true, 1024, false},
     "1,02|4",
     Edited,
     PastMaximum},
    {"bare_exponent_past_the_decimals_refused", "1.23|4E", Act::Type, "5", kThree, "1.23|4E",
     Refused, PastDecimals},
    // the field shows 15 digits: a 16th would be rounded away on Enter
    {"exponent_digit_past_fifteen_refused",
     "1.1258999068426|2E015",
     Act::Type,
     "1",
     {3, true, kPeta, false},
     "1.1258999068426|2E015",
     Refused,
     PastDigits},
    {"separator_in_the_mantissa", "1|E3", Act::Type, ".", kThree, "1.|E3", Edited},
    {"separator_in_the_exponent_refused", "1E3|", Act::Type, ".", kThree, "1E3|", Refused, NoPlace},
    {"second_separator_in_the_mantissa_refused", "1.5|E3", Act::Type, ".", kThree, "1.5|E3",
     Refused, SecondSeparator},
    {"backspace_in_the_exponent", "1E3|", Act::Backspace, "", kThree, "1E|", Edited, BareExponent},
    {"backspace_takes_the_exponent_mark", "1E|", Act::Backspace, "", kThree, "1|.000", Edited},
    {"delete_of_the_mark_refused_past_decimals", "1.234|E1", Act::Delete, "", kThree, "1.234|E1",
     Refused, PastDecimals},
    {"paste_into_an_exponent", "1E|", Act::Paste, "3", kThreeGrouped, "1E3|", Edited},
    {"second_exponent_refused",
     "1.12589990684262E0|15",
     Act::Type,
     "E",
     {3, true, kPeta, false},
     "1.12589990684262E0|15",
     Refused,
     NoPlace},
    // refused characters: a unit is only read from a paste
    {"letter_refused", "12|", Act::Type, "x", kWhole, "12|", Refused, NotADigit},
    {"unit_letter_refused", "4.7|00", Act::Type, "G", kThree, "4.7|00", Refused, NotADigit},
    {"slash_refused", "12|", Act::Type, "/", kWhole, "12|", Refused, NotADigit},
    {"non_ascii_refused", "12|", Act::Type, "\xC3\xA9", kWhole, "12|", Refused, NotADigit},
    {"refused_keeps_selection_text", "[12]", Act::Type, "x", kWhole, "12|", Refused, NotADigit},
    // Backspace and Delete
    {"backspace_digit", "12|3", Act::Backspace, "", kWhole, "1|3", Edited},
    {"backspace_regroups", "1,234|", Act::Backspace, "", kWholeGrouped, "123|", Edited},
    {"backspace_over_group_separator_takes_digit", "1,|234", Act::Backspace, "", kWholeGrouped,
     "|234", Edited},
    {"backspace_over_decimal_separator_takes_digit", "12.|500", Act::Backspace, "", kThree,
     "1|.500", Edited},
    {"backspace_in_decimals_pulls_zero_in", "1.25|0", Act::Backspace, "", kThree, "1.2|00", Edited},
    {"backspace_at_start_does_nothing", "|12", Act::Backspace, "", kWhole, "|12", Moved},
    {"backspace_removes_selection", "1[2.5]00", Act::Backspace, "", kThree, "1|00.000", Edited},
    {"everything_deleted_reads_zero", "[1,234]", Act::Backspace, "", kWholeGrouped, "0|", Edited},
    {"delete_digit", "1|23", Act::Delete, "", kWhole, "1|3", Edited},
    {"delete_over_group_separator_takes_digit", "1|,234", Act::Delete, "", kWholeGrouped, "1|34",
     Edited},
    {"delete_over_decimal_separator_takes_digit", "1|.250", Act::Delete, "", kThree, "1.|500",
     Edited},
    {"delete_at_end_does_nothing", "12|", Act::Delete, "", kWhole, "12|", Moved},
    {"delete_removes_selection", "[1,2]34", Act::Delete, "", kWholeGrouped, "|34", Edited},
    // pasting
    {"paste_replaces_selection", "[0.000]", Act::Paste, "1234.5", kThreeGrouped, "1,234.5|00",
     Edited},
    {"paste_fields_own_text", "[0]", Act::Paste, "1,234", kWholeGrouped, "1,234|", Edited},
    {"paste_trims_blanks", "[0]", Act::Paste, " 42\n", kWhole, "42|", Edited},
    {"paste_past_maximum",
     "[0]",
     Act::Paste,
     "99999",
     {0, true, 1024, false},
     "1,024|",
     Edited,
     PastMaximum},
    {"paste_past_decimals", "[0.000]", Act::Paste, "1.23456", kThree, "1.235|", Edited,
     PastDecimals},
    {"paste_of_the_same_text", "[12]", Act::Paste, "12", kWhole, "12|", Moved},
    {"paste_at_caret", "1|2", Act::Paste, "00", kWholeGrouped, "1,00|2", Edited},
    {"paste_with_letters_refused", "1|2", Act::Paste, "3a", kWhole, "1|2", Refused},
    {"paste_of_blanks_does_nothing", "1|2", Act::Paste, "  ", kWhole, "1|2", Moved},
};

// Holds no state of its own. The parameter pairs a locale with a row, so a new row is run once for
// each locale and must hold in all of them.
class NumericTypingTest : public ::testing::TestWithParam<std::tuple<NamedLocale, Row>> {};

TEST_P(NumericTypingTest, Keystroke) {
    const auto& [named, row] = GetParam();
    const Locale& locale = named.locale;
    // Typed "." stays "."; pasted text is the field's own text form.
    const std::string arg = row.act == Act::Paste ? Localize(row.arg, locale) : row.arg;
    // Localize runs first and has to let the marks through; Unmark then counts positions in the
    // text the field really gets. In a locale that groups with a three-byte blank, the caret
    // behind the separator of "1,|234" is still 2.
    const Marked before = Unmark(Localize(row.before, locale));
    const Typing got = Apply(before, row.act, arg, row.settings, locale);
    // EXPECT rather than ASSERT, so that one run reports a wrong text, outcome and refusal
    // together.
    EXPECT_EQ(Mark(got), Localize(row.after, locale));
    EXPECT_EQ(got.outcome, row.outcome);
    EXPECT_EQ(got.refusal, row.why);
}

INSTANTIATE_TEST_SUITE_P(AllLocales, NumericTypingTest,
                         Combine(ValuesIn(kNumberLocales), ValuesIn(kRows)), [](const auto& info) {
                             // The locale's name comes first because each row's name occurs once
                             // per locale; the row name alone would not be unique.
                             return std::string(std::get<0>(info.param).name) + "_" +
                                    TestName(std::get<1>(info.param).name);
                         });

// Rows whose characters mean something else in another locale, written as is.
struct LocaleRow {
    const char* name;
    // The test follows this pointer without a check, so every row must name a locale, and that
    // locale must live as long as the table.
    const NamedLocale* locale;
    // Goes to Unmark without Localize, so it has to be written in the row's own locale: "12|,500"
    // in a German row is twelve and a half, with the caret in front of the decimal comma.
    const char* before;
    Act act;
    const char* arg;
    NumericSettings settings;
    const char* after;
    TypingOutcome outcome;
    Refusal why = Refusal::None;
};

// A macro, because only literals are joined by standing side by side. Keeping it a literal of its
// own also ends the last hex escape: with "234" written straight behind \xAF inside one literal,
// the digits would be read as part of the escape.
#define NNBSP "\xE2\x80\xAF"  // U+202F, three bytes

// A typed comma stays open until the digits behind it decide. "1,50" with a 0 added has three
// digits behind the comma, so it is one thousand five hundred and is shown as "1,500.000", or as
// "1500.000" in a field without grouping. The fifteen-digit row fails on its 16th digit, not on
// the maximum. In the kSame row grouping is left out, as one character could not serve as both
// separators.
const LocaleRow kLocaleRows[] = {
    // The grouping comes by itself.
    // A typed "," waits for three digits to group; Enter reads it otherwise.
    {"plain_comma_kept_as_typed", &kPlain, "12|", Act::Type, ",", kWholeGrouped, "12,|", Edited},
    {"plain_comma_drops_the_padding_zeros", &kPlain, "1|.000", Act::Type, ",", kThree, "1,|",
     Edited},
    {"plain_digit_behind_a_typed_comma", &kPlain, "1,|", Act::Type, "5", kThree, "1,5|", Edited},
    {"plain_third_digit_makes_it_grouping", &kPlain, "1,50|", Act::Type, "0", kThreeGrouped,
     "1,500|.000", Edited},
    {"plain_third_digit_in_an_ungrouped_field", &kPlain, "1,50|", Act::Type, "0", kThree,
     "1500|.000", Edited},
    {"plain_point_behind_a_typed_comma_refused", &kPlain, "1,5|", Act::Type, ".", kThree, "1,5|",
     Refused, SecondSeparator},
    {"plain_second_typed_comma_refused", &kPlain, "1,5|", Act::Type, ",", kThree, "1,5|", Refused,
     NoPlace},
    {"plain_comma_inside_digits_refused", &kPlain, "1|2", Act::Type, ",", kWholeGrouped, "1|2",
     Refused, NoPlace},
    {"plain_comma_before_decimals_refused", &kPlain, "1|.500", Act::Type, ",", kThree, "1|.500",
     Refused, NoPlace},
    {"plain_comma_where_whole_only_refused", &kPlain, "12|", Act::Type, ",", kWholeOnly, "12|",
     Refused, NoPlace},
    {"plain_backspace_behind_a_typed_comma", &kPlain, "1,5|", Act::Backspace, "", kThree, "1,|",
     Edited},
    {"plain_backspace_takes_the_typed_comma", &kPlain, "1,|", Act::Backspace, "", kThree, "1|.000",
     Edited},
    {"plain_paste_behind_a_typed_comma", &kPlain, "1,|", Act::Paste, "5", kThree, "1,5|", Edited},
    {"plain_typed_comma_past_maximum",
     &kPlain,
     "1,024,|",
     Act::Type,
     "8",
     {0, true, 1024, false},
     "1,024|",
     Edited,
     PastMaximum},
    {"plain_typed_comma_past_fifteen_digits",
     &kPlain,
     "125,899,906,842,621,|",
     Act::Type,
     "5",
     {0, true, kPeta, false},
     "125,899,906,842,621,|",
     Refused,
     PastDigits},
    {"de_comma_is_the_separator", &kGerman, "12|,500", Act::Type, ",", kThree, "12,|500", Moved},
    {"de_second_comma_refused", &kGerman, "1|2,500", Act::Type, ",", kThree, "1|2,500", Refused,
     SecondSeparator},
    // Taken as grouping, the dot would leave the caret in front of the comma.
    {"de_dot_stands_for_comma", &kGerman, "12|", Act::Type, ".", kThreeGrouped, "12,|000", Edited},
    {"de_digit_regroups_with_dots", &kGerman, "1.23|4,000", Act::Type, "5", kThreeGrouped,
     "12.35|4,000", Edited},
    {"de_paste_dot_is_grouping", &kGerman, "[0]", Act::Paste, "1.234", kWholeGrouped, "1.234|",
     Edited},
    {"plain_space_refused", &kPlain, "12|", Act::Type, " ", kWholeGrouped, "12|", Refused,
     NotADigit},
    {"de_space_refused", &kGerman, "12|", Act::Type, " ", kWholeGrouped, "12|", Refused, NotADigit},
    {"de_letter_refused", &kGerman, "4,7|00", Act::Type, "G", kThree, "4,7|00", Refused, NotADigit},
    {"de_fourth_decimal", &kGerman, "0,977|", Act::Type, "2", kThree, "0,977|", Refused,
     PastDecimals},
    {"de_exponent_drops_dot_grouping", &kGerman, "1.234|", Act::Type, "e", kWholeGrouped, "1234E|",
     Edited, BareExponent},
    // A locale that groups with a blank takes any of the three blanks.
    {"fr_typed_group_separator_taken", &kFrench, "12|", Act::Type, NNBSP, kWholeGrouped, "12|",
     Moved},
    {"fr_typed_space_taken", &kFrench, "1|234", Act::Type, " ", kWholeGrouped, "1|" NNBSP "234",
     Edited},
    {"fr_paste_with_spaces", &kFrench, "[0]", Act::Paste, "1 234\u00A0567", kWholeGrouped,
     "1" NNBSP "234" NNBSP "567|", Edited},
    {"fr_paste_trims_no_break_spaces", &kFrench, "[0]", Act::Paste, NNBSP "42\u00A0 ",
     kWholeGrouped, "42|", Edited},
    {"plain_paste_with_spaces_refused", &kPlain, "[0]", Act::Paste, "1 234", kWholeGrouped, "0|",
     Refused},
    {"fr_regrouping_with_three_byte_separator", &kFrench, "99|9", Act::Type, "9", kWholeGrouped,
     "9" NNBSP "99|9", Edited},
    {"fr_backspace_over_three_byte_separator", &kFrench, "1" NNBSP "|234", Act::Backspace, "",
     kWholeGrouped, "|234", Edited},
    {"fr_delete_over_three_byte_separator", &kFrench, "1|" NNBSP "234", Act::Delete, "",
     kWholeGrouped, "1|34", Edited},
    {"fr_paste_dot_stands_for_comma", &kFrench, "[0,000]", Act::Paste, "3.5", kThreeGrouped,
     "3,5|00", Edited},
    {"fr_paste_own_text", &kFrench, "[0]", Act::Paste, "1" NNBSP "234" NNBSP "567", kWholeGrouped,
     "1" NNBSP "234" NNBSP "567|", Edited},
    {"same_character_for_both_no_grouping", &kSame, "99|9", Act::Type, "9", kWholeGrouped, "999|9",
     Edited},
};

// The row carries its own locale, so unlike NumericTypingTest nothing is combined and each row
// runs once.
class NumericTypingLocaleTest : public ::testing::TestWithParam<LocaleRow> {};

TEST_P(NumericTypingLocaleTest, Keystroke) {
    const LocaleRow& row = GetParam();
    const Typing got =
        Apply(Unmark(row.before), row.act, row.arg, row.settings, row.locale->locale);
    EXPECT_EQ(Mark(got), row.after);
    EXPECT_EQ(got.outcome, row.outcome);
    EXPECT_EQ(got.refusal, row.why);
}

INSTANTIATE_TEST_SUITE_P(Locales, NumericTypingLocaleTest, ValuesIn(kLocaleRows),
                         [](const auto& info) { return TestName(info.param.name); });

// A text shown anew by the core (new decimals, a step, a calculation) keeps
// the caret at its place among the digits.
struct MapRow {
    const char* name;
    const char* from;
    // Has no caret mark: it is the new text exactly as handed to MapNumericCaret, and only from
    // and expected are marked.
    const char* to;
    const char* expected;
};

// Among the whole digits the place is counted from the decimal separator leftwards: "99|9" has one
// digit to its right, so in "1,000" the caret goes in front of the last 0. Counting from the left
// would give "1,0|00". Within the decimals it is counted from the separator rightwards, so
// "1.2|34" stays behind the first decimal. With an exponent on either side the digits do not
// correspond: the caret goes to the start of an exponent text, and to the end when "1.1E015"
// becomes "11".
const MapRow kMapRows[] = {
    {"three_decimals_appended", "5|", "5.000", "5|.000"},
    {"decimals_dropped", "5.2|50", "5", "5|"},
    {"step_adds_a_digit", "9|.000", "10.000", "10|.000"},
    {"step_adds_a_group", "99|9", "1,000", "1,00|0"},
    {"digits_to_the_right_kept", "|123", "1,123", "1|,123"},
    {"caret_in_decimals", "1.2|34", "2.234", "2.2|34"},
    {"into_exponent_form", "12|3", "1.12589990684262E015", "|1.12589990684262E015"},
    {"out_of_exponent_form", "1.1E01|5", "11", "11|"},
};

class MapNumericCaretTest : public ::testing::TestWithParam<MapRow> {};

TEST_P(MapNumericCaretTest, KeepsPlaceAmongDigits) {
    const MapRow& row = GetParam();
    const Marked from = Unmark(row.from);
    // MapNumericCaret returns only a position, so a Typing is put together by hand for Mark, which
    // reads just the text and the caret; Edited is there to fill its place. The empty braces in
    // the call are a default Locale, so the rows must be written with "," for groups and "." for
    // decimals.
    const Typing mapped{Edited, row.to, MapNumericCaret(from.text, from.caret, row.to, {}), {}};
    EXPECT_EQ(Mark(mapped), row.expected);
}

INSTANTIATE_TEST_SUITE_P(Shown, MapNumericCaretTest, ValuesIn(kMapRows),
                         [](const auto& info) { return TestName(info.param.name); });

// Enter or leaving the field shows a text kept as typed in the field's form,
// and says how it read it.
struct FinishRow {
    const char* name;
    const NamedLocale* locale;
    // Plain text without marks, since FinishNumeric is given no caret.
    const char* text;
    NumericSettings settings;
    const char* shown;
    Refusal why;
    // Set only where finishing gives the field another number of decimals, as "1,5" does in a
    // field that had none.
    std::optional<int> decimals = std::nullopt;
};

// A last comma without exactly three digits behind it is read as the decimal separator, and
// GroupAsDecimal reports that: "1,234,5" keeps its first comma as grouping and becomes 1,234.500.
// An exponent mark without digits is dropped, so "1E" is 1. "1.5E3" is the whole number 1500 and
// therefore needs no decimals in a field that shows none.
const FinishRow kFinishRows[] = {
    {"plain_typed_comma_is_the_decimal", &kPlain, "1,5", kThree, "1.500", GroupAsDecimal},
    {"plain_typed_comma_gives_decimals", &kPlain, "1,5", kWhole, "1.500", GroupAsDecimal, 3},
    {"plain_typed_comma_behind_groups", &kPlain, "1,234,5", kThreeGrouped, "1,234.500",
     GroupAsDecimal},
    {"plain_typed_comma_without_digits", &kPlain, "12,", kThree, "12.000", GroupAsDecimal},
    {"plain_exponent_without_digits_is_none", &kPlain, "1E", kThree, "1.000", BareExponent},
    {"plain_exponent_shown_in_form", &kPlain, "1E3", kThreeGrouped, "1,000.000", None},
    {"plain_exponent_with_decimals", &kPlain, "1.5E3", kWhole, "1500", None},
    {"plain_own_text_stays", &kPlain, "1,234.500", kThreeGrouped, "1,234.500", None},
    {"plain_own_exponent_text_stays",
     &kPlain,
     "1.12589990684262E015",
     {3, true, kPeta, false},
     "1.12589990684262E015",
     None},
    {"de_exponent_shown_in_form", &kGerman, "1E3", kThreeGrouped, "1.000,000", None},
    {"fr_exponent_shown_in_form", &kFrench, "2,5E3", kThreeGrouped, "2" NNBSP "500,000", None},
};

class FinishNumericTest : public ::testing::TestWithParam<FinishRow> {};

TEST_P(FinishNumericTest, ShowsTheFieldsForm) {
    const FinishRow& row = GetParam();
    const Typing got = FinishNumeric(row.text, row.settings, row.locale->locale);
    EXPECT_EQ(got.text, row.shown);
    // Worked out from the returned text instead of stored in the row, so the outcome has to agree
    // with what was returned: "1,5" becoming "1.500" is Edited, while "1,234.500" coming back
    // unchanged is Moved.
    EXPECT_EQ(got.outcome, got.text == row.text ? Moved : Edited);
    EXPECT_EQ(got.refusal, row.why);
    // An empty optional equals only another empty one, so a row without decimals also fails if the
    // result names the number the field already has.
    EXPECT_EQ(got.decimals, row.decimals);
}

INSTANTIATE_TEST_SUITE_P(Texts, FinishNumericTest, ValuesIn(kFinishRows),
                         [](const auto& info) { return TestName(info.param.name); });

// While typed, such a text already has the value Enter will give it.
TEST(NumericValue, ReadsATextKeptAsTypedAsEnterWill) {
    // Exact comparison works here because 1.5, 1, 1000 and 1500 all have exact binary values. A
    // case such as 0.1 would depend on how the text is converted.
    EXPECT_EQ(NumericValue("1,5", kPlain.locale), 1.5L);
    EXPECT_EQ(NumericValue("1E", kPlain.locale), 1.0L);
    EXPECT_EQ(NumericValue("1E3", kPlain.locale), 1000.0L);
    // Three digits behind the comma make it grouping, where the single digit in "1,5" made it the
    // decimal separator.
    EXPECT_EQ(NumericValue("1,500", kPlain.locale), 1500.0L);
    // The same value by another route: in this locale the comma is the decimal separator anyway.
    EXPECT_EQ(NumericValue("1,5", kGerman.locale), 1.5L);
}

// The widget shows the separator's text with the field's decimals changed, so
// the field must be told; every other keystroke keeps them.
TEST(NumericTypingDecimals, OnlyTheSeparatorWithoutDecimalsChangesThem) {
    // The caret is at the end with an empty selection there. The same state serves both calls
    // below, so the typed character alone makes the difference.
    const EditState whole{"72", 2, 2, 2, {}};
    EXPECT_EQ(TypeNumeric(whole, ".", kWhole, {}).decimals, 3);
    EXPECT_EQ(TypeNumeric(whole, "5", kWhole, {}).decimals, std::nullopt);
    // The caret stands in front of the separator already shown, so the typed one only steps over
    // it and there are no new decimals to report.
    const EditState three{"72.000", 2, 2, 2, {}};
    EXPECT_EQ(TypeNumeric(three, ".", kThree, {}).decimals, std::nullopt);
}

TEST(NumericTypingBounds, PositionsOutsideTheTextAreKeptInside) {
    // The caret lies past the two characters, and the selection runs backwards from 7 to 3, also
    // past them. Brought inside, all three positions become 2, which is an empty selection at the
    // end, so the 5 is appended and nothing is replaced.
    const EditState state{"12", 99, 7, 3, {}};
    const Typing got = TypeNumeric(state, "5", kWhole, {});
    EXPECT_EQ(Mark(got), "125|");
}

}  // namespace
}  // namespace veldrum::test
