// SPDX-FileCopyrightText: 2026 The Veldrum developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "progress_line.h"
#include "quantity.h"

namespace veldrum {

// What a progress line pasted into a size or speed field does, from the
// locks: the size takes what is left and the speed the rate, each unless it
// is locked, and nothing while the time is.
enum class ProgressTake {
    Refused,
    Both,
    SpeedOnly,
    SizeOnly,
};

enum class ProgressWhy {
    None,
    Line,            // the line's own refusal
    TimeLocked,      // the time cannot follow
    NoTotal,         // the line has no total: the speed only
    SizeLocked,      // the speed only
    SpeedLocked,     // what is left only
    NoTotalNoSpeed,  // no total, and the speed is locked: nothing to take
};

struct ProgressPlan {
    ProgressTake take = ProgressTake::Refused;
    ProgressWhy why = ProgressWhy::None;
};

ProgressPlan PlanProgress(const ProgressLine& line, Locks locks);

}  // namespace veldrum
