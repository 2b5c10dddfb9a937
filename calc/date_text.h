// SPDX-FileCopyrightText: 2026 The Veldrum developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "datetime.h"
#include "locale.h"

namespace veldrum {

enum class DatePart { Day, Month, Year };

// Where the parts of a date sit in a date field's text, counted in characters
// (code points): two for day and month, two or four for the year, in the
// locale's order with one separator between them.
struct DateLayout {
    struct Slot {
        DatePart part;
        int start;
        int length;
    };
    Slot parts[3];
    int length;  // characters in the whole text

    const Slot& Of(DatePart part) const;
};

DateLayout LayoutOf(const Locale& locale);

// The text of an empty date with its separators in place ("  /  /    ").
std::string BlankDate(const Locale& locale);

// The date of the value in the layout; empty for the value 0 and for a day
// outside the years 1 to 9999.
std::string FormatDate(DateTime value, const Locale& locale);

// Midnight of the date the text holds, read by fixed positions with blanks
// ignored, else as numbers between the locale's separators. An empty month or
// year is today's; a year below 100 falls in the hundred years that begin 60
// years before today's year. Empty text, an empty day and impossible dates
// give the value 0.
DateTime ParseDate(std::string_view text, const Locale& locale, DateTime today);

// The day, month and year as typed at their fixed positions, a year below
// 100 placed as reading places it; a part left blank or holding no number
// is missing. What a date that is none was meant to be.
struct DateParts {
    std::optional<int> day;
    std::optional<int> month;
    std::optional<int> year;
};
DateParts TypedDateParts(std::string_view text, const Locale& locale, DateTime today);

}  // namespace veldrum
