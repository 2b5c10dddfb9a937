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
    FieldInfo{1, "speBytes", Size, Numeric, "Bytes", 1, P, true, false},
    FieldInfo{2, "speKB", Size, Numeric, "KiB", K, P / K, true, false},
    FieldInfo{3, "speMB", Size, Numeric, "MiB", M, P / M, true, false},
    FieldInfo{4, "speGB", Size, Numeric, "GiB", G, P / G, true, false},
    FieldInfo{5, "speTB", Size, Numeric, "TiB", T, P / T, true, false},
    FieldInfo{11, "speBit_S", SpeedBits, Numeric, "bit/s", 1, 8 * P, false, false},
    FieldInfo{12, "speKbit_S", SpeedBits, Numeric, "kbit/s", K, 8 * P / K, false, false},
    FieldInfo{13, "speMbit_S", SpeedBits, Numeric, "Mbit/s", M, 8 * P / M, false, false},
    FieldInfo{14, "speGbit_S", SpeedBits, Numeric, "Gbit/s", G, 8 * P / G, false, false},
    FieldInfo{15, "speTbit_S", SpeedBits, Numeric, "Tbit/s", T, 8 * P / T, false, false},
    FieldInfo{21, "speByte_S", SpeedBytes, Numeric, "bytes/s", 1, P, false, false},
    FieldInfo{22, "speKbyte_S", SpeedBytes, Numeric, "kB/s", K, P / K, false, false},
    FieldInfo{23, "speMbyte_S", SpeedBytes, Numeric, "MB/s", M, P / M, false, false},
    FieldInfo{24, "speGbyte_S", SpeedBytes, Numeric, "GB/s", G, P / G, false, false},
    FieldInfo{25, "speTbyte_S", SpeedBytes, Numeric, "TB/s", T, P / T, false, false},
    FieldInfo{31, "speSeconds", Times, Numeric, "Seconds", 1, 86'400'000, false, false},
    FieldInfo{32, "speMinutes", Times, Numeric, "Minutes", 60, 1'440'000, false, false},
    FieldInfo{33, "speHours", Times, Numeric, "Hours", 3600, 24'000, false, false},
    FieldInfo{34, "speDays", Times, Numeric, "Days", 86400, 1000, false, false},
    FieldInfo{41, "speDurationDays", Duration, Numeric, "Days", 86400, 1000, false, true},
    FieldInfo{42, "speDurationTime", Duration, Time, "", 0, 0, false, false},
    FieldInfo{43, "speTimeStart", Duration, Time, "", 0, 0, false, false},
    FieldInfo{44, "dedDateStart", Duration, Date, "", 0, 0, false, false},
    FieldInfo{45, "speTimeEnd", Duration, Time, "", 0, 0, false, false},
    FieldInfo{46, "dedDateEnd", Duration, Date, "", 0, 0, false, false},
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
