// SPDX-FileCopyrightText: 2026 The Veldrum developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "schedule.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <limits>

namespace veldrum {
namespace {

constexpr long double kForever = std::numeric_limits<long double>::infinity();

// The day a local time falls on, counted as DateTime counts them.
int64_t DayOf(int64_t localMs) {
    return std::chrono::floor<std::chrono::days>(std::chrono::milliseconds{localMs}).count();
}

// Sunday 0 to Saturday 6.
int64_t Weekday(int64_t localMs) {
    using namespace std::chrono;
    constexpr sys_days kDayZero{year{1899} / December / 30};
    return weekday(kDayZero + days{DayOf(localMs)}).c_encoding();
}

// A zone's offset, asked once per instant: a stretch's end is the next one's
// start.
class Offsets {
  public:
    explicit Offsets(const UtcOffset& offset) : offset_(offset) {}

    int64_t At(int64_t ms) {
        if (ms != at_) {
            at_ = ms;
            value_ = offset_(DateTime{ms});
        }
        return value_;
    }

    // The first instant after `from`, up to `to`, where the offset is no
    // longer `before`; the clocks change at most once between two changes of
    // rate.
    int64_t Change(int64_t from, int64_t to, int64_t before) const {
        while (to - from > 1) {
            const int64_t mid = from + (to - from) / 2;
            if (offset_(DateTime{mid}) == before) {
                from = mid;
            } else {
                to = mid;
            }
        }
        return to;
    }

    // The end of a stretch whose wall-clock end is `localEnd`, seen from
    // `now` under the offset `now` has: earlier where the clocks change
    // before it.
    int64_t WallClockEnd(int64_t now, int64_t offsetNow, int64_t localEnd) {
        const int64_t end = localEnd - offsetNow;
        if (At(end) != offsetNow) {
            return Change(now, end, offsetNow);
        }
        return end;
    }

  private:
    const UtcOffset& offset_;
    int64_t at_ = std::numeric_limits<int64_t>::min();
    int64_t value_ = 0;
};

// Walks the schedule from the start, handing `piece` each stretch of one
// rate: its start and end in UTC milliseconds, the rate in bytes/s and the
// bytes it moves. The walk ends where `piece` returns false.
template <class Piece>
void Walk(const Schedule& s, DateTime start, Piece&& piece) {
    const std::vector<WeekCap>& caps = s.caps;
    const DailyQuota* quota = s.quota ? &*s.quota : nullptr;
    Offsets zone(s.offset);
    std::optional<Offsets> quotaZone;
    if (quota != nullptr) {
        quotaZone.emplace(quota->offset);
    }
    // The stretch's start, and its whole millisecond for the calendar: a
    // fraction only where a quota ran out.
    long double t = static_cast<long double>(start.ms);
    int64_t now = start.ms;
    int64_t quotaDay = std::numeric_limits<int64_t>::min();
    int64_t quotaEnd = std::numeric_limits<int64_t>::min();  // of the day or its offset
    long double quotaLeft = 0;
    // The slot in force, from the last time it was looked up.
    int64_t slotEnd = std::numeric_limits<int64_t>::min();
    int64_t slotLocalEnd = 0;
    int64_t slotOffset = 0;
    int64_t slotCap = 0;
    size_t slotNext = 0;
    constexpr int64_t kNoEnd = std::numeric_limits<int64_t>::max();
    for (;;) {
        int64_t wholeEnd = kNoEnd;
        int64_t cap = 0;
        if (!caps.empty()) {
            if (now >= slotEnd) {
                const int64_t offset = zone.At(now);
                size_t index = 0;
                int64_t local = 0;  // where the slot in force started, or now
                if (now == slotEnd && offset == slotOffset && slotLocalEnd - offset == slotEnd) {
                    // The next slot starts where the last ended.
                    index = slotNext;
                    local = slotLocalEnd;
                } else {
                    local = now + offset;
                    const int64_t weekMs = Weekday(local) * kMsPerDay + MsOfDay(DateTime{local});
                    const auto after = std::upper_bound(
                        caps.begin(), caps.end(), weekMs,
                        [](int64_t ms, const WeekCap& c) { return ms < c.startMs; });
                    index = after == caps.begin() ? caps.size() - 1
                                                  : static_cast<size_t>(after - caps.begin()) - 1;
                    // Counted from this slot's start, which may lie in the
                    // week before.
                    local -=
                        weekMs - caps[index].startMs + (after == caps.begin() ? kMsPerWeek : 0);
                }
                slotNext = index + 1 == caps.size() ? 0 : index + 1;
                const int64_t length =
                    (slotNext == 0 ? kMsPerWeek : 0) + caps[slotNext].startMs - caps[index].startMs;
                slotCap = caps[index].bytesPerSecond;
                slotOffset = offset;
                slotLocalEnd = local + length;
                slotEnd = zone.WallClockEnd(now, offset, slotLocalEnd);
            }
            cap = slotCap;
            wholeEnd = slotEnd;
        }
        if (quota != nullptr) {
            if (now >= quotaEnd) {
                const int64_t offset = quotaZone->At(now);
                const int64_t day = DayOf(now + offset - quota->dayStartMs);
                // Only a later day starts afresh: the hour the clocks show
                // twice is not a new day.
                if (day > quotaDay) {
                    quotaDay = day;
                    quotaLeft = quota->bytes;
                }
                quotaEnd =
                    quotaZone->WallClockEnd(now, offset, (day + 1) * kMsPerDay + quota->dayStartMs);
            }
            wholeEnd = std::min(wholeEnd, quotaEnd);
        }
        long double end = wholeEnd == kNoEnd ? kForever : static_cast<long double>(wholeEnd);
        long double rate = s.lineBytesPerSecond;
        if (cap > 0) {
            rate = std::min(rate, static_cast<long double>(cap));
        }
        bool spends = false;  // the quota runs out before the stretch ends
        if (quota != nullptr) {
            if (quotaLeft <= 0) {
                rate = 0;
            } else if (rate > 0 && rate * (end - t) * 0.001L > quotaLeft) {
                end = t + quotaLeft * 1000 / rate;
                spends = true;
            }
        }
        // Counted from the quota where it runs out, as at a high rate the
        // stretch is too short for its length to say.
        const long double bytes = spends ? quotaLeft : rate * (end - t) * 0.001L;
        if (!piece(t, end, rate, bytes)) {
            return;
        }
        if (quota != nullptr) {
            quotaLeft = spends ? 0 : std::max<long double>(0, quotaLeft - bytes);
        }
        t = end;
        now = spends ? static_cast<int64_t>(std::floor(end)) : wholeEnd;
    }
}

}  // namespace

std::vector<WeekCap> WeekCaps(const Timetable& timetable, Direction direction) {
    struct Entry {
        int64_t startMs;
        int64_t bytesPerSecond;
    };
    std::vector<Entry> entries;
    for (const TimetableSlot& slot : timetable.slots) {
        const int64_t cap =
            direction == Direction::Upload ? slot.bandwidth.up : slot.bandwidth.down;
        for (int day = 0; day < 7; ++day) {
            if (slot.weekday == kEveryDay || slot.weekday == day) {
                entries.push_back({day * kMsPerDay + slot.minute * 60'000LL, cap});
            }
        }
    }
    // Of two slots at one minute, the one written later holds.
    std::stable_sort(entries.begin(), entries.end(),
                     [](const Entry& a, const Entry& b) { return a.startMs < b.startMs; });
    std::vector<WeekCap> caps;
    for (size_t i = 0; i < entries.size(); ++i) {
        if (i + 1 < entries.size() && entries[i + 1].startMs == entries[i].startMs) {
            continue;
        }
        if (!caps.empty() && caps.back().bytesPerSecond == entries[i].bytesPerSecond) {
            continue;
        }
        caps.push_back({entries[i].startMs, entries[i].bytesPerSecond});
    }
    // The week's last cap holds until its first starts: the same cap twice
    // is one.
    if (caps.size() > 1 && caps.front().bytesPerSecond == caps.back().bytesPerSecond) {
        caps.erase(caps.begin());
    }
    return caps;
}

std::optional<DateTime> FinishOf(const Schedule& schedule, DateTime startUtc, long double bytes) {
    if (bytes <= 0) {
        return startUtc;
    }
    if (schedule.lineBytesPerSecond <= 0 || (schedule.quota && schedule.quota->bytes <= 0)) {
        return std::nullopt;
    }
    long double left = bytes;
    long double finish = 0;
    Walk(schedule, startUtc,
         [&](long double from, long double /*to*/, long double rate, long double moved) {
             if (rate <= 0) {
                 return true;
             }
             if (left <= moved) {
                 finish = from + left * 1000 / rate;
                 return false;
             }
             left -= moved;
             return true;
         });
    // A hair of rounding in the sum must not make an exact finish a
    // millisecond later.
    return DateTime{static_cast<int64_t>(std::ceil(finish - 1e-6L))};
}

long double MovedIn(const Schedule& schedule, DateTime startUtc, int64_t durationMs) {
    if (durationMs <= 0) {
        return 0;
    }
    const long double end = static_cast<long double>(startUtc.ms) + durationMs;
    long double moved = 0;
    Walk(schedule, startUtc,
         [&](long double from, long double to, long double rate, long double bytes) {
             if (to <= end) {
                 moved += bytes;
                 return to < end;
             }
             moved += std::min(bytes, rate * (end - from) / 1000);
             return false;
         });
    return moved;
}

std::optional<long double> LowestLineSpeed(const Schedule& schedule, DateTime startUtc,
                                           DateTime endUtc, long double bytes) {
    if (bytes <= 0) {
        return 0.0L;
    }
    const int64_t duration = endUtc.ms - startUtc.ms;
    if (duration <= 0) {
        return std::nullopt;
    }
    Schedule trial = schedule;
    const auto moves = [&](long double line) {
        trial.lineBytesPerSecond = line;
        // A hair short is the rounding of the sum, not a lack of speed.
        return MovedIn(trial, startUtc, duration) >= bytes * (1 - 1e-15L);
    };
    // Beyond this every stretch without a cap moves more than any size.
    constexpr long double kBoundless = 1e30L;
    if (!moves(kBoundless)) {
        return std::nullopt;
    }
    long double high = bytes * 1000 / static_cast<long double>(duration);
    while (!moves(high)) {
        high *= 2;
    }
    long double low = 0;
    while (high - low > high * 1e-15L) {
        const long double mid = low + (high - low) / 2;
        if (moves(mid)) {
            high = mid;
        } else {
            low = mid;
        }
    }
    return high;
}

}  // namespace veldrum
