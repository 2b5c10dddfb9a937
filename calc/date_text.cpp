// SPDX-FileCopyrightText: 2026 The Veldrum developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "date_text.h"

#include <charconv>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

#include "utf8.h"

namespace veldrum {
namespace {

using namespace std::chrono;

int Width(DatePart part, const Locale& locale) {
    return part == DatePart::Year && locale.fourDigitYear ? 4 : 2;
}

// Digits only (an unsigned number takes no sign), few enough to fit an int.
std::optional<int> Number(std::string_view text) {
    unsigned value = 0;
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    // Empty text fails in `ec`, and `ptr != end` refuses a number with something behind it, such
    // as 12a. Nine digits make at most 999,999,999, which an int holds; ten are refused even when
    // they are leading zeros.
    if (ec != std::errc{} || ptr != end || text.size() > 9) {
        return std::nullopt;
    }
    return static_cast<int>(value);
}

std::string WithoutBlanks(std::string_view text) {
    std::string out(text);
    std::erase(out, ' ');
    return out;
}

// A year as typed: below 100 in the hundred years that begin 60 years
// before today's.
int FullYear(int y, DateTime today) {
    if (y >= 100) {
        return y;
    }
    // With today in 2026, `first` is 1966 and a short year is tried in the 1900s: 66 gives 1966
    // and stays, 65 gives 1965, which lies before `first`, and becomes 2065.
    const int first = static_cast<int>(CivilDate(today).year()) - 60;
    y += first - first % 100;
    return y < first ? y + 100 : y;
}

// The date of the three parts; month and year may be missing (today's).
DateTime Compose(std::optional<int> day, std::optional<int> month, std::optional<int> year,
                 DateTime today) {
    const year_month_day now = CivilDate(today);
    if (!day) {
        return {};
    }
    const int y = year ? FullYear(*year, today) : static_cast<int>(now.year());
    const unsigned m = month ? static_cast<unsigned>(*month) : static_cast<unsigned>(now.month());
    // chrono keeps a day or a month in one byte: 257 would pass as 1.
    if (*day > 31 || m > 12) {
        return {};
    }
    const year_month_day date{std::chrono::year{y}, std::chrono::month{m},
                              std::chrono::day{static_cast<unsigned>(*day)}};
    // ok() refuses day 0, month 0 and days the month lacks, such as 30 February. The year is
    // checked as the int, since chrono's year has a narrower range than Number lets through.
    if (y < 1 || y > 9999 || !date.ok()) {
        return {};
    }
    return FromCivilDate(date);
}

const DatePart* OrderOf(DateOrder order) {
    // Static, because the caller gets a pointer to the array and reads three elements through it.
    static constexpr DatePart kDMY[] = {DatePart::Day, DatePart::Month, DatePart::Year};
    static constexpr DatePart kMDY[] = {DatePart::Month, DatePart::Day, DatePart::Year};
    static constexpr DatePart kYMD[] = {DatePart::Year, DatePart::Month, DatePart::Day};
    switch (order) {
        case DateOrder::DMY:
            return kDMY;
        case DateOrder::MDY:
            return kMDY;
        case DateOrder::YMD:
            break;
    }
    return kYMD;
}

// The parts at their fixed positions, by DatePart; false when one is no number.
bool FixedParts(std::string_view text, const Locale& locale, std::optional<int> (&parts)[3]) {
    // Positions count code points, so a separator of several bytes still takes one place. The
    // characters between the slots are not looked at here.
    const auto chars = CodePoints(text);
    const DateLayout layout = LayoutOf(locale);
    bool numbers = true;
    for (const auto& slot : layout.parts) {
        std::string piece;
        // Text shorter than the layout gives the parts it reaches: a lone 12 in day-first order is
        // the day, with month and year missing.
        for (int i = slot.start; i < slot.start + slot.length && i < static_cast<int>(chars.size());
             ++i) {
            piece += chars[i];
        }
        piece = WithoutBlanks(piece);
        if (piece.empty()) {
            continue;
        }
        parts[static_cast<int>(slot.part)] = Number(piece);
        // The loop goes on after a part that is no number, because TypedDateParts wants the others
        // even then.
        numbers = numbers && parts[static_cast<int>(slot.part)].has_value();
    }
    return numbers;
}

DateTime ReadFixed(std::string_view text, const Locale& locale, DateTime today) {
    std::optional<int> parts[3];
    if (!FixedParts(text, locale, parts)) {
        return {};
    }
    // The array is indexed by DatePart, so this is day, month, year whatever the locale's order.
    return Compose(parts[0], parts[1], parts[2], today);
}

DateTime ReadSeparated(std::string_view text, const Locale& locale, DateTime today) {
    if (locale.date.empty()) {
        return {};
    }
    std::vector<std::optional<int>> numbers;
    for (size_t from = 0;;) {
        const size_t at = text.find(locale.date, from);
        // In the last piece `at` is npos; the count is then larger than what is left, and substr
        // stops at the end of the text.
        auto n = Number(WithoutBlanks(text.substr(from, at - from)));
        // An empty piece is no number either, so 5//2026 is refused here; only a year left off
        // altogether becomes today's.
        if (!n) {
            return {};
        }
        numbers.push_back(n);
        if (at == std::string_view::npos) {
            break;
        }
        from = at + locale.date.size();
    }
    if (numbers.size() < 2 || numbers.size() > 3) {
        return {};
    }
    // Without a year the other two keep their order.
    std::optional<int> parts[3];
    size_t next = 0;
    const DatePart* order = OrderOf(locale.order);
    for (int i = 0; i < 3 && next < numbers.size(); ++i) {
        // With two numbers the year's turn is passed over without using one up: 3/5 is 3 May in
        // day-first order, and 5 March in both month-first and year-first order.
        if (order[i] == DatePart::Year && numbers.size() == 2) {
            continue;
        }
        parts[static_cast<int>(order[i])] = numbers[next++];
    }
    return Compose(parts[0], parts[1], parts[2], today);
}

}  // namespace

const DateLayout::Slot& DateLayout::Of(DatePart part) const {
    for (const auto& slot : parts) {
        if (slot.part == part) {
            return slot;
        }
    }
    return parts[0];
}

// Adds up the starts from left to right, one character for each separator. Day first with a
// four-digit year starts at 0, 3 and 6 with length 10; year first starts at 0, 5 and 8, also 10.
DateLayout LayoutOf(const Locale& locale) {
    DateLayout layout{};
    int at = 0;
    const DatePart* order = OrderOf(locale.order);
    for (int i = 0; i < 3; ++i) {
        const int width = Width(order[i], locale);
        layout.parts[i] = {order[i], at, width};
        at += width + (i < 2 ? 1 : 0);
    }
    layout.length = at;
    return layout;
}

std::string BlankDate(const Locale& locale) {
    const DateLayout layout = LayoutOf(locale);
    std::string out;
    for (int i = 0; i < 3; ++i) {
        if (i > 0) {
            out += locale.date;
        }
        out.append(layout.parts[i].length, ' ');
    }
    return out;
}

std::string FormatDate(DateTime value, const Locale& locale) {
    const year_month_day date = CivilDate(value);
    const int y = static_cast<int>(date.year());
    if (y < 1 || y > 9999) {
        return {};
    }
    // Indexed by DatePart, as the parts in the reading are; the loop below picks them in the
    // layout's order.
    const int values[] = {static_cast<int>(static_cast<unsigned>(date.day())),
                          static_cast<int>(static_cast<unsigned>(date.month())),
                          locale.fourDigitYear ? y : y % 100};
    const DateLayout layout = LayoutOf(locale);
    std::string out;
    for (int i = 0; i < 3; ++i) {
        if (i > 0) {
            out += locale.date;
        }
        std::string digits = std::to_string(values[static_cast<int>(layout.parts[i].part)]);
        // The subtraction is unsigned and must not go below zero. It cannot: the year has at most
        // four digits after the check above, and at most two after `% 100`.
        out.append(layout.parts[i].length - digits.size(), '0');
        out += digits;
    }
    return out;
}

DateTime ParseDate(std::string_view text, const Locale& locale, DateTime today) {
    if (WithoutBlanks(text).empty()) {
        return {};
    }
    const DateTime fixed = ReadFixed(text, locale, today);
    // The value 0 stands for no date, so any failure of the fixed reading leads to the second one.
    // In day-first order 5/3/2026 fails by position, as the day's slot holds "5/", and is then
    // read between the separators.
    return fixed.ms != 0 ? fixed : ReadSeparated(text, locale, today);
}

DateParts TypedDateParts(std::string_view text, const Locale& locale, DateTime today) {
    std::optional<int> parts[3];
    // The result is not needed: a part that is no number is left missing, which is what the caller
    // is to see. Ranges are not checked, so a month of 45 comes back as 45.
    FixedParts(text, locale, parts);
    const auto& year = parts[static_cast<int>(DatePart::Year)];
    return {parts[static_cast<int>(DatePart::Day)], parts[static_cast<int>(DatePart::Month)],
            year ? std::optional<int>(FullYear(*year, today)) : std::nullopt};
}

}  // namespace veldrum
