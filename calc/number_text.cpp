// SPDX-FileCopyrightText: 2026 The Veldrum developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "number_text.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <system_error>

#include "rounding.h"
#include "utf8.h"

namespace veldrum {
namespace {

// A positive value as 0.digits x 10^point, digits without a sign or a dot.
struct Digits {
    std::string digits;
    int point = 0;
};

// 18 significant digits, ties to even; std::to_chars never looks at the C locale.
// A whole value below 10^18 has no more digits than that, so the integer
// conversion gives the same digits, and it keeps the long double one (printf's)
// out of a start that shows only whole numbers.
Digits ToDigits(long double value) {
    if (value >= 0 && value < 1e18L &&
        value == static_cast<long double>(static_cast<std::int64_t>(value))) {
        char buf[20];
        char* end = std::to_chars(buf, buf + sizeof buf, static_cast<std::int64_t>(value)).ptr;
        return {std::string(buf, end), static_cast<int>(end - buf)};
    }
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

// The text without the locale's grouping and without blanks behind it.
std::string Ungrouped(std::string_view text, const Locale& locale) {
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
    return s;
}

// A number text rebuilt in the C form that std::from_chars reads.
struct CNumber {
    std::string text;  // without the sign
    bool negative = false;
    std::string mantissa;      // the digits and the point before any exponent
    size_t integerDigits = 0;  // before the point
    long long exponent = 0;    // bounded where it does not fit
};

// Reads the text from its front, copying what it takes into the C form.
class CReader {
  public:
    CReader(std::string_view s, CNumber& out) : s_(s), out_(out) {}
    bool AtEnd() const { return i_ == s_.size(); }
    bool Take(std::string_view what) {
        if (what.empty() || s_.compare(i_, what.size(), what) != 0) {
            return false;
        }
        i_ += what.size();
        return true;
    }
    // One of the characters, which goes into the C form as it is.
    std::optional<char> TakeOneOf(std::string_view set) {
        if (AtEnd() || set.find(s_[i_]) == set.npos) {
            return std::nullopt;
        }
        return s_[i_++];
    }
    size_t TakeDigits() {
        size_t n = 0;
        while (const std::optional<char> digit = TakeOneOf("0123456789")) {
            out_.text += *digit;
            ++n;
        }
        return n;
    }

  private:
    std::string_view s_;
    CNumber& out_;
    size_t i_ = 0;
};

std::optional<CNumber> ToCNumber(std::string_view s, const Locale& locale) {
    CNumber n;
    CReader read(s, n);
    n.negative = read.TakeOneOf("+-") == '-';
    n.integerDigits = read.TakeDigits();
    size_t digits = n.integerDigits;
    if (read.Take(locale.decimal)) {
        n.text += '.';
        digits += read.TakeDigits();
    }
    if (digits == 0) {
        return std::nullopt;
    }
    n.mantissa = n.text;
    if (read.TakeOneOf("eE")) {
        n.text += 'e';
        const std::optional<char> sign = read.TakeOneOf("+-");
        if (sign == '-') {
            n.text += '-';
        }
        const size_t from = n.text.size();
        if (read.TakeDigits() == 0) {
            return std::nullopt;
        }
        const char* last = n.text.data() + n.text.size();
        if (std::from_chars(n.text.data() + from, last, n.exponent).ec != std::errc{}) {
            n.exponent = sign == '-' ? std::numeric_limits<long long>::min() / 2
                                     : std::numeric_limits<long long>::max() / 2;
        } else if (sign == '-') {
            n.exponent = -n.exponent;
        }
    }
    if (!read.AtEnd()) {
        return std::nullopt;
    }
    return n;
}

// Too large reads as the largest finite value, for the field to clamp; too
// small as 0. The first significant digit's place tells which.
long double BeyondRange(const CNumber& n) {
    const auto lead = n.mantissa.find_first_of("123456789");
    const long long place = lead < n.integerDigits
                                ? static_cast<long long>(n.integerDigits - lead)
                                : -static_cast<long long>(lead - n.integerDigits);
    // Any exponent this large decides alone; bounding it keeps the sum in range.
    const long long bounded = std::clamp(n.exponent, -(1LL << 40), 1LL << 40);
    return place + bounded > 0 ? std::numeric_limits<long double>::max() : 0.0L;
}

// Up to 18 digits are exact in int64_t and 10^18 in long double, so one
// correctly rounded division gives the value std::from_chars gives. It keeps
// the C library's strtold, behind std::from_chars, out of a start that reads
// only short numbers.
std::optional<long double> ShortDecimal(const CNumber& n) {
    if (n.text != n.mantissa) {
        return std::nullopt;  // an exponent
    }
    std::string digits = n.mantissa;
    const size_t point = digits.find('.');
    const size_t decimals = point == std::string::npos ? 0 : digits.size() - point - 1;
    if (point != std::string::npos) {
        digits.erase(point, 1);
    }
    std::int64_t whole = 0;
    if (digits.empty() || digits.size() > 18 ||
        std::from_chars(digits.data(), digits.data() + digits.size(), whole).ec != std::errc{}) {
        return std::nullopt;
    }
    long double scale = 1;
    for (size_t i = 0; i < decimals; ++i) {
        scale *= 10;
    }
    return static_cast<long double>(whole) / scale;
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

std::string FormatWhole(long double value, const Locale& locale) {
    const int64_t whole = std::max<int64_t>(Round(value), 0);
    char buf[24];
    char* end = std::to_chars(buf, buf + sizeof buf, whole).ptr;
    return Group(std::string(buf, end), locale.thousands);
}

std::string GroupDigits(std::string_view text, const Locale& locale) {
    // Exponent form is never grouped, and grouped text could not be read
    // back when both separators are one character.
    if (text.find('E') != std::string_view::npos || locale.thousands.empty() ||
        locale.thousands == locale.decimal) {
        return std::string(text);
    }
    const size_t from = !text.empty() && (text[0] == '-' || text[0] == '+') ? 1 : 0;
    size_t to = from;
    while (to < text.size() && text[to] >= '0' && text[to] <= '9') {
        ++to;
    }
    return std::string(text.substr(0, from)) +
           Group(std::string(text.substr(from, to - from)), locale.thousands) +
           std::string(text.substr(to));
}

bool IsGroupSeparator(std::string_view character, const Locale& locale) {
    if (locale.thousands.empty() || locale.thousands == locale.decimal) {
        return false;
    }
    return character == locale.thousands ||
           (IsGroupingBlank(locale.thousands) && IsGroupingBlank(character));
}

std::optional<long double> TryParseNumber(std::string_view text, const Locale& locale) {
    const std::optional<CNumber> number = ToCNumber(Ungrouped(text, locale), locale);
    if (!number) {
        return std::nullopt;
    }
    long double value = 0;
    if (const std::optional<long double> exact = ShortDecimal(*number)) {
        value = *exact;
    } else {
        const std::string& c = number->text;
        auto [ptr, ec] = std::from_chars(c.data(), c.data() + c.size(), value);
        if (ec == std::errc::result_out_of_range) {
            value = BeyondRange(*number);
        } else if (ec != std::errc{} || ptr != c.data() + c.size()) {
            return std::nullopt;
        }
    }
    return number->negative ? -value : value;
}

long double ParseNumber(std::string_view text, const Locale& locale) {
    return TryParseNumber(text, locale).value_or(0.0L);
}

}  // namespace veldrum
