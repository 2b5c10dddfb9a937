// SPDX-FileCopyrightText: 2026 The Veldrum developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <charconv>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <system_error>

#include "calc/datetime.h"
#include "calc/locale.h"
#include "test_locales.h"

namespace veldrum::test {

// A whole number from the environment (seeds, strides), or nothing when it is
// unset or not a number.
inline std::optional<uint64_t> EnvNumber(const char* name) {
    const char* text = std::getenv(name);
    if (text == nullptr || *text == '\0') {
        return std::nullopt;
    }
    uint64_t value = 0;
    const std::string_view s(text);
    const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
    if (ec != std::errc{} || end != s.data() + s.size()) {
        return std::nullopt;
    }
    return value;
}

// Text written with "," for grouping and "." for decimals, in the locale's
// characters. Where both are one character no grouping is written at all.
inline std::string Localize(std::string_view plain, const Locale& locale) {
    const bool grouping = locale.thousands != locale.decimal;
    std::string out;
    for (char c : plain) {
        if (c == ',') {
            if (grouping) {
                out += locale.thousands;
            }
        } else if (c == '.') {
            out += locale.decimal;
        } else {
            out += c;
        }
    }
    return out;
}

// Text written with `mark` where the locale's separator goes.
inline std::string WithSeparator(std::string_view plain, char mark, std::string_view separator) {
    std::string out;
    for (char c : plain) {
        if (c == mark) {
            out += separator;
        } else {
            out += c;
        }
    }
    return out;
}

// GoogleTest parameter names may hold only letters, digits and underscores.
inline std::string TestName(std::string_view text) {
    std::string out;
    for (char c : text) {
        const bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
        out += ok ? c : '_';
    }
    return out;
}

inline DateTime At(int year, unsigned month, unsigned day, int hour = 0, int minute = 0,
                   int second = 0, int millisecond = 0) {
    return FromCivil({year, month, day, hour, minute, second, millisecond});
}

inline void PrintTo(const NamedLocale& locale, std::ostream* os) {
    *os << locale.name;
}

// Table rows and locales print as their names in failure messages. The rows
// live in each test file's unnamed namespace, which this one joins.
namespace {
template <class Row>
requires requires(const Row& row) {
    std::string_view(row.name);
}
void PrintTo(const Row& row, std::ostream* os) {
    *os << row.name;
}
}  // namespace

}  // namespace veldrum::test

namespace veldrum {
// Failure messages show a date-time as a calendar moment, not a raw count.
inline void PrintTo(DateTime value, std::ostream* os) {
    const CivilDateTime c = Civil(value);
    *os << c.year << '-' << c.month << '-' << c.day << ' ' << c.hour << ':' << c.minute << ':'
        << c.second << '.' << c.millisecond << " (" << value.ms << " ms)";
}
}  // namespace veldrum
