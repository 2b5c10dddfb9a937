// SPDX-FileCopyrightText: 2026 The Veldrum developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "locale.h"

namespace veldrum {

// The text of a numeric field: exactly `decimals` decimals, at most 15
// significant digits, grouped when `thousands` is set, and exponent form
// ("1.12589990684262E015") from 1e15 on. The value is first written to 18
// significant digits (ties to even) and that digit string is then cut at the
// shown position, rounding half up. No clamping happens here.
std::string FormatNumber(long double value, int decimals, bool thousands, const Locale& locale);

// The text that FormatNumber gives for the value of `text` (which it wrote
// with `from` decimals) shown with `to` decimals instead. Adding or removing
// zero decimals is done on the text itself, which is what makes changing the
// precision of every field cheap.
std::string ChangeDecimals(const std::string& text, int from, int to, bool thousands,
                           const Locale& locale);

// A number rounded to a whole one (0 at least) with every group of three
// digits separated, never in exponent form: a limit as a message names it ("1,024"), where a
// field of 15 digits could not show it.
std::string FormatWhole(long double value, const Locale& locale);

// A numeric field's text with its whole digits grouped, as a field with
// `thousands` set shows them: "3600.000" gives "3,600.000". Text grouped
// already and exponent form stay as they are.
std::string GroupDigits(std::string_view text, const Locale& locale);

// Whether the character (one code point) groups digits in this locale. A
// locale that groups with a blank (space, no-break space, narrow no-break
// space) takes any of the three: text pasted from elsewhere mixes them.
bool IsGroupSeparator(std::string_view character, const Locale& locale);

// Optional sign, digits, the locale's decimal separator, optional exponent,
// after the thousands separators are removed (kept when the locale uses the
// same character for both). Nothing for text that is not such a number.
std::optional<long double> TryParseNumber(std::string_view text, const Locale& locale);

// As TryParseNumber, with 0 for text that does not parse.
long double ParseNumber(std::string_view text, const Locale& locale);

}  // namespace veldrum
