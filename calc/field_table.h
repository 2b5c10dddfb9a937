// SPDX-FileCopyrightText: 2026 The Veldrum developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <span>
#include <string_view>

namespace veldrum {

enum class FieldKind { Numeric, Time, Date };

// Which quantity a field belongs to; the two speed ladders are separate groups.
enum class Group { Size, SpeedBits, SpeedBytes, Times, Duration };

// The binary prefixes: every unit of the window is 1024 of the one below.
inline constexpr long double kKi = 1024.0L;
inline constexpr long double kMi = kKi * kKi;
inline constexpr long double kGi = kMi * kKi;
inline constexpr long double kTi = kGi * kKi;
inline constexpr long double kPi = kTi * kKi;

struct FieldInfo {
    int tag;
    std::string_view name;
    Group group;
    FieldKind kind;
    std::string_view unit;  // the caption of the field's unit label, empty for none
    long double factor;     // one unit in base units; 0 where there is no conversion
    long double maximum;    // 0 where the field has none
    bool thousands;         // thousands grouping in the shown text
    bool wholeOnly;         // whole values only, never shown with decimals
};

// Every input field of the window, in creation order.
std::span<const FieldInfo> FieldTable();

const FieldInfo* FindField(int tag);
const FieldInfo* FindField(std::string_view name);

// The base field (factor 1) of a group, whose maximum is that quantity's limit.
const FieldInfo& BaseField(Group group);

namespace tag {
// Every field's tag: 1 to 5 the size, 11 to 15 and 21 to 25 the two speed
// ladders, 31 to 34 the times, 41 to 46 the duration, start and end.
inline constexpr int Bytes = 1;
inline constexpr int KiB = 2;
inline constexpr int MiB = 3;
inline constexpr int GiB = 4;
inline constexpr int TiB = 5;
inline constexpr int BitsPerSec = 11;
inline constexpr int KbitPerSec = 12;
inline constexpr int MbitPerSec = 13;
inline constexpr int GbitPerSec = 14;
inline constexpr int TbitPerSec = 15;
inline constexpr int BytesPerSec = 21;
inline constexpr int KBPerSec = 22;
inline constexpr int MBPerSec = 23;
inline constexpr int GBPerSec = 24;
inline constexpr int TBPerSec = 25;
inline constexpr int Seconds = 31;
inline constexpr int Minutes = 32;
inline constexpr int Hours = 33;
inline constexpr int Days = 34;
inline constexpr int DurationDays = 41;
inline constexpr int DurationTime = 42;
inline constexpr int TimeStart = 43;
inline constexpr int DateStart = 44;
inline constexpr int TimeEnd = 45;
inline constexpr int DateEnd = 46;
}  // namespace tag

}  // namespace veldrum
