// SPDX-FileCopyrightText: 2026 The Veldrum developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "time_typing.h"

#include <algorithm>
#include <cstdlib>

#include "cells.h"
#include "time_text.h"

namespace veldrum {
namespace {

// Keeps a time field's text at eight characters while keys overwrite its digits or a step turns
// one unit. Typing and stepping both lay the text out in cells, so positions count characters and
// not bytes, and hand the changed cells back through Typed. No state is kept between calls: what
// was typed before is told from the caret and the digits already there. The check for a time past
// the clock reads the raw text instead, since it must accept units of one digit.
constexpr int kLength = 8;
constexpr int kDigitSlots[] = {0, 1, 3, 4, 6, 7};

bool IsSeparatorPosition(int i) {
    return i == 2 || i == 5;
}

// The text's characters, or those of 00:00:00 when it is not a time's shape.
Cells TimeCells(std::string_view text, const Locale& locale) {
    // Only the shape counts, not the range: 95:00:00 passes, which StepTime has to cope with.
    const auto shaped = [&locale](int i, std::string_view c) {
        return IsSeparatorPosition(i) ? c == locale.time : IsDigitCharacter(c);
    };
    return Cells(text, kLength, shaped, FormatTime(DateTime{}, locale));
}

int Start(TimeUnit unit) {
    return static_cast<int>(unit) * 3;
}

// Where typing goes in: the caret, or the start of a selection.
int TypingAt(const EditState& state) {
    const int at = state.selectionStart != state.selectionEnd
                       ? std::min(state.selectionStart, state.selectionEnd)
                       : state.caret;
    return std::clamp(at, 0, kLength);
}

}  // namespace

TimeUnit TimeUnitAt(int caret) {
    if (caret <= 2) {
        return TimeUnit::Hour;
    }
    return caret <= 5 ? TimeUnit::Minute : TimeUnit::Second;
}

Typing TypeTime(const EditState& state, std::string_view character, const Locale& locale) {
    Cells cells = TimeCells(state.text, locale);
    const int caret = TypingAt(state);
    Typing refused = Unchanged(state, TypingOutcome::Refused);
    // Even a refusal puts the caret where typing would have gone in.
    refused.caret = caret;
    if (IsDigitCharacter(character)) {
        // Caret 2 stands before a separator and finds slot 3; caret 8 finds none, being behind the
        // last digit.
        const int* slot = std::find_if(std::begin(kDigitSlots), std::end(kDigitSlots),
                                       [caret](int s) { return s >= caret; });
        if (slot == std::end(kDigitSlots)) {
            return refused;
        }
        const char d = character[0];
        const int at = *slot;
        const bool tens = at % 3 == 0;
        // From 3 or 4 this is 6; from 6 or 7 it would be 9, past the end, hence the limit.
        const int nextUnit = std::min(at - at % 3 + 3, kLength);
        if (tens) {
            const char highest = at == 0 ? '2' : '5';
            if (d > highest) {
                // Too large for the tens: the unit itself, as 8 means 08.
                cells.Set(at, "0");
                cells.Set(at + 1, character);
                return Typed(state, cells.Text(), nextUnit);
            }
            cells.Set(at, character);
            // No hour of 24 to 29: the units start again from 0.
            if (at == 0 && d == '2' && cells.At(1)[0] > '3') {
                cells.Set(1, "0");
            }
            return Typed(state, cells.Text(), at + 1);
        }
        // The tens digit is already in place, so a 5 after a 2 is refused rather than changed;
        // this is the one refusal given its reason here.
        if (at == 1 && cells.At(0) == "2" && d > '3') {
            refused.refusal = Refusal::PastTheClock;
            return refused;
        }
        cells.Set(at, character);
        return Typed(state, cells.Text(), nextUnit);
    }
    if (!locale.time.empty() && character == locale.time) {
        // Typing 12 has already moved the caret from 1 to 3, so the separator that follows is
        // accepted without skipping the minutes.
        const bool justPassed = caret == 3 || caret == 6;
        if (justPassed) {
            return Typed(state, cells.Text(), caret);
        }
        if (caret >= 6) {
            return refused;
        }
        const int unit = caret < 3 ? 0 : 3;
        if (caret == unit + 1) {
            // One digit typed of the unit: it was the unit, as 8: means 08:.
            cells.Set(unit + 1, cells.At(unit));
            // Cleared only after the copy, or the digit would be lost: 10:00:00 with the caret at
            // 1 becomes 01:00:00.
            cells.Set(unit, "0");
        }
        return Typed(state, cells.Text(), unit + 3);
    }
    return refused;
}

bool PastTheClock(std::string_view text, const Locale& locale) {
    if (locale.time.empty()) {
        return false;
    }
    constexpr int kLimits[] = {23, 59, 59};
    bool past = false;
    for (int unit = 0; unit < 3; ++unit) {
        size_t digits = 0;
        int value = 0;
        while (digits < text.size() && text[digits] >= '0' && text[digits] <= '9') {
            value = value * 10 + (text[digits] - '0');
            ++digits;
        }
        if (digits == 0 || digits > 2) {
            return false;
        }
        // Remembered and not returned at once, since the rest may still break the shape: 25:00 is
        // past the clock, 25:x is not.
        past = past || value > kLimits[unit];
        text.remove_prefix(digits);
        if (text.empty()) {
            return past;
        }
        if (!text.starts_with(locale.time)) {
            return false;
        }
        text.remove_prefix(locale.time.size());
    }
    return false;
}

Typing StepTime(const EditState& state, int steps, const Locale& locale) {
    Cells cells = TimeCells(state.text, locale);
    const int caret = std::clamp(state.caret, 0, kLength);
    const TimeUnit unit = TimeUnitAt(caret);
    const int at = Start(unit);
    const int highest = unit == TimeUnit::Hour ? 23 : 59;
    int value = (cells.At(at)[0] - '0') * 10 + (cells.At(at + 1)[0] - '0');
    // A wheel may send thousands at once; the unit wraps long before.
    for (int i = 0; i < std::min(std::abs(steps), 1000); ++i) {
        // A value already out of range comes back in: 95 in the hour goes up to 0 and down to 23.
        if (steps > 0) {
            value = value >= highest ? 0 : value + 1;
        } else {
            value = value == 0 ? highest : std::min(value - 1, highest);
        }
    }
    cells.Set(at, std::string(1, static_cast<char>('0' + value / 10)));
    cells.Set(at + 1, std::string(1, static_cast<char>('0' + value % 10)));
    return Typed(state, cells.Text(), caret);
}

}  // namespace veldrum
