// SPDX-FileCopyrightText: 2026 The Veldrum developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <map>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

#include "calc/calculator.h"
#include "calc/derived.h"
#include "calc/number_text.h"
#include "calc/progress_line.h"
#include "calc/rounding.h"
#include "fake_form.h"
#include "test_support.h"

namespace veldrum::test {
namespace {

constexpr long double kPeta = 1125899906842624.0L;  // 1024^5
const DateTime kNow = At(2024, 3, 5, 10, 0, 0, 250);

// The window as it stands after start-up: created, then reset when shown.
class CalculateTest : public ::testing::Test {
  protected:
    explicit CalculateTest(Locale locale = {}) : form_(std::move(locale)), calc_(form_) {
        form_.clock = kNow;
        calc_.Create();
        calc_.Reset();
    }

    FieldSet& Fields() { return form_.Fields(); }

    // What the user does in a field before confirming it: entering a numeric
    // field (the duration days aside) gives it 3 decimals, then the text is typed.
    void Type(int tag, std::string_view text) {
        switch (Fields().Find(tag)->Kind()) {
            case FieldKind::Numeric:
                if (tag != tag::DurationDays) {
                    Fields().Numeric(tag).SetDecimals(3);
                }
                Fields().Numeric(tag).Edit(text);
                break;
            case FieldKind::Time:
                Fields().Time(tag).Edit(text);
                break;
            case FieldKind::Date:
                Fields().Date(tag).Edit(text);
                break;
        }
    }

    // Typing and then Enter or leaving the field.
    void Enter(int tag, std::string_view text) {
        Type(tag, text);
        calc_.Calculate(tag);
    }

    long double Value(int tag) { return Fields().Numeric(tag).Value(); }
    std::string Text(int tag) { return Fields().Find(tag)->Text(); }

    // The base fields and one unit field of each ladder hold these quantities.
    void ExpectQuantities(long double bytes, long double bytesPerSec, long double seconds) {
        EXPECT_EQ(Value(tag::Bytes), bytes);
        EXPECT_NEAR(Value(tag::KiB), RoundedDisplay(bytes, 1024), 1e-9);
        EXPECT_NEAR(Value(tag::MiB), RoundedDisplay(bytes, 1048576), 1e-9);
        EXPECT_EQ(Value(tag::BytesPerSec), bytesPerSec);
        EXPECT_NEAR(Value(tag::KBPerSec), RoundedDisplay(bytesPerSec, 1024), 1e-9);
        EXPECT_EQ(Value(tag::BitsPerSec), 8 * bytesPerSec);
        EXPECT_NEAR(Value(tag::KbitPerSec), RoundedDisplay(8 * bytesPerSec, 1024), 1e-9);
        EXPECT_EQ(Value(tag::Seconds), seconds);
        EXPECT_NEAR(Value(tag::Minutes), RoundedDisplay(seconds, 60), 1e-9);
        EXPECT_NEAR(Value(tag::Days), RoundedDisplay(seconds, 86400), 1e-9);
    }

    // After a calculation a numeric field shows decimals only for a fraction.
    void ExpectPrecision() {
        for (Field* field : Fields().All()) {
            if (field->Kind() != FieldKind::Numeric) {
                continue;
            }
            const NumericField& f = Fields().Numeric(field->Tag());
            const long double value = f.Value();
            const int expected = f.Tag() == tag::DurationDays || value == std::floor(value) ? 0 : 3;
            EXPECT_EQ(f.Decimals(), expected) << f.Name() << " shows " << f.Text();
        }
    }

    FakeForm form_;
    Calculator calc_;
};

TEST_F(CalculateTest, StartsCleared) {
    for (Field* field : Fields().All()) {
        EXPECT_TRUE(field->Enabled()) << field->Name();
        EXPECT_FALSE(field->UserChanged()) << field->Name();
        if (field->Kind() == FieldKind::Numeric) {
            EXPECT_EQ(field->Text(), "0") << field->Name();
            EXPECT_EQ(Fields().Numeric(field->Tag()).Decimals(), 0) << field->Name();
        }
    }
    EXPECT_EQ(Text(tag::DurationTime), "00:00:00");
    EXPECT_EQ(Text(tag::TimeStart), "10:00:00");
    EXPECT_EQ(Text(tag::DateStart), "03/05/2024");
    EXPECT_EQ(Text(tag::TimeEnd), "10:00:00");
    EXPECT_EQ(Text(tag::DateEnd), "03/05/2024");
    EXPECT_EQ(calc_.CurrentTag(), 0);
    EXPECT_EQ(calc_.PreviousTag(), 0);
}

TEST_F(CalculateTest, ResetClearsEditsMarksAndTags) {
    Enter(tag::KiB, "1.5");
    Enter(tag::KBPerSec, "1");
    Type(tag::MiB, "7");
    Fields().Find(tag::TiB)->SetEnabled(false);
    form_.clock = At(2024, 3, 6, 8, 15, 30);
    calc_.Reset();
    for (Field* field : Fields().All()) {
        EXPECT_TRUE(field->Enabled()) << field->Name();
        EXPECT_FALSE(field->UserChanged()) << field->Name();
        if (field->Kind() == FieldKind::Numeric) {
            EXPECT_EQ(field->Text(), "0") << field->Name();
        }
    }
    EXPECT_EQ(Text(tag::DurationTime), "00:00:00");
    EXPECT_EQ(Text(tag::TimeStart), "08:15:30");
    EXPECT_EQ(Text(tag::DateEnd), "03/06/2024");
    EXPECT_EQ(calc_.CurrentTag(), 0);
    EXPECT_EQ(calc_.PreviousTag(), 0);
}

// The derivation: the edited quantity and one other are known, the third is
// derived. The other is the locked one, else the one edited before.
enum class Quantity { None, Size, Speed, Time };

struct DeriveRow {
    const char* name;
    Quantity edited;
    Locks locks;
    int currentBefore;  // the tag calculated before the edit
    int previousAfter;  // the edit before, as the calculation keeps it
    Quantity derived;
};

constexpr Locks kNoLock{};
constexpr Locks kSizeLock{true, false, false};
constexpr Locks kSpeedLock{false, true, false};
constexpr Locks kTimeLock{false, false, true};

using enum Quantity;

const DeriveRow kDeriveRows[] = {
    {"size_speed_locked_previous_time", Size, kSpeedLock, tag::DateStart, tag::DateStart, Time},
    {"size_speed_locked_previous_none", Size, kSpeedLock, 0, 0, Time},
    {"size_time_locked_previous_speed", Size, kTimeLock, tag::KbitPerSec, tag::KbitPerSec, Speed},
    {"size_time_locked_previous_none", Size, kTimeLock, 0, 0, Speed},
    {"size_previous_bit_speed", Size, kNoLock, tag::KbitPerSec, tag::KbitPerSec, Time},
    {"size_previous_byte_speed", Size, kNoLock, tag::TBPerSec, tag::TBPerSec, Time},
    {"size_previous_time", Size, kNoLock, tag::DurationDays, tag::DurationDays, Speed},
    {"size_after_size_one_visit", Size, kNoLock, tag::MiB, 0, None},
    {"size_previous_none", Size, kNoLock, 0, 0, None},
    {"speed_size_locked_previous_time", Speed, kSizeLock, tag::Hours, tag::Hours, Time},
    {"speed_size_locked_previous_none", Speed, kSizeLock, 0, 0, Time},
    {"speed_time_locked_previous_size", Speed, kTimeLock, tag::Bytes, tag::Bytes, Size},
    {"speed_time_locked_previous_none", Speed, kTimeLock, 0, 0, Size},
    {"speed_previous_size", Speed, kNoLock, tag::TiB, tag::TiB, Time},
    {"speed_previous_time", Speed, kNoLock, tag::DateEnd, tag::DateEnd, Size},
    {"speed_after_other_speed_ladder_one_visit", Speed, kNoLock, tag::KbitPerSec, 0, None},
    {"speed_previous_none", Speed, kNoLock, 0, 0, None},
    {"time_size_locked_previous_speed", Time, kSizeLock, tag::KBPerSec, tag::KBPerSec, Speed},
    {"time_size_locked_previous_none", Time, kSizeLock, 0, 0, Speed},
    {"time_speed_locked_previous_size", Time, kSpeedLock, tag::KiB, tag::KiB, Size},
    {"time_speed_locked_previous_none", Time, kSpeedLock, 0, 0, Size},
    {"time_previous_size", Time, kNoLock, tag::GiB, tag::GiB, Speed},
    {"time_previous_speed", Time, kNoLock, tag::TbitPerSec, tag::TbitPerSec, Size},
    {"time_after_time_one_visit", Time, kNoLock, tag::Seconds, 0, None},
    {"time_previous_none", Time, kNoLock, 0, 0, None},
};

class DeriveTest : public CalculateTest, public ::testing::WithParamInterface<DeriveRow> {};

TEST_P(DeriveTest, DerivesTheThirdQuantity) {
    const DeriveRow& row = GetParam();
    // Three quantities that do not fit together: 7200 KiB, 1 kB/s, 1 minute,
    // each typed with nothing edited before it, so that none is derived.
    for (const auto& [typedTag, text] :
         {std::pair{tag::KiB, "7200"}, {tag::KBPerSec, "1"}, {tag::Minutes, "1"}}) {
        Type(typedTag, text);
        Calculator(form_).Calculate(typedTag);
    }
    ExpectQuantities(7372800, 1024, 60);

    // The session goes on after an edit of the row's field.
    Calculator calc(form_, Visits{row.currentBefore, 0});
    form_.locks = row.locks;
    long double bytes = 7372800;
    long double speed = 1024;
    long double seconds = 60;
    int tag = 0;
    switch (row.edited) {
        case Size:
            Type(tag = tag::KiB, "3600");
            bytes = 3686400;
            break;
        case Speed:
            Type(tag = tag::KBPerSec, "2");
            speed = 2048;
            break;
        case Time:
            Type(tag = tag::Minutes, "2");
            seconds = 120;
            break;
        case None:
            FAIL();
    }
    calc.Calculate(tag);
    switch (row.derived) {
        case Size:
            bytes = seconds * speed;
            break;
        case Speed:
            speed = bytes / seconds;
            break;
        case Time:
            seconds = bytes / speed;
            break;
        case None:
            break;
    }
    EXPECT_EQ(calc.CurrentTag(), tag);
    EXPECT_EQ(calc.PreviousTag(), row.previousAfter);
    ExpectQuantities(bytes, speed, seconds);
    ExpectPrecision();
    EXPECT_TRUE(form_.warnings.empty());
}

INSTANTIATE_TEST_SUITE_P(Rows, DeriveTest, ::testing::ValuesIn(kDeriveRows),
                         [](const auto& info) { return std::string(info.param.name); });

// Which calculations count as a visit to a quantity. A field passed through
// unchanged while its quantity is 0 is no visit: the tags stay and nothing
// is derived. Every other call for the current quantity continues its visit.
struct VisitRow {
    const char* name;
    int previous;  // made the edit before by typing into it, 0 for none
    int current;   // then typed into, 0 for none
    int tag;       // the field calculated
    bool typed;    // typed into, or only passed through
    bool zero;     // its quantity shows 0
    int currentAfter;
    int previousAfter;
    Quantity derived;
};

const VisitRow kVisitRows[] = {
    {"pass_empty_speed_after_size", 0, tag::GiB, tag::BytesPerSec, false, true, tag::GiB, 0, None},
    {"pass_empty_bit_speed_after_size", 0, tag::GiB, tag::MbitPerSec, false, true, tag::GiB, 0,
     None},
    {"pass_empty_seconds_after_size_and_speed", tag::GiB, tag::KBPerSec, tag::Seconds, false, true,
     tag::KBPerSec, tag::GiB, None},
    {"pass_empty_start_after_size_and_speed", tag::GiB, tag::KBPerSec, tag::TimeStart, false, true,
     tag::KBPerSec, tag::GiB, None},
    {"pass_empty_end_date_after_size_and_speed", tag::GiB, tag::KBPerSec, tag::DateEnd, false, true,
     tag::KBPerSec, tag::GiB, None},
    {"pass_empty_size_with_nothing_before", 0, 0, tag::Bytes, false, true, 0, 0, None},
    {"pass_speed_showing_a_value_after_size", 0, tag::MiB, tag::KBPerSec, false, false,
     tag::KBPerSec, tag::MiB, Time},
    {"pass_size_showing_a_value_after_speed", tag::Seconds, tag::KBPerSec, tag::Bytes, false, false,
     tag::Bytes, tag::KBPerSec, Time},
    {"pass_time_showing_a_value_with_nothing_before", 0, 0, tag::Hours, false, false, tag::Hours, 0,
     None},
    {"type_into_empty_speed_after_size", 0, tag::MiB, tag::KBPerSec, true, true, tag::KBPerSec,
     tag::MiB, Time},
    {"type_into_empty_time_after_speed", 0, tag::KBPerSec, tag::Hours, true, true, tag::Hours,
     tag::KBPerSec, Size},
    {"second_speed_in_another_unit", tag::MiB, tag::KBPerSec, tag::MBPerSec, true, false,
     tag::MBPerSec, tag::MiB, Time},
    {"second_speed_on_the_other_ladder_passed", tag::MiB, tag::KBPerSec, tag::KbitPerSec, false,
     false, tag::KbitPerSec, tag::MiB, Time},
    {"second_size_after_speed", tag::KBPerSec, tag::KiB, tag::TiB, true, false, tag::TiB,
     tag::KBPerSec, Time},
    {"second_size_with_nothing_before", 0, tag::KiB, tag::MiB, true, false, tag::MiB, 0, None},
    {"same_field_passed_again", tag::KBPerSec, tag::MiB, tag::MiB, false, false, tag::MiB,
     tag::KBPerSec, Time},
    {"duration_after_a_time_and_size", tag::KiB, tag::Seconds, tag::DurationDays, true, false,
     tag::DurationDays, tag::KiB, Speed},
};

class VisitTest : public CalculateTest, public ::testing::WithParamInterface<VisitRow> {
  protected:
    // The base fields as the quantities show them; the unit fields are not read.
    void Show(long double bytes, long double bytesPerSec, long double seconds) {
        Fields().Numeric(tag::Bytes).Write(bytes);
        Fields().Numeric(tag::BitsPerSec).Write(bytesPerSec * 8);
        Fields().Numeric(tag::BytesPerSec).Write(bytesPerSec);
        Fields().Numeric(tag::Seconds).Write(seconds);
    }
};

TEST_P(VisitTest, KeepsTheTagsAndDerives) {
    const VisitRow& row = GetParam();
    for (int edit : {row.previous, row.current}) {
        if (edit != 0) {
            Enter(edit, "2");
        }
    }
    ASSERT_EQ(calc_.CurrentTag(), row.current);
    ASSERT_EQ(calc_.PreviousTag(), row.previous);

    // Three quantities that do not fit together, one of them 0 where the row says.
    const Quantity of = row.tag <= tag::TiB ? Size : row.tag <= tag::TBPerSec ? Speed : Time;
    Show(of == Size && row.zero ? 0 : 7372800, of == Speed && row.zero ? 0 : 1024,
         of == Time && row.zero ? 0 : 60);
    const long double bytes = Value(tag::Bytes);
    const long double speed = Value(tag::BytesPerSec);
    const long double seconds = Value(tag::Seconds);
    if (row.typed) {
        Type(row.tag, "3");
    }
    const auto before = form_.Texts();
    calc_.Calculate(row.tag);

    EXPECT_EQ(calc_.CurrentTag(), row.currentAfter);
    EXPECT_EQ(calc_.PreviousTag(), row.previousAfter);
    // A quantity changes when it was typed or derived, and only then.
    auto changes = [&](Quantity q) { return (q == of && row.typed) || q == row.derived; };
    EXPECT_EQ(changes(Size), Value(tag::Bytes) != bytes);
    EXPECT_EQ(changes(Speed), Value(tag::BytesPerSec) != speed);
    EXPECT_EQ(changes(Time), Value(tag::Seconds) != seconds);
    if (!row.typed && row.zero) {
        EXPECT_EQ(form_.Texts(), before);  // no field rewritten
    }
}

INSTANTIATE_TEST_SUITE_P(Rows, VisitTest, ::testing::ValuesIn(kVisitRows),
                         [](const auto& info) { return std::string(info.param.name); });

// A tag that no field carries is current after its call, and a second call
// with it changes nothing, as with any tag.
TEST_F(CalculateTest, ATagOfNoFieldTwiceIsOneVisit) {
    Enter(tag::MiB, "2");
    calc_.Calculate(7);
    calc_.Calculate(7);
    EXPECT_EQ(calc_.CurrentTag(), 7);
    EXPECT_EQ(calc_.PreviousTag(), tag::MiB);
}

// The keyboard's way to Hours after a size: passing the empty speed and the
// seconds keeps the size as the edit before, so the speed is derived.
TEST_F(CalculateTest, PassingEmptyFieldsKeepsTheSizeTyped) {
    Enter(tag::GiB, "20");
    for (int passed : {tag::GiB, tag::TiB, tag::BitsPerSec, tag::KbitPerSec, tag::MbitPerSec,
                       tag::GbitPerSec, tag::TbitPerSec, tag::BytesPerSec, tag::KBPerSec,
                       tag::MBPerSec, tag::GBPerSec, tag::TBPerSec, tag::Seconds, tag::Minutes}) {
        calc_.Calculate(passed);
    }
    Enter(tag::Hours, "2");
    EXPECT_EQ(Text(tag::GiB), "20");
    EXPECT_EQ(Value(tag::Bytes), 21474836480);
    EXPECT_EQ(Text(tag::BitsPerSec), "23860929.422");
    EXPECT_EQ(Text(tag::MbitPerSec), "22.756");
}

// A second speed in another unit after size and speed: the time follows it.
TEST_F(CalculateTest, SecondSpeedInAnotherUnitDerivesTheTime) {
    Enter(tag::MiB, "700");
    Enter(tag::KBPerSec, "1000");
    EXPECT_EQ(Text(tag::Seconds), "716.800");
    Enter(tag::MBPerSec, "2");
    EXPECT_EQ(Text(tag::Seconds), "350");
    Enter(tag::KiB, "1");
    Enter(tag::GiB, "3");
    EXPECT_EQ(Text(tag::Seconds), "1536");
}

// The first steps a user takes, in every locale: the grouped size text must
// read back when the next calculation takes its base value from it.
class CalculateLocaleTest : public CalculateTest,
                            public ::testing::WithParamInterface<NamedLocale> {
  protected:
    CalculateLocaleTest() : CalculateTest(GetParam().locale) {}
    std::string L(std::string_view plain) { return Localize(plain, GetParam().locale); }
    std::string Clock(const char* h, const char* m, const char* s) {
        const std::string& sep = GetParam().locale.time;
        return h + sep + m + sep + s;
    }
};

TEST_P(CalculateLocaleTest, SizeThenSpeedThenTime) {
    const std::string untouchedEnd = Text(tag::TimeEnd);
    Enter(tag::KiB, L("1.5"));
    EXPECT_EQ(Text(tag::Bytes), L("1,536"));
    EXPECT_EQ(Text(tag::KiB), L("1.500"));
    EXPECT_EQ(Text(tag::MiB), L("0.001"));
    EXPECT_EQ(Text(tag::GiB), "0");
    EXPECT_EQ(Text(tag::TiB), "0");
    for (int other :
         {tag::BitsPerSec, tag::KbitPerSec, tag::MbitPerSec, tag::GbitPerSec, tag::TbitPerSec,
          tag::BytesPerSec, tag::KBPerSec, tag::MBPerSec, tag::GBPerSec, tag::TBPerSec,
          tag::Seconds, tag::Minutes, tag::Hours, tag::Days, tag::DurationDays}) {
        EXPECT_EQ(Text(other), "0") << other;
    }
    EXPECT_EQ(Text(tag::DurationTime), Clock("00", "00", "00"));
    EXPECT_EQ(Text(tag::TimeEnd), untouchedEnd);
    ExpectPrecision();

    // The size was edited before, so the time is derived.
    Enter(tag::KBPerSec, L("1"));
    EXPECT_EQ(Text(tag::BytesPerSec), L("1024"));
    EXPECT_EQ(Text(tag::BitsPerSec), L("8192"));
    EXPECT_EQ(Text(tag::KbitPerSec), L("8"));
    EXPECT_EQ(Text(tag::Seconds), L("1.500"));
    EXPECT_EQ(Text(tag::Minutes), L("0.025"));
    EXPECT_EQ(Text(tag::Hours), "0");
    EXPECT_EQ(Text(tag::DurationTime), Clock("00", "00", "01"));
    EXPECT_EQ(calc_.PreviousTag(), tag::KiB);
    ExpectPrecision();

    // A speed was edited before, so the size is derived.
    Enter(tag::Seconds, L("3"));
    EXPECT_EQ(Value(tag::Bytes), 3072);
    EXPECT_EQ(Text(tag::Bytes), L("3,072"));
    EXPECT_EQ(Text(tag::KiB), L("3"));
    EXPECT_EQ(Value(tag::BytesPerSec), 1024);
    EXPECT_EQ(calc_.CurrentTag(), tag::Seconds);
    EXPECT_EQ(calc_.PreviousTag(), tag::KBPerSec);
    ExpectPrecision();
}

INSTANTIATE_TEST_SUITE_P(Locales, CalculateLocaleTest, ::testing::ValuesIn(kNumberLocales),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(CalculateTest, BitSpeedWritesTheByteSpeed) {
    Enter(tag::MbitPerSec, "8");
    EXPECT_EQ(Value(tag::BitsPerSec), 8388608);
    EXPECT_EQ(Value(tag::BytesPerSec), 1048576);
    EXPECT_EQ(Text(tag::MBPerSec), "1");
    EXPECT_EQ(Text(tag::MbitPerSec), "8");
    EXPECT_EQ(Text(tag::GbitPerSec), "0.008");  // 8 Mbit/s is 0.0078125 Gbit/s
    EXPECT_EQ(Text(tag::TbitPerSec), "0");
}

TEST_F(CalculateTest, EnterThenLeavingChangesNothing) {
    Enter(tag::MiB, "100");
    EXPECT_EQ(Text(tag::MiB), "100");
    EXPECT_EQ(Text(tag::KiB), "102,400");
    EXPECT_EQ(Text(tag::Bytes), "104,857,600");
    EXPECT_EQ(Text(tag::GiB), "0.098");
    EXPECT_EQ(Text(tag::TiB), "0");
    const auto before = form_.Texts();
    calc_.Calculate(tag::MiB);
    EXPECT_EQ(form_.Texts(), before);
    EXPECT_EQ(calc_.CurrentTag(), tag::MiB);
    EXPECT_EQ(calc_.PreviousTag(), 0);
}

TEST_F(CalculateTest, SameFieldTwiceKeepsThePreviousTag) {
    Enter(tag::KBPerSec, "1");
    Enter(tag::KiB, "1");  // previous: speed, so the time is derived
    EXPECT_EQ(Value(tag::Seconds), 1);
    Enter(tag::KiB, "2");
    EXPECT_EQ(calc_.PreviousTag(), tag::KBPerSec);
    EXPECT_EQ(Value(tag::Seconds), 2);

    // KiB then MiB: one visit to the size, after the speed, so the time follows.
    Enter(tag::MiB, "1");
    EXPECT_EQ(calc_.PreviousTag(), tag::KBPerSec);
    EXPECT_EQ(Value(tag::Bytes), 1048576);
    EXPECT_EQ(Value(tag::Seconds), 1024);
    EXPECT_EQ(Value(tag::BytesPerSec), 1024);
}

TEST_F(CalculateTest, TagOfNoGroupDerivesNothing) {
    Enter(tag::KBPerSec, "1");
    const auto before = form_.Texts();
    calc_.Calculate(7);
    EXPECT_EQ(form_.Texts(), before);
    EXPECT_EQ(calc_.CurrentTag(), 7);
    EXPECT_EQ(calc_.PreviousTag(), tag::KBPerSec);
    Enter(tag::KiB, "1");  // tag 7 is no quantity, so no time is derived
    EXPECT_EQ(Value(tag::Seconds), 0);
}

// Between the times and the duration, yet no field's: no quantity either.
TEST_F(CalculateTest, TagInTheTimeGapDerivesNothing) {
    Enter(tag::KBPerSec, "1");
    Fields().Numeric(tag::Minutes).Edit("5");  // not confirmed, so the times disagree
    const auto before = form_.Texts();
    calc_.Calculate(37);
    EXPECT_EQ(form_.Texts(), before);
}

TEST_F(CalculateTest, ZeroDivisorDerivesNothingSilently) {
    Enter(tag::KBPerSec, "1");
    Enter(tag::KiB, "2");  // 2 seconds
    const std::string end = Text(tag::TimeEnd);
    EXPECT_EQ(end, "10:00:02");

    Enter(tag::KBPerSec, "0");  // previous: size, but no time from a speed of 0
    EXPECT_EQ(Value(tag::Seconds), 2);
    EXPECT_EQ(Value(tag::BytesPerSec), 0);

    Enter(tag::KiB, "4");
    Enter(tag::Seconds, "0");  // previous: size, but no speed from a time of 0
    EXPECT_EQ(Value(tag::BytesPerSec), 0);
    EXPECT_EQ(Value(tag::Bytes), 4096);
    EXPECT_EQ(Text(tag::DurationDays), "0");
    EXPECT_EQ(Text(tag::DurationTime), "00:00:00");
    EXPECT_EQ(Text(tag::TimeEnd), "10:00:00");  // no time: the end is the start
    EXPECT_TRUE(form_.warnings.empty());
}

TEST_F(CalculateTest, StartAndEndTagsConvertNothing) {
    Enter(tag::Seconds, "120");
    Type(tag::Minutes, "5");  // typed but not confirmed
    Enter(tag::TimeStart, "08:30:00");
    EXPECT_EQ(Value(tag::Seconds), 120);
    EXPECT_EQ(Text(tag::Minutes), "2");
    EXPECT_EQ(Text(tag::TimeEnd), "08:32:00");

    Enter(tag::DateStart, "03/06/2024");
    EXPECT_EQ(Value(tag::Seconds), 120);
    EXPECT_EQ(Text(tag::DateEnd), "03/06/2024");
    EXPECT_EQ(Text(tag::DateStart), "03/06/2024");  // as typed
}

TEST_F(CalculateTest, AfterNowASizeDerivesTheSpeed) {
    Enter(tag::KBPerSec, "1");
    Enter(tag::KiB, "1");  // 1 second
    // Now: the start at the current moment, then a calculation as for the start time.
    form_.clock = At(2024, 3, 5, 11, 30, 15, 600);
    Fields().Date(tag::DateStart).Write(form_.Now());
    Fields().Time(tag::TimeStart).Write(form_.Now());
    calc_.Calculate(tag::TimeStart);
    EXPECT_EQ(Text(tag::TimeStart), "11:30:15");
    EXPECT_EQ(Text(tag::TimeEnd), "11:30:16");

    Enter(tag::MiB, "1");
    EXPECT_EQ(calc_.PreviousTag(), tag::TimeStart);
    EXPECT_EQ(Value(tag::Seconds), 1);
    EXPECT_EQ(Value(tag::BytesPerSec), 1048576);
}

// Cuts at the limits: the warning is shown before the limited quantity's
// fields change, at most once, and the calculation goes on with the cut value.
struct LimitRow {
    const char* name;
    std::pair<int, const char*> first;
    std::pair<int, const char*> second;
    bool warns;
    std::vector<int> limitedTags;  // the fields of the quantity that is cut
    std::vector<std::pair<int, const char*>> shown;
};

const std::vector<int> kTimeTags{tag::Seconds,      tag::Minutes,      tag::Hours,   tag::Days,
                                 tag::DurationDays, tag::DurationTime, tag::TimeEnd, tag::DateEnd};
const std::vector<int> kSizeTags{tag::Bytes, tag::KiB, tag::MiB, tag::GiB, tag::TiB};
const std::vector<int> kSpeedTags{
    tag::BitsPerSec,  tag::KbitPerSec, tag::MbitPerSec, tag::GbitPerSec, tag::TbitPerSec,
    tag::BytesPerSec, tag::KBPerSec,   tag::MBPerSec,   tag::GBPerSec,   tag::TBPerSec};

const LimitRow kLimitRows[] = {
    {"time_over_1000_days",
     {tag::BytesPerSec, "1"},
     {tag::TiB, "1024"},
     true,
     kTimeTags,
     {{tag::Seconds, "86400000"},
      {tag::Minutes, "1440000"},
      {tag::Hours, "24000"},
      {tag::Days, "1000"},
      {tag::DurationDays, "1000"},
      {tag::DurationTime, "00:00:00"},
      {tag::TimeEnd, "10:00:00"},
      {tag::DateEnd, "11/30/2026"}}},
    {"time_of_1000_days_passes",
     {tag::BytesPerSec, "1"},
     {tag::Bytes, "86400000"},
     false,
     kTimeTags,
     {{tag::Days, "1000"}, {tag::DurationDays, "1000"}, {tag::DateEnd, "11/30/2026"}}},
    {"speed_over_1024_TB_per_s",
     {tag::TiB, "1024"},
     {tag::Seconds, "0.5"},
     true,
     kSpeedTags,
     {{tag::TBPerSec, "1024"},
      {tag::TbitPerSec, "8192"},
      {tag::BytesPerSec, "1.12589990684262E15"},
      {tag::BitsPerSec, "9.00719925474099E15"}}},
    {"speed_of_1024_TB_per_s_passes",
     {tag::TiB, "1024"},
     {tag::Seconds, "1"},
     false,
     kSpeedTags,
     {{tag::TBPerSec, "1024"}}},
    {"size_over_1024_TiB",
     {tag::TBPerSec, "1024"},
     {tag::Days, "1000"},
     true,
     kSizeTags,
     {{tag::TiB, "1,024"},
      {tag::GiB, "1,048,576"},
      {tag::MiB, "1,073,741,824"},
      {tag::KiB, "1,099,511,627,776"},
      {tag::Bytes, "1.12589990684262E15"}}},
    {"size_of_1024_TiB_passes",
     {tag::TBPerSec, "1"},
     {tag::Seconds, "1024"},
     false,
     kSizeTags,
     {{tag::TiB, "1,024"}}},
    {"duration_over_1000_days",
     {tag::DurationDays, "1000"},
     {tag::DurationTime, "23:59:59"},
     true,
     kTimeTags,
     {{tag::Seconds, "86400000"},
      {tag::Days, "1000"},
      {tag::DurationDays, "1000"},
      {tag::DurationTime, "00:00:00"},
      {tag::TimeEnd, "10:00:00"},
      {tag::DateEnd, "11/30/2026"}}},
};

class LimitTest : public CalculateTest, public ::testing::WithParamInterface<LimitRow> {};

TEST_P(LimitTest, CutsWithOneWarningBeforeWriting) {
    const LimitRow& row = GetParam();
    Enter(row.first.first, row.first.second);
    ASSERT_TRUE(form_.warnings.empty());
    // The typed text itself is not what the cut may change before the warning.
    Type(row.second.first, row.second.second);
    const auto before = form_.Texts();
    calc_.Calculate(row.second.first);
    ASSERT_EQ(form_.warnings.size(), row.warns ? 1u : 0u);
    for (const auto& [tag, text] : row.shown) {
        EXPECT_EQ(Text(tag), text) << Fields().Find(tag)->Name();
    }
    ExpectPrecision();
    if (!row.warns) {
        return;
    }
    const FakeForm::WarningBox& warning = form_.warnings.front();
    EXPECT_EQ(warning.warning, Warning::Limit);
    // Step 2 may have added decimals, but no value of the quantity has changed yet.
    const Locale& locale = Fields().FieldLocale();
    for (int tag : row.limitedTags) {
        if (Fields().Find(tag)->Kind() == FieldKind::Numeric) {
            EXPECT_EQ(ParseNumber(warning.fieldTexts.at(tag), locale),
                      ParseNumber(before.at(tag), locale))
                << Fields().Find(tag)->Name();
        } else {
            EXPECT_EQ(warning.fieldTexts.at(tag), before.at(tag)) << Fields().Find(tag)->Name();
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Rows, LimitTest, ::testing::ValuesIn(kLimitRows),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(CalculateTest, TimeCutShowsTheWarningBeforeTheTimesChange) {
    Enter(tag::BytesPerSec, "1");
    Enter(tag::TiB, "1024");
    ASSERT_EQ(form_.warnings.size(), 1u);
    const auto& seen = form_.warnings.front().fieldTexts;
    EXPECT_EQ(seen.at(tag::Seconds), "0.000");
    EXPECT_EQ(seen.at(tag::Days), "0.000");
    EXPECT_EQ(seen.at(tag::DurationTime), "00:00:00");
    EXPECT_EQ(seen.at(tag::DateEnd), "03/05/2024");
    EXPECT_EQ(seen.at(tag::TiB), "1,024.000");  // the size was already rewritten
    EXPECT_EQ(Value(tag::Seconds), 86'400'000);
}

TEST_F(CalculateTest, TwoCutsInOneCalculationWarnOnce) {
    Enter(tag::TBPerSec, "1024");
    form_.locks.speed = true;          // so every time edit derives the size
    Enter(tag::DurationDays, "1000");  // 1000 days at 1024 TB/s: the size is cut
    ASSERT_EQ(form_.warnings.size(), 1u);
    form_.warnings.clear();

    Enter(tag::DurationTime, "23:59:59");  // now the time is cut too
    EXPECT_EQ(form_.warnings.size(), 1u);
    EXPECT_EQ(Value(tag::Seconds), 86'400'000);
    EXPECT_EQ(Text(tag::TiB), "1,024");
    EXPECT_EQ(Value(tag::TBPerSec), 1024);
}

// Duration, start and end.
TEST_F(CalculateTest, DurationAndEndFollowTheTime) {
    Enter(tag::Seconds, "90061");
    EXPECT_EQ(Text(tag::DurationDays), "1");
    EXPECT_EQ(Text(tag::DurationTime), "01:01:01");
    EXPECT_EQ(Text(tag::TimeEnd), "11:01:01");
    EXPECT_EQ(Text(tag::DateEnd), "03/06/2024");
    EXPECT_EQ(Text(tag::TimeStart), "10:00:00");
    EXPECT_EQ(Text(tag::DateStart), "03/05/2024");
}

TEST_F(CalculateTest, EditedEndMovesTheStartBackByTheDuration) {
    Enter(tag::Seconds, "90061");
    Enter(tag::TimeEnd, "12:00:00");
    EXPECT_EQ(Text(tag::TimeStart), "10:58:59");
    EXPECT_EQ(Text(tag::DateStart), "03/05/2024");
    EXPECT_EQ(Text(tag::TimeEnd), "12:00:00");
    EXPECT_EQ(Text(tag::DateEnd), "03/06/2024");
    EXPECT_EQ(Value(tag::Seconds), 90061);

    Enter(tag::DateEnd, "03/10/2024");
    EXPECT_EQ(Text(tag::TimeStart), "10:58:59");
    EXPECT_EQ(Text(tag::DateStart), "03/09/2024");
}

TEST_F(CalculateTest, OneHourEndingAtNoonStartsAtEleven) {
    Enter(tag::Hours, "1");
    EXPECT_EQ(Text(tag::TimeEnd), "11:00:00");
    Enter(tag::TimeEnd, "12:00:00");
    EXPECT_EQ(Text(tag::TimeStart), "11:00:00");
    EXPECT_EQ(Text(tag::DateStart), "03/05/2024");

    // Start plus duration gives the end again.
    Enter(tag::TimeStart, "11:00:00");
    EXPECT_EQ(Text(tag::TimeEnd), "12:00:00");
}

TEST_F(CalculateTest, EmptyEndDateCountsFrom30December1899) {
    Enter(tag::Days, "1");
    Type(tag::DateEnd, "");
    Enter(tag::TimeEnd, "12:00:00");
    EXPECT_EQ(Text(tag::TimeStart), "12:00:00");
    EXPECT_EQ(Text(tag::DateStart), "12/29/1899");
    EXPECT_EQ(Text(tag::DateEnd), "");
    EXPECT_TRUE(form_.warnings.empty());
}

// 30 December 1899 is the date-time 0, which is also what no date reads as;
// written by a calculation it still shows, and it is the field's last date.
TEST_F(CalculateTest, TheFirstDayOfTheCountShows) {
    Enter(tag::Days, "1");
    Enter(tag::DateEnd, "12/31/1899");
    EXPECT_EQ(Text(tag::DateStart), "12/30/1899");
    DateField& start = Fields().Date(tag::DateStart);
    start.Edit("02/30/2024");
    EXPECT_FALSE(start.Confirm(kNow));
    EXPECT_EQ(Text(tag::DateStart), "12/30/1899");
    start.Edit("12/30/1899");
    EXPECT_TRUE(start.Confirm(kNow));
}

struct DurationRow {
    const char* name;
    int tag;
    const char* typed;
    long double seconds;
    const char* days;
    const char* time;
    const char* endTime;
    const char* endDate;
};

const DurationRow kDurationRows[] = {
    {"thirty_days", tag::Days, "30", 2'592'000, "30", "00:00:00", "10:00:00", "04/04/2024"},
    {"just_under_a_day", tag::Seconds, "86399.6", 86399.6L, "0", "23:59:59", "09:59:59",
     "03/06/2024"},
    {"one_day", tag::Seconds, "86400", 86400, "1", "00:00:00", "10:00:00", "03/06/2024"},
    {"fraction_of_a_second", tag::Seconds, "1.5", 1.5L, "0", "00:00:01", "10:00:01", "03/05/2024"},
    {"two_days_in_hours", tag::Hours, "48", 172800, "2", "00:00:00", "10:00:00", "03/07/2024"},
};

class DurationTest : public CalculateTest, public ::testing::WithParamInterface<DurationRow> {};

TEST_P(DurationTest, ShowsDaysTimeAndEnd) {
    const DurationRow& row = GetParam();
    Enter(row.tag, row.typed);
    EXPECT_EQ(Value(tag::Seconds), row.seconds);
    EXPECT_EQ(Text(tag::DurationDays), row.days);
    EXPECT_EQ(Text(tag::DurationTime), row.time);
    EXPECT_EQ(Text(tag::TimeEnd), row.endTime);
    EXPECT_EQ(Text(tag::DateEnd), row.endDate);
}

INSTANTIATE_TEST_SUITE_P(Rows, DurationTest, ::testing::ValuesIn(kDurationRows),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(CalculateTest, DurationFieldsGiveTheTime) {
    Enter(tag::DurationDays, "2");
    EXPECT_EQ(Value(tag::Seconds), 172800);
    Enter(tag::DurationTime, "01:00:00");
    EXPECT_EQ(Value(tag::Seconds), 176400);
    EXPECT_EQ(Text(tag::Hours), "49");
    EXPECT_EQ(Text(tag::DurationDays), "2");
    EXPECT_EQ(Text(tag::DurationTime), "01:00:00");
    EXPECT_EQ(Text(tag::TimeEnd), "11:00:00");
    EXPECT_EQ(Text(tag::DateEnd), "03/07/2024");
}

TEST_F(CalculateTest, EditingTheStartMovesTheEnd) {
    Enter(tag::Hours, "2");
    Enter(tag::TimeStart, "23:00:00");
    EXPECT_EQ(Text(tag::TimeEnd), "01:00:00");
    EXPECT_EQ(Text(tag::DateEnd), "03/06/2024");
    Enter(tag::DateStart, "12/31/2024");
    EXPECT_EQ(Text(tag::DateEnd), "01/01/2025");
    Enter(tag::Days, "0.5");  // any other time field moves the end as well
    EXPECT_EQ(Text(tag::TimeEnd), "11:00:00");
    EXPECT_EQ(Text(tag::DateEnd), "01/01/2025");
}

// Only a field the user changed is read back into its quantity; passing
// through a field still makes it the current edit, as part of the same visit
// to its quantity.
TEST_F(CalculateTest, PassingThroughAFieldKeepsTheQuantity) {
    Enter(tag::MiB, "700");
    EXPECT_EQ(Text(tag::TiB), "0.001");
    calc_.Calculate(tag::TiB);
    EXPECT_EQ(Value(tag::MiB), 700);
    EXPECT_EQ(Value(tag::Bytes), 734003200);
    EXPECT_EQ(calc_.CurrentTag(), tag::TiB);
    EXPECT_EQ(calc_.PreviousTag(), 0);
}

// The keyboard's way through the window: every field left calculates with
// its tag, yet crossing the fields of one quantity counts as one visit.
TEST_F(CalculateTest, TabbingThroughAQuantityKeepsTheOneEditedBefore) {
    Enter(tag::MiB, "700");
    for (int passed : {tag::MiB, tag::GiB, tag::TiB, tag::BitsPerSec, tag::KbitPerSec,
                       tag::MbitPerSec, tag::GbitPerSec, tag::TbitPerSec, tag::BytesPerSec}) {
        calc_.Calculate(passed);
    }
    // The speed, passed while it is 0, was no visit.
    EXPECT_EQ(calc_.CurrentTag(), tag::TiB);
    EXPECT_EQ(calc_.PreviousTag(), 0);
    Enter(tag::KBPerSec, "1000");
    EXPECT_EQ(calc_.CurrentTag(), tag::KBPerSec);
    EXPECT_EQ(calc_.PreviousTag(), tag::TiB);
    EXPECT_EQ(Text(tag::Seconds), "716.800");

    // Passing on into the time and back to a size edit derives the time again.
    for (int passed :
         {tag::KBPerSec, tag::MBPerSec, tag::GBPerSec, tag::TBPerSec, tag::Seconds, tag::Minutes}) {
        calc_.Calculate(passed);
    }
    EXPECT_EQ(calc_.PreviousTag(), tag::TBPerSec);
    Enter(tag::KiB, "2048");
    EXPECT_EQ(calc_.PreviousTag(), tag::Minutes);  // the time, passed through after the speed
    EXPECT_EQ(Text(tag::Seconds), "716.800");
    EXPECT_EQ(Text(tag::BytesPerSec), "2925.714");
}

// Two edits of one quantity in a row are one visit to it, typed or passed,
// so the quantity before them still decides what is derived.
TEST_F(CalculateTest, EditsOfOneQuantityInARowAreOneVisit) {
    Enter(tag::KBPerSec, "1");
    Enter(tag::KiB, "1");
    calc_.Calculate(tag::KiB);  // leaving KiB after Enter
    Enter(tag::MiB, "1");       // a second typed size edit: the speed stays the edit before
    EXPECT_EQ(calc_.PreviousTag(), tag::KBPerSec);
    EXPECT_EQ(Value(tag::Seconds), 1024);

    calc_.Calculate(tag::MiB);
    Enter(tag::GiB, "1");
    EXPECT_EQ(calc_.CurrentTag(), tag::GiB);
    EXPECT_EQ(calc_.PreviousTag(), tag::KBPerSec);
    EXPECT_EQ(Value(tag::Seconds), 1048576);
}

// With a time of 0, start and end are one moment: typing either moves both
// and is no visit of the time, so the speed typed next derives the time from
// the size typed before, as if the calendar had not been touched.
TEST_F(CalculateTest, ACalendarEditWithATimeOf0IsNoVisit) {
    for (const auto& [timeTag, dateTag, date] :
         {std::tuple{tag::TimeEnd, tag::DateEnd, "12/25/2024"},
          std::tuple{tag::TimeStart, tag::DateStart, "04/01/2024"}}) {
        calc_.Reset();
        Enter(tag::MiB, "700");
        Enter(dateTag, date);
        EXPECT_EQ(Text(tag::DateStart), date);
        EXPECT_EQ(Text(tag::DateEnd), date);
        EXPECT_EQ(Text(tag::TimeStart), Text(tag::TimeEnd));
        EXPECT_EQ(calc_.CurrentTag(), tag::MiB);
        Enter(timeTag, "12:00:00");
        EXPECT_EQ(Text(tag::TimeStart), "12:00:00");
        EXPECT_EQ(Text(tag::TimeEnd), "12:00:00");
        EXPECT_EQ(calc_.CurrentTag(), tag::MiB);
        Enter(tag::MBPerSec, "2");
        EXPECT_EQ(Value(tag::MiB), 700) << date;
        EXPECT_EQ(Value(tag::Seconds), 350) << date;
        EXPECT_EQ(Text(tag::TimeEnd), "12:05:50");
    }
}

// A date that reads as none is put back as it was last taken: no edit, and so
// no visit of the time, whose 0 would otherwise wipe the size.
TEST_F(CalculateTest, ADatePutBackIsNoEdit) {
    Enter(tag::MiB, "700");
    Type(tag::DateEnd, "02/31/2025");
    EXPECT_FALSE(Fields().Date(tag::DateEnd).Confirm(kNow));
    EXPECT_EQ(Text(tag::DateEnd), "03/05/2024");
    EXPECT_FALSE(Fields().Find(tag::DateEnd)->UserChanged());
    calc_.Calculate(tag::DateEnd);
    Enter(tag::MBPerSec, "2");
    EXPECT_EQ(Value(tag::MiB), 700);
    EXPECT_EQ(Value(tag::Seconds), 350);
}

// The box comes for the edit that reached the limit and says how far: a
// field passed through afterwards derives the same cut time without a box.
TEST_F(CalculateTest, OnlyTheEditThatReachesTheLimitWarns) {
    Enter(tag::TiB, "1024");
    Enter(tag::MBPerSec, "2");
    ASSERT_EQ(form_.warnings.size(), 1u);
    // 1024^5 bytes at 2 * 1024^2 bytes/s: 2^29 seconds.
    // The size reads back as its 15 digits, 1,125,899,906,842,620 bytes.
    EXPECT_EQ(form_.warnings.front().cut.quantity, veldrum::Quantity::Time);
    EXPECT_NEAR(static_cast<double>(form_.warnings.front().cut.needed), 536870912.0, 0.01);
    const auto shown = form_.Texts();
    for (int passed : {tag::MBPerSec, tag::GBPerSec, tag::TBPerSec, tag::TiB, tag::KiB}) {
        calc_.Calculate(passed);
    }
    EXPECT_EQ(form_.warnings.size(), 1u);
    EXPECT_EQ(form_.Texts(), shown);
    Enter(tag::MBPerSec, "1");  // a new edit past the limit warns again
    ASSERT_EQ(form_.warnings.size(), 2u);
    EXPECT_NEAR(static_cast<double>(form_.warnings.back().cut.needed), 1073741824.0, 0.01);
}

// With no other quantity before them, two size edits still derive nothing.
TEST_F(CalculateTest, EditsOfOneQuantityAloneDeriveNothing) {
    Enter(tag::KiB, "1");
    Enter(tag::GiB, "3");
    EXPECT_EQ(calc_.PreviousTag(), 0);
    EXPECT_EQ(Value(tag::Bytes), 3221225472);
    EXPECT_EQ(Value(tag::BytesPerSec), 0);
    EXPECT_EQ(Value(tag::Seconds), 0);
}

TEST_F(CalculateTest, NowIsAnEditOfTheStart) {
    Enter(tag::Seconds, "60");
    form_.clock = At(2024, 3, 5, 12, 0, 0, 0);
    calc_.StartNow();
    EXPECT_EQ(calc_.CurrentTag(), tag::TimeStart);
    EXPECT_EQ(calc_.PreviousTag(), 0);  // the time again: the same visit
    EXPECT_EQ(Text(tag::TimeEnd), "12:01:00");
    // Taken by the calculation: passing through the start later is no edit.
    EXPECT_FALSE(Fields().Find(tag::TimeStart)->UserChanged());
}

// 700 MiB at 1000 kB/s, then a fourth decimal typed into MB/s that rounds to
// the text the field showed: Enter keeps the speed as it was.
TEST_F(CalculateTest, AKeyThatChangesNoTextConvertsNothing) {
    Enter(tag::MiB, "700");
    Enter(tag::KBPerSec, "1000");
    EXPECT_EQ(Value(tag::Seconds), 716.8L);
    NumericField& speed = Fields().Numeric(tag::MBPerSec);
    speed.SetDecimals(3);
    ASSERT_EQ(speed.Text(), "0.977");
    speed.Take(speed.Type({speed.Text(), 5, 5, 5, {}}, "2"));
    calc_.Calculate(tag::MBPerSec);
    EXPECT_EQ(Text(tag::KBPerSec), "1000");
    EXPECT_EQ(Value(tag::BytesPerSec), 1024000);
    EXPECT_EQ(Value(tag::Seconds), 716.8L);
}

// With no time, start and end still show one moment: the end follows the
// start, and an end edited takes the start along.
TEST_F(CalculateTest, WithATimeOf0StartAndEndMeet) {
    Enter(tag::GiB, "500");
    form_.clock = At(2024, 3, 5, 10, 0, 5, 0);
    calc_.StartNow();
    EXPECT_EQ(Text(tag::TimeStart), "10:00:05");
    EXPECT_EQ(Text(tag::TimeEnd), "10:00:05");
    EXPECT_EQ(Text(tag::DateEnd), "03/05/2024");

    Enter(tag::DateEnd, "03/12/2024");
    EXPECT_EQ(Text(tag::DateStart), "03/12/2024");
    EXPECT_EQ(Text(tag::TimeStart), "10:00:05");
    EXPECT_EQ(Text(tag::DurationDays), "0");
    EXPECT_EQ(Text(tag::DurationTime), "00:00:00");
    EXPECT_EQ(Value(tag::Seconds), 0);
    EXPECT_EQ(Value(tag::BytesPerSec), 0);  // nothing derived from a time of 0

    Enter(tag::TimeStart, "08:00:00");
    EXPECT_EQ(Text(tag::TimeEnd), "08:00:00");
    EXPECT_EQ(Text(tag::DateEnd), "03/12/2024");
}

TEST_F(CalculateTest, ChangedFieldIsReadBack) {
    Enter(tag::MiB, "700");
    Fields().Find(tag::TiB)->SetUserChanged(true);  // same text, but the user's
    calc_.Calculate(tag::TiB);
    EXPECT_EQ(Value(tag::Bytes), 1099511627.776L);
    EXPECT_EQ(Value(tag::MiB), 1048.576L);
}

TEST_F(CalculateTest, PassingThroughASpeedDerivesTheTimeFromIt) {
    Enter(tag::KBPerSec, "1");
    Enter(tag::Seconds, "0");  // after the speed: a size of 0
    Enter(tag::MiB, "700");    // after the time: no speed from a time of 0
    EXPECT_EQ(Value(tag::Seconds), 0);
    EXPECT_EQ(Value(tag::BytesPerSec), 1024);
    calc_.Calculate(tag::KBPerSec);
    EXPECT_EQ(Value(tag::BytesPerSec), 1024);
    EXPECT_EQ(Value(tag::Seconds), 716800);
    EXPECT_EQ(calc_.PreviousTag(), tag::MiB);
}

TEST_F(CalculateTest, UserMarkOutlivesTheDecimalsStep) {
    // Typed into KiB without entering it first: the field shows 0 decimals.
    Fields().Numeric(tag::KiB).Edit("2");
    calc_.Calculate(tag::KiB);
    EXPECT_EQ(Value(tag::Bytes), 2048);
    for (int written : {tag::Bytes, tag::KiB, tag::MiB, tag::GiB, tag::TiB}) {
        EXPECT_FALSE(Fields().Find(written)->UserChanged()) << written;
    }
}

TEST_F(CalculateTest, PassingThroughTheDurationKeepsTheTime) {
    Enter(tag::Seconds, "90061.5");
    EXPECT_EQ(Text(tag::DurationTime), "01:01:01");
    calc_.Calculate(tag::DurationDays);
    EXPECT_EQ(Value(tag::Seconds), 90061.5L);
    calc_.Calculate(tag::DurationTime);
    EXPECT_EQ(Value(tag::Seconds), 90061.5L);

    Fields().Find(tag::DurationTime)->SetUserChanged(true);
    calc_.Calculate(tag::DurationTime);
    EXPECT_EQ(Value(tag::Seconds), 90061);
}

// Within one calculation a field's text may pass through several values (the
// decimals go to 3 and back); whoever shows the field hears of its last text
// only, once, and nothing of a field that ends as it began.
TEST_F(CalculateTest, TellsEachChangedFieldOnceWithItsLastText) {
    Enter(tag::MBPerSec, "10");
    Type(tag::MiB, "700");
    std::map<int, std::vector<std::string>> told;
    for (Field* field : Fields().All()) {
        field->SetObserver([&told, field] { told[field->Tag()].push_back(field->Text()); });
    }
    const auto before = form_.Texts();
    calc_.Calculate(tag::MiB);
    for (const auto& [tag, text] : form_.Texts()) {
        const std::vector<std::string> expected =
            text != before.at(tag) ? std::vector{text} : std::vector<std::string>{};
        EXPECT_EQ(told[tag], expected) << Fields().Find(tag)->Name() << " was " << before.at(tag);
    }
    for (Field* field : Fields().All()) {
        field->SetObserver(nullptr);
    }
}

// rsync's rate steps by 1024: 1.00MB/s is 1,048,576 bytes/s. Under a locked
// size of 10 MiB the line gives the speed only, the start moves to the paste
// and the time follows, 10 s.
TEST_F(CalculateTest, AProgressLineTakesTheRateUnderALockedSize) {
    Enter(tag::MiB, "10");
    form_.locks.size = true;
    form_.clock = At(2024, 3, 5, 12, 0, 0, 0);
    const ProgressLine line = ReadProgressLine("  1,048,576  50%  1.00MB/s    0:00:01");
    EXPECT_EQ(calc_.TakeProgress(line, PlanProgress(line, form_.locks)), veldrum::Quantity::Time);
    EXPECT_EQ(Value(tag::MiB), 10);
    EXPECT_EQ(Value(tag::BytesPerSec), 1048576);
    EXPECT_EQ(Value(tag::Seconds), 10);
    EXPECT_EQ(Text(tag::TimeStart), "12:00:00");
    EXPECT_EQ(Text(tag::TimeEnd), "12:00:10");
}

// A line the plan refuses (the time is locked) changes no field.
TEST_F(CalculateTest, ARefusedProgressLineChangesNothing) {
    Enter(tag::Seconds, "60");
    form_.locks.time = true;
    form_.clock = At(2024, 3, 5, 12, 0, 0, 0);
    const std::vector<std::string> before = FieldTexts(Fields());
    const ProgressLine line = ReadProgressLine("  1,048,576  50%  1.00MB/s    0:00:01");
    EXPECT_EQ(calc_.TakeProgress(line, PlanProgress(line, form_.locks)), veldrum::Quantity::None);
    EXPECT_EQ(FieldTexts(Fields()), before);
}

}  // namespace
}  // namespace veldrum::test
