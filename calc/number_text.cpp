// SPDX-FileCopyrightText: 2026 The Veldrum developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "number_text.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <system_error>

#include "utf8.h"

namespace veldrum {
namespace {

// A positive value as 0.digits x 10^point, digits without a sign or a dot.
struct Digits {
    std::string digits;
    int point = 0;
};

// 18 significant digits, ties to even; std::to_chars never looks at the C locale.
Digits ToDigits(long double value) {
    char buf[64];
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::scientific, 17);
    std::string_view text(buf, ec == std::errc{} ? end - buf : 0);
    Digits d;
    const auto e = text.find('e');
    if (e == std::string_view::npos) {
        return d;
    }
    for (char c : text.substr(0, e)) {
        if (c != '.') {
            d.digits += c;
        }
    }
    int exponent = 0;
    std::string_view exp = text.substr(e + 1);
    if (!exp.empty() && exp.front() == '+') {
        exp.remove_prefix(1);
    }
    std::from_chars(exp.data(), exp.data() + exp.size(), exponent);
    d.point = exponent + 1;
    return d;
}

// Keeps `keep` leading digits, rounding half up in magnitude on the first dropped one.
Digits Cut(Digits d, int keep) {
    if (keep < 0) {
        return {};
    }
    const bool up = keep < static_cast<int>(d.digits.size()) && d.digits[keep] >= '5';
    d.digits.resize(std::min<size_t>(keep, d.digits.size()));
    if (up) {
        int i = static_cast<int>(d.digits.size()) - 1;
        while (i >= 0 && d.digits[i] == '9') {
            d.digits[i--] = '0';
        }
        if (i >= 0) {
            ++d.digits[i];
        } else {
            d.digits.insert(d.digits.begin(), '1');
            ++d.point;
        }
    }
    return d;
}

bool IsZero(const Digits& d) {
    return d.digits.find_first_not_of('0') == std::string::npos;
}

char DigitAt(const Digits& d, int i) {
    return i >= 0 && i < static_cast<int>(d.digits.size()) ? d.digits[i] : '0';
}

std::string Group(const std::string& integer, const std::string& separator) {
    std::string out;
    for (size_t i = 0; i < integer.size(); ++i) {
        if (i > 0 && (integer.size() - i) % 3 == 0) {
            out += separator;
        }
        out += integer[i];
    }
    return out;
}

// d is already cut to the shown digits.
std::string ExponentForm(Digits d, int decimals, const Locale& locale) {
    const auto last = d.digits.find_last_not_of('0');
    d.digits.resize(last + 1);
    std::string out(1, d.digits[0]);
    if (d.digits.size() > 1) {
        out += locale.decimal;
        out += d.digits.substr(1);
    }
    std::string exponent = std::to_string(d.point - 1);
    if (static_cast<int>(exponent.size()) < decimals) {
        exponent.insert(0, decimals - exponent.size(), '0');
    }
    return out + "E" + exponent;
}

constexpr int kShownDigits = 15;
constexpr int kExponentFrom = 16;  // digits before the point of 1e15

void EraseAll(std::string& s, std::string_view what) {
    for (size_t at; (at = s.find(what)) != std::string::npos;) {
        s.erase(at, what.size());
    }
}

}  // namespace

std::string FormatNumber(long double value, int decimals, bool thousands, const Locale& locale) {
    if (!std::isfinite(value)) {
        value = 0;
    }
    const bool negative = value < 0;
    Digits d = ToDigits(std::fabs(value));
    Digits shown = Cut(d, std::min(kShownDigits, d.point + decimals));
    if (IsZero(shown)) {
        return decimals > 0 ? "0" + locale.decimal + std::string(decimals, '0') : "0";
    }
    const std::string sign = negative ? "-" : "";
    if (shown.point >= kExponentFrom) {
        return sign + ExponentForm(std::move(shown), decimals, locale);
    }
    std::string integer;
    for (int i = 0; i < shown.point; ++i) {
        integer += DigitAt(shown, i);
    }
    if (integer.empty()) {
        // Not `= "0"`: g++ 12 at -O3 warns of an overlap there that cannot happen.
        integer.push_back('0');
    }
    // Grouped text could not be read back when both separators are one character.
    if (thousands && locale.thousands != locale.decimal) {
        integer = Group(integer, locale.thousands);
    }
    std::string out = sign + integer;
    if (decimals > 0) {
        out += locale.decimal;
        for (int j = 0; j < decimals; ++j) {
            out += DigitAt(shown, shown.point + j);
        }
    }
    return out;
}

std::string ChangeDecimals(const std::string& text, int from, int to, bool thousands,
                           const Locale& locale) {
    if (text.find('E') == std::string::npos) {
        if (from == 0 && to > 0) {
            return text + locale.decimal + std::string(to, '0');
        }
        const std::string zeros = locale.decimal + std::string(from > 0 ? from : 0, '0');
        if (from > 0 && to == 0 && text.ends_with(zeros)) {
            return text.substr(0, text.size() - zeros.size());
        }
    }
    return FormatNumber(ParseNumber(text, locale), to, thousands, locale);
}

bool IsGroupSeparator(std::string_view character, const Locale& locale) {
    if (locale.thousands.empty() || locale.thousands == locale.decimal) {
        return false;
    }
    return character == locale.thousands ||
           (IsGroupingBlank(locale.thousands) && IsGroupingBlank(character));
}

std::optional<long double> TryParseNumber(std::string_view text, const Locale& locale) {
    std::string s(text);
    if (!locale.thousands.empty() && locale.thousands != locale.decimal) {
        if (IsGroupingBlank(locale.thousands)) {
            for (std::string_view blank : kGroupingBlanks) {
                EraseAll(s, blank);
            }
        } else {
            EraseAll(s, locale.thousands);
        }
    }
    s.erase(s.find_last_not_of(' ') + 1);

    // Rebuilt in the C form that std::from_chars reads.
    std::string plain;
    size_t i = 0;
    auto digits = [&] {
        size_t n = 0;
        while (i < s.size() && s[i] >= '0' && s[i] <= '9') {
            plain += s[i++];
            ++n;
        }
        return n;
    };
    bool negative = false;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) {
        negative = s[i++] == '-';
    }
    const size_t integerDigits = digits();
    size_t mantissa = integerDigits;
    if (!locale.decimal.empty() && s.compare(i, locale.decimal.size(), locale.decimal) == 0) {
        i += locale.decimal.size();
        plain += '.';
        mantissa += digits();
    }
    if (mantissa == 0) {
        return std::nullopt;
    }
    const std::string mantissaText = plain;
    long long exponent = 0;
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        plain += 'e';
        ++i;
        const size_t from = plain.size();
        if (i < s.size() && (s[i] == '+' || s[i] == '-')) {
            plain += s[i++];
        }
        if (digits() == 0) {
            return std::nullopt;
        }
        const char* first = plain.data() + from + (plain[from] == '+' ? 1 : 0);
        if (std::from_chars(first, plain.data() + plain.size(), exponent).ec != std::errc{}) {
            exponent = plain[from] == '-' ? std::numeric_limits<long long>::min() / 2
                                          : std::numeric_limits<long long>::max() / 2;
        }
    }
    if (i != s.size()) {
        return std::nullopt;
    }
    long double value = 0;
    auto [ptr, ec] = std::from_chars(plain.data(), plain.data() + plain.size(), value);
    if (ec == std::errc::result_out_of_range) {
        // Too large reads as the largest finite value, for the field to clamp;
        // too small as 0. The first significant digit's place tells which.
        const auto lead = mantissaText.find_first_of("123456789");
        const long long place = lead < integerDigits
                                    ? static_cast<long long>(integerDigits - lead)
                                    : -static_cast<long long>(lead - integerDigits);
        // Any exponent this large decides alone; bounding it keeps the sum in range.
        const long long bounded = std::clamp(exponent, -(1LL << 40), 1LL << 40);
        value = place + bounded > 0 ? std::numeric_limits<long double>::max() : 0.0L;
    } else if (ec != std::errc{} || ptr != plain.data() + plain.size()) {
        return std::nullopt;
    }
    return negative ? -value : value;
}

long double ParseNumber(std::string_view text, const Locale& locale) {
    return TryParseNumber(text, locale).value_or(0.0L);
}

}  // namespace veldrum
