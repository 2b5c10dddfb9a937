// SPDX-FileCopyrightText: 2026 The Veldrum developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "datetime.h"
#include "time_zone.h"
#include "timetable.h"

namespace veldrum {

// A transfer under a timetable: the rate at each moment is the line's speed,
// capped by the slot in force and stopped once the day's quota has moved.
// Slots start at their wall-clock minute in the user's zone, so a night the
// clocks change has 23 or 25 hours, and a slot whose minute the clocks skip
// starts when they pass it. The arithmetic walks from one change of rate to
// the next (a slot, a day of the quota, a change of the clocks), never second
// by second.

inline constexpr int64_t kMsPerWeek = 7 * kMsPerDay;

// A cap from its start in the week, counted from Sunday 00:00; 0 is no cap.
struct WeekCap {
    int64_t startMs = 0;
    int64_t bytesPerSecond = 0;

    friend bool operator==(const WeekCap&, const WeekCap&) = default;
};

enum class Direction { Upload, Download };

// The week's caps in order, each differing from the one before it; empty
// where the timetable has no slots.
std::vector<WeekCap> WeekCaps(const Timetable& timetable, Direction direction);

// At most `bytes` a day, the day starting at a wall-clock time in a zone of
// its own (a provider's, or the user's).
struct DailyQuota {
    long double bytes = 0;
    int64_t dayStartMs = 0;  // since local midnight
    UtcOffset offset;
};

struct Schedule {
    long double lineBytesPerSecond = 0;
    std::vector<WeekCap> caps;  // none: the line's speed all week
    UtcOffset offset;           // the user's zone, which the slots follow
    std::optional<DailyQuota> quota;
};

// The instant, in UTC, the last byte has moved: rounded up to the whole
// millisecond. Nothing where it never does (no line speed, a quota of 0).
std::optional<DateTime> FinishOf(const Schedule& schedule, DateTime startUtc, long double bytes);

// The bytes moved from the start for the duration, in real time.
long double MovedIn(const Schedule& schedule, DateTime startUtc, int64_t durationMs);

// The lowest line speed that moves the bytes between the two instants, the
// schedule's own line speed aside; nothing where none can, the caps or the
// quota alone being too low.
std::optional<long double> LowestLineSpeed(const Schedule& schedule, DateTime startUtc,
                                           DateTime endUtc, long double bytes);

}  // namespace veldrum
