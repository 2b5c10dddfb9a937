// SPDX-FileCopyrightText: 2026 The Veldrum developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>

#include "calc/locale.h"

namespace veldrum::test {

// The four kinds of number locale the tests, benchmarks and fuzzers run in:
// plain, comma decimals, a three-byte grouping character, and one character
// for both separators.
struct NamedLocale {
    const char* name;
    Locale locale;
};

inline const NamedLocale kPlain{"plain", {}};
inline const NamedLocale kGerman{"de", {",", ".", ":", ".", DateOrder::DMY, true}};
// U+202F NARROW NO-BREAK SPACE groups the thousands: three bytes in UTF-8.
inline const NamedLocale kFrench{"fr", {",", "\xE2\x80\xAF", ":", "/", DateOrder::DMY, true}};
// One character for both separators: grouping cannot be told from the decimals.
inline const NamedLocale kSame{"same", {",", ",", ".", "-", DateOrder::YMD, false}};

inline const std::array kNumberLocales{kPlain, kGerman, kFrench, kSame};

}  // namespace veldrum::test
