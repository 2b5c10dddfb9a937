// SPDX-FileCopyrightText: 2026 The Veldrum developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "volume.h"

#include <array>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <vector>

#include "number_text.h"
#include "rounding.h"

namespace veldrum {
namespace {

constexpr std::array kSizeUnits{
    SizeUnit{1, "Bytes", 1, "Bytes"},  SizeUnit{kKi, "KiB", 1e3L, "kB"},
    SizeUnit{kMi, "MiB", 1e6L, "MB"},  SizeUnit{kGi, "GiB", 1e9L, "GB"},
    SizeUnit{kTi, "TiB", 1e12L, "TB"},
};

}  // namespace

std::span<const SizeUnit> SizeUnits() {
    return kSizeUnits;
}

long double BytesPerSecond(Group group, long double base) {
    return group == Group::SpeedBits ? base / 8 : base;
}

Volume VolumeOf(long double bytes) {
    const SizeUnit* unit =
        LargestShowingOne(kSizeUnits, bytes, [](const SizeUnit& u) { return u.factor; });
    return {bytes / unit->factor, bytes / unit->siFactor, unit};
}

QuotedAmount QuoteAmount(long double base, Group group, const Locale& locale) {
    // The group's unit fields, smallest first, as the table lists them.
    std::vector<const FieldInfo*> units;
    for (const FieldInfo& info : FieldTable()) {
        if (info.group == group && info.kind == FieldKind::Numeric) {
            units.push_back(&info);
        }
    }
    const FieldInfo* unit =
        *LargestShowingOne(units, base, [](const FieldInfo* info) { return info->factor; });
    // Two decimals, and none of them where they are zeros.
    const long double value = static_cast<long double>(Round(base / unit->factor * 100)) / 100;
    const int decimals = value == std::trunc(value)             ? 0
                         : value * 10 == std::trunc(value * 10) ? 1
                                                                : 2;
    return {FormatNumber(value, decimals, unit->thousands, locale), unit};
}

std::string HoursMinutesSeconds(long double seconds) {
    // Whole seconds as the duration shows them, so that the start plus this is the end.
    const std::chrono::hh_mm_ss split{std::chrono::seconds(Round(seconds * 1000) / 1000)};
    char text[32];
    std::snprintf(
        text, sizeof text, "%lld:%02d:%02d", static_cast<long long>(split.hours().count()),
        static_cast<int>(split.minutes().count()), static_cast<int>(split.seconds().count()));
    return text;
}

}  // namespace veldrum
