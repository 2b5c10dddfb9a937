// SPDX-FileCopyrightText: 2026 The Veldrum developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "progress_paste.h"

#include <cmath>
#include <cstdio>

#include "field_set.h"
#include "number_text.h"
#include "rounding.h"

namespace veldrum {
namespace {

// A field takes an amount as a paste of it with its unit does: the text to
// its decimals, the calculation the amount unrounded.
void Take(NumericField& field, long double amount) {
    Typing typing;
    typing.outcome = TypingOutcome::Edited;
    typing.text = field.TextFor(amount / field.Info().factor);
    typing.amount = amount;
    field.Take(typing);
}

}  // namespace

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

void ApplyProgress(Calculator& calculator, FieldSet& fields, DateTime now, const ProgressLine& line,
                   const ProgressPlan& plan) {
    if (plan.take == ProgressTake::Refused) {
        return;
    }
    const auto hold = fields.HoldNotices();
    fields.Date(tag::DateStart).Write(now);
    fields.Time(tag::TimeStart).Write(now);
    if (plan.take != ProgressTake::SpeedOnly) {
        Take(fields.Numeric(tag::Bytes), ProgressLeft(line));
        calculator.Calculate(tag::Bytes);
    }
    if (plan.take != ProgressTake::SizeOnly) {
        Take(fields.Numeric(tag::BytesPerSec), line.rate);
        calculator.Calculate(tag::BytesPerSec);
    }
}

QuotedAmount QuoteAmount(long double base, Group group, const Locale& locale) {
    const FieldInfo* unit = nullptr;
    for (const FieldInfo& info : FieldTable()) {
        if (info.group == group && info.kind == FieldKind::Numeric &&
            (unit == nullptr || base >= info.factor)) {
            unit = &info;
        }
    }
    // Two decimals, and none of them where they are zeros.
    const long double value = static_cast<long double>(Round(base / unit->factor * 100)) / 100;
    const int decimals = value == std::trunc(value)             ? 0
                         : value * 10 == std::trunc(value * 10) ? 1
                                                                : 2;
    return {FormatNumber(value, decimals, unit->thousands, locale), unit};
}

std::string HoursMinutesSeconds(long double seconds) {
    // Whole seconds as the duration shows them, so that the start plus this is the end.
    const int64_t whole = Round(seconds * 1000) / 1000;
    char text[32];
    std::snprintf(text, sizeof text, "%lld:%02lld:%02lld", static_cast<long long>(whole / 3600),
                  static_cast<long long>(whole / 60 % 60), static_cast<long long>(whole % 60));
    return text;
}

}  // namespace veldrum
