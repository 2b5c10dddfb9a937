// SPDX-FileCopyrightText: 2026 The Veldrum developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "fields.h"

#include <algorithm>
#include <cmath>

#include "date_text.h"
#include "number_text.h"
#include "time_text.h"

namespace veldrum {

void Field::SetEnabled(bool enabled) {
    if (enabled_ != enabled) {
        enabled_ = enabled;
        Notify();
    }
}

void Field::Notify() {
    if (held_ > 0) {
        pending_ = true;
    } else if (observer_) {
        observer_();
    }
}

void Field::HoldNotices() {
    if (held_++ == 0) {
        heldText_ = text_;
        heldEnabled_ = enabled_;
    }
}

void Field::ReleaseNotices() {
    if (held_ > 0 && --held_ == 0) {
        FlushNotices();
    }
}

void Field::FlushNotices() {
    if (!pending_) {
        return;
    }
    pending_ = false;
    if (text_ == heldText_ && enabled_ == heldEnabled_) {
        return;
    }
    heldText_ = text_;
    heldEnabled_ = enabled_;
    if (observer_) {
        observer_();
    }
}

void Field::SetText(std::string text) {
    if (text_ != text) {
        text_ = std::move(text);
        Notify();
    }
}

// -- numeric

NumericField::NumericField(const FieldInfo& info, const Locale& locale)
    : Field(info, locale), decimals_(info.wholeOnly ? 0 : 3), maximum_(info.maximum) {
    Show(0);
}

long double NumericField::Value() const {
    return ParseNumber(Text(), FieldLocale());
}

long double NumericField::Clamp(long double value) const {
    if (std::isnan(value)) {
        return 0;
    }
    return std::clamp(value, 0.0L, maximum_);
}

std::string NumericField::TextFor(long double value) const {
    return FormatNumber(Clamp(value), decimals_, Info().thousands, FieldLocale());
}

void NumericField::Write(long double value) {
    Show(value);
    SetUserChanged(false);
}

void NumericField::SetDecimals(int decimals) {
    if (decimals != decimals_) {
        // The text is always within the limits, so re-clamping changes nothing.
        const int from = decimals_;
        decimals_ = decimals;
        SetText(ChangeDecimals(Text(), from, decimals, Info().thousands, FieldLocale()));
    }
}

void NumericField::SetMaximum(long double maximum) {
    if (maximum != maximum_) {
        const long double value = Value();
        maximum_ = maximum;
        Show(value);
    }
}

void NumericField::Edit(std::string_view text) {
    Show(ParseNumber(text, FieldLocale()));
    SetUserChanged(true);
}

void NumericField::Step(int direction) {
    Show(Value() + direction);
    SetUserChanged(true);
}

// -- time

TimeField::TimeField(const FieldInfo& info, const Locale& locale) : Field(info, locale) {
    SetText(FormatTime(value_, locale));
}

DateTime TimeField::Read() const {
    const auto time = ParseTime(Text(), FieldLocale());
    return time ? AddMs(DateOf(value_), *time) : DateTime{};
}

void TimeField::Write(DateTime value) {
    SetUserChanged(false);
    if (value == value_) {
        return;
    }
    value_ = value;
    Change(FormatTime(value, FieldLocale()));
}

void TimeField::Edit(std::string_view text) {
    Change(std::string(text));
    SetUserChanged(true);
}

// Every change of the text is parsed at once, so only whole seconds are kept.
void TimeField::Change(std::string text) {
    const auto time = ParseTime(text, FieldLocale());
    if (time) {
        const DateTime parsed = AddMs(DateOf(value_), *time);
        if (parsed != value_) {
            value_ = parsed;
            text = FormatTime(value_, FieldLocale());
        }
    } else if (value_ != DateTime{}) {
        value_ = DateTime{};
        text = FormatTime(value_, FieldLocale());
    }
    SetText(std::move(text));
}

// -- date

DateTime DateField::Read(DateTime today) const {
    return ParseDate(Text(), FieldLocale(), today);
}

void DateField::Write(DateTime value) {
    SetText(FormatDate(value, FieldLocale()));
    SetUserChanged(false);
    if (!Text().empty()) {
        lastDate_ = Text();
    }
}

bool DateField::Confirm(DateTime today) {
    if (Read(today) != DateTime{}) {
        lastDate_ = Text();
        return true;
    }
    SetText(lastDate_);
    return false;
}

void DateField::Edit(std::string_view text) {
    SetText(std::string(text));
    SetUserChanged(true);
}

}  // namespace veldrum
