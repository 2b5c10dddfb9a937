// SPDX-FileCopyrightText: 2026 The Veldrum developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "time_zone.h"

#include <algorithm>

namespace veldrum {

DateTime LocalToUtc(DateTime local, const UtcOffset& offset) {
    // The offsets a day either side of the moment: every change of the
    // clock there is lies between them.
    const int64_t before = offset(AddMs(local, -kMsPerDay));
    const int64_t after = offset(AddMs(local, kMsPerDay));
    const bool beforeFits = offset(AddMs(local, -before)) == before;
    const bool afterFits = offset(AddMs(local, -after)) == after;
    if (beforeFits && afterFits) {
        // Shown twice, or no change at all: the earlier moment.
        return AddMs(local, -std::max(before, after));
    }
    if (afterFits) {
        return AddMs(local, -after);
    }
    // Skipped: the offset in force before the change.
    return AddMs(local, -before);
}

DateTime UtcToLocal(DateTime utc, const UtcOffset& offset) {
    return AddMs(utc, offset(utc));
}

}  // namespace veldrum
