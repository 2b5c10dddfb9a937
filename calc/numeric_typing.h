// SPDX-FileCopyrightText: 2026 The Veldrum developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "fields.h"
#include "locale.h"

namespace veldrum {

// The keystroke rules of a numeric field. After every accepted edit the text
// is re-read, clamped and shown again by the field's own rules (ParseNumber,
// FormatNumber), and the caret keeps its place among the digits: in the
// integer part it keeps the number of integer digits to its right, in the
// decimals the number of decimals to its left, so regrouping never moves it
// away from the digit just typed.
//
// Every position here is a byte offset into the UTF-8 text at the start of a
// code point (or the end). A widget that counts in UTF-16 converts at its
// boundary.

// How the field shows its value.
struct NumericSettings {
    int decimals = 0;
    bool thousands = false;
    long double maximum = 0;
    bool wholeOnly = false;  // shows whole values only, whatever is typed
};

NumericSettings SettingsOf(const NumericField& field);

struct NumericEditState {
    std::string_view text;
    size_t caret = 0;
    // The selection is [selectionStart, selectionEnd); empty when both are equal.
    size_t selectionStart = 0;
    size_t selectionEnd = 0;
};

enum class TypingOutcome {
    Refused,  // nothing changes; the widget beeps
    Moved,    // the text stays, only the caret may move; not an edit
    Edited,   // the user changed the field
};

struct NumericTyping {
    TypingOutcome outcome = TypingOutcome::Refused;
    std::string text;
    size_t caret = 0;
    // The decimals the field shows the text with, when they are to change.
    std::optional<int> decimals;
};

enum class NumericKey { Backspace, Delete };

// One typed character (one code point). Digits, "+", "-", "E" or "e" (at most
// one E), and the decimal separator, for which "." also stands; a second
// separator moves the caret behind the first. Where the field shows no
// decimals, the separator gives it 3 and moves the caret behind it, so that
// the digits typed next are the fraction (a whole-only field refuses it). A
// locale that groups with a blank takes any of the blanks it groups with.
// Anything else is refused. The character replaces the selection.
NumericTyping TypeNumeric(const NumericEditState& state, std::string_view character,
                          const NumericSettings& settings, const Locale& locale);

// Backspace and Delete remove the selection, or the code point beside the
// caret. A separator beside the caret would only come back at once, so the
// digit beyond it goes instead.
NumericTyping PressNumeric(const NumericEditState& state, NumericKey key,
                           const NumericSettings& settings, const Locale& locale);

// Pasted text replaces the selection as typed text would, trimmed of blanks
// (the no-break spaces too).
// It may hold the locale's thousands separator (the field's own text does);
// "." stands for the decimal separator unless it is the thousands separator.
// Text with any other character is refused as a whole.
NumericTyping PasteNumeric(const NumericEditState& state, std::string_view pasted,
                           const NumericSettings& settings, const Locale& locale);

// The pasted characters as a number text of the locale, "." standing for the
// decimal separator as above; nothing when any other character is there.
std::optional<std::string> PastedNumberText(std::string_view pasted, const Locale& locale);

// Any edited text re-read, clamped and shown again, with its caret mapped.
NumericTyping ReformatNumeric(std::string_view text, size_t caret, const NumericSettings& settings,
                              const Locale& locale);

// Where a caret in `from` belongs in `to`, the same number text shown anew.
size_t MapNumericCaret(std::string_view from, size_t caret, std::string_view to,
                       const Locale& locale);

}  // namespace veldrum
