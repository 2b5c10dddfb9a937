// SPDX-FileCopyrightText: 2026 The Veldrum developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string_view>

#include "locale.h"
#include "typing.h"

namespace veldrum {

// What a time field's keystroke does to its "HH:mm:ss" text. The hour digits
// sit at 0 and 1, the minutes at 3 and 4, the seconds at 6 and 7, whatever
// the separator's bytes. The field parses a changed text at once (an hour of
// 24 to 29 is typed like any other and then fails to parse there).
// Backspace and Delete change nothing in a time field.

enum class TimeUnit { Hour, Minute, Second };

// The unit a caret position belongs to: a caret just behind a unit's digits
// still belongs to it.
TimeUnit TimeUnitAt(int caret);

// One typed character at the caret, or at the start of a selection, which is
// not erased: the digits are overwritten one by one. A digit overwrites the
// next digit position and the caret moves to the one after it, past a
// separator; the tens of the hour take 0 to 2, those of minutes and seconds 0
// to 5. The time separator moves the caret to the next unit unless it was
// just passed. Anything else is refused. A text not of the "HH:mm:ss" shape
// is taken as 00:00:00 first.
Typing TypeTime(const EditState& state, std::string_view character, const Locale& locale);

// The hour, minute or second under the caret moved by `steps` (up for
// steps > 0), wrapping within the unit without carrying into the next:
// 23 -> 00, 59 -> 00 and back. The caret stays.
Typing StepTime(const EditState& state, int steps, const Locale& locale);

}  // namespace veldrum
