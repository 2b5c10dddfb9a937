// SPDX-FileCopyrightText: 2026 The Veldrum developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "calc/date_text.h"
#include "calc/date_typing.h"
#include "test_support.h"

namespace veldrum::test {
namespace {

// kGerman: day.month.year with four digits.
const NamedLocale kUs = kPlain;  // month/day/year
// The last member is false here, which leaves two places for the year. A full date is then 8
// characters long, so position 8 is the end where a further digit is refused, against 10 with
// four-digit years.
const NamedLocale kDe2{"de2", {",", ".", ":", ".", DateOrder::DMY, false}};
// With the year first, the separators stand at positions 4 and 7 instead of 2 and 5. A digit typed
// at position 3 therefore leaves the caret at 5, behind the first separator.
const NamedLocale kIso{"iso", {".", ",", ":", "-", DateOrder::YMD, true}};
// U+2010 HYPHEN, three bytes: positions count it as one character.
const NamedLocale kWide{"wide", {",", ".", ":", "\xE2\x80\x90", DateOrder::DMY, true}};
// U+1D110, four bytes: the blank date no longer fits a short string's own buffer.
const NamedLocale kAstral{"astral", {",", ".", ":", "\xF0\x9D\x84\x90", DateOrder::DMY, true}};

// Not midnight, and not in January, so that "today's month" shows.
const DateTime kToday = At(2024, 3, 5, 14, 25, 36, 789);

// The text with a selection from `start` to `end`, a bare caret when equal.
EditState State(std::string_view text, int start, int end) {
    // The caret is put at `start`, so a row may run backwards: start 10 and end 3 mean a selection
    // drawn from the end of the text towards the front. Today's date travels inside the state,
    // which is how the functions under test learn it without reading a clock.
    return {text, start, start, end, kToday};
}

// A date written with "/" in the locale's separator.
std::string Local(std::string_view plain, const Locale& locale) {
    // The tables can write one character per separator because caret positions count characters
    // too. The same row text and caret numbers then hold for a locale whose separator takes
    // several bytes.
    return WithSeparator(plain, '/', locale.date);
}

// One key typed into a date field. The row gives the text and selection beforehand, the key, and
// then the text, caret and refusal expected from TypeDate.
struct TypeRow {
    const char* name;
    NamedLocale locale;
    const char* before;  // with "/" for the separator
    int start;
    int end;
    const char* typed;  // "sep" is the locale's separator
    const char* after;
    // Counted in characters, also where the separator is longer than one byte. After "05/9" the
    // caret is at 4 even though the wide text has used six bytes by then.
    int caretAfter;
    // Refusal is stated apart from the text, because an unchanged text does not imply it. A
    // separator typed just behind a separator changes nothing and is still accepted.
    bool refused;
};

// Digits overwrite places and do not shift the rest. In "05/03/2024" a 7 at caret 1 gives
// "07/03/2024"; the caret would land on 2, where the separator is, and so goes on to 3. With the
// caret already at 2, a 1 skips the separator first, replaces the 0 at 3 and ends at 4. A
// selection is blanked before the digit goes in at its lower end: from 10 back to 3, typing 1
// leaves "05/1 /    ". The values are not checked while typing, so a month of 93 is accepted.
const TypeRow kTypeRows[] = {
    {"de_empty_starts_from_blank", kGerman, "", 0, 0, "1", "1 /  /    ", 1, false},
    {"de_digit_moves_past_separator", kGerman, "05/03/2024", 1, 1, "7", "07/03/2024", 3, false},
    {"de_caret_before_separator_skips_it", kGerman, "05/03/2024", 2, 2, "1", "05/13/2024", 4,
     false},
    {"de_any_digit_is_typed", kGerman, "05/03/2024", 3, 3, "9", "05/93/2024", 4, false},
    {"de_year_digit", kGerman, "05/03/2024", 9, 9, "7", "05/03/2027", 10, false},
    {"de_end_refused", kGerman, "05/03/2024", 10, 10, "1", "05/03/2024", 10, true},
    {"de_selection_blanked_then_typed", kGerman, "05/03/2024", 0, 10, "1", "1 /  /    ", 1, false},
    {"de_backward_selection_blanked", kGerman, "05/03/2024", 10, 3, "1", "05/1 /    ", 4, false},
    {"de_blank_overwritten", kGerman, "5 /3 /2024", 1, 1, "6", "56/3 /2024", 3, false},
    {"de_letter_refused", kGerman, "05/03/2024", 0, 0, "x", "05/03/2024", 0, true},
    {"de_plus_character_refused", kGerman, "05/03/2024", 0, 0, "+", "05/03/2024", 0, true},
    // Behind one digit the separator pads the part.
    {"de_separator_pads_the_day", kGerman, "5 /  /    ", 1, 1, "sep", "05/  /    ", 3, false},
    {"de_separator_behind_the_day_moves_on", kGerman, "05/  /    ", 2, 2, "sep", "05/  /    ", 3,
     false},
    {"us_separator_pads_the_month", kUs, "3 /  /    ", 1, 1, "sep", "03/  /    ", 3, false},
    {"us_separator_pads_the_day", kUs, "03/5 /    ", 4, 4, "sep", "03/05/    ", 6, false},
    {"wide_separator_pads_the_month", kWide, "31/1 /2024", 4, 4, "sep", "31/01/2024", 6, false},
    {"iso_separator_in_the_year_does_not_pad", kIso, "2   /  /  ", 1, 1, "sep", "2   /  /  ", 5,
     false},
    {"de_separator_behind_a_blank_moves_on", kGerman, "  /  /    ", 1, 1, "sep", "  /  /    ", 3,
     false},
    {"de_separator_just_passed_stays", kGerman, "05/03/2024", 3, 3, "sep", "05/03/2024", 3, false},
    {"de_separator_in_year_refused", kGerman, "05/03/2024", 7, 7, "sep", "05/03/2024", 7, true},
    {"de_foreign_separator_refused", kGerman, "05/03/2024", 1, 1, "/", "05/03/2024", 1, true},
    {"us_month_first", kUs, "03/05/2024", 0, 0, "1", "13/05/2024", 1, false},
    {"iso_year_then_separator_skipped", kIso, "2024/03/05", 3, 3, "5", "2025/03/05", 5, false},
    {"iso_caret_behind_year", kIso, "2024/03/05", 4, 4, "1", "2024/13/05", 6, false},
    {"iso_separator_in_year_moves_to_month", kIso, "2024/03/05", 2, 2, "sep", "2024/03/05", 5,
     false},
    {"de2_short_year", kDe2, "05/03/24", 7, 7, "5", "05/03/25", 8, false},
    {"de2_end_refused", kDe2, "05/03/24", 8, 8, "5", "05/03/24", 8, true},
    {"wide_caret_counts_characters", kWide, "05/03/2024", 2, 2, "9", "05/93/2024", 4, false},
    {"wide_year", kWide, "05/03/2024", 6, 6, "1", "05/03/1024", 7, false},
    {"astral_empty_starts_from_blank", kAstral, "", 0, 0, "1", "1 /  /    ", 1, false},
    {"wide_separator_moves_on", kWide, "05/03/2024", 0, 0, "sep", "05/03/2024", 3, false},
    {"de_t_sets_today", kGerman, "", 0, 0, "T", "05/03/2024", 0, false},
    {"de_small_t_sets_today", kGerman, "01/01/2000", 4, 4, "t", "05/03/2024", 4, false},
};

class TypeDateTest : public ::testing::TestWithParam<TypeRow> {};

TEST_P(TypeDateTest, KeepsTheSeparatorsFixed) {
    const TypeRow& row = GetParam();
    const Locale& locale = row.locale.locale;
    // The comparison goes through string_view because comparing two character pointers would
    // compare addresses and not text. The placeholder is resolved here, once the row's locale is
    // known.
    const std::string typed = std::string_view(row.typed) == "sep" ? locale.date : row.typed;
    // Kept in a string of its own, since the outcome is checked against this text after the call.
    const std::string before = Local(row.before, locale);
    const Typing r = TypeDate(State(before, row.start, row.end), typed, locale);
    EXPECT_EQ(r.text, Local(row.after, locale));
    EXPECT_EQ(r.caret, row.caretAfter);
    EXPECT_EQ(r.outcome == TypingOutcome::Refused, row.refused);
    // Edited must be reported exactly when the text differs. Together with the line above this
    // leaves a further outcome for keys that are accepted but only move the caret, such as the
    // separator typed at 2 in "05/  /    ", which moves to 3.
    EXPECT_EQ(r.outcome == TypingOutcome::Edited, Local(row.after, locale) != before);
}

// The row's name becomes part of the test's name. GoogleTest accepts only letters, digits and
// underscores there and needs the names to be unique in the suite, so a new row must follow both
// rules.
INSTANTIATE_TEST_SUITE_P(Rows, TypeDateTest, ::testing::ValuesIn(kTypeRows),
                         [](const auto& info) { return std::string(info.param.name); });

// One editing key pressed in a date field. It mirrors TypeRow, with a DateKey in place of typed
// text, and the expectations are those for PressDateKey.
struct KeyRow {
    const char* name;
    NamedLocale locale;
    const char* before;
    int start;
    int end;
    DateKey key;
    const char* after;
    int caretAfter;
    // A key that finds nothing to do is not refused: Backspace at 0 and Delete at the end both
    // expect false. True stands only for the move past 31 December 9999.
    bool refused;
};

// Erasing leaves blanks, so the separators keep their places. Backspace at 3 in "05/03/2024" steps
// over the separator at 2, blanks the 5 at position 1 and leaves the caret there. Delete at 2
// steps over the same separator the other way, blanks position 3 and ends at 4. The day moves work
// on the whole date wherever the caret is, carry into month and year, and leave the caret alone. A
// text that yields no date gives today itself, not the day before or after it.
const KeyRow kKeyRows[] = {
    {"backspace_blanks_digit_before", kGerman, "05/03/2024", 2, 2, DateKey::Backspace, "0 /03/2024",
     1, false},
    {"backspace_skips_separator", kGerman, "05/03/2024", 3, 3, DateKey::Backspace, "0 /03/2024", 1,
     false},
    {"backspace_at_start_does_nothing", kGerman, "05/03/2024", 0, 0, DateKey::Backspace,
     "05/03/2024", 0, false},
    {"backspace_blanks_selection", kGerman, "05/03/2024", 3, 10, DateKey::Backspace, "05/  /    ",
     3, false},
    {"backspace_on_empty_stays_empty", kGerman, "", 0, 0, DateKey::Backspace, "", 0, false},
    {"delete_blanks_digit_at_caret", kGerman, "05/03/2024", 0, 0, DateKey::Delete, " 5/03/2024", 1,
     false},
    {"delete_skips_separator", kGerman, "05/03/2024", 2, 2, DateKey::Delete, "05/ 3/2024", 4,
     false},
    {"delete_at_end_does_nothing", kGerman, "05/03/2024", 10, 10, DateKey::Delete, "05/03/2024", 10,
     false},
    {"delete_blanks_whole_selection", kGerman, "05/03/2024", 0, 10, DateKey::Delete, "  /  /    ",
     0, false},
    {"wide_backspace_skips_separator", kWide, "05/03/2024", 3, 3, DateKey::Backspace, "0 /03/2024",
     1, false},
    {"iso_delete_in_year", kIso, "2024/03/05", 1, 1, DateKey::Delete, "2 24/03/05", 2, false},
    {"next_day", kGerman, "05/03/2024", 4, 4, DateKey::NextDay, "06/03/2024", 4, false},
    {"next_day_leap", kGerman, "28/02/2024", 0, 0, DateKey::NextDay, "29/02/2024", 0, false},
    {"next_day_month_end", kGerman, "29/02/2024", 0, 0, DateKey::NextDay, "01/03/2024", 0, false},
    {"previous_day_year_end", kGerman, "01/01/2024", 0, 0, DateKey::PreviousDay, "31/12/2023", 0,
     false},
    {"us_next_day", kUs, "12/31/2024", 0, 0, DateKey::NextDay, "01/01/2025", 0, false},
    {"iso_previous_day", kIso, "2024/03/01", 0, 0, DateKey::PreviousDay, "2024/02/29", 0, false},
    {"de2_next_day_keeps_two_digits", kDe2, "31/12/99", 0, 0, DateKey::NextDay, "01/01/00", 0,
     false},
    {"wide_next_day", kWide, "31/01/2024", 0, 0, DateKey::NextDay, "01/02/2024", 0, false},
    {"next_day_before_1899", kGerman, "28/12/1899", 0, 0, DateKey::NextDay, "29/12/1899", 0, false},
    // A day and blanks read with today's month and year; the move completes it.
    {"next_day_of_day_alone", kGerman, "9 /  /    ", 1, 1, DateKey::NextDay, "10/03/2024", 1,
     false},
    {"empty_gives_today", kGerman, "", 0, 0, DateKey::NextDay, "05/03/2024", 0, false},
    {"impossible_date_gives_today", kGerman, "31/02/2024", 3, 3, DateKey::PreviousDay, "05/03/2024",
     3, false},
    {"blank_day_gives_today", kGerman, "  /03/2024", 0, 0, DateKey::PreviousDay, "05/03/2024", 0,
     false},
    {"after_9999_refused", kGerman, "31/12/9999", 0, 0, DateKey::NextDay, "31/12/9999", 0, true},
    // 30 December 1899, the first day of the count, shows like any other.
    {"onto_1899_12_30", kGerman, "31/12/1899", 0, 0, DateKey::PreviousDay, "30/12/1899", 0, false},
    {"today", kGerman, "01/01/2000", 10, 10, DateKey::Today, "05/03/2024", 10, false},
    {"today_into_empty", kIso, "", 0, 0, DateKey::Today, "2024/03/05", 0, false},
};

class PressDateKeyTest : public ::testing::TestWithParam<KeyRow> {};

TEST_P(PressDateKeyTest, ErasesOrMovesTheDate) {
    const KeyRow& row = GetParam();
    const Locale& locale = row.locale.locale;
    const std::string before = Local(row.before, locale);
    // The today in the state has a time of 14:25:36.789. The rows that fall back on today expect
    // just its date, so the time must not disturb the result.
    const Typing r = PressDateKey(State(before, row.start, row.end), row.key, locale);
    EXPECT_EQ(r.text, Local(row.after, locale));
    EXPECT_EQ(r.caret, row.caretAfter);
    // Only refusal is compared here. Whether a key counts as an edit is not part of these rows.
    EXPECT_EQ(r.outcome == TypingOutcome::Refused, row.refused);
}

INSTANTIATE_TEST_SUITE_P(Rows, PressDateKeyTest, ::testing::ValuesIn(kKeyRows),
                         [](const auto& info) { return std::string(info.param.name); });

// Characters typed one after another into an empty field.
std::string TypeAll(std::string_view keys, const Locale& locale) {
    // The text and caret of one answer become the input of the next, as they would in a field. A
    // caret that ends up one place off therefore shows as a digit in the wrong place of the final
    // date.
    Typing r;
    for (char c : keys) {
        // A separator is handed over as one key even when it is several bytes long. Splitting it
        // into bytes would give TypeDate fragments that are no character.
        const std::string key = c == '/' ? locale.date : std::string(1, c);
        // State views the text of the previous answer. The call is complete before its result is
        // assigned to r, so the old text is still there while it is read.
        r = TypeDate(State(r.text, r.caret, r.caret), key, locale);
        // An EXPECT, because GoogleTest's ASSERT macros return without a value and cannot be used
        // in a function that returns a string. The loop goes on after a failure and the message
        // names the key.
        EXPECT_NE(r.outcome, TypingOutcome::Refused) << "at " << c;
    }
    return r.text;
}

// No separator is typed. After "07" the caret has already passed the first one, so the next digit
// starts the month, and the same happens behind the month.
TEST(TypeDateSequence, DigitsAloneFillTheDate) {
    EXPECT_EQ(TypeAll("07062023", kGerman.locale), "07.06.2023");
    EXPECT_EQ(TypeAll("20230607", kIso.locale), "2023-06-07");
    EXPECT_EQ(TypeAll("070623", kDe2.locale), "07.06.23");
    EXPECT_EQ(TypeAll("07062023", kWide.locale), Local("07/06/2023", kWide.locale));
}

// 3/5/26 is 3 May 2026 in the United States, with two or four digits a year.
TEST(TypeDateSequence, OneDigitPartsArePadded) {
    // Month first with two places for the year, so that "26" fills the year completely in the
    // first check below.
    const NamedLocale kUs2{"us2", {".", ",", ":", "/", DateOrder::MDY, false}};
    // The 3 goes to position 0, and the separator turns "3 " into "03" and moves to 3. The 5 is
    // padded to "05" in the same way and the caret goes to 6, where 26 is typed.
    EXPECT_EQ(TypeAll("3/5/26", kUs2.locale), "03/05/26");
    EXPECT_EQ(TypeAll("3/5/2026", kUs.locale), "03/05/2026");
    EXPECT_EQ(TypeAll("3/5/2026", kGerman.locale), "03.05.2026");
    // With four places for the year the typed text keeps two blanks behind 26. ParseDate has to
    // read that as 2026, and not as the year 26.
    EXPECT_EQ(ParseDate(TypeAll("3/5/26", kUs.locale), kUs.locale, kToday), At(2026, 3, 5));
}

// One step of the date part at the caret. There is no separate caret expected afterwards, as a
// step must leave it where it was, and no refusal, as none of the rows may be refused.
struct StepRow {
    const char* name;
    NamedLocale locale;
    const char* before;
    int caret;
    // Signed, and may be more than one: a single call can move a part by several units.
    int steps;
    const char* after;
};

// A part wraps within its own range and does not carry: December plus one is January of the same
// year, and 29 February 2024 plus one day is the 1st of that February. When month or year changes,
// a day that no longer exists is cut to the month's last, so 31 January 2024 becomes 29 February.
// Four years up from 29 February 2028 is a single move to 2032 and keeps the 29th; four separate
// steps would lose it in 2029. A blank part counts from today's, 5 plus 1 giving 06, and other
// blank parts stay blank.
const StepRow kStepRows[] = {
    {"de_day_up", kGerman, "05/03/2024", 0, 1, "06/03/2024"},
    {"de_caret_behind_the_day_steps_it", kGerman, "05/03/2024", 2, -1, "04/03/2024"},
    {"de_day_wraps_within_february", kGerman, "29/02/2024", 1, 1, "01/02/2024"},
    {"de_day_wraps_back_to_the_month_end", kGerman, "01/04/2024", 1, -1, "30/04/2024"},
    {"de_month_wraps_without_carry", kGerman, "05/12/2024", 3, 1, "05/01/2024"},
    {"de_year_up", kGerman, "05/03/2024", 10, 1, "05/03/2025"},
    {"us_month_first", kUs, "12/31/2024", 0, 1, "01/31/2024"},
    {"us_day_second", kUs, "12/31/2024", 3, 1, "12/01/2024"},
    {"iso_year_first", kIso, "2024/03/05", 0, -1, "2023/03/05"},
    {"de2_short_year_wraps", kDe2, "05/03/99", 7, 1, "05/03/00"},
    {"de_blank_day_from_today", kGerman, "  /03/2024", 0, 1, "06/03/2024"},
    {"de_empty_from_today", kGerman, "", 0, -1, "04/  /    "},
    {"wide_month_keeps_the_day_in_february", kWide, "31/01/2024", 4, 1, "29/02/2024"},
    {"de_month_up_onto_february", kGerman, "31/01/2027", 3, 1, "28/02/2027"},
    {"de_month_down_onto_april", kGerman, "31/05/2027", 4, -1, "30/04/2027"},
    {"de_month_wrap_keeps_a_day_that_fits", kGerman, "31/12/2027", 3, 1, "31/01/2027"},
    {"de_year_up_from_a_leap_day", kGerman, "29/02/2028", 10, 1, "28/02/2029"},
    {"de_year_four_up_keeps_the_leap_day", kGerman, "29/02/2028", 10, 4, "29/02/2032"},
    {"us_month_up_onto_february", kUs, "01/31/2027", 0, 1, "02/28/2027"},
    {"us_year_up_from_a_leap_day", kUs, "02/29/2028", 9, 1, "02/28/2029"},
    {"de2_short_year_from_a_leap_day", kDe2, "29/02/28", 7, 1, "28/02/29"},
    {"iso_month_up_onto_february", kIso, "2027/01/31", 6, 1, "2027/02/28"},
    {"de_day_out_of_range_left_to_reading", kGerman, "45/01/2027", 3, 1, "45/02/2027"},
    {"de_year_9999_wraps_to_1", kGerman, "05/03/9999", 7, 1, "05/03/0001"},
};

class StepDateTest : public ::testing::TestWithParam<StepRow> {};

TEST_P(StepDateTest, StepsThePartUnderTheCaret) {
    const StepRow& row = GetParam();
    const Locale& locale = row.locale.locale;
    const std::string before = Local(row.before, locale);
    const Typing r = StepDate(State(before, row.caret, row.caret), row.steps, locale);
    EXPECT_EQ(r.text, Local(row.after, locale));
    // A caret behind the last character, such as 10 in "05/03/2024", still means the year and must
    // remain there.
    EXPECT_EQ(r.caret, row.caret);
    EXPECT_NE(r.outcome, TypingOutcome::Refused);
}

INSTANTIATE_TEST_SUITE_P(Rows, StepDateTest, ::testing::ValuesIn(kStepRows),
                         [](const auto& info) { return std::string(info.param.name); });

// Short parts leave blanks, which the field's reading ignores.
TEST(TypeDateSequence, TypedSeparatorsLeaveReadableBlanks) {
    for (const NamedLocale& l : {kGerman, kUs, kWide}) {
        // Adds the locale's name to a failure inside the loop, which would otherwise not tell the
        // passes apart.
        SCOPED_TRACE(l.name);
        // The keys follow the locale's order, so that the same day, 7 June 2023, is typed
        // everywhere and one expected value serves the whole loop.
        const std::string text =
            TypeAll(l.locale.order == DateOrder::MDY ? "6/7/2023" : "7/6/2023", l.locale);
        EXPECT_EQ(ParseDate(text, l.locale, kToday), At(2023, 6, 7));
    }
}

}  // namespace
}  // namespace veldrum::test
