// SPDX-FileCopyrightText: 2026 The Veldrum developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "calculator.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "rounding.h"
#include "time_zone.h"
#include "visits.h"

namespace veldrum {
namespace {

const FieldInfo& Info(int tag) {
    return *FindField(tag);
}

// The limit of a quantity is the maximum of its base field.
long double LimitOf(Group group) {
    return BaseField(group).maximum;
}

// A quantity as the base field of the tag's quantity shows it.
long double Shown(int tag, long double bytes, long double bytesPerSec, long double seconds) {
    switch (QuantityOfTag(tag)) {
        case Quantity::Size:
            return bytes;
        case Quantity::Speed:
            return bytesPerSec;
        case Quantity::Time:
            return seconds;
        case Quantity::None:
            break;
    }
    return 0;
}

}  // namespace

void Calculator::Create() {
    const auto hold = form_.Fields().HoldNotices();
    CurrentTag = 0;
    PreviousTag = 0;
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

void Calculator::UntilEnd() {
    FieldSet& fields = form_.Fields();
    const auto hold = fields.HoldNotices();
    const DateTime now = form_.Now();
    auto at = [&](int timeTag, int dateTag) {
        return AddMs(DateOf(fields.Date(dateTag).Read(now)), MsOfDay(fields.Time(timeTag).Read()));
    };
    const UtcOffset zone = [this](DateTime utc) { return form_.UtcOffsetAt(utc); };
    const int64_t ms =
        RealMsBetween(at(tag::TimeStart, tag::DateStart), at(tag::TimeEnd, tag::DateEnd), zone);
    int64_t seconds = std::max<int64_t>(ms, 0) / 1000;
    const auto limit = static_cast<int64_t>(LimitOf(Group::Times));
    if (seconds > limit) {
        seconds = limit;
        hold.Flush();
        form_.ShowError(Warning::Limit);
    }
    fields.Numeric(tag::DurationDays).Write(static_cast<long double>(seconds / 86'400));
    TimeField& durationTime = fields.Time(tag::DurationTime);
    durationTime.Write(AddMs(DateOf(now), seconds % 86'400 * 1000));
    durationTime.SetUserChanged(true);
    // The end's text is taken: leaving its field later is no edit of its own.
    fields.Find(tag::TimeEnd)->SetUserChanged(false);
    fields.Find(tag::DateEnd)->SetUserChanged(false);
    Calculate(tag::DurationTime);
}

void Calculator::Calculate(int tag) {
    FieldSet& fields = form_.Fields();
    // The widgets show each field once, as the calculation leaves it.
    const auto hold = fields.HoldNotices();
    auto numeric = [&](int t) -> NumericField& { return fields.Numeric(t); };
    Field* edited = fields.Find(tag);
    const bool typed = edited != nullptr && edited->UserChanged();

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

    const std::optional<Visits> visits =
        Visit({CurrentTag, PreviousTag}, tag, typed, Shown(tag, Bytes, BytesPerSec, Seconds) == 0);
    // Decimals only where the value has a fraction.
    const auto fractionDecimals = [](const NumericField& n) {
        const long double v = n.Value();
        return v != std::trunc(v) ? 3 : 0;
    };
    if (!visits) {
        setDecimals(fractionDecimals);
        return;
    }
    CurrentTag = visits->current;
    PreviousTag = visits->previous;

    bool warned = false;
    // A quantity beyond its limit is cut to it; the user hears of it once,
    // before any field of that quantity shows the cut value.
    auto cut = [&](long double& quantity, long double limit) {
        if (quantity > limit) {
            quantity = limit;
            if (!warned) {
                warned = true;
                hold.Flush();
                form_.ShowError(Warning::Limit);
            }
        }
    };

    // The edited field, when the user changed it, into its base quantity.
    if (typed) {
        const FieldInfo& info = edited->Info();
        const bool scaled = info.kind == FieldKind::Numeric && info.factor != 1;
        if (scaled && info.group == Group::Size) {
            Bytes = numeric(tag).Value() * info.factor;
        } else if (scaled && info.group == Group::SpeedBits) {
            BitsPerSec = numeric(tag).Value() * info.factor;
        } else if (scaled && info.group == Group::SpeedBytes) {
            BytesPerSec = numeric(tag).Value() * info.factor;
        } else if (scaled && info.group == Group::Times) {
            Seconds = numeric(tag).Value() * info.factor;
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

        // Start and end are wall-clock times; the duration passes in real time,
        // which a change of the clock makes longer or shorter on the wall.
        const UtcOffset zone = [this](DateTime utc) { return form_.UtcOffsetAt(utc); };
        auto writeAt = [&](int timeTag, int dateTag, DateTime value) {
            fields.Time(timeTag).Write(value);
            fields.Date(dateTag).Write(value);
        };
        // A time the clocks skipped shows as the time it is read as.
        auto readAt = [&](int timeTag, int dateTag) {
            const DateTime value =
                AddMs(DateOf(fields.Date(dateTag).Read(now)), MsOfDay(fields.Time(timeTag).Read()));
            const DateTime real = UtcToLocal(LocalToUtc(value, zone), zone);
            if (real != value) {
                writeAt(timeTag, dateTag, real);
            }
            return real;
        };
        if (tag != tag::TimeEnd && tag != tag::DateEnd) {
            // The end follows the start.
            const DateTime start = readAt(tag::TimeStart, tag::DateStart);
            writeAt(tag::TimeEnd, tag::DateEnd, AddRealMs(start, durationMs, zone));
        } else {
            // The start follows the end, back by the whole seconds the duration
            // shows, so that the start plus the shown duration is the end.
            const DateTime end = readAt(tag::TimeEnd, tag::DateEnd);
            writeAt(tag::TimeStart, tag::DateStart,
                    AddRealMs(end, -(durationMs / 1000) * 1000, zone));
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

    setDecimals(fractionDecimals);

    // The calculation took the edit; passing through the field later is no edit.
    if (edited != nullptr) {
        edited->SetUserChanged(false);
    }
}

}  // namespace veldrum
