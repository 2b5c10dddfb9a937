// SPDX-FileCopyrightText: 2026 The Veldrum developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <iterator>
#include <ranges>
#include <span>
#include <string>
#include <string_view>

#include "field_table.h"
#include "locale.h"

namespace veldrum {

// A size unit of the window with the SI unit of the same prefix, which
// providers and disk labels count in powers of 1000 ("GiB" and "GB").
struct SizeUnit {
    long double factor;  // in bytes
    std::string_view unit;
    long double siFactor;
    std::string_view siUnit;
};

// Of units smallest first, the largest that shows `amount` as 1 or more;
// the smallest where none does.
template <std::ranges::forward_range Units, class FactorOf>
auto LargestShowingOne(Units&& units, long double amount, FactorOf factorOf) {
    auto largest = std::ranges::begin(units);
    for (auto unit = largest; unit != std::ranges::end(units); ++unit) {
        if (amount >= factorOf(*unit)) {
            largest = unit;
        }
    }
    return &*largest;
}

// Bytes to TiB, smallest first.
std::span<const SizeUnit> SizeUnits();

// A speed in bytes/s from its group's base unit, bit/s or bytes/s.
long double BytesPerSecond(Group group, long double base);

// An amount of data in the largest size unit that keeps its number at
// least 1 (bytes below 1 KiB, TiB beyond 1024 GiB).
struct Volume {
    long double amount;  // in `unit.factor` bytes
    long double si;      // the same in `unit.siFactor` bytes
    const SizeUnit* unit;
};
Volume VolumeOf(long double bytes);

// An amount for a sentence: in the largest of the window's units of its
// quantity that shows it as 1 or more, to 2 decimals at most.
struct QuotedAmount {
    std::string number;
    const FieldInfo* unit;
};
QuotedAmount QuoteAmount(long double base, Group group, const Locale& locale);

// Seconds as hours, minutes and whole seconds, "0:00:50", "56:30:47", as
// the tools write their ETA.
std::string HoursMinutesSeconds(long double seconds);

// One day and the month of a data plan, in seconds.
inline constexpr long double kSecondsPerDay = 86'400;
inline constexpr long double kSecondsPer30Days = 30 * kSecondsPerDay;

}  // namespace veldrum
