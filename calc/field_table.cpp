// SPDX-FileCopyrightText: 2026 The Veldrum developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "field_table.h"

#include <algorithm>
#include <array>
#include <stdexcept>

namespace veldrum {
namespace {

constexpr long double K = 1024.0L;
constexpr long double M = K * K;
constexpr long double G = M * K;
constexpr long double T = G * K;
constexpr long double P = T * K;

using enum Group;
using enum FieldKind;

constexpr std::array kFields{
    FieldInfo{tag::Bytes, "speBytes", Size, Numeric, "Bytes", 1, P, true, false},
    FieldInfo{tag::KiB, "speKB", Size, Numeric, "KiB", K, P / K, true, false},
    FieldInfo{tag::MiB, "speMB", Size, Numeric, "MiB", M, P / M, true, false},
    FieldInfo{tag::GiB, "speGB", Size, Numeric, "GiB", G, P / G, true, false},
    FieldInfo{tag::TiB, "speTB", Size, Numeric, "TiB", T, P / T, true, false},
    FieldInfo{tag::BitsPerSec, "speBit_S", SpeedBits, Numeric, "bit/s", 1, 8 * P, false, false},
    FieldInfo{tag::KbitPerSec, "speKbit_S", SpeedBits, Numeric, "kbit/s", K, 8 * P / K, false,
              false},
    FieldInfo{tag::MbitPerSec, "speMbit_S", SpeedBits, Numeric, "Mbit/s", M, 8 * P / M, false,
              false},
    FieldInfo{tag::GbitPerSec, "speGbit_S", SpeedBits, Numeric, "Gbit/s", G, 8 * P / G, false,
              false},
    FieldInfo{tag::TbitPerSec, "speTbit_S", SpeedBits, Numeric, "Tbit/s", T, 8 * P / T, false,
              false},
    FieldInfo{tag::BytesPerSec, "speByte_S", SpeedBytes, Numeric, "bytes/s", 1, P, false, false},
    FieldInfo{tag::KBPerSec, "speKbyte_S", SpeedBytes, Numeric, "kB/s", K, P / K, false, false},
    FieldInfo{tag::MBPerSec, "speMbyte_S", SpeedBytes, Numeric, "MB/s", M, P / M, false, false},
    FieldInfo{tag::GBPerSec, "speGbyte_S", SpeedBytes, Numeric, "GB/s", G, P / G, false, false},
    FieldInfo{tag::TBPerSec, "speTbyte_S", SpeedBytes, Numeric, "TB/s", T, P / T, false, false},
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
    return kFields;
}

const FieldInfo* FindField(int tag) {
    auto it = std::ranges::find(kFields, tag, &FieldInfo::tag);
    return it == kFields.end() ? nullptr : &*it;
}

const FieldInfo* FindField(std::string_view name) {
    auto it = std::ranges::find(kFields, name, &FieldInfo::name);
    return it == kFields.end() ? nullptr : &*it;
}

const FieldInfo& BaseField(Group group) {
    // Duration has no base of its own: its limit is that of the time.
    const Group base = group == Duration ? Times : group;
    auto it = std::ranges::find_if(
        kFields, [base](const FieldInfo& f) { return f.group == base && f.factor == 1; });
    if (it == kFields.end()) {
        throw std::logic_error("group without a base field");
    }
    return *it;
}

}  // namespace veldrum
