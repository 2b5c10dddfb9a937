// SPDX-FileCopyrightText: 2026 The Veldrum developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "fit_text.h"

#include <algorithm>
#include <charconv>
#include <optional>
#include <vector>

#include "number_text.h"
#include "utf8.h"

namespace veldrum {
namespace {

// A number's significant digits, value 0.digits × 10^point, as its text has them.
struct Digits {
    bool negative = false;
    std::string digits;
    int point = 0;
    int decimals = 0;  // written after the decimal separator
    bool exponent = false;
    bool grouped = false;
};

// Only for a text TryParseNumber reads, so each character is known to be
// a digit, a sign, the separators or the exponent's mark.
Digits ReadDigits(std::string_view text, const Locale& locale) {
    Digits d;
    bool inDecimals = false;
    std::string exponent;
    for (std::string_view c : CodePoints(text)) {
        if (d.exponent) {
            exponent += c;
        } else if (c == "e" || c == "E") {
            d.exponent = true;
        } else if (c == "-") {
            d.negative = true;
        } else if (c == locale.decimal) {
            inDecimals = true;
        } else if (c.size() == 1 && c[0] >= '0' && c[0] <= '9') {
            if (inDecimals) {
                ++d.decimals;
            } else {
                ++d.point;
            }
            d.digits += c;
        } else if (IsGroupSeparator(c, locale)) {
            d.grouped = true;
        }
    }
    if (!exponent.empty() && exponent.front() == '+') {
        exponent.erase(0, 1);
    }
    int e = 0;
    std::from_chars(exponent.data(), exponent.data() + exponent.size(), e);
    d.point += e;
    const size_t lead = std::min(d.digits.find_first_not_of('0'), d.digits.size());
    d.digits.erase(0, lead);
    d.point -= static_cast<int>(lead);
    d.digits.erase(d.digits.find_last_not_of('0') + 1);
    return d;
}

// "1.126E15": `keep` significant digits, the last rounded half up as the
// field's own text rounds, trailing zeros dropped.
std::string Exponential(const Digits& d, int keep, const Locale& locale) {
    std::string digits = d.digits.substr(0, keep);
    int point = d.point;
    if (keep < static_cast<int>(d.digits.size()) && d.digits[keep] >= '5') {
        int i = keep - 1;
        while (i >= 0 && digits[i] == '9') {
            digits[i--] = '0';
        }
        if (i >= 0) {
            ++digits[i];
        } else {
            digits.insert(digits.begin(), '1');
            ++point;
        }
    }
    digits.erase(std::max<size_t>(1, digits.find_last_not_of('0') + 1));
    std::string out = d.negative ? "-" : "";
    out += digits.substr(0, 1);
    if (digits.size() > 1) {
        out += locale.decimal + digits.substr(1);
    }
    return out + "E" + std::to_string(point - 1);
}

// The text, then its shorter forms from the most precise on.
std::vector<std::string> Forms(const std::string& text, const Locale& locale) {
    std::vector<std::string> forms{text};
    const std::optional<long double> value = TryParseNumber(text, locale);
    if (!value) {
        return forms;
    }
    const Digits d = ReadDigits(text, locale);
    if (d.digits.empty()) {
        return forms;  // zero: no shorter form says more
    }
    if (!d.exponent) {
        // Not as far as 0, which would say nothing of the magnitude.
        for (int decimals = d.decimals - 1; decimals >= 0; --decimals) {
            std::string form = FormatNumber(*value, decimals, d.grouped, locale);
            if (form.find_first_of("123456789") == std::string::npos) {
                break;
            }
            forms.push_back(std::move(form));
        }
    }
    for (int keep = static_cast<int>(d.digits.size()); keep >= 1; --keep) {
        std::string form = Exponential(d, keep, locale);
        if (form != forms.back()) {
            forms.push_back(std::move(form));
        }
    }
    return forms;
}

}  // namespace

int SmallestPixels(int pixels) {
    return std::max(1, (pixels * 7 + 9) / 10);
}

FittedText FitText(const std::string& text, int room, int pixels, const MeasureText& measure,
                   const Locale& locale) {
    const std::vector<std::string> forms = Forms(text, locale);
    const int smallest = std::min(pixels, SmallestPixels(pixels));
    for (const std::string& form : forms) {
        for (int size = pixels; size >= smallest; --size) {
            if (measure(form, size) <= room) {
                return {form, size};
            }
        }
    }
    // The shortest form, smaller still: whole beats readable.
    const std::string& shortest = *std::min_element(
        forms.begin(), forms.end(),
        [&](const auto& a, const auto& b) { return measure(a, smallest) < measure(b, smallest); });
    int size = smallest - 1;
    while (size > 1 && measure(shortest, size) > room) {
        --size;
    }
    return {shortest, std::max(1, size)};
}

}  // namespace veldrum
