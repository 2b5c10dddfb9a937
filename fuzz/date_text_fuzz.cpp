// SPDX-FileCopyrightText: 2026 The Veldrum developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The date text reader on any text, in every order and year width, and every
// date written and read back. A date read must be one the text names.
#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "calc/date_text.h"
#include "calc/datetime.h"
#include "calc/utf8.h"
#include "fuzz_support.h"

using namespace veldrum;
using namespace veldrum::fuzz;

namespace {

using namespace std::chrono;

// U+2010 HYPHEN takes three bytes: positions count characters.
const char* const kSeparators[] = {"/", ".", "-", "\xE2\x80\x90"};

struct Civil3 {
    long long day;
    long long month;
    long long year;
};

Civil3 Parts(DateTime value) {
    const year_month_day d = CivilDate(value);
    return {static_cast<unsigned>(d.day()), static_cast<unsigned>(d.month()),
            static_cast<int>(d.year())};
}

// Days of the calendar the fields show: 1 January 1 to 31 December 9999.
DateTime DayFromBits(uint64_t bits, int firstYear) {
    const DateTime first = FromCivilDate(year{firstYear} / 1 / 1);
    const DateTime last = FromCivilDate(year{9999} / 12 / 31);
    const uint64_t days = static_cast<uint64_t>((last.ms - first.ms) / kMsPerDay + 1);
    return AddMs(first, static_cast<int64_t>(bits % days) * kMsPerDay);
}

// The hundred years a two-digit year falls in.
struct Window {
    long long first;
    bool Holds(long long y) const { return y >= first && y < first + 100; }
};

Window WindowOf(DateTime today) {
    return {Parts(today).year - 60};
}

// One way of reading the text: a number, or nothing, for day, month and year.
struct Reading {
    bool usable = false;
    std::optional<long long> part[3];  // day, month, year
};

// Digits only, blanks dropped; saturates far beyond any date's numbers.
std::optional<long long> NumberOf(std::string_view piece, bool& bad) {
    std::optional<long long> n;
    for (char c : piece) {
        if (c == ' ') {
            continue;
        }
        if (c < '0' || c > '9') {
            bad = true;
            return std::nullopt;
        }
        n = std::min<long long>(n.value_or(0) * 10 + (c - '0'), 1'000'000'000'000LL);
    }
    return n;
}

int PartIndex(DatePart part) {
    return part == DatePart::Day ? 0 : part == DatePart::Month ? 1 : 2;
}

const DatePart kOrders[3][3] = {
    {DatePart::Day, DatePart::Month, DatePart::Year},
    {DatePart::Month, DatePart::Day, DatePart::Year},
    {DatePart::Year, DatePart::Month, DatePart::Day},
};

const DatePart* OrderOf(const Locale& locale) {
    return kOrders[locale.order == DateOrder::DMY ? 0 : locale.order == DateOrder::MDY ? 1 : 2];
}

// By the fixed places of day, month and year, in characters.
Reading Fixed(std::string_view text, const Locale& locale) {
    const std::vector<std::string_view> chars = CodePoints(text);
    Reading r;
    r.usable = true;
    size_t at = 0;
    for (int i = 0; i < 3; ++i) {
        const DatePart part = OrderOf(locale)[i];
        const size_t width = part == DatePart::Year && locale.fourDigitYear ? 4 : 2;
        std::string piece;
        for (size_t c = at; c < at + width && c < chars.size(); ++c) {
            piece += chars[c];
        }
        at += width + 1;
        bool bad = false;
        r.part[PartIndex(part)] = NumberOf(piece, bad);
        if (bad) {
            r.usable = false;
        }
    }
    return r;
}

// As two or three numbers between the separators, the year missing when two.
Reading Separated(std::string_view text, const Locale& locale) {
    std::vector<long long> numbers;
    for (size_t from = 0;;) {
        const size_t at = text.find(locale.date, from);
        bool bad = false;
        const auto n = NumberOf(text.substr(from, at - from), bad);
        if (bad || !n) {
            return {};
        }
        numbers.push_back(*n);
        if (at == std::string_view::npos) {
            break;
        }
        from = at + locale.date.size();
    }
    if (numbers.size() < 2 || numbers.size() > 3) {
        return {};
    }
    Reading r;
    r.usable = true;
    size_t next = 0;
    for (int i = 0; i < 3; ++i) {
        const DatePart part = OrderOf(locale)[i];
        if (part == DatePart::Year && numbers.size() == 2) {
            continue;
        }
        r.part[PartIndex(part)] = numbers[next++];
    }
    return r;
}

// Whether the reading names this date: the day given, the month and year as
// written or today's, a year below 100 in the window.
bool Names(const Reading& r, const Civil3& date, DateTime today) {
    if (!r.usable || !r.part[0] || *r.part[0] != date.day) {
        return false;
    }
    const Civil3 now = Parts(today);
    if (r.part[1].value_or(now.month) != date.month) {
        return false;
    }
    if (!r.part[2]) {
        return date.year == now.year;
    }
    const long long y = *r.part[2];
    return y >= 100 ? date.year == y : date.year % 100 == y && WindowOf(today).Holds(date.year);
}

// A date shown reads back as itself, unless its year is shown with two digits
// (or is below 100) and lies outside the window: then it keeps its day and
// month and the year's last two digits, or reads as no date (29 February).
void CheckReadBack(DateTime date, const Locale& locale, DateTime today) {
    const std::string shown = Checked("FormatDate", [&] { return FormatDate(date, locale); });
    Expect(!shown.empty(), "date " + Show(static_cast<long long>(date.ms)) + " shows empty");
    const DateTime back = Checked("ParseDate", [&] { return ParseDate(shown, locale, today); });
    const Civil3 d = Parts(date);
    const bool exact = locale.fourDigitYear ? d.year >= 100 : WindowOf(today).Holds(d.year);
    if (exact) {
        Expect(back == date, Quote(shown) + " reads back as another date");
        return;
    }
    if (back == DateTime{}) {
        return;
    }
    const Civil3 b = Parts(back);
    Expect(b.day == d.day && b.month == d.month && b.year % 100 == d.year % 100,
           Quote(shown) + " reads back as another day");
}

void CheckParsed(std::string_view text, const Locale& locale, DateTime today) {
    const DateTime read = Checked("ParseDate", [&] { return ParseDate(text, locale, today); });
    if (read == DateTime{}) {
        return;
    }
    Expect(MsOfDay(read) == 0, Quote(text) + " reads as a date-time that is not midnight");
    const Civil3 d = Parts(read);
    Expect(d.year >= 1 && d.year <= 9999, Quote(text) + " reads as a year beyond 1 to 9999");
    Expect(Names(Fixed(text, locale), d, today) || Names(Separated(text, locale), d, today),
           Quote(text) + " reads as " + Show(d.year) + "-" + Show(d.month) + "-" + Show(d.day) +
               ", which it does not name");
    CheckReadBack(read, locale, today);
}

}  // namespace

// First byte: the order (0-2 of bits 0-1, 3 as 0), bit 2 four-digit years, bits
// 3-4 the separator, bit 5 a day to write (3 bytes) instead of a text. Then
// three bytes of today's date, then the text.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Reader in(data, size);
    const uint8_t setup = in.Byte();
    Locale locale;
    locale.order = (setup & 3) == 1   ? DateOrder::MDY
                   : (setup & 3) == 2 ? DateOrder::YMD
                                      : DateOrder::DMY;
    locale.fourDigitYear = (setup & 4) != 0;
    locale.date = kSeparators[(setup >> 3) & 3];
    // From the year 100, so the window of two-digit years never starts before the year 1.
    const DateTime today = AddMs(DayFromBits(in.Bits(3), 100), 12 * 3'600'000);
    if ((setup & 32) != 0) {
        CheckReadBack(DayFromBits(in.Bits(3), 1), locale, today);
    } else {
        CheckParsed(in.Rest(), locale, today);
    }
    return 0;
}
