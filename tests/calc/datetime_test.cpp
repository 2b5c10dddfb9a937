// SPDX-FileCopyrightText: 2026 The Veldrum developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <string>
#include <utility>

#include "calc/datetime.h"
#include "test_support.h"

namespace veldrum::test {
namespace {

// 64 bits are needed for the products below: 36,522 days alone are over three million million
// milliseconds, far beyond 32 bits.
constexpr int64_t kHour = 3'600'000;
constexpr int64_t kDay = kMsPerDay;

// One moment and its two halves, the midnight that starts its day and the milliseconds since then.
struct SplitRow {
    const char* name;
    int64_t ms;  // since 30 December 1899 00:00
    // Counted forwards from midnight also before zero, so it is never negative and stays below a
    // day's 86,400,000.
    int64_t time;
    DateTime midnight;
};

// The split rounds down to the earlier midnight, not towards zero. Six hours before zero is 18:00
// on 29 December: the day starts at minus 24 hours, and 18 hours of it have passed.
const SplitRow kSplitRows[] = {
    {"zero_is_30_december_1899", 0, 0, At(1899, 12, 30)},
    {"one_ms_before_zero", -1, 86'399'999, At(1899, 12, 29)},
    {"six_hours_before_zero", -6 * kHour, 18 * kHour, At(1899, 12, 29)},
    {"whole_day_before_zero", -kDay, 0, At(1899, 12, 29)},
    {"midnight_a_year_before_zero", -365 * kDay, 0, At(1898, 12, 30)},
    {"midnight_1_january_1800", -36522 * kDay, 0, At(1800, 1, 1)},
    {"first_of_january_1900", 2 * kDay, 0, At(1900, 1, 1)},
    {"2024_03_05_10_00_00_250", 45356 * kDay + 10 * kHour + 250, 10 * kHour + 250, At(2024, 3, 5)},
    {"last_ms_of_a_day", 45356 * kDay + kDay - 1, 86'399'999, At(2024, 3, 5)},
    {"first_day_of_year_1", -693593 * kDay, 0, At(1, 1, 1)},
};

class DayAndTimeOfDayTest : public ::testing::TestWithParam<SplitRow> {};

TEST_P(DayAndTimeOfDayTest, SplitsAndJoinsBack) {
    const SplitRow& row = GetParam();
    EXPECT_EQ(DateOf(DateTime{row.ms}), row.midnight);
    EXPECT_EQ(MsOfDay(DateTime{row.ms}), row.time);
    // Joining the halves must give back the exact count, so both roundings above have to agree
    // with each other.
    EXPECT_EQ(AddMs(row.midnight, row.time), DateTime{row.ms});
}

INSTANTIATE_TEST_SUITE_P(Rows, DayAndTimeOfDayTest, ::testing::ValuesIn(kSplitRows),
                         [](const auto& info) { return std::string(info.param.name); });

struct JoinRow {
    const char* name;
    DateTime midnight;
    // May be longer than a day; the surplus has to move the date on.
    int64_t timeMs;
    DateTime expected;
};

// In the month-end row, 27 days after 5 March would be 32 March, which is 1 April, and the
// remaining 1000 ms give 00:00:01. The next rows do the same from a midnight before zero, where
// the sum may stay negative or cross over.
const JoinRow kJoinRows[] = {
    {"midnight_of_day_zero", At(1899, 12, 30), 0, DateTime{0}},
    {"ms_of_a_day_and_more_carry", At(1899, 12, 30), kDay + 5, DateTime{kDay + 5}},
    {"carry_over_a_month_end", At(2024, 3, 5), 27 * kDay + 1000, At(2024, 4, 1, 0, 0, 1)},
    {"before_1899_12_30", At(1899, 12, 29), 18 * kHour, At(1899, 12, 29, 18)},
    {"carry_from_before_zero_across_it", At(1899, 12, 29), kDay + 6 * kHour, At(1899, 12, 30, 6)},
    {"thousand_days_and_a_bit", At(2024, 3, 5), 1000 * kDay + 86'399'000,
     At(2026, 11, 30, 23, 59, 59)},
};

class AddMsTest : public ::testing::TestWithParam<JoinRow> {};

TEST_P(AddMsTest, CarriesIntoLaterDays) {
    const JoinRow& row = GetParam();
    EXPECT_EQ(AddMs(row.midnight, row.timeMs), row.expected);
}

INSTANTIATE_TEST_SUITE_P(Rows, AddMsTest, ::testing::ValuesIn(kJoinRows),
                         [](const auto& info) { return std::string(info.param.name); });

// One millisecond before zero must read as 23:59:59.999 on the 29th. A plain integer division
// truncates towards zero and would put it on the 30th with a negative time.
TEST(Civil, ReadsTheCalendarOnBothSidesOfZero) {
    const CivilDateTime before = Civil(DateTime{-1});
    EXPECT_EQ(before.year, 1899);
    EXPECT_EQ(before.month, 12u);
    EXPECT_EQ(before.day, 29u);
    EXPECT_EQ(before.hour, 23);
    EXPECT_EQ(before.minute, 59);
    EXPECT_EQ(before.second, 59);
    EXPECT_EQ(before.millisecond, 999);

    // Midnight before zero is the start of its own day, not the end of the one before.
    for (const auto& [ms, day] : {std::pair{-kDay, 29u}, {-2 * kDay, 28u}}) {
        const CivilDateTime midnight = Civil(DateTime{ms});
        EXPECT_EQ(midnight.year, 1899);
        EXPECT_EQ(midnight.month, 12u);
        EXPECT_EQ(midnight.day, day);
        EXPECT_EQ(midnight.hour, 0);
        EXPECT_EQ(midnight.minute, 0);
        EXPECT_EQ(midnight.second, 0);
        EXPECT_EQ(midnight.millisecond, 0);
    }

    // Day 45351 is 29 February 2024. The 56,789 ms on top of 12 hours and 34 minutes have to split
    // into 56 seconds and 789 milliseconds.
    const CivilDateTime leap = Civil(DateTime{45351 * kDay + 12 * kHour + 34 * 60'000 + 56'789});
    EXPECT_EQ(leap.year, 2024);
    EXPECT_EQ(leap.month, 2u);
    EXPECT_EQ(leap.day, 29u);
    EXPECT_EQ(leap.hour, 12);
    EXPECT_EQ(leap.minute, 34);
    EXPECT_EQ(leap.second, 56);
    EXPECT_EQ(leap.millisecond, 789);
}

// Goes from calendar dates to counts and back. The pair around 1 January 1800 fixes the day
// boundary: midnight belongs to the new year, and one millisecond less is still 31 December 1799.
TEST(Civil, BuildsFromTheCalendar) {
    using namespace std::chrono;
    EXPECT_EQ(FromCivilDate(year{1899} / 12 / 30), DateTime{0});
    EXPECT_EQ(FromCivilDate(year{2000} / 1 / 1), DateTime{36526 * kDay});
    EXPECT_EQ(FromCivilDate(year{1899} / 12 / 29), DateTime{-kDay});
    EXPECT_EQ(FromCivil({2024, 3, 5, 10, 0, 0, 250}), DateTime{45356 * kDay + 10 * kHour + 250});
    EXPECT_EQ(CivilDate(DateTime{-1}), year{1899} / 12 / 29);
    EXPECT_EQ(CivilDate(DateTime{-36522 * kDay}), year{1800} / 1 / 1);
    EXPECT_EQ(CivilDate(DateTime{-36522 * kDay - 1}), year{1799} / 12 / 31);
    EXPECT_EQ(CivilDate(DateTime{45357 * kDay}), year{2024} / 3 / 6);
}

TEST(DateTimeArithmetic, MovesAcrossZero) {
    // 25 hours back from 10:00 on 30 December 1899 is 09:00 the day before.
    EXPECT_EQ(AddMs(At(1899, 12, 30, 10), -25 * kHour), At(1899, 12, 29, 9));
    EXPECT_EQ(AddMs(At(1899, 12, 29, 23), 2 * kHour), At(1899, 12, 30, 1));
    EXPECT_EQ(AddMs(At(2024, 2, 28, 12), kDay), At(2024, 2, 29, 12));
    // The same step as the line above in a year without a leap day, so 28 February is followed by
    // 1 March.
    EXPECT_EQ(AddMs(At(2023, 2, 28, 12), kDay), At(2023, 3, 1, 12));
}

}  // namespace
}  // namespace veldrum::test
