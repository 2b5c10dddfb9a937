// SPDX-FileCopyrightText: 2026 The Veldrum developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "field_table.h"

#include <algorithm>
#include <array>
#include <stdexcept>

namespace veldrum {
namespace {

using enum Group;
using enum FieldKind;

// Describes each input field in one constant row and answers lookups by tag, by name and by group.
// The row order is the creation order that the rest of the program walks. Within a group, a
// numeric row's maximum times its factor gives the same base amount, so the limits must change
// together: 1'440'000 minutes * 60 and 24'000 hours * 3600 are both 86'400'000 seconds. Time and
// date rows carry 0 for both, as they have no conversion.
constexpr std::array kFields{
    FieldInfo{tag::Bytes, "speBytes", Size, Numeric, "Bytes", 1, kPi, true, false},
    FieldInfo{tag::KiB, "speKB", Size, Numeric, "KiB", kKi, kPi / kKi, true, false},
    FieldInfo{tag::MiB, "speMB", Size, Numeric, "MiB", kMi, kPi / kMi, true, false},
    FieldInfo{tag::GiB, "speGB", Size, Numeric, "GiB", kGi, kPi / kGi, true, false},
    FieldInfo{tag::TiB, "speTB", Size, Numeric, "TiB", kTi, kPi / kTi, true, false},
    FieldInfo{tag::BitsPerSec, "speBit_S", SpeedBits, Numeric, "bit/s", 1, 8 * kPi, false, false},
    FieldInfo{tag::KbitPerSec, "speKbit_S", SpeedBits, Numeric, "kbit/s", kKi, 8 * kPi / kKi, false,
              false},
    FieldInfo{tag::MbitPerSec, "speMbit_S", SpeedBits, Numeric, "Mbit/s", kMi, 8 * kPi / kMi, false,
              false},
    FieldInfo{tag::GbitPerSec, "speGbit_S", SpeedBits, Numeric, "Gbit/s", kGi, 8 * kPi / kGi, false,
              false},
    FieldInfo{tag::TbitPerSec, "speTbit_S", SpeedBits, Numeric, "Tbit/s", kTi, 8 * kPi / kTi, false,
              false},
    FieldInfo{tag::BytesPerSec, "speByte_S", SpeedBytes, Numeric, "bytes/s", 1, kPi, false, false},
    FieldInfo{tag::KBPerSec, "speKbyte_S", SpeedBytes, Numeric, "kB/s", kKi, kPi / kKi, false,
              false},
    FieldInfo{tag::MBPerSec, "speMbyte_S", SpeedBytes, Numeric, "MB/s", kMi, kPi / kMi, false,
              false},
    FieldInfo{tag::GBPerSec, "speGbyte_S", SpeedBytes, Numeric, "GB/s", kGi, kPi / kGi, false,
              false},
    FieldInfo{tag::TBPerSec, "speTbyte_S", SpeedBytes, Numeric, "TB/s", kTi, kPi / kTi, false,
              false},
    FieldInfo{tag::Seconds, "speSeconds", Times, Numeric, "Seconds", 1, 86'400'000, false, false},
    FieldInfo{tag::Minutes, "speMinutes", Times, Numeric, "Minutes", 60, 1'440'000, false, false},
    FieldInfo{tag::Hours, "speHours", Times, Numeric, "Hours", 3600, 24'000, false, false},
    FieldInfo{tag::Days, "speDays", Times, Numeric, "Days", 86400, 1000, false, false},
    FieldInfo{tag::DurationDays, "speDurationDays", Duration, Numeric, "Days", 86400, 1000, false,
              true},
    FieldInfo{tag::DurationTime, "speDurationTime", Duration, Time, "", 0, 0, false, false},
    FieldInfo{tag::TimeStart, "speTimeStart", Duration, Time, "", 0, 0, false, false},
    FieldInfo{tag::DateStart, "dedDateStart", Duration, Date, "", 0, 0, false, false},
    FieldInfo{tag::TimeEnd, "speTimeEnd", Duration, Time, "", 0, 0, false, false},
    FieldInfo{tag::DateEnd, "dedDateEnd", Duration, Date, "", 0, 0, false, false},
};

}  // namespace

std::span<const FieldInfo> FieldTable() {
    // The table has static storage, so this span and the pointers and references handed out below
    // stay valid for the whole run.
    return kFields;
}

const FieldInfo* FindField(int tag) {
    auto it = std::ranges::find(kFields, tag, &FieldInfo::tag);
    // Having no row with this tag is an ordinary answer here, given as null, so callers must check
    // before using the result.
    return it == kFields.end() ? nullptr : &*it;
}

const FieldInfo* FindField(std::string_view name) {
    // The whole name must match, case included: "speKB" finds the KiB row, "spekb" finds nothing.
    auto it = std::ranges::find(kFields, name, &FieldInfo::name);
    return it == kFields.end() ? nullptr : &*it;
}

const FieldInfo& BaseField(Group group) {
    // Duration has no base of its own: its limit is that of the time.
    const Group base = group == Duration ? Times : group;
    // Comparing with 1 is exact because base rows hold a literal 1. Duration's own rows have the
    // factors 86400 and 0, so without the switch to Times none would match; with it the Seconds
    // row is found.
    auto it = std::ranges::find_if(
        kFields, [base](const FieldInfo& f) { return f.group == base && f.factor == 1; });
    // Each group searched needs a row with factor 1; a new group added without one ends here
    // instead of dereferencing the end iterator.
    if (it == kFields.end()) {
        throw std::logic_error("group without a base field");
    }
    return *it;
}

}  // namespace veldrum
