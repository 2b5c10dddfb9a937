// SPDX-FileCopyrightText: 2026 The Veldrum developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <chrono>
#include <cstdint>
#include <vector>

#include "calc/datetime.h"

namespace veldrum::test {

// The moments Central European clocks change, in UTC: summer time from the
// last Sunday of March to the last Sunday of October, at 01:00 UTC, for each
// year from `first` to `last`.
inline std::vector<DateTime> EuropeanChanges(int first, int last) {
    using namespace std::chrono;
    constexpr int64_t kHour = 3'600'000;
    std::vector<DateTime> changes;
    for (int y = first; y <= last; ++y) {
        for (const unsigned m : {3U, 10U}) {
            const year_month_weekday_last sunday{year{y} / month{m} / Sunday[std::chrono::last]};
            changes.push_back(DateTime{FromCivilDate(year_month_day{sys_days{sunday}}).ms + kHour});
        }
    }
    return changes;
}

}  // namespace veldrum::test
