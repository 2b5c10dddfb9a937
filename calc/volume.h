// SPDX-FileCopyrightText: 2026 The Veldrum developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <span>
#include <string_view>

#include "field_table.h"

namespace veldrum {

// A size unit of the window with the SI unit of the same prefix, which
// providers and disk labels count in powers of 1000 ("GiB" and "GB").
struct SizeUnit {
    long double factor;  // in bytes
    std::string_view unit;
    long double siFactor;
    std::string_view siUnit;
};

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

// One day and the month of a data plan, in seconds.
inline constexpr long double kSecondsPerDay = 86'400;
inline constexpr long double kSecondsPer30Days = 30 * kSecondsPerDay;

}  // namespace veldrum
