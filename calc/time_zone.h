// SPDX-FileCopyrightText: 2026 The Veldrum developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <functional>

#include "datetime.h"

namespace veldrum {

// The user's time zone as the calendar needs it: how far its clocks are
// ahead of UTC, in milliseconds, at a moment written as a UTC date-time.
using UtcOffset = std::function<int64_t(DateTime utc)>;

// The moment a local date-time names, as a UTC date-time. A time the clocks
// skipped is read with the offset in force before the change (02:30 on the
// spring day is 03:30 summer time); a time they showed twice is the earlier.
DateTime LocalToUtc(DateTime local, const UtcOffset& offset);
DateTime UtcToLocal(DateTime utc, const UtcOffset& offset);

}  // namespace veldrum
