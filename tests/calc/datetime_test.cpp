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

constexpr int64_t kHour = 3'600'000;
constexpr int64_t kDay = kMsPerDay;

struct SplitRow {
    const char* name;
    int64_t ms;  // since 30 December 1899 00:00
    int32_t time;
    int32_t date;
};

const SplitRow kSplitRows[] = {
    {"zero_is_day_693594", 0, 0, 693594},
    {"one_ms_before_zero", -1, 86'399'999, 693593},
    {"six_hours_before_zero", -6 * kHour, 18 * kHour, 693593},
    {"whole_day_before_zero", -kDay, 0, 693593},
    {"midnight_a_year_before_zero", -365 * kDay, 0, 693229},
    {"midnight_1_january_1800", -36522 * kDay, 0, 657072},
    {"first_of_january_1900", 2 * kDay, 0, 693596},
    {"2024_03_05_10_00_00_250", 45356 * kDay + 10 * kHour + 250, 10 * kHour + 250, 738950},
    {"last_ms_of_a_day", 45356 * kDay + kDay - 1, 86'399'999, 738950},
    {"first_day_of_year_1", -693593 * kDay, 0, 1},
};

class TimeStampSplitTest : public ::testing::TestWithParam<SplitRow> {};

TEST_P(TimeStampSplitTest, SplitsAndJoinsBack) {
    const SplitRow& row = GetParam();
    const TimeStamp stamp = ToTimeStamp(DateTime{row.ms});
    EXPECT_EQ(stamp.time, row.time);
    EXPECT_EQ(stamp.date, row.date);
    EXPECT_EQ(FromTimeStamp(row.date, row.time), DateTime{row.ms});
    EXPECT_EQ(DateOf(DateTime{row.ms}), DateTime{row.ms - row.time});
    EXPECT_EQ(MsOfDay(DateTime{row.ms}), row.time);
}

INSTANTIATE_TEST_SUITE_P(Rows, TimeStampSplitTest, ::testing::ValuesIn(kSplitRows),
                         [](const auto& info) { return std::string(info.param.name); });

struct JoinRow {
    const char* name;
    int32_t date;
    int64_t timeMs;
    DateTime expected;
};

const JoinRow kJoinRows[] = {
    {"midnight_of_day_zero", 693594, 0, DateTime{0}},
    {"ms_of_a_day_and_more_carry", 693594, kDay + 5, DateTime{kDay + 5}},
    {"carry_over_a_month_end", 738950, 27 * kDay + 1000, At(2024, 4, 1, 0, 0, 1)},
    {"before_1899_12_30", 693593, 18 * kHour, At(1899, 12, 29, 18)},
    {"carry_from_before_zero_across_it", 693593, kDay + 6 * kHour, At(1899, 12, 30, 6)},
    {"thousand_days_and_a_bit", 738950, 1000 * kDay + 86'399'000, At(2026, 11, 30, 23, 59, 59)},
};

class TimeStampJoinTest : public ::testing::TestWithParam<JoinRow> {};

TEST_P(TimeStampJoinTest, CarriesIntoLaterDays) {
    const JoinRow& row = GetParam();
    EXPECT_EQ(FromTimeStamp(row.date, row.timeMs), row.expected);
}

INSTANTIATE_TEST_SUITE_P(Rows, TimeStampJoinTest, ::testing::ValuesIn(kJoinRows),
                         [](const auto& info) { return std::string(info.param.name); });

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

    const CivilDateTime leap = Civil(DateTime{45351 * kDay + 12 * kHour + 34 * 60'000 + 56'789});
    EXPECT_EQ(leap.year, 2024);
    EXPECT_EQ(leap.month, 2u);
    EXPECT_EQ(leap.day, 29u);
    EXPECT_EQ(leap.hour, 12);
    EXPECT_EQ(leap.minute, 34);
    EXPECT_EQ(leap.second, 56);
    EXPECT_EQ(leap.millisecond, 789);
}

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
    EXPECT_EQ(AddMs(At(2023, 2, 28, 12), kDay), At(2023, 3, 1, 12));
}

}  // namespace
}  // namespace veldrum::test
