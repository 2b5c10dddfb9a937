// SPDX-FileCopyrightText: 2026 The Veldrum developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

#include "calculator.h"
#include "field_table.h"
#include "progress_line.h"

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

// The start at `now`, then the size and the speed the plan takes, each as if
// the user had typed it and pressed Enter, in that order: the time follows
// from the two, and the end from the start.
void ApplyProgress(Calculator& calculator, FieldSet& fields, DateTime now, const ProgressLine& line,
                   const ProgressPlan& plan);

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

}  // namespace veldrum
