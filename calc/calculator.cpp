// SPDX-FileCopyrightText: 2026 The Veldrum developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "calculator.h"

#include <cmath>
#include <string>

#include "rounding.h"

namespace veldrum {
namespace {

const FieldInfo& Info(int tag) {
    return *FindField(tag);
}

// The limit of a quantity is the maximum of its base field.
long double LimitOf(Group group) {
    return BaseField(group).maximum;
}

}  // namespace

void Calculator::Create() {
    const auto hold = form_.Fields().HoldNotices();
    CurrentTag = 0;
    PreviousTag = 0;
    currentTyped_ = false;
    FieldSet& fields = form_.Fields();
    for (Field* f : fields.All()) {
        if (auto* numeric = dynamic_cast<NumericField*>(f)) {
            numeric->SetMaximum(f->Info().maximum);
        }
    }
    fields.Date(tag::DateStart).Write(form_.Now());
    fields.Time(tag::TimeStart).Write(form_.Now());
}

void Calculator::Reset() {
    FieldSet& fields = form_.Fields();
    const auto hold = fields.HoldNotices();
    for (Field* f : fields.All()) {
        f->SetEnabled(true);
        if (auto* numeric = dynamic_cast<NumericField*>(f)) {
            numeric->Write(0);
            numeric->SetDecimals(0);
        }
    }
    CurrentTag = 0;
    PreviousTag = 0;
    currentTyped_ = false;
    fields.Time(tag::DurationTime).Write(DateTime{});
    fields.Date(tag::DateStart).Write(form_.Now());
    fields.Date(tag::DateEnd).Write(form_.Now());
    fields.Time(tag::TimeStart).Write(form_.Now());
    fields.Time(tag::TimeEnd).Write(form_.Now());
}

void Calculator::StartNow() {
    FieldSet& fields = form_.Fields();
    const auto hold = fields.HoldNotices();
    fields.Date(tag::DateStart).Write(form_.Now());
    TimeField& start = fields.Time(tag::TimeStart);
    start.Write(form_.Now());
    // The user's edit of the start: a time edit of its own, even right after
    // another one.
    start.SetUserChanged(true);
    Calculate(tag::TimeStart);
}

void Calculator::RecordEdit(int tag, bool typed) {
    if (tag == CurrentTag) {
        currentTyped_ = currentTyped_ || typed;
        return;
    }
    // A keyboard pass through the fields of one quantity is one visit to it,
    // however many of them it crosses; only two typed edits make two visits.
    const Quantity quantity = QuantityOfTag(tag);
    const bool sameVisit = quantity != Quantity::None && quantity == QuantityOfTag(CurrentTag) &&
                           !(typed && currentTyped_);
    if (!sameVisit) {
        PreviousTag = CurrentTag;
    }
    CurrentTag = tag;
    currentTyped_ = typed;
}

void Calculator::Calculate(int tag) {
    FieldSet& fields = form_.Fields();
    // The widgets show each field once, as the calculation leaves it.
    const auto hold = fields.HoldNotices();
    auto numeric = [&](int t) -> NumericField& { return fields.Numeric(t); };
    Field* edited = fields.Find(tag);
    const bool typed = edited != nullptr && edited->UserChanged();

    RecordEdit(tag, typed);

    auto setDecimals = [&](auto decimalsOf) {
        for (Field* f : fields.All()) {
            if (auto* n = dynamic_cast<NumericField*>(f)) {
                n->SetDecimals(f->Info().wholeOnly ? 0 : decimalsOf(*n));
            }
        }
    };

    // Full precision while calculating.
    setDecimals([](const NumericField&) { return 3; });

    // The base quantities of this call.
    long double Bytes = numeric(tag::Bytes).Value();
    long double BitsPerSec = numeric(tag::BitsPerSec).Value();
    long double BytesPerSec = numeric(tag::BytesPerSec).Value();
    long double Seconds = numeric(tag::Seconds).Value();

    bool warned = false;
    // A quantity beyond its limit is cut to it; the user hears of it once,
    // before any field of that quantity shows the cut value.
    auto cut = [&](long double& quantity, long double limit) {
        if (quantity > limit) {
            quantity = limit;
            if (!warned) {
                warned = true;
                hold.Flush();
                form_.ShowError(std::string(kLimitWarning));
            }
        }
    };

    // The edited field, when the user changed it, into its base quantity.
    if (typed) {
        const FieldInfo& info = edited->Info();
        // An amount pasted with its unit counts as pasted, not as the text
        // the field rounds it to.
        const bool scaled = info.kind == FieldKind::Numeric &&
                            (info.factor != 1 || numeric(tag).PastedAmount().has_value());
        if (scaled && info.group == Group::Size) {
            Bytes = numeric(tag).Amount();
        } else if (scaled && info.group == Group::SpeedBits) {
            BitsPerSec = numeric(tag).Amount();
        } else if (scaled && info.group == Group::SpeedBytes) {
            BytesPerSec = numeric(tag).Amount();
        } else if (scaled && info.group == Group::Times) {
            Seconds = numeric(tag).Amount();
        } else if (tag == tag::DurationDays || tag == tag::DurationTime) {
            const DateTime time = fields.Time(tag::DurationTime).Read();
            Seconds =
                static_cast<long double>(Round(static_cast<long double>(MsOfDay(time)) / 1000)) +
                numeric(tag::DurationDays).Value() * Info(tag::DurationDays).factor;
            cut(Seconds, LimitOf(Group::Times));
        }
    }

    // The writers: every numeric field of one group, the base unrounded.
    auto writeGroup = [&](Group group, long double base) {
        for (const FieldInfo& info : FieldTable()) {
            if (info.group == group && info.kind == FieldKind::Numeric) {
                numeric(info.tag).Write(info.factor == 1 ? base
                                                         : RoundedDisplay(base, info.factor));
            }
        }
    };
    auto UpdateSize = [&] { writeGroup(Group::Size, Bytes); };
    auto UpdateSpeedBits = [&] { writeGroup(Group::SpeedBits, BitsPerSec); };
    auto UpdateSpeedBytes = [&] { writeGroup(Group::SpeedBytes, BytesPerSec); };
    auto UpdateTimes = [&] {
        writeGroup(Group::Times, Seconds);
        TimeField& durationTime = fields.Time(tag::DurationTime);
        NumericField& durationDays = numeric(tag::DurationDays);
        if (!(Seconds > 0)) {
            durationTime.WriteNumber(0);
            durationDays.Write(0);
            return;
        }
        const DateTime now = form_.Now();
        const int64_t durationMs = Round(Seconds * 1000);
        durationTime.Write(AddMs(DateOf(now), durationMs));
        durationDays.Write(static_cast<long double>(durationMs / kMsPerDay));

        if (tag != tag::TimeEnd && tag != tag::DateEnd) {
            // The end follows the start.
            const DateTime startDay = DateOf(fields.Date(tag::DateStart).Read(now));
            const int64_t startMs = MsOfDay(fields.Time(tag::TimeStart).Read());
            const DateTime end = AddMs(startDay, startMs + durationMs);
            fields.Time(tag::TimeEnd).Write(end);
            fields.Date(tag::DateEnd).Write(end);
        } else {
            // The start follows the end, so that start plus duration gives the end.
            const DateTime endValue = AddMs(DateOf(fields.Date(tag::DateEnd).Read(now)),
                                            MsOfDay(fields.Time(tag::TimeEnd).Read()));
            // Back by the whole seconds the duration shows (Round(Seconds) for
            // whole seconds), so that the start plus the shown duration is the end.
            const DateTime start = AddMs(endValue, -(durationMs / 1000) * 1000);
            fields.Time(tag::TimeStart).Write(start);
            fields.Date(tag::DateStart).Write(start);
        }
    };

    auto CalcTime = [&] {
        if (!(BytesPerSec > 0)) {
            return;
        }
        Seconds = Bytes / BytesPerSec;
        cut(Seconds, LimitOf(Group::Times));
        UpdateTimes();
    };
    auto CalcSpeed = [&] {
        if (!(Seconds > 0)) {
            return;
        }
        BytesPerSec = Bytes / Seconds;
        cut(BytesPerSec, LimitOf(Group::SpeedBytes));
        UpdateSpeedBytes();
        BitsPerSec = BytesPerSec * 8;
        UpdateSpeedBits();
    };
    auto CalcSize = [&] {
        Bytes = Seconds * BytesPerSec;
        cut(Bytes, LimitOf(Group::Size));
        UpdateSize();
    };

    // The edited quantity's fields rewritten, then the third quantity derived.
    auto Propagate = [&] {
        const FieldInfo* info = edited == nullptr ? nullptr : &edited->Info();
        if (info == nullptr) {
            return;
        }
        switch (info->group) {
            case Group::Size:
                UpdateSize();
                break;
            case Group::SpeedBits:
                UpdateSpeedBits();
                BytesPerSec = BitsPerSec / 8;
                UpdateSpeedBytes();
                break;
            case Group::SpeedBytes:
                UpdateSpeedBytes();
                BitsPerSec = BytesPerSec * 8;
                UpdateSpeedBits();
                break;
            case Group::Times:
            case Group::Duration:
                UpdateTimes();
                break;
        }
        const Quantity editedQuantity = QuantityOf(info->group);
        switch (Derived(editedQuantity, QuantityOfTag(PreviousTag), form_.LockState())) {
            case Quantity::Size:
                CalcSize();
                break;
            case Quantity::Speed:
                CalcSpeed();
                break;
            case Quantity::Time:
                CalcTime();
                break;
            case Quantity::None:
                break;
        }
    };

    Propagate();

    // Decimals only where the value has a fraction.
    setDecimals([](const NumericField& n) {
        const long double v = n.Value();
        return v != std::trunc(v) ? 3 : 0;
    });

    // The calculation took the edit; passing through the field later is no edit.
    if (edited != nullptr) {
        edited->SetUserChanged(false);
    }
}

}  // namespace veldrum
