// SPDX-FileCopyrightText: 2026 The Veldrum developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "datetime.h"

namespace veldrum {
namespace {

using std::chrono::days;
using std::chrono::milliseconds;
using std::chrono::sys_days;

// 30 December 1899 counted from the system clock's epoch, 1 January 1970.
constexpr sys_days kZeroDay{std::chrono::year{1899} / 12 / 30};

// Days since the zero day, rounded down, so a time before it still belongs to
// the day it falls on.
days DayIndex(DateTime value) {
    return std::chrono::floor<days>(milliseconds{value.ms});
}

}  // namespace

DateTime DateOf(DateTime value) {
    return {milliseconds{DayIndex(value)}.count()};
}

int64_t MsOfDay(DateTime value) {
    return (milliseconds{value.ms} - DayIndex(value)).count();
}

DateTime AddMs(DateTime value, int64_t ms) {
    return {value.ms + ms};
}

std::chrono::year_month_day CivilDate(DateTime value) {
    return std::chrono::year_month_day{kZeroDay + DayIndex(value)};
}

CivilDateTime Civil(DateTime value) {
    const auto date = CivilDate(value);
    const std::chrono::hh_mm_ss time{milliseconds{MsOfDay(value)}};
    return {static_cast<int>(date.year()),
            static_cast<unsigned>(date.month()),
            static_cast<unsigned>(date.day()),
            static_cast<int>(time.hours().count()),
            static_cast<int>(time.minutes().count()),
            static_cast<int>(time.seconds().count()),
            static_cast<int>(time.subseconds().count())};
}

DateTime FromCivilDate(std::chrono::year_month_day date) {
    return {milliseconds{sys_days{date} - kZeroDay}.count()};
}

DateTime FromCivil(const CivilDateTime& c) {
    const auto date =
        std::chrono::year{c.year} / std::chrono::month{c.month} / std::chrono::day{c.day};
    return AddMs(FromCivilDate(date),
                 ((int64_t{c.hour} * 60 + c.minute) * 60 + c.second) * 1000 + c.millisecond);
}

}  // namespace veldrum
