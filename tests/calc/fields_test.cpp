// SPDX-FileCopyrightText: 2026 The Veldrum developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <tuple>

#include "calc/field_set.h"
#include "calc/field_table.h"
#include "calc/fields.h"
#include "test_support.h"

namespace veldrum::test {
namespace {

using ::testing::Combine;
using ::testing::ValuesIn;

// A power of two, so long double holds it and its multiples by 8 exactly, and the limits in the
// rows below carry no rounding of their own.
constexpr long double kPeta = 1125899906842624.0L;  // 1024^5

// The fields as the window creates them: each with its maximum.
class FieldsTest : public ::testing::Test {
  protected:
    // The locale is a parameter so that a derived fixture can run the same set-up with other
    // separators. The default one groups with "," and has "." before the decimals, as the texts
    // expected below show.
    explicit FieldsTest(const Locale& locale = {}) : fields_(locale) {
        for (Field* field : fields_.All()) {
            // The kind has to be checked first, because asking for a time or date field as a
            // numeric one throws.
            if (field->Kind() == FieldKind::Numeric) {
                fields_.Numeric(field->Tag()).SetMaximum(field->Info().maximum);
            }
        }
    }

    NumericField& Numeric(int tag) { return fields_.Numeric(tag); }

    // GoogleTest builds a new fixture for each test, so no text, limit, observer or user mark is
    // carried from one test into another.
    FieldSet fields_;
};

// A number written by the program, the text it must show and the number that text must give back.
struct WriteRow {
    const char* name;
    int tag;
    int decimals;
    long double written;
    const char* shown;  // in "," grouping and "." decimals
    // Differs from `written` wherever the text holds less than the number did, through the limits,
    // the decimals or the 15 significant digits.
    long double readBack;
};

// A value is first brought between 0 and the field's maximum and then shown with 15 significant
// digits. Writing 2e15 bytes is cut to 1125899906842624 and appears as 1.12589990684262E015, which
// reads back as 1125899906842620, 4 less than the maximum. 123456789012345.678 loses its fraction
// in the same way and ends in 346. With 3 decimals the exponent has three digits, E015; with none
// it is E15. Days and the speeds show 1000 and 8192 without grouping.
const WriteRow kWriteRows[] = {
    {"bytes_1536", tag::Bytes, 3, 1536, "1,536.000", 1536},
    {"KiB_1_5", tag::KiB, 3, 1.5L, "1.500", 1.5L},
    {"MiB_one_thousandth", tag::MiB, 3, 0.001L, "0.001", 0.001L},
    {"half_a_byte", tag::Bytes, 3, 0.5L, "0.500", 0.5L},
    {"MiB_rounded_to_3_decimals", tag::MiB, 3, 1.2345L, "1.235", 1.235L},
    {"days_clamped_to_1000_ungrouped", tag::Days, 3, 2000, "1000.000", 1000},
    {"negative_is_0", tag::KiB, 3, -5, "0.000", 0},
    {"negative_is_0_without_decimals", tag::Bytes, 0, -5, "0", 0},
    {"bytes_1024_pow_5_exponent", tag::Bytes, 3, kPeta, "1.12589990684262E015",
     1125899906842620.0L},
    {"bytes_beyond_maximum", tag::Bytes, 3, 2e15L, "1.12589990684262E015", 1125899906842620.0L},
    {"bytes_15_significant_digits", tag::Bytes, 3, 123456789012345.678L, "123,456,789,012,346.000",
     123456789012346.0L},
    {"Tbit_clamped_to_8192", tag::TbitPerSec, 3, 9000, "8192.000", 8192},
    {"bit_maximum_exponent", tag::BitsPerSec, 0, 8 * kPeta, "9.00719925474099E15",
     9007199254740990.0L},
    {"duration_days_whole", tag::DurationDays, 0, 999.4L, "999", 999},
};

// Runs each row in each number locale, so that clamping and rounding are shown not to depend on
// the separators.
class NumericWriteTest : public ::testing::TestWithParam<std::tuple<NamedLocale, WriteRow>> {};

TEST_P(NumericWriteTest, ClampsShowsAndReadsBack) {
    const auto& [locale, row] = GetParam();
    FieldSet fields(locale.locale);
    NumericField& field = fields.Numeric(row.tag);
    // This test builds its own field set from the row's locale and does not use FieldsTest, so the
    // maximum has to be set here. It must come before the write, which is what clamps to it.
    field.SetMaximum(field.Info().maximum);
    field.SetDecimals(row.decimals);
    field.Write(row.written);
    EXPECT_EQ(field.Text(), Localize(row.shown, locale.locale));
    // TextFor has to give the text that Write would show, clamping and rounding included, from the
    // same unrounded number.
    EXPECT_EQ(field.TextFor(row.written), field.Text());
    // Value reads the shown text, so the row's own readBack is expected and not the number
    // written.
    EXPECT_EQ(field.Value(), row.readBack);
}

INSTANTIATE_TEST_SUITE_P(Rows, NumericWriteTest,
                         Combine(ValuesIn(kNumberLocales), ValuesIn(kWriteRows)),
                         [](const auto& info) {
                             // Both names are needed: the row's name alone would occur once for
                             // each locale, and GoogleTest wants unique test names.
                             return std::string(std::get<0>(info.param).name) + "_" +
                                    std::get<1>(info.param).name;
                         });

// The text is the field's only storage, so fewer decimals lose digits for good: 2.5 becomes "3",
// and going back to 3 decimals shows "3.000".
TEST_F(FieldsTest, ChangingDecimalsRewritesTheText) {
    NumericField& bytes = Numeric(tag::Bytes);
    bytes.SetDecimals(0);
    bytes.Write(1536);
    EXPECT_EQ(bytes.Text(), "1,536");
    bytes.SetDecimals(3);
    EXPECT_EQ(bytes.Text(), "1,536.000");

    NumericField& kib = Numeric(tag::KiB);
    kib.SetDecimals(3);
    kib.Write(2.5L);
    kib.SetDecimals(0);
    EXPECT_EQ(kib.Text(), "3");  // the digit string rounds half up
    kib.SetDecimals(3);
    EXPECT_EQ(kib.Text(), "3.000");

    kib.Write(0.5L);
    kib.SetDecimals(0);
    EXPECT_EQ(kib.Text(), "1");

    kib.SetDecimals(3);
    // 12.3455 is shown as 12.346, and dropping the decimals then rounds that text to 12.
    kib.Write(12.3455L);
    EXPECT_EQ(kib.Text(), "12.346");
    kib.SetDecimals(0);
    EXPECT_EQ(kib.Text(), "12");
}

TEST_F(FieldsTest, SettingTheSameDecimalsOrMaximumDoesNothing) {
    NumericField& days = Numeric(tag::Days);
    days.SetDecimals(3);
    days.Write(12.5L);
    int changes = 0;
    // Attached after the first write, so that only changes made by the two calls below are
    // counted.
    days.SetObserver([&] { ++changes; });
    days.SetDecimals(3);
    days.SetMaximum(1000);
    EXPECT_EQ(changes, 0);
    EXPECT_EQ(days.Text(), "12.500");
}

// Lowering the maximum cuts 500 to 100 at once. Raising it again cannot bring the 500 back, but a
// later write may use the new room.
TEST_F(FieldsTest, ChangingTheMaximumReclamps) {
    NumericField& days = Numeric(tag::Days);
    days.SetDecimals(3);
    days.Write(500);
    days.SetMaximum(100);
    EXPECT_EQ(days.Text(), "100.000");
    days.SetMaximum(1000);
    EXPECT_EQ(days.Text(), "100.000");  // the text is the only storage
    days.Write(2000);
    EXPECT_EQ(days.Text(), "1000.000");
}

TEST_F(FieldsTest, UserMarkSurvivesDecimalsAndMaximum) {
    NumericField& kib = Numeric(tag::KiB);
    EXPECT_FALSE(kib.UserChanged());
    kib.Edit("7");
    EXPECT_TRUE(kib.UserChanged());
    // Picks whichever setting the field does not have. Setting the same decimals does nothing, and
    // the mark would then survive without being tested.
    kib.SetDecimals(kib.Decimals() == 3 ? 0 : 3);
    // The limit stays above the 7, so the value is expected to survive along with the mark.
    kib.SetMaximum(10);
    EXPECT_TRUE(kib.UserChanged());
    EXPECT_EQ(kib.Value(), 7);
}

// A text entered by the user in one go, and what the field makes of it with 3 decimals.
struct EditRow {
    const char* name;
    int tag;
    const char* typed;
    const char* shown;
};

// Typed text passes through the same limits as a written number: 2000 days become 1000, and -3
// becomes 0. A text that is no number counts as 0 and does not keep the previous value.
const EditRow kEditRows[] = {
    {"plain_number", tag::KiB, "1.5", "1.500"},
    {"grouped_on_the_way", tag::Bytes, "1536", "1,536.000"},
    {"past_the_maximum", tag::Days, "2000", "1000.000"},
    {"fourth_decimal_rounded_away", tag::MiB, "1.2345", "1.235"},
    {"not_a_number_is_0", tag::KiB, "abc", "0.000"},
    {"empty_is_0", tag::KiB, "", "0.000"},
    {"negative_is_0", tag::KiB, "-3", "0.000"},
};

// FieldsTest is already a GoogleTest fixture, so only the parameter interface is added.
// TestWithParam would bring in a second Test base.
class NumericEditTest : public FieldsTest, public ::testing::WithParamInterface<EditRow> {};

TEST_P(NumericEditTest, ReformatsAndMarksTheField) {
    const EditRow& row = GetParam();
    NumericField& field = Numeric(row.tag);
    field.SetDecimals(3);
    field.Edit(row.typed);
    EXPECT_EQ(field.Text(), row.shown);
    // The mark is expected even where the entry was cut, rounded or replaced by 0, since it tells
    // that the user changed the field and not what came of it.
    EXPECT_TRUE(field.UserChanged());
}

INSTANTIATE_TEST_SUITE_P(Rows, NumericEditTest, ValuesIn(kEditRows),
                         [](const auto& info) { return std::string(info.param.name); });

// A step that would pass a limit stops on it: 999.5 plus 1 gives 1000, and 0.5 minus 1 gives 0.
TEST_F(FieldsTest, StepsByOneWithinTheLimits) {
    NumericField& days = Numeric(tag::Days);
    days.SetDecimals(3);
    days.Write(5);
    days.Step(+1);
    EXPECT_EQ(days.Value(), 6);
    EXPECT_TRUE(days.UserChanged());
    days.Write(999.5L);
    days.Step(+1);
    EXPECT_EQ(days.Value(), 1000);
    days.Write(0.5L);
    days.Step(-1);
    EXPECT_EQ(days.Value(), 0);
}

// A key, a paste or a step after which the text is the same leaves the field
// as the calculation wrote it: nothing of it is the user's to convert.
TEST_F(FieldsTest, AKeyThatChangesNoTextIsNoEdit) {
    NumericField& speed = Numeric(tag::MBPerSec);
    speed.SetDecimals(3);
    // 1000/1024 is 0.9765625, so the shown 0.977 is not the exact value. Taking that rounded text
    // for the user's entry would alter the speed.
    speed.Write(1000.0L / 1024);  // shows 0.977
    // A bare caret behind the last of the five characters of "0.977", where a further digit would
    // be a fourth decimal.
    const EditState end{speed.Text(), 5, 5, 5, {}};
    // A fourth decimal is refused, not rounded in.
    for (const char* key : {"2", "5", "x", "-", "+"}) {
        // Type works out the result and Take puts it into the field. The mark can therefore depend
        // on whether the text really changed.
        speed.Take(speed.Type(end, key));
        EXPECT_EQ(speed.Text(), "0.977") << key;
        EXPECT_FALSE(speed.UserChanged()) << key;
    }
    // The paste replaces the whole text with the same text, which must count no more than a
    // refused key does.
    speed.Take(speed.Paste({speed.Text(), 0, 0, 5, {}}, "0.977"));
    EXPECT_FALSE(speed.UserChanged());

    NumericField& days = Numeric(tag::Days);
    days.Write(1000);
    days.Step(+1);  // the wheel at the maximum
    EXPECT_EQ(days.Value(), 1000);
    EXPECT_FALSE(days.UserChanged());

    // The counterpart: a digit in front of the 0 changes the text to 10.977, so here the mark has
    // to appear.
    speed.Take(speed.Type({speed.Text(), 0, 0, 0, {}}, "1"));
    EXPECT_EQ(speed.Text(), "10.977");
    EXPECT_TRUE(speed.UserChanged());
}

// Keys typed one after another over the whole text, as after entering the field.
void TypeKeys(NumericField& field, std::string_view keys) {
    const int length = static_cast<int>(field.Text().size());
    // The caret is at the end with the selection reaching back to 0, so the first key replaces the
    // old text and does not join it.
    EditState at{field.Text(), length, 0, length, {}};
    for (char key : keys) {
        const Typing typed = field.Type(at, std::string(1, key));
        field.Take(typed);
        // The text is read again from the field and the caret comes from the last answer. From the
        // second key on nothing is selected.
        at = {field.Text(), typed.caret, typed.caret, typed.caret, {}};
    }
}

// Enter shows a text kept as typed in the field's form, and says how it read it.
TEST_F(FieldsTest, FinishShowsATextKeptAsTypedInTheFieldsForm) {
    NumericField& mib = Numeric(tag::MiB);
    // The selection from 0 to 5 covers "0.000", so a lone 1 is left.
    mib.Take(mib.Type({mib.Text(), 5, 0, 5, {}}, "1"));  // over the whole 0.000
    // An e may begin an exponent, so the text waits unformatted as "1E", with the letter in upper
    // case. Until digits follow, it already counts as 1.
    mib.Take(mib.Type({mib.Text(), 1, 1, 1, {}}, "e"));
    EXPECT_EQ(mib.Text(), "1E");
    EXPECT_EQ(mib.Value(), 1);
    EXPECT_TRUE(mib.Finish(false, {}));
    EXPECT_EQ(mib.Text(), "1.000");
    // The number is accepted, and the notice tells that the exponent had no digits and was
    // dropped.
    EXPECT_EQ(mib.FinishNotice(), Refusal::BareExponent);
    EXPECT_TRUE(mib.UserChanged());
    // The field's own text stays, and nothing is told.
    EXPECT_TRUE(mib.Finish(true, {}));
    EXPECT_EQ(mib.Text(), "1.000");
    // The notice belongs to the latest Finish, so one with nothing to correct clears the earlier
    // one.
    EXPECT_EQ(mib.FinishNotice(), Refusal::None);

    mib.Write(0);
    // A complete exponent is an ordinary number: 3E2 is read as 300 and leaves no notice.
    TypeKeys(mib, "3e2");
    EXPECT_EQ(mib.Text(), "3E2");
    EXPECT_TRUE(mib.Finish(false, {}));
    EXPECT_EQ(mib.Text(), "300.000");
    EXPECT_EQ(mib.FinishNotice(), Refusal::None);

    // A change of decimals while it is typed keeps its value.
    mib.Write(0);
    mib.SetDecimals(0);
    TypeKeys(mib, "2e");
    // The new decimals rewrite a text that is still waiting as "2E". It is read as 2 first, so the
    // entry is not lost.
    mib.SetDecimals(3);
    EXPECT_EQ(mib.Text(), "2.000");

    // 1,5 is never 15: as it waits, and once read.
    mib.Write(0);
    // The comma is this locale's grouping sign, but a single digit behind it forms no group of
    // three. It is read as the decimal sign, giving 1.5, and Finish tells so with GroupAsDecimal.
    TypeKeys(mib, "1,5");
    EXPECT_EQ(mib.Text(), "1,5");
    EXPECT_EQ(mib.Value(), 1.5L);
    EXPECT_TRUE(mib.Finish(false, {}));
    EXPECT_EQ(mib.Text(), "1.500");
    EXPECT_EQ(mib.FinishNotice(), Refusal::GroupAsDecimal);
}

// Time fields: the text shows whole seconds, and the stored value follows it.
TEST_F(FieldsTest, TimeWriteKeepsWholeSecondsOnTheSameDate) {
    TimeField& start = fields_.Time(tag::TimeStart);
    // The 750 ms are cut off and not rounded up, and the stored value loses them too, so that text
    // and value agree. The 999 ms below show that even the last millisecond does not reach the
    // next second.
    start.Write(At(2024, 3, 5, 10, 0, 0, 750));
    EXPECT_EQ(start.Text(), "10:00:00");
    EXPECT_EQ(start.Read(), At(2024, 3, 5, 10));
    EXPECT_EQ(start.Stored(), At(2024, 3, 5, 10));

    start.Write(At(2024, 3, 5, 10, 0, 0, 999));
    EXPECT_EQ(start.Text(), "10:00:00");
    EXPECT_EQ(start.Read(), At(2024, 3, 5, 10));
}

TEST_F(FieldsTest, TimeWriteOfTheStoredValueChangesNothing) {
    TimeField& start = fields_.Time(tag::TimeStart);
    start.Write(At(2024, 3, 5, 10));
    int changes = 0;
    // Attached after the first write, so the count covers only the second one with the same value.
    start.SetObserver([&] { ++changes; });
    start.Write(At(2024, 3, 5, 10));
    EXPECT_EQ(changes, 0);
}

TEST_F(FieldsTest, TimeWriteNumberZeroIsDateTimeZero) {
    TimeField& duration = fields_.Time(tag::DurationTime);
    duration.Write(At(2024, 3, 5, 1, 1, 1));
    // Writing 0 also clears the date of 5 March 2024: the stored value becomes the zero of the
    // whole count, not midnight of the old day.
    duration.WriteNumber(0);
    EXPECT_EQ(duration.Text(), "00:00:00");
    EXPECT_EQ(duration.Stored(), DateTime{0});
    EXPECT_EQ(duration.Read(), DateTime{0});

    // Already 0: nothing changes, not even text the parse could not use.
    duration.Edit("abc");
    duration.WriteNumber(0);
    EXPECT_EQ(duration.Text(), "abc");
}

// A text entered in a time field, with the text and the stored moment expected from it.
struct TimeEditRow {
    const char* name;
    bool startAtZero;   // else the field holds 10:00:00 on 5 March 2024
    const char* typed;  // ":" stands for the locale's time separator
    const char* shown;
    DateTime stored;
};

// The text is rewritten only when the stored value changes. "10" over 10:00:00 means the same
// moment and stays as typed, while "7" changes it and becomes "07:00:00" on the same date. An
// unusable text such as "24:00:00" gives DateTime 0, so the date is lost along with the time.
// Where the field was at 0 before, "ab" changes no value and remains visible.
const TimeEditRow kTimeEditRows[] = {
    {"hours_and_minutes", false, "12:34", "12:34:00", At(2024, 3, 5, 12, 34)},
    {"hours_only", false, "7", "07:00:00", At(2024, 3, 5, 7)},
    {"last_second_same_date", false, "23:59:59", "23:59:59", At(2024, 3, 5, 23, 59, 59)},
    {"same_time_short_stays_as_typed", false, "10", "10", At(2024, 3, 5, 10)},
    {"hour_24_falls_back_to_0", false, "24:00:00", "00:00:00", DateTime{0}},
    {"empty_falls_back_to_0", false, "", "00:00:00", DateTime{0}},
    {"letters_fall_back_to_0", false, "ab", "00:00:00", DateTime{0}},
    {"unparsable_over_0_stays", true, "ab", "ab", DateTime{0}},
    {"time_over_0", true, "12", "12:00:00", At(1899, 12, 30, 12)},
    {"zero_over_0_stays_as_typed", true, "0", "0", DateTime{0}},
};

class TimeEditTest : public ::testing::TestWithParam<std::tuple<NamedLocale, TimeEditRow>> {};

// The separator is a string and may be longer than one character, so the text is built anew
// instead of being replaced in place.
std::string WithTimeSeparator(std::string_view text, const Locale& locale) {
    std::string out;
    for (char c : text) {
        out += c == ':' ? locale.time : std::string(1, c);
    }
    return out;
}

TEST_P(TimeEditTest, ParsesAtOnce) {
    const auto& [locale, row] = GetParam();
    FieldSet fields(locale.locale);
    TimeField& end = fields.Time(tag::TimeEnd);
    // The starting value decides whether an entry counts as a change, and its date is the one a
    // valid time has to keep.
    end.Write(row.startAtZero ? DateTime{0} : At(2024, 3, 5, 10));
    end.Edit(WithTimeSeparator(row.typed, locale.locale));
    EXPECT_EQ(end.Text(), WithTimeSeparator(row.shown, locale.locale));
    EXPECT_EQ(end.Stored(), row.stored);
    EXPECT_EQ(end.Read(), row.stored);
    // The mark is also set for entries that leave the stored value as it was, because the text did
    // change.
    EXPECT_TRUE(end.UserChanged());
}

INSTANTIATE_TEST_SUITE_P(Rows, TimeEditTest,
                         Combine(::testing::Values(kPlain, kSame), ValuesIn(kTimeEditRows)),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param).name) + "_" +
                                    std::get<1>(info.param).name;
                         });

class GermanFieldsTest : public FieldsTest {
  protected:
    GermanFieldsTest() : FieldsTest(kGerman.locale) {}
};

TEST_F(GermanFieldsTest, DateWriteDropsTheTime) {
    DateField& date = fields_.Date(tag::DateStart);
    date.Write(At(2024, 3, 5, 23, 59, 59));
    EXPECT_EQ(date.Text(), "05.03.2024");
    // The date given as today is years away from the one written. If Read used it for a complete
    // date, the result would show it.
    EXPECT_EQ(date.Read(At(2030, 1, 1)), At(2024, 3, 5));
    date.Write(DateTime{0});
    EXPECT_EQ(date.Text(), "30.12.1899");
    // Zero is the real date 30 December 1899 here and does not stand for an empty field.
    EXPECT_EQ(date.Read(At(2030, 1, 1)), DateTime{0});
}

// Confirming shows a date as it reads, short forms in full; a text that is
// no date goes back to the last one that was, written or confirmed.
TEST_F(GermanFieldsTest, DateConfirmKeepsTheLastDate) {
    DateField& date = fields_.Date(tag::DateStart);
    const DateTime today = At(2024, 7, 15);
    date.Write(At(2024, 3, 5));
    // Each failed confirmation puts 05.03.2024 back, so the next bad text starts from the same
    // last date.
    for (const char* notADate : {"31.02.2024", "", "  .  .    ", "ab"}) {
        date.Edit(notADate);
        EXPECT_FALSE(date.Confirm(today)) << notADate;
        EXPECT_EQ(date.Text(), "05.03.2024") << notADate;
    }
    date.Edit("1.2.24");
    EXPECT_TRUE(date.Confirm(today));
    EXPECT_EQ(date.Text(), "01.02.2024");
    date.Edit("31.02.2024");
    EXPECT_FALSE(date.Confirm(today));
    // The last good date is now the confirmed 1 February and no longer the written 5 March: a
    // successful Confirm replaces what a later failure goes back to.
    EXPECT_EQ(date.Text(), "01.02.2024");

    // The first day of the count is a date like any other to go back to.
    date.Write(DateTime{0});
    date.Edit("31.02.2024");
    EXPECT_FALSE(date.Confirm(today));
    EXPECT_EQ(date.Text(), "30.12.1899");
}

// A short or incomplete date that can be read, and its full form in the locale once confirmed.
struct DateConfirmRow {
    const char* name;
    NamedLocale locale;
    const char* typed;
    const char* shown;  // once confirmed, on 15 July 2024
};

// A year below 100 falls in the hundred years from 1964 in 2024.
const DateConfirmRow kDateConfirmRows[] = {
    {"us_short_year_in_full", kPlain, "03/05/26  ", "03/05/2026"},
    {"us_63_is_2063", kPlain, "12/31/63  ", "12/31/2063"},
    {"us_64_is_1964", kPlain, "01/01/64  ", "01/01/1964"},
    {"us_blanks_go", kPlain, "3 /5 /2026", "03/05/2026"},
    {"us_no_year_is_this_year", kPlain, "03/05/    ", "03/05/2024"},
    {"us_four_digits_stay", kPlain, "03/05/2026", "03/05/2026"},
    {"de_separated_short_form", kGerman, "1.2.24", "01.02.2024"},
    {"de_short_year_in_full", kGerman, "07.06.23  ", "07.06.2023"},
    {"de2_keeps_its_two_digits",
     {"de2", {",", ".", ":", ".", DateOrder::DMY, false}},
     "7 .6 .23",
     "07.06.23"},
};

class DateConfirmTest : public ::testing::TestWithParam<DateConfirmRow> {};

TEST_P(DateConfirmTest, ShowsTheDateAsRead) {
    const DateConfirmRow& row = GetParam();
    FieldSet fields(row.locale.locale);
    DateField& date = fields.Date(tag::DateStart);
    const DateTime today = At(2024, 7, 15);
    // What the field reads as before any entry. The comparison below makes sure that the typed
    // text, and not this starting value, gives the date that is checked.
    const DateTime before = date.Read(today);
    date.Edit(row.typed);
    const DateTime typed = date.Read(today);
    EXPECT_NE(typed, before);
    EXPECT_TRUE(date.Confirm(today));
    EXPECT_EQ(date.Text(), row.shown);
    // Confirm may rewrite the text but not the meaning: "12/31/63  " reads as 2063 before, and
    // "12/31/2063" must read the same afterwards.
    EXPECT_EQ(date.Read(today), typed);
    EXPECT_TRUE(date.UserChanged());
}

INSTANTIATE_TEST_SUITE_P(Rows, DateConfirmTest, ValuesIn(kDateConfirmRows),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(GermanFieldsTest, DateReadingNeverChangesTheText) {
    DateField& date = fields_.Date(tag::DateEnd);
    for (const char* typed : {"1.2.2024", "31.02.2024", "05.  .2024", "", "  .  .    "}) {
        date.Edit(typed);
        int changes = 0;
        // Attached after the edit, so that only a change caused by Read would be counted.
        date.SetObserver([&] { ++changes; });
        (void)date.Read(At(2024, 7, 15));
        EXPECT_EQ(date.Text(), typed);
        EXPECT_EQ(changes, 0) << typed;
        EXPECT_TRUE(date.UserChanged());
        // The observer refers to `changes`, which ends with this pass of the loop. It has to be
        // removed before the next Edit would call it.
        date.SetObserver(nullptr);
    }
    date.Edit("1.2.2024");
    EXPECT_EQ(date.Read(At(2024, 7, 15)), At(2024, 2, 1));
    date.Edit("05.  .2024");
    // The blank month is taken from today, which is in July, while the typed day and year are
    // kept.
    EXPECT_EQ(date.Read(At(2024, 7, 15)), At(2024, 7, 5));
}

TEST(FieldSet, HoldsTheTwentyFiveFieldsInCreationOrder) {
    const FieldSet fields{Locale{}};
    // Size, the two speed ladders, the times, then the duration with start and end.
    const int order[] = {1,  2,  3,  4,  5,  11, 12, 13, 14, 15, 21, 22, 23,
                         24, 25, 31, 32, 33, 34, 41, 42, 43, 44, 45, 46};
    // An ASSERT, since the loop below indexes `order` by the size of the field list and must not
    // run when the sizes differ.
    ASSERT_EQ(fields.All().size(), std::size(order));
    int numeric = 0;
    int time = 0;
    int date = 0;
    for (size_t i = 0; i < fields.All().size(); ++i) {
        const Field* field = fields.All()[i];
        EXPECT_EQ(field->Tag(), order[i]);
        // Looking up by tag and by name must give the very object in the list, so an edit through
        // one route is seen through the others.
        EXPECT_EQ(fields.Find(field->Tag()), field);
        EXPECT_EQ(fields.Find(field->Name()), field);
        // A comparison counts as 1 or 0 when added, so each field raises exactly one of the sums.
        numeric += field->Kind() == FieldKind::Numeric;
        time += field->Kind() == FieldKind::Time;
        date += field->Kind() == FieldKind::Date;
    }
    EXPECT_EQ(numeric, 20);
    EXPECT_EQ(time, 3);
    EXPECT_EQ(date, 2);
    // Find answers an unknown tag or name with null. The typed getters below throw instead, both
    // for an unknown tag and for a field of another kind.
    EXPECT_EQ(fields.Find(6), nullptr);
    EXPECT_EQ(fields.Find("speNothing"), nullptr);
    EXPECT_THROW(fields.Numeric(tag::DurationTime), std::out_of_range);
    EXPECT_THROW(fields.Numeric(6), std::out_of_range);
    EXPECT_THROW(fields.Time(tag::Bytes), std::out_of_range);
    EXPECT_THROW(fields.Date(tag::TimeStart), std::out_of_range);
    EXPECT_NO_THROW(fields.Date(tag::DateEnd));
}

// Every field of the window in creation order, as drawn up by hand: one
// limit per quantity (1024 TiB, 1024 TB/s or 8192 Tbit/s, 1000 days) in
// every unit, each data step a factor of 1024.
struct FieldRow {
    // The expected properties of one field, kept apart from the table under test so that a slip
    // there is not repeated here.
    int tag;
    const char* name;
    Group group;
    FieldKind kind;
    const char* unit;
    // How many base units one of this unit holds: 86,400 seconds for a day, 1,048,576 bytes for a
    // MiB.
    long double factor;
    long double maximum;
    bool thousands;
    bool wholeOnly;
};

using enum FieldKind;

// Factor times maximum comes to the same limit throughout a quantity. 1024 TiB times
// 1,099,511,627,776 is the 1,125,899,906,842,624 given for bytes, and 1000 days times 86,400 are
// the 86,400,000 seconds. The limit in bits is 8 times the one in bytes. A new unit has to keep to
// this, or a value allowed in one field would be cut in another.
const FieldRow kFieldRows[] = {
    {tag::Bytes, "speBytes", Group::Size, Numeric, "Bytes", 1, 1125899906842624, true, false},
    {tag::KiB, "speKB", Group::Size, Numeric, "KiB", 1024, 1099511627776, true, false},
    {tag::MiB, "speMB", Group::Size, Numeric, "MiB", 1048576, 1073741824, true, false},
    {tag::GiB, "speGB", Group::Size, Numeric, "GiB", 1073741824, 1048576, true, false},
    {tag::TiB, "speTB", Group::Size, Numeric, "TiB", 1099511627776, 1024, true, false},
    {tag::BitsPerSec, "speBit_S", Group::SpeedBits, Numeric, "bit/s", 1, 9007199254740992, false,
     false},
    {tag::KbitPerSec, "speKbit_S", Group::SpeedBits, Numeric, "kbit/s", 1024, 8796093022208, false,
     false},
    {tag::MbitPerSec, "speMbit_S", Group::SpeedBits, Numeric, "Mbit/s", 1048576, 8589934592, false,
     false},
    {tag::GbitPerSec, "speGbit_S", Group::SpeedBits, Numeric, "Gbit/s", 1073741824, 8388608, false,
     false},
    {tag::TbitPerSec, "speTbit_S", Group::SpeedBits, Numeric, "Tbit/s", 1099511627776, 8192, false,
     false},
    {tag::BytesPerSec, "speByte_S", Group::SpeedBytes, Numeric, "bytes/s", 1, 1125899906842624,
     false, false},
    {tag::KBPerSec, "speKbyte_S", Group::SpeedBytes, Numeric, "kB/s", 1024, 1099511627776, false,
     false},
    {tag::MBPerSec, "speMbyte_S", Group::SpeedBytes, Numeric, "MB/s", 1048576, 1073741824, false,
     false},
    {tag::GBPerSec, "speGbyte_S", Group::SpeedBytes, Numeric, "GB/s", 1073741824, 1048576, false,
     false},
    {tag::TBPerSec, "speTbyte_S", Group::SpeedBytes, Numeric, "TB/s", 1099511627776, 1024, false,
     false},
    {tag::Seconds, "speSeconds", Group::Times, Numeric, "Seconds", 1, 86400000, false, false},
    {tag::Minutes, "speMinutes", Group::Times, Numeric, "Minutes", 60, 1440000, false, false},
    {tag::Hours, "speHours", Group::Times, Numeric, "Hours", 3600, 24000, false, false},
    {tag::Days, "speDays", Group::Times, Numeric, "Days", 86400, 1000, false, false},
    {tag::DurationDays, "speDurationDays", Group::Duration, Numeric, "Days", 86400, 1000, false,
     true},
    {tag::DurationTime, "speDurationTime", Group::Duration, Time, "", 0, 0, false, false},
    {tag::TimeStart, "speTimeStart", Group::Duration, Time, "", 0, 0, false, false},
    {tag::DateStart, "dedDateStart", Group::Duration, Date, "", 0, 0, false, false},
    {tag::TimeEnd, "speTimeEnd", Group::Duration, Time, "", 0, 0, false, false},
    {tag::DateEnd, "dedDateEnd", Group::Duration, Date, "", 0, 0, false, false},
};

TEST(FieldTable, EveryFieldItsUnitFactorAndLimit) {
    // Stops here on a different size, because the loop reads both tables by the same index.
    ASSERT_EQ(FieldTable().size(), std::size(kFieldRows));
    for (size_t i = 0; i < std::size(kFieldRows); ++i) {
        const FieldRow& row = kFieldRows[i];
        const FieldInfo& f = FieldTable()[i];
        EXPECT_EQ(f.tag, row.tag) << row.name;
        EXPECT_EQ(f.name, row.name);
        EXPECT_EQ(f.kind, row.kind) << row.name;
        EXPECT_EQ(f.unit, row.unit) << row.name;
        EXPECT_EQ(f.group, row.group) << row.name;
        EXPECT_EQ(f.thousands, row.thousands) << row.name;
        EXPECT_EQ(f.wholeOnly, row.wholeOnly) << row.name;
        // Factor and maximum mean something only for numbers. The zeros in the time and date rows
        // fill the columns and are not compared.
        if (row.kind == Numeric) {
            EXPECT_EQ(f.factor, row.factor) << row.name;
            EXPECT_EQ(f.maximum, row.maximum) << row.name;
        }
        // The addresses are compared, so both lookups have to return the table's own entry and not
        // an equal copy.
        EXPECT_EQ(FindField(row.tag), &f) << row.name;
        EXPECT_EQ(FindField(row.name), &f) << row.name;
    }
    // These are the numbers just outside each run of tags, such as 6 and 10 between the sizes and
    // the bit speeds, where a lookup by range would go wrong first.
    for (int noField : {0, 6, 10, 16, 20, 26, 30, 35, 40, 47}) {
        EXPECT_EQ(FindField(noField), nullptr) << noField;
    }
    // The base field of a group is the one with factor 1, in which the other units of the group
    // are expressed.
    EXPECT_EQ(BaseField(Group::Size).name, "speBytes");
    EXPECT_EQ(BaseField(Group::SpeedBits).name, "speBit_S");
    EXPECT_EQ(BaseField(Group::SpeedBytes).name, "speByte_S");
    EXPECT_EQ(BaseField(Group::Times).name, "speSeconds");
}

}  // namespace
}  // namespace veldrum::test
