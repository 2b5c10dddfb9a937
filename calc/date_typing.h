// SPDX-FileCopyrightText: 2026 The Veldrum developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string_view>

#include "datetime.h"
#include "locale.h"
#include "typing.h"

namespace veldrum {

// What a date field's keystroke does to its text, laid out as DateLayout says:
// the separators never move, digits overwrite and erasing leaves a blank. The
// field keeps a changed text as typed; these rules never read the date to
// check it, except for the keys that move it, which start from the state's
// `today`.

enum class DateKey {
    Backspace,    // blanks the selection, else the digit before the caret
    Delete,       // blanks the selection, else the digit at the caret
    NextDay,      // numpad plus
    PreviousDay,  // numpad minus
    Today,
};

// One typed character. A digit first blanks the selection, then overwrites the
// digit position at or after its start, and the caret moves past it and past a
// separator; an empty field starts from BlankDate. The date separator moves the
// caret to the next part unless it was just passed; typed behind the first
// digit of a day or month (or a two-digit year), it pads the part with a
// leading zero (3/ gives 03/). "T" is DateKey::Today.
// Anything else is refused.
Typing TypeDate(const EditState& state, std::string_view character, const Locale& locale);

// NextDay and PreviousDay move the date the text reads by one day and show it
// whole; a text that reads as no date (empty, incomplete, impossible) gives
// today's date instead, as there is nothing to move. A move that leaves the
// dates a field can show is refused. Today shows today's date.
Typing PressDateKey(const EditState& state, DateKey key, const Locale& locale);

// The day, month or year under the caret moved by `steps` (up for steps > 0),
// wrapping within its range without carrying into the next part: the day
// within its month (31 days while month or year say none), the month 1 to 12,
// the year 1 to 9999 (0 to 99 as two digits). A blank part starts from
// today's. A month or year that lands on a month too short for the day takes
// the day to that month's last. The caret stays.
Typing StepDate(const EditState& state, int steps, const Locale& locale);

}  // namespace veldrum
