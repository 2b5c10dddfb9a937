// SPDX-FileCopyrightText: 2026 The Veldrum developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Random timetables and quotas in a zone with summer time: the finish, the
// size moved and the lowest line speed must agree with one another. Re-run a
// failure with VELDRUM_SEED=<seed>.

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "calc/schedule.h"
#include "calc/time_zone.h"
#include "calc/timetable.h"
#include "european_summer_time.h"
#include "test_support.h"

namespace veldrum::test {
namespace {

// Draws up to 300 random cases and holds the schedule functions against one another instead of
// against a table of expected results. A case is a timetable text read into weekly caps, a line
// speed and, about half the time, a daily quota. FinishOf gives the finish, MovedIn measures the
// bytes moved by then and one millisecond earlier, and LowestLineSpeed must agree with the line
// speed over the same span. One generator feeds the draws in sequence, so adding or moving a draw
// changes the later cases of a seed.
constexpr int64_t kHour = 3'600'000;
constexpr uint64_t kDefaultSeed = 20250330;

std::string RandomTimetable(std::mt19937_64& rng) {
    static const char* const days[] = {"",           "Sun-", "mon-", "TUE-",
                                       "Wednesday-", "thu-", "Fri-", "saturday-"};
    static const char* const rates[] = {"off", "0", "512k", "2M", "100", "10M:1M", "3M"};
    const int count = static_cast<int>(rng() % 6) + 1;
    std::string text;
    for (int i = 0; i < count; ++i) {
        char clock[6];
        // Often at the hours the clocks change.
        const int hour = rng() % 3 == 0 ? 2 : static_cast<int>(rng() % 24);
        std::snprintf(clock, sizeof clock, "%02d:%02d", hour, static_cast<int>(rng() % 4) * 15);
        text += std::string(i == 0 ? "" : " ") + days[rng() % 8] + clock + "," + rates[rng() % 7];
    }
    return text;
}

TEST(PropertySchedule, FinishSizeAndSpeedAgree) {
    const uint64_t seed = EnvNumber("VELDRUM_SEED").value_or(kDefaultSeed);
    SCOPED_TRACE(::testing::Message() << "VELDRUM_SEED=" << seed);
    std::mt19937_64 rng(seed);
    const std::vector<DateTime> changes = EuropeanChanges(2024, 2027);
    const UtcOffset offset = [&changes](DateTime utc) {
        int64_t ms = kHour;
        // The loop stops at the first change still to come, so the list has to ascend and begin
        // with a spring change: an even index gives two hours, an odd one gives one. A time equal
        // to a change already has the new offset.
        for (size_t i = 0; i < changes.size() && utc >= changes[i]; ++i) {
            ms = i % 2 == 0 ? 2 * kHour : kHour;
        }
        return ms;
    };
    int failures = 0;
    for (int i = 0; i < 300 && failures < 5; ++i) {
        const std::string text = RandomTimetable(rng);
        const TimetableReading reading = ReadTimetable(text);
        ASSERT_EQ(reading.refusal, TimetableRefusal::None) << text;
        Schedule schedule{
            static_cast<long double>(1'000'000 + rng() % 20'000'000),
            WeekCaps(reading.timetable, rng() % 2 == 0 ? Direction::Upload : Direction::Download),
            offset, std::nullopt};
        if (rng() % 2 == 0) {
            schedule.quota = DailyQuota{static_cast<long double>(1 + rng() % 200) * 1e9L,
                                        static_cast<int64_t>(rng() % 24) * kHour, offset};
        }
        // Starts around both changes of 2025 and elsewhere.
        const DateTime starts[] = {At(2025, 3, 29), At(2025, 10, 25), At(2025, 6, 1)};
        const DateTime start =
            AddMs(starts[rng() % 3], static_cast<int64_t>(rng() % (3 * kMsPerDay)));
        const long double bytes = static_cast<long double>(1 + rng() % 2'000'000) * 1e6L;
        const std::optional<DateTime> finish = FinishOf(schedule, start, bytes);
        ASSERT_TRUE(finish.has_value()) << text;
        const int64_t took = finish->ms - start.ms;
        // The allowance grows with the amount because rounding does: for 2e12 bytes, the largest
        // size drawn, it is 2 + 1 = 3 bytes.
        const long double slack = bytes * 1e-12L + 1;
        const long double by = MovedIn(schedule, start, took);
        const long double before = MovedIn(schedule, start, took - 1);
        const std::optional<long double> speed = LowestLineSpeed(schedule, start, *finish, bytes);
        // No quota day moves more than the quota.
        bool withinQuota = true;
        if (schedule.quota) {
            // Shifting local time back by the day's start turns a quota day into a calendar day.
            // With a start at 06:00, a transfer beginning at 03:00 on 29 March shifts to 21:00 on
            // the 28th and so belongs to the quota day of the 28th.
            const DateTime firstDay =
                DateOf(AddMs(UtcToLocal(start, offset), -schedule.quota->dayStartMs));
            long double movedBefore = 0;
            for (DateTime day = firstDay; withinQuota; day = AddMs(day, kMsPerDay)) {
                // The day's end is built in local time and only then converted, so a day of 23 or
                // 25 hours ends where the clocks say.
                const DateTime next =
                    LocalToUtc(AddMs(day, kMsPerDay + schedule.quota->dayStartMs), offset);
                // MovedIn counts from the start of the transfer, so a single day's share is the
                // difference between two successive totals.
                const long double moved = MovedIn(schedule, start, next.ms - start.ms);
                withinQuota = moved - movedBefore <= schedule.quota->bytes * (1 + 1e-12L) + 1;
                movedBefore = moved;
                if (next >= *finish) {
                    break;
                }
            }
        }
        // And a hair less speed is too slow.
        bool lowest = true;
        // Speeds of one byte per second or less are left out of this check.
        if (speed && *speed > 1) {
            Schedule slower = schedule;
            slower.lineBytesPerSecond = *speed * (1 - 1e-6L);
            lowest = MovedIn(slower, start, took) < bytes;
        }
        // The finish has to be the first millisecond that suffices: enough is moved by it and not
        // clearly more one millisecond before. The lowest speed may not exceed the line's own,
        // which is already known to make that finish.
        const bool ok = withinQuota && lowest && by >= bytes - slack && before < bytes + slack &&
                        speed.has_value() &&
                        *speed <= schedule.lineBytesPerSecond * (1 + 1e-9L) + 1e-3L;
        if (!ok) {
            ++failures;
            ADD_FAILURE() << "case " << i << " [" << text << "] line "
                          << static_cast<double>(schedule.lineBytesPerSecond) << " quota "
                          << (schedule.quota ? static_cast<double>(schedule.quota->bytes) : 0)
                          << " start " << start.ms << " bytes " << static_cast<double>(bytes)
                          << ": finish " << finish->ms << ", moved by it "
                          << static_cast<double>(by) << ", a ms before "
                          << static_cast<double>(before) << ", lowest speed "
                          << (speed ? static_cast<double>(*speed) : -1.0)
                          << (withinQuota ? "" : ", a day beyond the quota")
                          << (lowest ? "" : ", a lower speed does it too");
        }
    }
}

}  // namespace
}  // namespace veldrum::test
