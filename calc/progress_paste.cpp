// SPDX-FileCopyrightText: 2026 The Veldrum developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "progress_paste.h"

namespace veldrum {

// Picks what a pasted line may change by early returns in order of precedence: the line's own
// refusal outranks a locked time, and a missing total is settled before the size lock is looked
// at.
ProgressPlan PlanProgress(const ProgressLine& line, Locks locks) {
    using enum ProgressTake;
    using enum ProgressWhy;
    if (line.outcome != ProgressOutcome::Read) {
        return {Refused, Line};
    }
    if (locks.time) {
        return {Refused, TimeLocked};
    }
    if (!line.total) {
        return locks.speed ? ProgressPlan{Refused, NoTotalNoSpeed}
                           : ProgressPlan{SpeedOnly, NoTotal};
    }
    if (locks.size) {
        return {SpeedOnly, SizeLocked};
    }
    if (locks.speed) {
        return {SizeOnly, SpeedLocked};
    }
    return {Both, None};
}

}  // namespace veldrum
