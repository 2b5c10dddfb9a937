// SPDX-FileCopyrightText: 2026 The Veldrum developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

namespace veldrum {

// Nearest integer, ties to even. Values beyond the int64 range saturate and NaN
// gives 0, so no input can reach an undefined or FE_INVALID conversion.
int64_t Round(long double value);

// A base quantity in the unit of `factor` base units, rounded to three
// decimals: Round(base * 1000 / factor) / 1000.
long double RoundedDisplay(long double base, long double factor);

}  // namespace veldrum
