// SPDX-FileCopyrightText: 2026 The Veldrum developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "locale.h"
#include "typing.h"

namespace veldrum {

// The keystroke rules of a numeric field. After every accepted edit the text
// is re-read, clamped and shown again by the field's own rules (ParseNumber,
// FormatNumber), and the caret keeps its place among the digits: in the
// integer part it keeps the number of integer digits to its right, in the
// decimals the number of decimals to its left, so regrouping never moves it
// away from the digit just typed. The field takes the result as it is.

// How the field shows its value.
struct NumericSettings {
    int decimals = 0;
    bool thousands = false;
    long double maximum = 0;
    bool wholeOnly = false;  // shows whole values only, whatever is typed
};

// The value a field with this maximum holds: NaN and negatives are 0, and
// anything above the maximum is the maximum.
long double ClampNumber(long double value, long double maximum);

// One typed character (one code point). Digits, "E" or "e", and the
// decimal separator, for which "." also stands. Where the field shows no
// decimals, the separator gives it 3 and moves the caret behind it, so that
// the digits typed next are the fraction (a whole-only field refuses it).
// Typed in front of the separator the text shows, it steps over it; a
// second separator anywhere else is refused. A digit that would land past
// the decimals the field shows, or push a digit other than 0 out behind
// them, is refused: the field never rounds what is typed. A locale that
// groups with a blank takes any of the blanks it groups with. Anything else,
// the signs too, is refused, saying why. The character replaces the
// selection. In a field whose value is 0, a digit typed into the integer part
// replaces the 0. A key after which the text is the same is no edit (a Moved
// result); a digit past the maximum shows the maximum and says so.
//
// Two texts are kept exactly as typed, neither regrouped nor padded, until
// Enter or leaving the field shows them in its form (FinishNumeric):
// - an exponent: "E" behind the mantissa makes the digits behind it the
//   exponent ("1E3" is 1000); the grouping goes, and so do the zeros that
//   only pad the decimals. Without digits the E counts for nothing, and says
//   so. At most one E, no separator in the exponent.
// - a group separator that cannot be the decimal one here (the "," of a
//   locale writing "1,500.5"), typed behind the whole digits: with three
//   digits behind it, it groups thousands and the text is shown anew; with
//   fewer, Enter reads it as the decimal separator, as a paste does, and
//   says so. Only digits go into such a text.
// In both, a digit the field could not show as typed (past its decimals, or
// past the 15 digits it shows) is refused, and past the maximum the field
// shows its maximum. A paste into such a text goes in as typed keys would.
Typing TypeNumeric(const EditState& state, std::string_view character,
                   const NumericSettings& settings, const Locale& locale);

// Backspace, Delete and Cut remove the selection; without one, Backspace and
// Delete remove the code point beside the caret, and Cut nothing. A separator
// beside the caret would only come back at once, so the digit beyond it goes
// instead. The keypad's plus and minus are typed as their sign (refused).
Typing PressNumeric(const EditState& state, FieldKey key, const NumericSettings& settings,
                    const Locale& locale);

// Pasted text replaces the selection as typed text would, trimmed of blanks
// (the no-break spaces too).
// It may hold the locale's thousands separator (the field's own text does);
// "." stands for the decimal separator unless it is the thousands separator.
// Text with any other character is refused as a whole.
Typing PasteNumeric(const EditState& state, std::string_view pasted,
                    const NumericSettings& settings, const Locale& locale);

// The pasted characters as a number text of the locale, "." standing for the
// decimal separator as above; nothing when any other character is there.
std::optional<std::string> PastedNumberText(std::string_view pasted, const Locale& locale);

// The text as Enter reads it: a group separator the user typed without
// three digits behind it is the decimal separator (as a paste reads it),
// and an "E" without digits is no exponent.
std::string NumberAsRead(std::string_view text, const Locale& locale);

// The value of the field's text, read so; 0 for text that does not parse.
long double NumericValue(std::string_view text, const Locale& locale);

// Enter or leaving the field: a text kept as typed is shown in the field's
// form, and the refusal says how it was read. The field's own text stays.
Typing FinishNumeric(std::string_view text, const NumericSettings& settings, const Locale& locale);

// The value moved by whole steps (up for steps > 0), within the limits.
Typing StepNumeric(const EditState& state, int steps, const NumericSettings& settings,
                   const Locale& locale);

// Up while below the maximum (which, in exponent form, reads back below
// itself), down while above 0.
StepDirections NumericSteps(std::string_view text, const NumericSettings& settings,
                            const Locale& locale);

// Any edited text re-read, clamped and shown again, with its caret mapped.
Typing ReformatNumeric(std::string_view text, int caret, const NumericSettings& settings,
                       const Locale& locale);

// Where a caret in `from` belongs in `to`, the same number text shown anew.
int MapNumericCaret(std::string_view from, int caret, std::string_view to, const Locale& locale);

}  // namespace veldrum
