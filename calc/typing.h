// SPDX-FileCopyrightText: 2026 The Veldrum developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "datetime.h"

namespace veldrum {

// What a keystroke, a paste or a step does to a field's text, for every kind
// of field. Positions count characters (code points), whatever their UTF-8
// length, from 0 to the text's length.

struct EditState {
    std::string_view text;
    int caret = 0;
    // The selection is [selectionStart, selectionEnd); empty when both are equal.
    int selectionStart = 0;
    int selectionEnd = 0;
    DateTime today;  // where a date field's "today" keys start from
};

enum class TypingOutcome {
    Refused,  // nothing changes; the widget beeps
    Moved,    // not an edit: only the caret may move (and the decimals shown)
    Edited,   // the user changed the field
};

// Why a key or a paste was refused, or what of it was cut, for the notice at
// the field: most desktops play no beep, and a screen reader hears none.
enum class Refusal {
    None,             // not refused, or for no reason worth telling
    NotThisQuantity,  // no amount the field takes: another quantity, an unknown unit, no number
    TwoAmounts,       // two amounts, one with a unit at least: which one is meant?
    SeveralAmounts,   // three or more
    Negative,         // a minus before the amount: no field holds less than 0
    NotADigit,        // a letter or a unit typed, which only a paste reads
    NoPlace,          // a sign, a second "E", a separator where only whole values show
    PastDecimals,     // a digit beyond the decimals the field shows
    PastMaximum,      // more than the field holds: it shows its maximum
    SecondSeparator,  // a decimal separator where the number has one already
    BareExponent,     // an "E" without digits behind it, which counts for nothing
    GroupAsDecimal,   // a typed group separator without three digits behind it, read as decimal
    PastTheClock,     // an hour past 23, a minute or second past 59
    PastDigits,       // a digit past the 15 a field shows, in a text kept as typed
};

struct Typing {
    TypingOutcome outcome = TypingOutcome::Refused;
    std::string text;
    int caret = 0;
    // The decimals a numeric field shows the text with, when they are to change.
    std::optional<int> decimals;
    // An amount pasted with its unit, in the base unit of the field's group
    // and unrounded: the text shows it only to the field's decimals.
    std::optional<long double> amount = std::nullopt;
    // Set for a refused key or paste that says why, and also for one taken
    // in part (a digit rounded away, a value cut to the maximum).
    Refusal refusal = Refusal::None;
};

// The keys that edit without typing a character.
enum class FieldKey {
    Backspace,
    Delete,
    Cut,          // the selection, which the widget has copied
    KeypadPlus,   // a date's next day; elsewhere the "+" it types
    KeypadMinus,  // a date's previous day; elsewhere the "-" it types
};

struct StepDirections {
    bool up = false;
    bool down = false;
};

// The text as it was, with the caret kept inside it.
Typing Unchanged(const EditState& state, TypingOutcome outcome);

// A new text: an edit when it differs from the state's, else only a move.
Typing Typed(const EditState& state, std::string text, int caret);

// An edit that leaves the text as it was is only a move: the field keeps
// what a calculation last wrote into it, and stays unmarked.
Typing UnlessSame(const EditState& state, Typing typing);

}  // namespace veldrum
