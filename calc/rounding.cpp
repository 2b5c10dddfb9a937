// SPDX-FileCopyrightText: 2026 The Veldrum developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "rounding.h"

#include <cmath>
#include <limits>

namespace veldrum {

int64_t Round(long double value) {
    // 2^63 is exact in long double; every value below it converts without loss.
    constexpr long double kLimit = 9223372036854775808.0L;
    if (std::isnan(value)) {
        return 0;
    }
    // kLimit - 0.5 is a tie that would round up to 2^63, out of range.
    if (value >= kLimit - 0.5L) {
        return std::numeric_limits<int64_t>::max();
    }
    if (value < -kLimit) {
        return std::numeric_limits<int64_t>::min();
    }
    // The rounding mode is never changed, so this is to nearest, ties to even.
    return std::llrint(value);
}

long double RoundedDisplay(long double base, long double factor) {
    return static_cast<long double>(Round(base * 1000.0L / factor)) / 1000.0L;
}

}  // namespace veldrum
