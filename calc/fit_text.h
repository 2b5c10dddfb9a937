// SPDX-FileCopyrightText: 2026 The Veldrum developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "locale.h"

namespace veldrum {

// What a field not being edited draws for a text wider than its room, and at
// which font size. A number's head alone reads as another number (the head of
// "1.12589990684262E015" is about 1), so nothing is ever cut off it.
struct FittedText {
    std::string text;
    int pixels = 0;
};

// The width in pixels of a text drawn at a font size of `pixels`.
using MeasureText = std::function<int(std::string_view text, int pixels)>;

// The smallest size a text shrinks to before it takes a shorter form: about
// 70 % of the field's own, below which digits stop being told apart.
int SmallestPixels(int pixels);

// The text itself at the largest size from `pixels` down to the smallest at
// which it fits. Past that, a number takes the first shorter form that fits
// there: fewer decimals, rounded ("79536431.744" as "79536432"), then a
// mantissa of fewer digits with its exponent ("1.126E15"), so that its
// magnitude shows. Where even one digit and its exponent does not fit, or
// the text is no number, the shortest form is drawn as large as it fits.
FittedText FitText(const std::string& text, int room, int pixels, const MeasureText& measure,
                   const Locale& locale);

}  // namespace veldrum
