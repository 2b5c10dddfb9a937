// SPDX-FileCopyrightText: 2026 The Veldrum developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <benchmark/benchmark.h>

#include <chrono>
#include <string>
#include <vector>

#include "calc/schedule.h"
#include "calc/timetable.h"
#include "european_summer_time.h"

namespace veldrum {
namespace {

constexpr int64_t kHour = 3'600'000;

// A week of 100 slots: each day from 06:00 every 10 to 20 minutes, the caps
// running from 100 KiB/s to 10 MiB/s and off.
std::string HundredSlots() {
    static const char* const days[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
    std::string text;
    for (int i = 0; i < 100; ++i) {
        const int minute = 6 * 60 + (i % 15) * 67;
        const std::string rate = i % 5 == 4 ? "off" : std::to_string(100 + 700 * (i % 15)) + "k";
        const auto twoDigits = [](int n) {
            return std::string{static_cast<char>('0' + n / 10), static_cast<char>('0' + n % 10)};
        };
        const std::string clock = twoDigits(minute / 60 % 24) + ":" + twoDigits(minute % 60);
        text += std::string(text.empty() ? "" : " ") + days[i % 7] + "-" + clock + "," + rate;
    }
    return text;
}

struct ThousandDays {
    std::vector<DateTime> changes = test::EuropeanChanges(2025, 2030);
    Schedule schedule;
    DateTime start = FromCivilDate(std::chrono::year{2025} / 3 / 24);
    long double bytes = 0;

    // False where the timetable was not read.
    bool Make() {
        const UtcOffset offset = [this](DateTime utc) {
            int64_t ms = kHour;
            for (size_t i = 0; i < changes.size() && utc >= changes[i]; ++i) {
                ms = i % 2 == 0 ? 2 * kHour : kHour;
            }
            return ms;
        };
        const TimetableReading reading = ReadTimetable(HundredSlots());
        if (reading.refusal != TimetableRefusal::None || reading.timetable.slots.size() != 100) {
            return false;
        }
        schedule = {12'500'000, WeekCaps(reading.timetable, Direction::Upload), offset,
                    DailyQuota{200e9L, 0, offset}};
        bytes = MovedIn(schedule, start, 1000 * kMsPerDay);
        return true;
    }
};

// The finish of a transfer 1000 days long under the slots and a daily quota.
void BM_FinishThousandDaysOut(benchmark::State& state) {
    ThousandDays t;
    if (!t.Make()) {
        state.SkipWithError("the timetable was not read");
        return;
    }
    for (auto _ : state) {
        benchmark::DoNotOptimize(FinishOf(t.schedule, t.start, t.bytes));
    }
}
BENCHMARK(BM_FinishThousandDaysOut)->Unit(benchmark::kMicrosecond);

// The lowest line speed for the same transfer by the same end.
void BM_LowestSpeedThousandDays(benchmark::State& state) {
    ThousandDays t;
    if (!t.Make()) {
        state.SkipWithError("the timetable was not read");
        return;
    }
    const DateTime end = AddMs(t.start, 1000 * kMsPerDay);
    for (auto _ : state) {
        benchmark::DoNotOptimize(LowestLineSpeed(t.schedule, t.start, end, t.bytes));
    }
}
BENCHMARK(BM_LowestSpeedThousandDays)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace veldrum
