// SPDX-FileCopyrightText: 2026 The Veldrum developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <chrono>
#include <cstdint>

namespace veldrum {

inline constexpr int64_t kMsPerDay = 86'400'000;

// A wall-clock date and time to the millisecond, counted from 30 December 1899
// 00:00 (the value 0). Being a plain count, moving it by any number of
// milliseconds is exact calendar arithmetic on either side of that day; no time
// zone is ever involved.
struct DateTime {
    int64_t ms = 0;

    friend constexpr bool operator==(DateTime, DateTime) = default;
    friend constexpr auto operator<=>(DateTime, DateTime) = default;
};

// Midnight of the value's day, and the milliseconds since that midnight.
DateTime DateOf(DateTime value);
int64_t MsOfDay(DateTime value);
DateTime AddMs(DateTime value, int64_t ms);

struct CivilDateTime {
    int year = 1899;
    unsigned month = 12;
    unsigned day = 30;
    int hour = 0;
    int minute = 0;
    int second = 0;
    int millisecond = 0;
};

std::chrono::year_month_day CivilDate(DateTime value);
CivilDateTime Civil(DateTime value);
DateTime FromCivilDate(std::chrono::year_month_day date);
// The fields must describe a real date and a time within its day.
DateTime FromCivil(const CivilDateTime& c);

}  // namespace veldrum
