// SPDX-FileCopyrightText: 2026 The Veldrum developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A transfer under a timetable in Berlin, whose clocks went forward on
// 30 March 2025 at 01:00 UTC and back on 26 October 2025 at 01:00 UTC. Every
// expected instant is in UTC and was worked out by hand from the slots: the
// line's 12,500,000 bytes/s, 512 KiB/s = 524,288 bytes/s, and so on.

#include "calc/schedule.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>

#include "calc/timetable.h"
#include "test_support.h"

namespace veldrum::test {
namespace {

constexpr int64_t kHour = 3'600'000;
constexpr long double kLine = 12'500'000;  // "100 Mbps"
constexpr long double kGiB = 1024.0L * 1024 * 1024;

int64_t BerlinOffset(DateTime utc) {
    if (utc >= At(2025, 3, 30, 1) && utc < At(2025, 10, 26, 1)) {
        return 2 * kHour;
    }
    return kHour;
}

std::optional<DailyQuota> Quota(long double bytes, int64_t dayStartMs = 0,
                                UtcOffset offset = BerlinOffset) {
    return DailyQuota{bytes, dayStartMs, std::move(offset)};
}

Schedule Under(const char* timetable, std::optional<DailyQuota> quota = std::nullopt,
               Direction direction = Direction::Upload, long double line = kLine) {
    const TimetableReading reading = ReadTimetable(timetable);
    EXPECT_EQ(reading.refusal, TimetableRefusal::None) << timetable;
    return {line, WeekCaps(reading.timetable, direction), BerlinOffset, std::move(quota)};
}

struct FinishRow {
    const char* name;
    Schedule schedule;
    DateTime start;
    long double bytes;
    DateTime finish;
};

void PrintTo(const FinishRow& row, std::ostream* os) {
    *os << row.name;
}

const char* const kDayCap = "08:00,512k 23:00,off";

const FinishRow kFinishRows[] = {
    // 07:00-08:00 at the line, 08:00-23:00 at 512 KiB/s, then 2,725.010432 s
    // at the line: 60,325.010 s in all.
    {"monday_100_GiB", Under(kDayCap), At(2025, 3, 24, 6), 100 * kGiB,
     At(2025, 3, 24, 22, 45, 25, 11)},
    // The night the clocks go forward has 8 hours from 23:00 to 08:00; then
    // 15 h at 512 KiB/s and 935.07584 s at the line: 83,735.076 s.
    {"spring_night_400_GB", Under(kDayCap), At(2025, 3, 29, 22), 400e9L,
     At(2025, 3, 30, 21, 15, 35, 76)},
    // The night the clocks go back has 10 hours, 450 GB at the line; 15 h at
    // 512 KiB/s leave 21,688,448,000 bytes, 1,735.07584 s from 23:00.
    {"autumn_night_500_GB", Under("08:00,512k 23:00,off"), At(2025, 10, 25, 21), 500e9L,
     At(2025, 10, 26, 22, 28, 55, 76)},
    // Mondays to Fridays capped, the weekend free: 12 h of Friday at 1 MiB/s,
    // then 4,376.121344 s at the line from Saturday 00:00.
    {"weekdays_capped", Under("Mon-00:00,1M Sat-00:00,off"), At(2025, 3, 28, 11), 100e9L,
     At(2025, 3, 29, 0, 12, 56, 122)},
    // Sunday has no slot of its own: Saturday's holds until Monday 00:00.
    {"sunday_wraps_to_saturday", Under("Mon-00:00,1M Sat-00:00,off"), At(2025, 3, 30, 20), 100e9L,
     At(2025, 3, 31, 0, 38, 56, 744)},
    // 0 is no cap: an hour at the line is 45 GB.
    {"zero_is_no_cap", Under("08:00,0 20:00,1M"), At(2025, 3, 24, 7), 45e9L, At(2025, 3, 24, 8)},
    // The download's 1 MiB/s of a pair: 3,600 s for 3,774,873,600 bytes.
    {"pair_download", Under("08:00,10M:1M 23:00,off", std::nullopt, Direction::Download),
     At(2025, 3, 24, 7), 3'774'873'600.0L, At(2025, 3, 24, 8)},
    {"pair_upload", Under("08:00,10M:1M 23:00,off"), At(2025, 3, 24, 7), 37'748'736'000.0L,
     At(2025, 3, 24, 8)},
    // A cap above the line's speed leaves the line's speed: 1 MB/s.
    {"cap_above_the_line", Under("2M", std::nullopt, Direction::Upload, 1e6L), At(2025, 3, 24, 7),
     3.6e9L, At(2025, 3, 24, 8)},
    // The quota of 100 GB from 00:00: Monday stops at 23:35:35 with
    // 7,374,182,400 bytes left, 589.934592 s from Tuesday 00:00.
    {"monday_100_GiB_quota", Under(kDayCap, Quota(100e9L)), At(2025, 3, 24, 6), 100 * kGiB,
     At(2025, 3, 24, 23, 9, 49, 935)},
    // 45 GB on Saturday, 100 GB on each of Sunday, Monday and Tuesday, each
    // before 08:00, and the last 55 GB in 4,400 s on Wednesday: Wednesday
    // 01:13:20 summer time.
    {"spring_night_400_GB_quota", Under(kDayCap, Quota(100e9L)), At(2025, 3, 29, 22), 400e9L,
     At(2025, 4, 1, 23, 13, 20)},
    // A quota whose day starts at 12:00 UTC: 10 GB in 800 s before noon, the
    // next 10 GB from noon.
    {"quota_day_of_its_own_zone",
     Under("off", Quota(10e9L, 12 * kHour, [](DateTime) { return int64_t{0}; })),
     At(2025, 3, 24, 11), 15e9L, At(2025, 3, 24, 12, 6, 40)},
};

class ScheduleFinish : public ::testing::TestWithParam<FinishRow> {};

TEST_P(ScheduleFinish, EndsAtTheInstant) {
    const FinishRow& row = GetParam();
    const std::optional<DateTime> finish = FinishOf(row.schedule, row.start, row.bytes);
    ASSERT_TRUE(finish.has_value());
    EXPECT_EQ(finish->ms, row.finish.ms) << "off by " << finish->ms - row.finish.ms << " ms";
}

INSTANTIATE_TEST_SUITE_P(Rows, ScheduleFinish, ::testing::ValuesIn(kFinishRows),
                         [](const ::testing::TestParamInfo<FinishRow>& info) {
                             return std::string(info.param.name);
                         });

TEST(ScheduleFinish, NeverWithoutALineSpeedOrAQuota) {
    EXPECT_FALSE(
        FinishOf(Under(kDayCap, std::nullopt, Direction::Upload, 0), At(2025, 3, 24, 6), 1e9L));
    EXPECT_FALSE(FinishOf(Under(kDayCap, Quota(0)), At(2025, 3, 24, 6), 1e9L));
    EXPECT_EQ(FinishOf(Under(kDayCap), At(2025, 3, 24, 6), 0), At(2025, 3, 24, 6));
}

struct MovedRow {
    const char* name;
    Schedule schedule;
    DateTime start;
    int64_t durationMs;
    long double bytes;
};

void PrintTo(const MovedRow& row, std::ostream* os) {
    *os << row.name;
}

const MovedRow kMovedRows[] = {
    // 45 GB, 15 h at 2 MiB/s and 8 h at the line.
    {"monday_day", Under("08:00,2M 23:00,off"), At(2025, 3, 24, 6), 24 * kHour, 518'246'208'000.0L},
    // 100 GB on Monday by 08:00 plus 2 MiB/s, then 7 h at the line cut to
    // the next 100 GB.
    {"monday_day_quota", Under("08:00,2M 23:00,off", Quota(100e9L)), At(2025, 3, 24, 6), 24 * kHour,
     200e9L},
    // The clocks skip 02:30: the slot starts when they jump to 03:00, so
    // 2 h at the line, then an hour at 1 MiB/s.
    {"spring_skipped_slot", Under("02:30,1M 05:00,off"), At(2025, 3, 29, 23), 3 * kHour,
     93'774'873'600.0L},
    // The clocks show 02:00 to 03:00 twice: the slot of 02:30 holds from each
    // 02:30, the one before it from the second 02:00: half hours at the line,
    // 1 MiB/s, the line, then 2.5 h at 1 MiB/s.
    {"autumn_twice_shown_hour", Under("02:30,1M 05:00,off"), At(2025, 10, 26, 0), 4 * kHour,
     56'324'620'800.0L},
    {"off_moves_at_the_line", Under("off"), At(2025, 3, 24, 6), kHour, 45e9L},
};

class ScheduleMoved : public ::testing::TestWithParam<MovedRow> {};

TEST_P(ScheduleMoved, MovesTheBytes) {
    const MovedRow& row = GetParam();
    EXPECT_NEAR(static_cast<double>(MovedIn(row.schedule, row.start, row.durationMs)),
                static_cast<double>(row.bytes), 0.5);
}

INSTANTIATE_TEST_SUITE_P(Rows, ScheduleMoved, ::testing::ValuesIn(kMovedRows),
                         [](const ::testing::TestParamInfo<MovedRow>& info) {
                             return std::string(info.param.name);
                         });

struct SpeedRow {
    const char* name;
    Schedule schedule;
    DateTime start;
    DateTime end;
    long double bytes;
    std::optional<long double> speed;
};

void PrintTo(const SpeedRow& row, std::ostream* os) {
    *os << row.name;
}

const SpeedRow kSpeedRows[] = {
    {"no_timetable", Under("off"), At(2025, 3, 24, 6), At(2025, 3, 24, 8, 46, 40), 100e9L, 1e7L},
    // Below the cap the capped hour moves at the line's speed too: 7,200 s.
    {"below_the_cap", Under("08:00,1M 09:00,off"), At(2025, 3, 24, 7), At(2025, 3, 24, 9), 7.2e9L,
     1e6L},
    // Above it the capped hour moves 3,774,873,600 bytes, the free one the rest.
    {"above_the_cap", Under("08:00,1M 09:00,off"), At(2025, 3, 24, 7), At(2025, 3, 24, 9),
     11'324'620'800.0L, 2'097'152.0L},
    {"caps_alone_too_low", Under("10M"), At(2025, 3, 24, 7), At(2025, 3, 24, 8), 100e9L,
     std::nullopt},
    {"quota_too_low", Under("off", Quota(10e9L)), At(2025, 3, 24, 7), At(2025, 3, 26, 7), 100e9L,
     std::nullopt},
};

class ScheduleSpeed : public ::testing::TestWithParam<SpeedRow> {};

TEST_P(ScheduleSpeed, FindsTheLowestLineSpeed) {
    const SpeedRow& row = GetParam();
    const std::optional<long double> speed =
        LowestLineSpeed(row.schedule, row.start, row.end, row.bytes);
    ASSERT_EQ(speed.has_value(), row.speed.has_value());
    if (speed) {
        EXPECT_NEAR(static_cast<double>(*speed), static_cast<double>(*row.speed), 1e-3);
    }
}

INSTANTIATE_TEST_SUITE_P(Rows, ScheduleSpeed, ::testing::ValuesIn(kSpeedRows),
                         [](const ::testing::TestParamInfo<SpeedRow>& info) {
                             return std::string(info.param.name);
                         });

// The first worked example backwards: the speed that ends 100 GiB at its
// finish is the line's, to within the millisecond the finish is rounded to.
TEST(ScheduleSpeed, UndoesTheFinish) {
    const Schedule schedule = Under(kDayCap);
    const std::optional<long double> speed =
        LowestLineSpeed(schedule, At(2025, 3, 24, 6), At(2025, 3, 24, 22, 45, 25, 11), 100 * kGiB);
    ASSERT_TRUE(speed.has_value());
    EXPECT_NEAR(static_cast<double>(*speed), static_cast<double>(kLine), 2.0);
}

TEST(WeekCaps, EveryDayOnceAndTheLaterOfTwoAtOneMinute) {
    const Timetable both = ReadTimetable("Mon-00:00,512 12:00,1M 12:00,2M Sun-20:00,off").timetable;
    // Saturday's 12:00 holds on through Sunday's 12:00, the same cap, so the
    // week's first change is Sunday 20:00.
    const std::vector<WeekCap> expected = {
        {20 * kHour, 0},                    // Sunday 20:00
        {kMsPerDay, 512 << 10},             // Monday 00:00
        {kMsPerDay + 12 * kHour, 2 << 20},  // Monday 12:00, then every day the same
    };
    EXPECT_EQ(WeekCaps(both, Direction::Upload), expected);
}

}  // namespace
}  // namespace veldrum::test
