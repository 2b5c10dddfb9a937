// SPDX-FileCopyrightText: 2026 The Veldrum developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace veldrum {

// A bandwidth timetable as rclone 1.60 reads its --bwlimit option, so that a
// text rclone takes is taken here and one it refuses is refused, with why.
//
//   [WEEKDAY-]HH:MM,BANDWIDTH slots, each separated by one space
//   WEEKDAY    the English name or its first three letters, any case
//   HH:MM      two digits each, 00:00 to 23:59
//   BANDWIDTH  a number in KiB/s, or with a suffix B, K, M, G, T, P or E
//              (steps of 1024; "Ki" and "KiB" too), or "off"; UP:DOWN a pair
//
// One bandwidth alone is a constant limit, one slot in force all week. Where
// rclone reads a form otherwise than one might expect, it wins: ";" and tabs
// separate nothing, a second space is an empty slot, and "08:00" alone is the
// pair 8 KiB/s up, no cap down.

// Bytes per second, rounded down to whole bytes as rclone keeps them; 0 is no
// cap, and so is a cap beyond what a signed 64-bit count holds.
struct Bandwidth {
    int64_t up = 0;
    int64_t down = 0;
    bool pair = false;  // written as UP:DOWN

    friend bool operator==(const Bandwidth&, const Bandwidth&) = default;
};

inline constexpr int kEveryDay = -1;

struct TimetableSlot {
    int weekday = kEveryDay;  // 0 Sunday to 6 Saturday, or every day
    int minute = 0;           // of the day, 0 to 1439
    Bandwidth bandwidth;

    friend bool operator==(const TimetableSlot&, const TimetableSlot&) = default;
};

// The slots in the order written: where two fall on the same minute, the
// later one written holds.
struct Timetable {
    std::vector<TimetableSlot> slots;
};

enum class TimetableRefusal {
    None,
    Empty,               // nothing, or an option without its value
    EmptySlot,           // two spaces in a row, or a space at either end
    Separator,           // a ";" or a tab, which rclone does not take between slots
    ShellWouldSplit,     // an option with spaces in an unquoted value
    UnclosedQuote,       // a quote without its pair
    ConstantAmongSlots,  // a bandwidth without its time beside timed slots
    ExtraComma,          // a slot with more than one ","
    BadTime,             // not HH:MM with two digits each
    HourPast23,
    MinutePast59,
    BadWeekday,      // neither a weekday's name nor its first three letters
    EmptyBandwidth,  // nothing after the "," or on one side of the ":"
    ExtraColon,      // a bandwidth of more than two parts
    BadSuffix,       // a unit rclone does not know
    BadNumber,       // not a number (hexadecimal, "inf", two points, ...)
    Negative,
    OutOfRange,  // beyond what a floating-point number holds
};

struct TimetableReading {
    Timetable timetable;  // empty when refused
    TimetableRefusal refusal = TimetableRefusal::None;
    std::string piece;  // the part of the text refused, for the notice to quote
};

// The text as pasted: a timetable alone, quoted or not, or after --bwlimit
// or --bwlimit=. Blanks and line ends around the whole text are the paste's,
// not the timetable's.
TimetableReading ReadTimetable(std::string_view text);

}  // namespace veldrum
