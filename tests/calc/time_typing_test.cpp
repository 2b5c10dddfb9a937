// SPDX-FileCopyrightText: 2026 The Veldrum developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "calc/field_table.h"
#include "calc/fields.h"
#include "calc/time_text.h"
#include "calc/time_typing.h"
#include "test_support.h"

namespace veldrum::test {
namespace {

// U+2236 RATIO, three bytes: positions still count it as one character.
const NamedLocale kRatio{"ratio", {".", ",", "\xE2\x88\xB6", "/", DateOrder::MDY, true}};
// kSame separates the time with ".".

// A time written with ":" in the locale's separator.
std::string Local(std::string_view plain, const Locale& locale) {
    // Every ":" is replaced, so rows can be written alike for all locales. Empty text stays empty,
    // which the rows that start from nothing rely on.
    return WithSeparator(plain, ':', locale.time);
}

// One key typed at one caret position, with the text, caret and outcome it must lead to. Rows may
// leave out the last member, so a refusal without a stated reason, such as a letter, is expected
// to report None.
struct TypeRow {
    const char* name;
    NamedLocale locale;
    const char* before;  // with ":" for the separator
    // Counted in characters, not bytes: in a full time 0 to 2 touch the hour, 3 to 5 the minutes
    // and 6 to 8 the seconds, whatever the length of the separator.
    int caret;
    const char* typed;  // "sep" is the locale's separator
    const char* after;
    int caretAfter;
    bool refused;
    Refusal why = Refusal::None;  // what the notice at the field is to say
};

// A tens digit leaves the caret on the units and a units digit carries it past the separator, to
// 3, 6 or the end at 8. An hour tens of 2 keeps the old units only where the result is a real
// hour: over 13 it gives 23, over 15 it gives 20 rather than 25. A refused key leaves both text
// and caret as they were.
const TypeRow kTypeRows[] = {
    {"hour_tens_overwritten", kPlain, "10:20:30", 0, "0", "00:20:30", 1, false},
    {"hour_units_moves_past_separator", kPlain, "10:20:30", 1, "7", "17:20:30", 3, false},
    {"caret_before_separator_skips_it", kPlain, "10:20:30", 2, "4", "10:40:30", 4, false},
    {"minute_units", kPlain, "10:20:30", 4, "9", "10:29:30", 6, false},
    {"second_units_ends_at_the_end", kPlain, "10:20:30", 7, "1", "10:20:31", 8, false},
    {"nothing_to_overwrite_at_the_end", kPlain, "10:20:30", 8, "1", "10:20:30", 8, true},
    {"hour_tens_2_accepted", kPlain, "10:20:30", 0, "2", "20:20:30", 1, false},
    // A digit too large for the tens is the unit with a leading zero.
    {"hour_tens_3_is_03", kPlain, "10:20:30", 0, "3", "03:20:30", 3, false},
    {"hour_tens_9_is_09", kPlain, "10:20:30", 0, "9", "09:20:30", 3, false},
    {"minute_tens_5_accepted", kPlain, "10:20:30", 3, "5", "10:50:30", 4, false},
    {"minute_tens_6_is_06", kPlain, "10:20:30", 3, "6", "10:06:30", 6, false},
    {"second_tens_6_is_06", kPlain, "10:20:30", 6, "6", "10:20:06", 8, false},
    {"second_tens_9_is_09_de", kGerman, "10:20:30", 6, "9", "10:20:09", 8, false},
    {"dot_hour_tens_8_is_08", kSame, "10:20:30", 0, "8", "08:20:30", 3, false},
    {"ratio_minute_tens_7_is_07", kRatio, "10:20:30", 3, "7", "10:07:30", 6, false},
    // No hour of 24 to 29.
    {"hour_tens_2_over_5_sets_units_0", kPlain, "15:20:30", 0, "2", "20:20:30", 1, false},
    {"hour_tens_2_over_9_sets_units_0_de", kGerman, "09:20:30", 0, "2", "20:20:30", 1, false},
    {"hour_tens_2_over_3_keeps_units", kPlain, "13:20:30", 0, "2", "23:20:30", 1, false},
    {"hour_units_9_after_2_refused", kPlain, "20:20:30", 1, "9", "20:20:30", 1, true,
     Refusal::PastTheClock},
    {"hour_24_refused", kSame, "20:20:30", 1, "4", "20:20:30", 1, true, Refusal::PastTheClock},
    {"hour_25_refused_ratio", kRatio, "20:00:00", 1, "5", "20:00:00", 1, true,
     Refusal::PastTheClock},
    {"hour_units_3_after_2", kPlain, "20:20:30", 1, "3", "23:20:30", 3, false},
    {"hour_units_9_after_1", kPlain, "10:20:30", 1, "9", "19:20:30", 3, false},
    {"letter_refused", kPlain, "10:20:30", 0, "a", "10:20:30", 0, true},
    {"space_refused", kPlain, "10:20:30", 3, " ", "10:20:30", 3, true},
    {"separator_before_hour_moves_to_minutes", kPlain, "10:20:30", 0, "sep", "10:20:30", 3, false},
    {"separator_behind_hour_moves_to_minutes", kPlain, "10:20:30", 2, "sep", "10:20:30", 3, false},
    // Behind one digit of a unit it pads the unit.
    {"separator_behind_one_hour_digit_pads", kPlain, "10:20:30", 1, "sep", "01:20:30", 3, false},
    {"separator_behind_one_minute_digit_pads", kGerman, "10:40:30", 4, "sep", "10:04:30", 6, false},
    {"ratio_separator_behind_one_hour_digit_pads", kRatio, "80:20:30", 1, "sep", "08:20:30", 3,
     false},
    {"separator_just_passed_stays", kPlain, "10:20:30", 3, "sep", "10:20:30", 3, false},
    {"separator_behind_minutes_to_seconds", kPlain, "10:20:30", 5, "sep", "10:20:30", 6, false},
    {"separator_in_seconds_refused", kPlain, "10:20:30", 7, "sep", "10:20:30", 7, true},
    {"foreign_separator_refused", kSame, "10:20:30", 1, "/", "10:20:30", 1, true},
    {"empty_text_starts_at_midnight", kPlain, "", 0, "1", "10:00:00", 1, false},
    {"dot_minute_tens", kSame, "10:20:30", 3, "4", "10:40:30", 4, false},
    {"dot_separator_moves_on", kSame, "10:20:30", 0, "sep", "10:20:30", 3, false},
    {"ratio_caret_counts_characters", kRatio, "10:20:30", 2, "4", "10:40:30", 4, false},
    {"ratio_seconds", kRatio, "10:20:30", 6, "5", "10:20:50", 7, false},
    {"ratio_colon_is_foreign", kRatio, "10:20:30", 1, ":", "10:20:30", 1, true},
};

// The text with a bare caret.
EditState Caret(std::string_view text, int caret) {
    // The same number in all three positions leaves no characters between them, so there is no
    // selection for a key to replace.
    return {text, caret, caret, caret, {}};
}

class TypeTimeTest : public ::testing::TestWithParam<TypeRow> {};

// Checks text, caret, outcome and reason separately, since a key may move the caret without
// changing the text, or be refused with or without a reason.
TEST_P(TypeTimeTest, OverwritesFixedPositions) {
    const TypeRow& row = GetParam();
    const Locale& locale = row.locale.locale;
    // The string_view makes this compare characters; two plain char pointers would compare
    // addresses. "sep" works as a marker because every other row types a single character.
    const std::string typed = std::string_view(row.typed) == "sep" ? locale.time : row.typed;
    const std::string before = Local(row.before, locale);
    const Typing r = TypeTime(Caret(before, row.caret), typed, locale);
    EXPECT_EQ(r.text, Local(row.after, locale));
    EXPECT_EQ(r.caret, row.caretAfter);
    EXPECT_EQ(r.outcome == TypingOutcome::Refused, row.refused);
    // Edited is expected exactly when the text differs. A separator that just moves the caret on,
    // or a refused key, must not be reported as an edit.
    EXPECT_EQ(r.outcome == TypingOutcome::Edited, Local(row.after, locale) != before);
    EXPECT_EQ(r.refusal, row.why);
}

INSTANTIATE_TEST_SUITE_P(Rows, TypeTimeTest, ::testing::ValuesIn(kTypeRows),
                         [](const auto& info) { return std::string(info.param.name); });

// There is no caret to expect afterwards and no refusal flag, because a step must leave the caret
// where it was and must always be accepted.
struct StepRow {
    const char* name;
    NamedLocale locale;
    const char* before;
    int caret;
    // +1 steps the unit up, -1 steps it down.
    int direction;
    const char* after;
};

// The caret picks the unit: 0 to 2 the hour, 3 to 5 the minutes, 6 to 8 the seconds, so a caret
// right behind a unit still belongs to it. Each unit wraps by itself: 10:59:30 with the minutes
// stepped up is 10:00:30, not 11:00:30. An hour already past the clock comes back into range in
// either direction, 25 going up to 00 and down to 23.
const StepRow kStepRows[] = {
    {"hour_up", kPlain, "10:20:30", 0, +1, "11:20:30"},
    {"caret_behind_hour_steps_hour", kPlain, "10:20:30", 2, +1, "11:20:30"},
    {"caret_after_separator_steps_minute", kPlain, "10:20:30", 3, +1, "10:21:30"},
    {"caret_behind_minute_steps_minute", kPlain, "10:20:30", 5, -1, "10:19:30"},
    {"caret_at_end_steps_second", kPlain, "10:20:30", 8, +1, "10:20:31"},
    {"hour_23_wraps_to_00", kPlain, "23:59:59", 1, +1, "00:59:59"},
    {"hour_00_wraps_to_23", kPlain, "00:00:00", 0, -1, "23:00:00"},
    {"minute_59_wraps_without_carry", kPlain, "10:59:30", 4, +1, "10:00:30"},
    {"minute_00_wraps_without_borrow", kPlain, "10:00:30", 4, -1, "10:59:30"},
    {"second_59_wraps_without_carry", kPlain, "10:20:59", 7, +1, "10:20:00"},
    {"second_00_wraps_without_borrow", kPlain, "10:20:00", 6, -1, "10:20:59"},
    {"unparsed_hour_25_up_wraps", kPlain, "25:00:00", 0, +1, "00:00:00"},
    {"unparsed_hour_25_down_to_23", kPlain, "25:00:00", 0, -1, "23:00:00"},
    {"dot_minute", kSame, "10:20:30", 4, +1, "10:21:30"},
    {"ratio_second", kRatio, "10:20:59", 6, +1, "10:20:00"},
    {"empty_text_from_midnight", kPlain, "", 0, -1, "23:00:00"},
};

class StepTimeTest : public ::testing::TestWithParam<StepRow> {};

TEST_P(StepTimeTest, StepsTheUnitUnderTheCaret) {
    const StepRow& row = GetParam();
    const Locale& locale = row.locale.locale;
    const std::string before = Local(row.before, locale);
    const Typing r = StepTime(Caret(before, row.caret), row.direction, locale);
    EXPECT_EQ(r.text, Local(row.after, locale));
    // The caret must stay put so that pressing the step key again changes the same unit.
    EXPECT_EQ(r.caret, row.caret);
    EXPECT_NE(r.outcome, TypingOutcome::Refused);
}

INSTANTIATE_TEST_SUITE_P(Rows, StepTimeTest, ::testing::ValuesIn(kStepRows),
                         [](const auto& info) { return std::string(info.param.name); });

// Keys typed one after another, as a person types a whole time.
Typing TypeAll(std::string text, int caret, std::string_view keys, const Locale& locale) {
    // Starts as Moved so that an empty run of keys gives back the text and caret unchanged,
    // without looking like a refusal.
    Typing r{TypingOutcome::Moved, std::move(text), caret, {}};
    for (char c : keys) {
        const std::string key = c == ':' ? locale.time : std::string(1, c);
        // Each result supplies the text and caret for the next key. A refused result is taken over
        // as well, so the outcome returned is that of the last key alone.
        r = TypeTime(Caret(r.text, r.caret), key, locale);
    }
    return r;
}

// Six digits are enough because every units digit carries the caret over the separator. With
// "123045" the caret goes 1, 3, 4, 6, 7, 8. The end is 8 in the ratio locale too, although its
// text is longer in bytes.
TEST(TypeTimeSequence, DigitsAloneFillTheTime) {
    for (const NamedLocale& l : {kPlain, kSame, kRatio}) {
        SCOPED_TRACE(l.name);
        const Typing r = TypeAll(Local("00:00:00", l.locale), 0, "123045", l.locale);
        EXPECT_EQ(r.text, Local("12:30:45", l.locale));
        EXPECT_EQ(r.caret, 8);
    }
}

// Whole times as people type them, from the caret at the front.
struct SequenceRow {
    const char* name;
    NamedLocale locale;
    const char* before;
    const char* keys;  // ":" is the locale's separator
    const char* after;
};

// In "2830" the 2 gives hour 20, the 8 is refused because 28 is no hour, the 3 then makes 23, and
// the 0 goes into the minutes. In "8:5:" the 8 becomes 08 at once and has already passed the
// separator, so the first ":" changes nothing; the 5 makes the minutes 50 until the second ":"
// pads them to 05.
const SequenceRow kSequenceRows[] = {
    {"hour_23_over_05", kPlain, "05:53:17", "233000", "23:30:00"},
    {"hour_20_over_09_de", kGerman, "09:00:00", "20", "20:00:00"},
    {"single_digit_hour_then_separator", kPlain, "00:00:00", "3:00:00", "03:00:00"},
    {"single_digit_hour_alone", kPlain, "00:00:00", "80000", "08:00:00"},
    {"single_digits_and_separators", kSame, "00:00:00", "8:5:", "08:05:00"},
    {"one_digit_then_separator_pads", kRatio, "00:00:00", "1:30:9", "01:30:09"},
    {"two_then_a_large_units_digit_beeps_and_goes_on", kPlain, "00:00:00", "2830", "23:00:00"},
};

class TypeTimeSequenceTest : public ::testing::TestWithParam<SequenceRow> {};

// Drives TypeTime directly instead of through TypeAll, because the result of a refused key has to
// be dropped here.
TEST_P(TypeTimeSequenceTest, NoDigitTypedAsMeantIsLost) {
    const SequenceRow& row = GetParam();
    const Locale& locale = row.locale.locale;
    // Refused keys beep and leave the text; the keys after them go on.
    Typing r{TypingOutcome::Moved, Local(row.before, locale), 0, {}};
    for (char c : std::string_view(row.keys)) {
        const std::string key = c == ':' ? locale.time : std::string(1, c);
        const Typing next = TypeTime(Caret(r.text, r.caret), key, locale);
        // Keeping the last accepted result puts the next key at the same position as the refused
        // one.
        if (next.outcome != TypingOutcome::Refused) {
            r = next;
        }
    }
    EXPECT_EQ(r.text, Local(row.after, locale));
}

INSTANTIATE_TEST_SUITE_P(Rows, TypeTimeSequenceTest, ::testing::ValuesIn(kSequenceRows),
                         [](const auto& info) { return std::string(info.param.name); });

// After two digits the caret is already past the separator, so a typed one must leave it there. If
// it moved on to the next unit, the 30 in "12:30:45" would land in the seconds.
TEST(TypeTimeSequence, TypedSeparatorsAreSteppedOver) {
    for (const NamedLocale& l : {kPlain, kSame, kRatio}) {
        SCOPED_TRACE(l.name);
        const Typing r = TypeAll(Local("00:00:00", l.locale), 0, "12:30:45", l.locale);
        EXPECT_EQ(r.text, Local("12:30:45", l.locale));
    }
}

// A time written out whose unit is past the clock is refused whole: typed in
// a piece it would mean another time.
struct ClockRow {
    const char* name;
    NamedLocale locale;
    const char* text;  // ":" is the locale's separator
    // False does not mean that the text is a valid time, just that it is not a written-out time
    // with a unit too large.
    bool past;
};

// The shape is judged before the size. "25" and "12:60" have one or two digits in each unit and go
// past the clock, while "2500", "12:345", "25:0a" and four units do not have the shape of a time
// and give false even where a number in them is too large.
const ClockRow kClockRows[] = {
    {"hour_24", kPlain, "24:00:00", true},
    {"hour_25", kPlain, "25:00:00", true},
    {"hour_25_alone", kPlain, "25", true},
    {"minute_60", kPlain, "12:60", true},
    {"minute_61", kRatio, "12:61:00", true},
    {"second_60", kSame, "12:00:60", true},
    {"last_second_of_the_day", kPlain, "23:59:59", false},
    {"midnight", kPlain, "00:00:00", false},
    {"one_digit_units", kPlain, "9:5:7", false},
    {"one_digit", kPlain, "7", false},
    {"digits_without_separators", kPlain, "2500", false},
    {"three_digit_unit", kPlain, "12:345", false},
    {"four_units", kPlain, "25:00:00:00", false},
    {"foreign_separator", kSame, "25/00", false},
    {"letters", kPlain, "25:0a", false},
    {"empty", kPlain, "", false},
};

class PastTheClockTest : public ::testing::TestWithParam<ClockRow> {};

TEST_P(PastTheClockTest, TellsATimeWrittenOutPastItsUnits) {
    const ClockRow& row = GetParam();
    const Locale& locale = row.locale.locale;
    EXPECT_EQ(PastTheClock(Local(row.text, locale), locale), row.past);
}

INSTANTIATE_TEST_SUITE_P(Rows, PastTheClockTest, ::testing::ValuesIn(kClockRows),
                         [](const auto& info) { return std::string(info.param.name); });

// The rules and the core field together: what the widget does for a key.
class TimeFieldTyping : public ::testing::Test {
  protected:
    // Applies one key the long way round: the field's text goes through TypeTime and the result is
    // handed back with Take. This leaves out the field's own Type and Paste, which later tests
    // call directly.
    void Type(int caret, std::string_view key) {
        field.Take(TypeTime(Caret(field.Text(), caret), key, locale));
    }

    // Must stay declared before `field`: members are initialized in declaration order and the
    // field is constructed with this locale.
    Locale locale;
    // The result of FindField is dereferenced at once, so the start time's tag has to be in the
    // field table.
    TimeField field{*FindField(tag::TimeStart), locale};
};

TEST_F(TimeFieldTyping, TwoOverTheHourNeverMakesAnHourPast23) {
    field.Write(At(2024, 3, 5, 15, 20, 30));
    // Hour 15 with its tens overwritten by 2 would be 25, so the units drop to 0 and the field
    // reads 20:20:30.
    Type(0, "2");
    EXPECT_EQ(field.Text(), "20:20:30");
    EXPECT_EQ(field.Read(), At(2024, 3, 5, 20, 20, 30));
    EXPECT_TRUE(field.UserChanged());
}

TEST_F(TimeFieldTyping, TypedTimeKeepsTheStoredDay) {
    field.Write(At(2024, 3, 5, 15, 20, 30));
    Type(3, "4");
    EXPECT_EQ(field.Text(), "15:40:30");
    // The text holds no date, so the day in the value read back can come only from the one written
    // before.
    EXPECT_EQ(field.Read(), At(2024, 3, 5, 15, 40, 30));
    EXPECT_TRUE(field.UserChanged());
}

// Text of several characters (a paste, an input method) goes in one
// character at a time; a refused one ends it, keeping those before.
TEST_F(TimeFieldTyping, SeveralCharactersGoInOneByOne) {
    field.Write(At(2024, 3, 5, 10, 20, 30));
    // The digits 1, 2, 3 and 4 fill hour and minutes and leave the caret at 6. The x ends the run,
    // so the 5 is not reached and the seconds keep their 30. The outcome is still Edited because
    // characters before the x went in.
    const Typing typed = field.Type(Caret(field.Text(), 0), "1234x5");
    EXPECT_EQ(typed.outcome, TypingOutcome::Edited);
    EXPECT_EQ(typed.text, "12:34:30");
    EXPECT_EQ(typed.caret, 6);
    // Here the very first character is refused, so nothing was kept and the whole call counts as
    // refused.
    EXPECT_EQ(field.Type(Caret(field.Text(), 0), "x1").outcome, TypingOutcome::Refused);
}

// Pasted whole, a time past the clock leaves the field as it was and says why;
// one cut short by such a digit says why too.
TEST_F(TimeFieldTyping, PastTheClockPastedIsRefusedWhole) {
    field.Write(At(2024, 3, 5, 10, 20, 30));
    for (const char* pasted : {"24:00:00", "25:00:00", "12:61:00"}) {
        SCOPED_TRACE(pasted);
        // Entered one character at a time, "24:00:00" would leave hour 20 behind, since the 2 is
        // accepted before the 4 is refused. The paste is judged as a whole first, so not even the
        // 2 may go in.
        const Typing typed = field.Paste(Caret(field.Text(), 0), pasted);
        EXPECT_EQ(typed.outcome, TypingOutcome::Refused);
        EXPECT_EQ(typed.refusal, Refusal::PastTheClock);
        EXPECT_EQ(typed.text, "10:20:30");
    }
    // Without separators the text is not a written-out time, so it goes in by character: the 2
    // makes hour 20 and the 8 stops the run. The reason must survive although part of the text was
    // accepted.
    const Typing cut = field.Type(Caret(field.Text(), 0), "2830");
    EXPECT_EQ(cut.text, "20:20:30");
    EXPECT_EQ(cut.refusal, Refusal::PastTheClock);
}

}  // namespace
}  // namespace veldrum::test
