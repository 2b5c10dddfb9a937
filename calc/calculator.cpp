// SPDX-FileCopyrightText: 2026 The Veldrum developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "calculator.h"

#include <cmath>
#include <string>

#include "rounding.h"

namespace veldrum {
namespace {

bool InGroup(int tag, int first, int last) {
    return tag >= first && tag <= last;
}

const FieldInfo& Info(int tag) {
    return *FindField(tag);
}

// The limit of a quantity is the maximum of its base field.
long double LimitOf(Group group) {
    return BaseField(group).maximum;
}

// The tags of a group's fields, base first.
constexpr int kSizeTags[] = {1, 2, 3, 4, 5};
constexpr int kBitTags[] = {11, 12, 13, 14, 15};
constexpr int kByteTags[] = {21, 22, 23, 24, 25};
constexpr int kTimeTags[] = {31, 32, 33, 34};

}  // namespace

void Calculator::Create() {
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

void Calculator::Calculate(int tag) {
    FieldSet& fields = form_.Fields();
    auto numeric = [&](int t) -> NumericField& { return fields.Numeric(t); };

    // 1. The edit history.
    if (tag != CurrentTag) {
        PreviousTag = CurrentTag;
        CurrentTag = tag;
    }

    auto setDecimals = [&](auto decimalsOf) {
        for (Field* f : fields.All()) {
            if (auto* n = dynamic_cast<NumericField*>(f)) {
                n->SetDecimals(decimalsOf(*n));
            }
        }
        numeric(tag::DurationDays).SetDecimals(0);
    };

    // 2. Full precision while calculating.
    setDecimals([](const NumericField&) { return 3; });

    // 3. The base quantities of this call.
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
                form_.ShowError(std::string(kLimitWarning));
            }
        }
    };

    // 4. The edited field, when the user changed it, into its base quantity.
    const Field* edited = fields.Find(tag);
    if (edited != nullptr && edited->UserChanged()) {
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

    // The writers: every field of one group, the base unrounded.
    auto writeGroup = [&](std::span<const int> tags, long double base) {
        numeric(tags[0]).Write(base);
        for (int t : tags.subspan(1)) {
            numeric(t).Write(RoundedDisplay(base, Info(t).factor));
        }
    };
    auto UpdateSize = [&] { writeGroup(kSizeTags, Bytes); };
    auto UpdateSpeedBits = [&] { writeGroup(kBitTags, BitsPerSec); };
    auto UpdateSpeedBytes = [&] { writeGroup(kByteTags, BytesPerSec); };

    auto UpdateTimes = [&] {
        writeGroup(kTimeTags, Seconds);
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

    auto Propagate = [&] {
        const Locks locks = form_.LockState();
        const bool prevSize = InGroup(PreviousTag, 1, 5);
        const bool prevSpeed = InGroup(PreviousTag, 11, 25);
        const bool prevTime = InGroup(PreviousTag, 31, 46);

        // The edited quantity and one other are known; the other is the
        // locked one, else the one edited before. The third is derived.
        auto speedDecision = [&] {
            bool useSize = prevSize;
            bool useTime = prevTime;
            if (locks.size) {
                useSize = true;
                useTime = false;
            }
            if (locks.time) {
                useTime = true;
                useSize = false;
            }
            if (useSize) {
                CalcTime();
            } else if (useTime) {
                CalcSize();
            }
        };

        if (InGroup(CurrentTag, 1, 5)) {
            UpdateSize();
            bool deriveTime = prevSpeed;
            bool deriveSpeed = prevTime;
            if (locks.speed) {
                deriveTime = true;
                deriveSpeed = false;
            }
            if (locks.time) {
                deriveSpeed = true;
                deriveTime = false;
            }
            if (deriveTime) {
                CalcTime();
            } else if (deriveSpeed) {
                CalcSpeed();
            }
        } else if (InGroup(CurrentTag, 11, 15)) {
            UpdateSpeedBits();
            BytesPerSec = BitsPerSec / 8;
            UpdateSpeedBytes();
            speedDecision();
        } else if (InGroup(CurrentTag, 21, 25)) {
            UpdateSpeedBytes();
            BitsPerSec = BytesPerSec * 8;
            UpdateSpeedBits();
            speedDecision();
        } else if (InGroup(CurrentTag, 31, 46)) {
            UpdateTimes();
            bool useSize = prevSize;
            bool useSpeed = prevSpeed;
            if (locks.size) {
                useSize = true;
                useSpeed = false;
            }
            if (locks.speed) {
                useSpeed = true;
                useSize = false;
            }
            if (useSize) {
                CalcSpeed();
            } else if (useSpeed) {
                CalcSize();
            }
        }
    };

    // 5.
    Propagate();

    // 6. Decimals only where the value has a fraction.
    setDecimals([](const NumericField& n) {
        const long double v = n.Value();
        return v != std::trunc(v) ? 3 : 0;
    });
}

}  // namespace veldrum
