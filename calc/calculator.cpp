// SPDX-FileCopyrightText: 2026 The Veldrum developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "calculator.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "derived.h"
#include "quantity.h"
#include "rounding.h"
#include "time_zone.h"

namespace veldrum {
namespace {

// The limit of a quantity is the maximum of its base field.
long double LimitOf(Group group) {
    return BaseField(group).maximum;
}

// Every numeric field's decimals, the duration's days aside: they show whole days.
template <class DecimalsOf>
void SetDecimals(FieldSet& fields, DecimalsOf decimalsOf) {
    for (Field* f : fields.All()) {
        if (auto* n = dynamic_cast<NumericField*>(f)) {
            n->SetDecimals(f->Info().wholeOnly ? 0 : decimalsOf(*n));
        }
    }
}

// The date of one field and the time of day of another, as one date-time.
DateTime FieldDateTime(const FieldSet& fields, int timeTag, int dateTag, DateTime today) {
    return AddMs(DateOf(fields.Date(dateTag).Read(today)), MsOfDay(fields.Time(timeTag).Read()));
}

UtcOffset ZoneOf(Form& form) {
    return [&form](DateTime utc) { return form.UtcOffsetAt(utc); };
}

// The duration's two fields: its whole days, and the rest as a time of day.
void WriteDuration(FieldSet& fields, int64_t ms, DateTime today) {
    fields.Numeric(tag::DurationDays).Write(static_cast<long double>(ms / kMsPerDay));
    fields.Time(tag::DurationTime).Write(AddMs(DateOf(today), ms % kMsPerDay));
}

// A quantity beyond its limit is cut to it; the user hears of it once, before
// any field of that quantity shows the cut value. Only an edit warns: a field
// passed through derives again what the fields already show, cut as before.
class LimitCut {
  public:
    // `warned`: the command has shown its one box already, or is no edit.
    LimitCut(Form& form, const FieldSet::NoticeHold& hold, bool warned = false)
        : form_(form), hold_(hold), warned_(warned) {}

    bool Warned() const { return warned_; }

    void Cut(long double& quantity, Group group) {
        const long double limit = LimitOf(group);
        if (!(quantity > limit)) {
            return;
        }
        const LimitCutOf cut{QuantityOf(group), quantity};
        quantity = limit;
        if (!warned_) {
            warned_ = true;
            hold_.Flush();
            form_.ShowError(Warning::Limit, cut);
        }
    }

  private:
    Form& form_;
    const FieldSet::NoticeHold& hold_;
    bool warned_;
};

// The moment a start or an end shows: the one remembered while it still reads
// as what the fields show, else the wall-clock time they show.
DateTime MomentShown(const FieldSet& fields, int timeTag, int dateTag, DateTime today,
                     const UtcOffset& zone, std::optional<DateTime> remembered) {
    const DateTime shown = FieldDateTime(fields, timeTag, dateTag, today);
    if (remembered && UtcToLocal(*remembered, zone) == shown) {
        return *remembered;
    }
    return LocalToUtc(shown, zone);
}

// A field takes an amount as a paste of it with its unit does: the text to
// its decimals, the calculation the amount unrounded.
void TakeAmount(NumericField& field, long double amount) {
    Typing typing;
    typing.outcome = TypingOutcome::Edited;
    typing.text = field.TextFor(amount / field.Info().factor);
    typing.amount = amount;
    field.Take(typing);
}

// Decimals only where the value has a fraction.
int FractionDecimals(const NumericField& n) {
    const long double v = n.Value();
    return v != std::trunc(v) ? 3 : 0;
}

// One call of Calculate: the four base quantities, read from the base fields,
// and the routines that turn the edited field into its quantity, rewrite the
// fields and derive the third quantity. Made for that one call only.
class Recalculation {
  public:
    Recalculation(Form& form, const FieldSet::NoticeHold& hold, int tag,
                  Calculator::Moments& moments, bool warned)
        : form_(form),
          fields_(form.Fields()),
          limits_(form, hold, warned),
          tag_(tag),
          moments_(moments),
          bytes_(fields_.Numeric(tag::Bytes).Value()),
          bitsPerSec_(fields_.Numeric(tag::BitsPerSec).Value()),
          bytesPerSec_(fields_.Numeric(tag::BytesPerSec).Value()),
          seconds_(fields_.Numeric(tag::Seconds).Value()) {}

    // A quantity as its base field shows it; the speed's is in bytes.
    long double Shown(Quantity quantity) {
        switch (quantity) {
            case Quantity::Size:
                return Base(Group::Size);
            case Quantity::Speed:
                return Base(Group::SpeedBytes);
            case Quantity::Time:
                return Base(Group::Times);
            case Quantity::None:
                break;
        }
        return 0;
    }

    void Convert(const Field& edited);
    void Propagate(Group edited, Quantity previous);
    // Start and end moved together, as a time of 0 has them; nothing derived.
    void PlaceOnly() { UpdateTimes(); }

  private:
    // The base quantity of a group, in its base unit.
    long double& Base(Group group);
    void Update(Group group) { WriteGroup(group, Base(group)); }
    void UpdateTimes();
    void PlaceOnCalendar(int64_t durationMs, DateTime now);
    void CalcSpeed();
    void CalcTime();
    void CalcSize();

    void WriteGroup(Group group, long double base);
    void Cut(long double& quantity, Group group) { limits_.Cut(quantity, group); }

    Form& form_;
    FieldSet& fields_;
    LimitCut limits_;
    const int tag_;
    Calculator::Moments& moments_;
    long double bytes_;
    long double bitsPerSec_;
    long double bytesPerSec_;
    long double seconds_;
};

long double& Recalculation::Base(Group group) {
    switch (group) {
        case Group::Size:
            return bytes_;
        case Group::SpeedBits:
            return bitsPerSec_;
        case Group::SpeedBytes:
            return bytesPerSec_;
        case Group::Times:
        case Group::Duration:
            break;
    }
    return seconds_;
}

// The edited field, which the user changed, into its base quantity.
void Recalculation::Convert(const Field& edited) {
    const FieldInfo& info = edited.Info();
    // An amount pasted with its unit counts as pasted, not as the text the
    // field rounds it to. The duration's days count with its time, below.
    if (info.kind == FieldKind::Numeric && info.group != Group::Duration) {
        Base(info.group) = fields_.Numeric(tag_).Amount();
    }
    // A speed given for a line is what the line carries; the data moves at its share.
    if (QuantityOf(info.group) == Quantity::Speed) {
        Base(info.group) *= form_.PayloadShare();
    }
    if (tag_ == tag::DurationDays || tag_ == tag::DurationTime) {
        const DateTime time = fields_.Time(tag::DurationTime).Read();
        seconds_ = static_cast<long double>(Round(static_cast<long double>(MsOfDay(time)) / 1000)) +
                   fields_.Numeric(tag::DurationDays).Value() *
                       fields_.Find(tag::DurationDays)->Info().factor;
        Cut(seconds_, Group::Times);
    }
}

// The edited quantity's fields rewritten, then the third quantity derived.
void Recalculation::Propagate(Group edited, Quantity previous) {
    switch (edited) {
        case Group::Size:
            Update(Group::Size);
            break;
        case Group::SpeedBits:
            Update(Group::SpeedBits);
            bytesPerSec_ = bitsPerSec_ / 8;
            Update(Group::SpeedBytes);
            break;
        case Group::SpeedBytes:
            Update(Group::SpeedBytes);
            bitsPerSec_ = bytesPerSec_ * 8;
            Update(Group::SpeedBits);
            break;
        case Group::Times:
        case Group::Duration:
            UpdateTimes();
            break;
    }
    switch (Derived(QuantityOf(edited), previous, form_.LockState())) {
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
}

// Every numeric field of one group, the base unrounded.
void Recalculation::WriteGroup(Group group, long double base) {
    for (const FieldInfo& info : FieldTable()) {
        if (info.group == group && info.kind == FieldKind::Numeric) {
            fields_.Numeric(info.tag).Write(info.factor == 1 ? base
                                                             : RoundedDisplay(base, info.factor));
        }
    }
}

// The times and the duration, then start and end.
void Recalculation::UpdateTimes() {
    WriteGroup(Group::Times, seconds_);
    TimeField& durationTime = fields_.Time(tag::DurationTime);
    NumericField& durationDays = fields_.Numeric(tag::DurationDays);
    const DateTime now = form_.Now();
    if (!(seconds_ > 0)) {
        // No time at all: start and end are one moment.
        durationTime.WriteNumber(0);
        durationDays.Write(0);
        PlaceOnCalendar(0, now);
        return;
    }
    const int64_t durationMs = Round(seconds_ * 1000);
    WriteDuration(fields_, durationMs, now);
    PlaceOnCalendar(durationMs, now);
}

// Start and end are wall-clock times; the duration passes in real time, which
// a change of the clock makes longer or shorter on the wall.
void Recalculation::PlaceOnCalendar(int64_t durationMs, DateTime now) {
    const UtcOffset zone = ZoneOf(form_);
    // The moment written is the one the fields then show, to the second.
    auto writeAt = [&](int timeTag, int dateTag, DateTime utc, std::optional<DateTime>& moment) {
        const DateTime value = UtcToLocal(utc, zone);
        fields_.Time(timeTag).Write(value);
        fields_.Date(dateTag).Write(value);
        const DateTime shown = FieldDateTime(fields_, timeTag, dateTag, now);
        moment = AddMs(utc, shown.ms - value.ms);
    };
    // A time the clocks skipped shows as the time it is read as.
    auto readAt = [&](int timeTag, int dateTag, std::optional<DateTime>& moment) {
        const DateTime utc = MomentShown(fields_, timeTag, dateTag, now, zone, moment);
        if (UtcToLocal(utc, zone) != FieldDateTime(fields_, timeTag, dateTag, now)) {
            writeAt(timeTag, dateTag, utc, moment);
        } else {
            moment = utc;
        }
        return *moment;
    };
    if (tag_ != tag::TimeEnd && tag_ != tag::DateEnd) {
        // The end follows the start.
        const DateTime start = readAt(tag::TimeStart, tag::DateStart, moments_.start);
        writeAt(tag::TimeEnd, tag::DateEnd, AddMs(start, durationMs), moments_.end);
    } else {
        // The start follows the end, back by the whole seconds the duration
        // shows, so that the start plus the shown duration is the end.
        const DateTime end = readAt(tag::TimeEnd, tag::DateEnd, moments_.end);
        writeAt(tag::TimeStart, tag::DateStart, AddMs(end, -(durationMs / 1000) * 1000),
                moments_.start);
    }
}

void Recalculation::CalcSpeed() {
    if (!(seconds_ > 0)) {
        return;
    }
    bytesPerSec_ = bytes_ / seconds_;
    Cut(bytesPerSec_, Group::SpeedBytes);
    Update(Group::SpeedBytes);
    bitsPerSec_ = bytesPerSec_ * 8;
    Update(Group::SpeedBits);
}

void Recalculation::CalcTime() {
    if (!(bytesPerSec_ > 0)) {
        return;
    }
    seconds_ = bytes_ / bytesPerSec_;
    Cut(seconds_, Group::Times);
    UpdateTimes();
}

void Recalculation::CalcSize() {
    bytes_ = seconds_ * bytesPerSec_;
    Cut(bytes_, Group::Size);
    Update(Group::Size);
}

}  // namespace

void Calculator::Create() {
    const auto hold = form_.Fields().HoldNotices();
    visits_ = {};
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
    visits_ = {};
    moments_ = {};
    fields.Time(tag::DurationTime).Write(DateTime{});
    fields.Date(tag::DateStart).Write(form_.Now());
    fields.Date(tag::DateEnd).Write(form_.Now());
    fields.Time(tag::TimeStart).Write(form_.Now());
    fields.Time(tag::TimeEnd).Write(form_.Now());
}

Quantity Calculator::StartNow() {
    FieldSet& fields = form_.Fields();
    const auto hold = fields.HoldNotices();
    fields.Date(tag::DateStart).Write(form_.Now());
    TimeField& start = fields.Time(tag::TimeStart);
    start.Write(form_.Now());
    moments_.start.reset();
    // The user's edit of the start: a time edit of its own, even right after
    // another one.
    start.SetUserChanged(true);
    return Calculate(start);
}

Quantity Calculator::UntilEnd() {
    FieldSet& fields = form_.Fields();
    const auto hold = fields.HoldNotices();
    const DateTime now = form_.Now();
    const UtcOffset zone = ZoneOf(form_);
    const int64_t ms =
        MomentShown(fields, tag::TimeEnd, tag::DateEnd, now, zone, moments_.end).ms -
        MomentShown(fields, tag::TimeStart, tag::DateStart, now, zone, moments_.start).ms;
    auto seconds = static_cast<long double>(std::max<int64_t>(ms, 0) / 1000);
    LimitCut limit(form_, hold);
    limit.Cut(seconds, Group::Times);
    WriteDuration(fields, static_cast<int64_t>(seconds) * 1000, now);
    TimeField& durationTime = fields.Time(tag::DurationTime);
    durationTime.SetUserChanged(true);
    // The end's text is taken: leaving its field later is no edit of its own.
    fields.Find(tag::TimeEnd)->SetUserChanged(false);
    fields.Find(tag::DateEnd)->SetUserChanged(false);
    // One command, one box: the user has heard of the cut.
    return Run(durationTime.Tag(), &durationTime, limit.Warned());
}

Quantity Calculator::TakeSpeed(long double bytesPerSecond) {
    NumericField& field = form_.Fields().Numeric(tag::BytesPerSec);
    const auto hold = form_.Fields().HoldNotices();
    TakeAmount(field, bytesPerSecond);
    return Calculate(field);
}

Quantity Calculator::TakeProgress(const ProgressLine& line, const ProgressPlan& plan) {
    if (plan.take == ProgressTake::Refused) {
        return Quantity::None;
    }
    FieldSet& fields = form_.Fields();
    const auto hold = fields.HoldNotices();
    const DateTime now = form_.Now();
    fields.Date(tag::DateStart).Write(now);
    fields.Time(tag::TimeStart).Write(now);
    Quantity derived = Quantity::None;
    auto take = [&](int tag, long double amount) {
        TakeAmount(fields.Numeric(tag), amount);
        if (const Quantity q = Calculate(tag); q != Quantity::None) {
            derived = q;
        }
    };
    if (plan.take != ProgressTake::SpeedOnly) {
        take(tag::Bytes, ProgressLeft(line));
    }
    if (plan.take != ProgressTake::SizeOnly) {
        take(tag::BytesPerSec, line.rate);
    }
    return derived;
}

Quantity Calculator::Calculate(Field& edited) {
    return Run(edited.Tag(), &edited, false);
}

Quantity Calculator::Calculate(int tag) {
    return Run(tag, form_.Fields().Find(tag), false);
}

Quantity Calculator::Run(int tag, Field* edited, bool warned) {
    FieldSet& fields = form_.Fields();
    // The widgets show each field once, as the calculation leaves it.
    const auto hold = fields.HoldNotices();
    const std::vector<std::string> before = FieldTexts(fields);
    const bool typed = edited != nullptr && edited->UserChanged();
    const Quantity quantity = edited != nullptr ? QuantityOf(edited->Info().group) : Quantity::None;

    // Full precision while calculating.
    SetDecimals(fields, [](const NumericField&) { return 3; });
    Recalculation recalculation(form_, hold, tag, moments_, warned || !typed);
    const bool zero = recalculation.Shown(quantity) == 0;
    const std::optional<Visits> visits = Visit(visits_, tag, typed, zero);
    if (visits) {
        visits_ = *visits;
        if (edited != nullptr) {
            if (typed) {
                recalculation.Convert(*edited);
            }
            recalculation.Propagate(edited->Info().group, QuantityOfTag(visits_.previous));
            // The calculation took the edit; passing through the field later is no edit.
            edited->SetUserChanged(false);
        }
    } else if (edited != nullptr && typed && MovesOnlyTheCalendar(tag, zero)) {
        recalculation.PlaceOnly();
        edited->SetUserChanged(false);
    }
    SetDecimals(fields, FractionDecimals);
    return ChangedQuantity(fields, quantity, before);
}

}  // namespace veldrum
