// SPDX-FileCopyrightText: 2026 The Veldrum developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Start and end are wall-clock times in the user's zone; the duration passes
// in real time. The zones below are their 2026 rules as the time zone
// database has them, and every expected time was worked out from that
// database (Python's zoneinfo), not from this program.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "calc/calculator.h"
#include "calc/time_zone.h"
#include "fake_form.h"
#include "test_support.h"

namespace veldrum::test {
namespace {

// A zone as its offsets from UTC: `initial` until the first change, each
// change at its UTC moment.
struct Change {
    DateTime utc;
    int64_t offsetMs;
};

struct Zone {
    const char* name;
    int64_t initialMs;
    std::vector<Change> changes;

    UtcOffset Offset() const {
        return [this](DateTime utc) {
            int64_t offset = initialMs;
            for (const Change& c : changes) {
                if (utc >= c.utc) {
                    offset = c.offsetMs;
                }
            }
            return offset;
        };
    }
};

constexpr int64_t kHour = 3'600'000;

const Zone kBerlin{
    "Berlin", kHour, {{At(2026, 3, 29, 1), 2 * kHour}, {At(2026, 10, 25, 1), kHour}}};
const Zone kNewYork{
    "NewYork", -5 * kHour, {{At(2026, 3, 8, 7), -4 * kHour}, {At(2026, 11, 1, 6), -5 * kHour}}};
// Half an hour of summer time, changed at 02:00 local time.
const Zone kLordHowe{
    "LordHowe",
    11 * kHour,
    {{At(2026, 4, 4, 15), 10 * kHour + kHour / 2}, {At(2026, 10, 3, 15, 30), 11 * kHour}}};
const Zone kUtc{"UTC", 0, {}};

struct EndRow {
    const char* name;
    const Zone* zone;
    DateTime start;
    int64_t seconds;
    DateTime end;
    DateTime shownStart;  // the start as it is read, where the clocks skipped it
};

const EndRow kEndRows[] = {
    {"berlin_spring_two_hours", &kBerlin, At(2026, 3, 29, 1, 30), 7200, At(2026, 3, 29, 4, 30), {}},
    {"berlin_spring_a_day", &kBerlin, At(2026, 3, 28, 12), 86400, At(2026, 3, 29, 13), {}},
    {"berlin_spring_skipped_start", &kBerlin, At(2026, 3, 29, 2, 30), 3600, At(2026, 3, 29, 4, 30),
     At(2026, 3, 29, 3, 30)},
    {"berlin_autumn_two_hours",
     &kBerlin,
     At(2026, 10, 25, 1, 30),
     7200,
     At(2026, 10, 25, 2, 30),
     {}},
    {"berlin_autumn_twice_shown_start_is_the_earlier",
     &kBerlin,
     At(2026, 10, 25, 2, 30),
     3600,
     At(2026, 10, 25, 2, 30),
     {}},
    {"berlin_autumn_a_day", &kBerlin, At(2026, 10, 24, 12), 86400, At(2026, 10, 25, 11), {}},
    {"berlin_summer_no_change", &kBerlin, At(2026, 7, 1, 10), 7200, At(2026, 7, 1, 12), {}},
    {"berlin_ninety_days_into_summer",
     &kBerlin,
     At(2026, 3, 1),
     90 * 86400,
     At(2026, 5, 30, 1),
     {}},
    {"new_york_spring", &kNewYork, At(2026, 3, 8, 1, 30), 3600, At(2026, 3, 8, 3, 30), {}},
    {"new_york_spring_skipped_start", &kNewYork, At(2026, 3, 8, 2, 30), 3600, At(2026, 3, 8, 4, 30),
     At(2026, 3, 8, 3, 30)},
    {"new_york_autumn", &kNewYork, At(2026, 11, 1, 0, 30), 7200, At(2026, 11, 1, 1, 30), {}},
    {"new_york_autumn_back_into_the_hour",
     &kNewYork,
     At(2026, 11, 1, 1, 30),
     1800,
     At(2026, 11, 1, 1),
     {}},
    {"lord_howe_autumn_half_hour", &kLordHowe, At(2026, 4, 5, 1), 3600, At(2026, 4, 5, 1, 30), {}},
    {"lord_howe_autumn_inside_the_half_hour",
     &kLordHowe,
     At(2026, 4, 5, 1, 45),
     1800,
     At(2026, 4, 5, 1, 45),
     {}},
    {"lord_howe_spring_half_hour",
     &kLordHowe,
     At(2026, 10, 4, 1, 45),
     1800,
     At(2026, 10, 4, 2, 45),
     {}},
    {"lord_howe_spring_skipped_start", &kLordHowe, At(2026, 10, 4, 2, 15), 3600,
     At(2026, 10, 4, 3, 45), At(2026, 10, 4, 2, 45)},
    {"utc_spring", &kUtc, At(2026, 3, 29, 1, 30), 7200, At(2026, 3, 29, 3, 30), {}},
    {"utc_autumn", &kUtc, At(2026, 10, 25, 1, 30), 7200, At(2026, 10, 25, 3, 30), {}},
};

class ZoneCalendar : public ::testing::Test {
  protected:
    ZoneCalendar() : calc_(form_) {
        form_.clock = At(2026, 1, 2, 9);
        calc_.Create();
        calc_.Reset();
    }

    void Use(const Zone& zone) { form_.zone = zone.Offset(); }
    void Start(DateTime at) {
        Fields().Date(tag::DateStart).Write(at);
        Fields().Time(tag::TimeStart).Write(at);
    }
    void End(DateTime at) {
        Fields().Date(tag::DateEnd).Write(at);
        Fields().Time(tag::TimeEnd).Write(at);
    }
    void Enter(int tag, std::string_view text) {
        Fields().Numeric(tag).SetDecimals(3);
        Fields().Numeric(tag).Edit(text);
        calc_.Calculate(tag);
    }
    DateTime Shown(int timeTag, int dateTag) {
        return AddMs(Fields().Date(dateTag).Read(form_.clock),
                     MsOfDay(Fields().Time(timeTag).Read()));
    }
    FieldSet& Fields() { return form_.Fields(); }

    FakeForm form_;
    Calculator calc_;
};

class EndTest : public ZoneCalendar, public ::testing::WithParamInterface<EndRow> {};

TEST_P(EndTest, TheEndIsWhenTheTimeHasReallyPassed) {
    const EndRow& row = GetParam();
    Use(*row.zone);
    Start(row.start);
    Enter(tag::Seconds, std::to_string(row.seconds));
    EXPECT_EQ(Shown(tag::TimeEnd, tag::DateEnd), row.end);
    EXPECT_EQ(Shown(tag::TimeStart, tag::DateStart),
              row.shownStart == DateTime{} ? row.start : row.shownStart);
    // The duration is the time itself, whatever the clocks did.
    EXPECT_EQ(Fields().Numeric(tag::DurationDays).Value(), row.seconds / 86400);
    EXPECT_EQ(MsOfDay(Fields().Time(tag::DurationTime).Read()), row.seconds % 86400 * 1000);
}

INSTANTIATE_TEST_SUITE_P(Rows, EndTest, ::testing::ValuesIn(kEndRows),
                         [](const auto& info) { return std::string(info.param.name); });

struct StartRow {
    const char* name;
    const Zone* zone;
    DateTime end;
    int64_t seconds;
    DateTime start;
};

const StartRow kStartRows[] = {
    {"berlin_spring", &kBerlin, At(2026, 3, 29, 4, 30), 7200, At(2026, 3, 29, 1, 30)},
    {"berlin_autumn_twice_shown_end_is_the_earlier", &kBerlin, At(2026, 10, 25, 2, 30), 7200,
     At(2026, 10, 25, 0, 30)},
    {"berlin_autumn_after_the_change", &kBerlin, At(2026, 10, 25, 3, 30), 7200,
     At(2026, 10, 25, 2, 30)},
    {"new_york_spring", &kNewYork, At(2026, 3, 8, 3, 30), 3600, At(2026, 3, 8, 1, 30)},
    {"lord_howe_spring", &kLordHowe, At(2026, 10, 4, 3), 3600, At(2026, 10, 4, 1, 30)},
    {"utc", &kUtc, At(2026, 3, 29, 3, 30), 7200, At(2026, 3, 29, 1, 30)},
};

class StartTest : public ZoneCalendar, public ::testing::WithParamInterface<StartRow> {};

TEST_P(StartTest, EditingTheEndMovesTheStartBackByTheRealDuration) {
    const StartRow& row = GetParam();
    Use(*row.zone);
    Enter(tag::Seconds, std::to_string(row.seconds));
    End(row.end);
    Fields().Time(tag::TimeEnd).SetUserChanged(true);
    calc_.Calculate(tag::TimeEnd);
    EXPECT_EQ(Shown(tag::TimeStart, tag::DateStart), row.start);
    EXPECT_EQ(Shown(tag::TimeEnd, tag::DateEnd), row.end);
    EXPECT_EQ(Fields().Numeric(tag::Seconds).Value(), row.seconds);
}

INSTANTIATE_TEST_SUITE_P(Rows, StartTest, ::testing::ValuesIn(kStartRows),
                         [](const auto& info) { return std::string(info.param.name); });

// In the night the clocks go back, 02:30 is shown twice. A start or end that
// shows it keeps the moment it was written for until the user edits it:
// passing through a field, or a calculation that reads it, moves nothing.
TEST_F(ZoneCalendar, ATimeShownTwiceKeepsTheMomentWritten) {
    Use(kBerlin);
    form_.clock = At(2026, 10, 25, 0, 30);
    calc_.Reset();
    Enter(tag::Hours, "3");
    EXPECT_EQ(Shown(tag::TimeEnd, tag::DateEnd), At(2026, 10, 25, 2, 30));  // the second one
    for (int passed : {tag::TimeEnd, tag::DateEnd, tag::TimeStart, tag::DateStart}) {
        calc_.Calculate(passed);
        EXPECT_EQ(Shown(tag::TimeStart, tag::DateStart), At(2026, 10, 25, 0, 30)) << passed;
        EXPECT_EQ(Shown(tag::TimeEnd, tag::DateEnd), At(2026, 10, 25, 2, 30)) << passed;
    }
    calc_.UntilEnd();
    EXPECT_EQ(Fields().Numeric(tag::Seconds).Value(), 10800);

    // The end edited to 05:30: the start is the second 02:30, and stays it
    // when the time is confirmed again.
    Fields().Time(tag::TimeEnd).Edit("05:30:00");
    calc_.Calculate(tag::TimeEnd);
    EXPECT_EQ(Shown(tag::TimeStart, tag::DateStart), At(2026, 10, 25, 2, 30));
    Enter(tag::Hours, "3");
    EXPECT_EQ(Shown(tag::TimeEnd, tag::DateEnd), At(2026, 10, 25, 5, 30));

    // Typed, the same wall-clock time is read as the earlier one.
    Fields().Time(tag::TimeStart).Edit("02:31:00");
    calc_.Calculate(tag::TimeStart);
    EXPECT_EQ(Shown(tag::TimeEnd, tag::DateEnd), At(2026, 10, 25, 4, 31));
}

// "Until this end": the duration from start to end in real time.
struct DeadlineRow {
    const char* name;
    const Zone* zone;
    DateTime start;
    DateTime end;
    long double seconds;
};

const DeadlineRow kDeadlineRows[] = {
    {"berlin_spring_three_hours_on_the_wall", &kBerlin, At(2026, 3, 29, 1), At(2026, 3, 29, 4),
     7200},
    {"berlin_autumn_three_hours_on_the_wall", &kBerlin, At(2026, 10, 25, 1), At(2026, 10, 25, 4),
     14400},
    {"lord_howe_spring", &kLordHowe, At(2026, 10, 4, 1), At(2026, 10, 4, 3), 5400},
    {"lord_howe_autumn", &kLordHowe, At(2026, 4, 5, 1), At(2026, 4, 5, 3), 9000},
    {"new_york_a_short_day", &kNewYork, At(2026, 3, 8), At(2026, 3, 9), 82800},
    {"new_york_a_long_day", &kNewYork, At(2026, 11, 1), At(2026, 11, 2), 90000},
    {"utc", &kUtc, At(2026, 3, 29, 1), At(2026, 3, 29, 4), 10800},
    {"end_before_start_is_nothing", &kUtc, At(2026, 3, 29, 4), At(2026, 3, 29, 1), 0},
    {"end_at_start_is_nothing", &kBerlin, At(2026, 3, 29, 4), At(2026, 3, 29, 4), 0},
};

class DeadlineTest : public ZoneCalendar, public ::testing::WithParamInterface<DeadlineRow> {};

TEST_P(DeadlineTest, SetsTheDurationToTheTimeUntilTheEnd) {
    const DeadlineRow& row = GetParam();
    Use(*row.zone);
    Start(row.start);
    End(row.end);
    calc_.UntilEnd();
    EXPECT_EQ(Fields().Numeric(tag::Seconds).Value(), row.seconds);
    EXPECT_TRUE(form_.warnings.empty());
    if (row.seconds > 0) {
        EXPECT_EQ(Shown(tag::TimeEnd, tag::DateEnd), row.end);
        EXPECT_EQ(Shown(tag::TimeStart, tag::DateStart), row.start);
    }
}

INSTANTIATE_TEST_SUITE_P(Rows, DeadlineTest, ::testing::ValuesIn(kDeadlineRows),
                         [](const auto& info) { return std::string(info.param.name); });

// 500 GiB starting Monday 09:30, done by Friday 17:00: 372,600 seconds.
TEST_F(ZoneCalendar, DeadlineDerivesTheSpeedFromTheSizeEditedBefore) {
    Use(kBerlin);
    Enter(tag::GiB, "500");
    form_.clock = At(2026, 12, 14, 9, 30);
    calc_.StartNow();
    End(At(2026, 12, 18, 17));
    calc_.UntilEnd();
    EXPECT_EQ(Fields().Numeric(tag::Seconds).Value(), 372'600);
    EXPECT_EQ(Fields().Numeric(tag::DurationDays).Value(), 4);
    EXPECT_EQ(Fields().Time(tag::DurationTime).Text(), "07:30:00");
    EXPECT_EQ(Fields().Numeric(tag::BytesPerSec).Text(), "1440877.381");
    EXPECT_EQ(Fields().Numeric(tag::GiB).Text(), "500");
    EXPECT_EQ(Shown(tag::TimeEnd, tag::DateEnd), At(2026, 12, 18, 17));
}

// With the time edited in between, a lock still decides.
TEST_F(ZoneCalendar, DeadlineWithTheSizeLockedDerivesTheSpeed) {
    Enter(tag::GiB, "1");
    Enter(tag::Hours, "5");
    form_.locks.size = true;
    Start(At(2026, 1, 2, 9));
    End(At(2026, 1, 2, 10));
    calc_.UntilEnd();
    EXPECT_EQ(Fields().Numeric(tag::Seconds).Value(), 3600);
    EXPECT_EQ(Fields().Numeric(tag::Hours).Text(), "1");
    EXPECT_EQ(Fields().Numeric(tag::MiB).Text(), "1,024");
    EXPECT_EQ(Fields().Numeric(tag::MBPerSec).Text(), "0.284");
}

TEST_F(ZoneCalendar, DeadlineBeyond1000DaysIsCutWithTheOneWarning) {
    Enter(tag::GiB, "1");
    Start(At(2026, 1, 1));
    End(At(2030, 1, 1));
    calc_.UntilEnd();
    ASSERT_EQ(form_.warnings.size(), 1U);
    EXPECT_EQ(form_.warnings[0].warning, Warning::Limit);
    EXPECT_EQ(Fields().Numeric(tag::Seconds).Value(), 86'400'000);
    EXPECT_EQ(Fields().Numeric(tag::DurationDays).Value(), 1000);
    EXPECT_EQ(Fields().Time(tag::DurationTime).Text(), "00:00:00");
    // The end follows the cut duration.
    EXPECT_EQ(Shown(tag::TimeEnd, tag::DateEnd), At(2028, 9, 27));
}

// 1000 days at 1024 TB/s is beyond the largest size too: one press, one box.
TEST_F(ZoneCalendar, DeadlineCutTwiceWarnsOnce) {
    Enter(tag::TBPerSec, "1024");
    form_.locks.speed = true;
    Start(At(2026, 1, 1));
    End(At(2030, 1, 1));
    calc_.UntilEnd();
    EXPECT_EQ(form_.warnings.size(), 1U);
    EXPECT_EQ(Fields().Numeric(tag::DurationDays).Value(), 1000);
    EXPECT_EQ(Fields().Numeric(tag::TiB).Value(), 1024);
    // The next command warns again.
    calc_.UntilEnd();
    EXPECT_EQ(form_.warnings.size(), 2U);
}

TEST(TimeZone, SkippedAndTwiceShownLocalTimes) {
    const UtcOffset berlin = kBerlin.Offset();
    // 02:30 on the spring day is read with winter time: 01:30 UTC.
    EXPECT_EQ(LocalToUtc(At(2026, 3, 29, 2, 30), berlin), At(2026, 3, 29, 1, 30));
    // 02:30 on the autumn day is the earlier of the two: 00:30 UTC.
    EXPECT_EQ(LocalToUtc(At(2026, 10, 25, 2, 30), berlin), At(2026, 10, 25, 0, 30));
    EXPECT_EQ(UtcToLocal(At(2026, 10, 25, 1, 30), berlin), At(2026, 10, 25, 2, 30));
    EXPECT_EQ(LocalToUtc(At(2026, 10, 25, 3, 30), berlin), At(2026, 10, 25, 2, 30));
    EXPECT_EQ(LocalToUtc(At(2026, 7, 1, 12), berlin), At(2026, 7, 1, 10));
}

}  // namespace
}  // namespace veldrum::test
