// SPDX-FileCopyrightText: 2026 The Veldrum developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string_view>

#include "locale.h"
#include "typing.h"

namespace veldrum {

// What a time field's keystroke does to its "HH:mm:ss" text. The hour digits
// sit at 0 and 1, the minutes at 3 and 4, the seconds at 6 and 7, whatever
// the separator's bytes. No keystroke makes an hour of 24 to 29, nor a
// minute or second past 59.
// Backspace and Delete change nothing in a time field.

enum class TimeUnit { Hour, Minute, Second };

// The unit a caret position belongs to: a caret just behind a unit's digits
// still belongs to it.
TimeUnit TimeUnitAt(int caret);

// One typed character at the caret, or at the start of a selection, which is
// not erased: the digits are overwritten one by one. A digit overwrites the
// next digit position and the caret moves to the one after it, past a
// separator. A digit too large for a tens position (3 at the hour, 6 at the
// minute or second) is that unit with a leading zero, and the caret moves to
// the next unit; a 2 at the hour's tens over a units digit of 4 or more sets
// it to 0, and such a units digit after a 2 is refused, saying why (no
// hour of 24: midnight is 00:00:00 of the next day). The time separator
// moves the caret to the next unit unless it was just passed; typed behind a
// unit's first digit, it pads the unit (8: gives 08:). Anything else is
// refused. A text not of the "HH:mm:ss" shape is taken as 00:00:00 first.
Typing TypeTime(const EditState& state, std::string_view character, const Locale& locale);

// Whether the text is a time written out ("25:00", "12:61:00": one or two
// digits to a unit, up to three units) with an hour past 23 or a minute or
// second past 59. Typed in a piece, such a text would change its meaning
// (61 minutes typed as 06 and a 1 of the seconds), so it is refused whole.
bool PastTheClock(std::string_view text, const Locale& locale);

// The hour, minute or second under the caret moved by `steps` (up for
// steps > 0), wrapping within the unit without carrying into the next:
// 23 -> 00, 59 -> 00 and back. The caret stays.
Typing StepTime(const EditState& state, int steps, const Locale& locale);

}  // namespace veldrum
