// SPDX-FileCopyrightText: 2026 The Veldrum developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <algorithm>
#include <cfenv>
#include <chrono>
#include <cstdint>
#include <iostream>
#include <optional>
#include <string>

#include "calc/date_text.h"
#include "calc/datetime.h"
#include "calc/time_text.h"
#include "test_support.h"

namespace veldrum::test {
namespace {

using namespace std::chrono;

// VELDRUM_PROPERTY_STRIDE visits only every n-th day of the sweeps, for the slow
// sanitizer builds; the default is every day.
int64_t Stride() {
    return static_cast<int64_t>(
        std::max<uint64_t>(1, EnvNumber("VELDRUM_PROPERTY_STRIDE").value_or(1)));
}

// Counts the cases and prints only the first few failures.
class Tally {
  public:
    Tally() = default;
    Tally(const Tally&) = delete;
    Tally& operator=(const Tally&) = delete;
    ~Tally() {
        EXPECT_EQ(failures_, 0u) << failures_ << " of " << cases_ << " cases failed";
        std::cout << "[ cases    ] " << cases_ << '\n';
    }

    void Case() { ++cases_; }
    // Counts a failed case; true for the ones to print.
    bool Failed(bool ok) { return !ok && ++failures_ <= 10; }
    // No core call may raise these; the flags are cleared before each call.
    bool RaisedFlags() { return Failed(std::fetestexcept(FE_INVALID | FE_DIVBYZERO) == 0); }

  private:
    uint64_t cases_ = 0;
    uint64_t failures_ = 0;
};

constexpr sys_days kZeroDay{year{1899} / 12 / 30};
constexpr sys_days kFirstDay{year{1} / 1 / 1};
constexpr sys_days kLastDay{year{9999} / 12 / 31};

DateTime Midnight(sys_days day) {
    return {(day - kZeroDay).count() * kMsPerDay};
}

std::string Pad(int value, int width) {
    std::string digits = std::to_string(value);
    return std::string(width > static_cast<int>(digits.size()) ? width - digits.size() : 0, '0') +
           digits;
}

std::string Ymd(const year_month_day& d) {
    return Pad(static_cast<int>(d.year()), 4) + "-" + Pad(static_cast<unsigned>(d.month()), 2) +
           "-" + Pad(static_cast<unsigned>(d.day()), 2);
}

// The text of a date in the layout, from its three numbers.
std::string Layout(int day, int month, int yearNumber, const Locale& locale) {
    const std::string d = Pad(day, 2);
    const std::string m = Pad(month, 2);
    const std::string y = Pad(yearNumber, locale.fourDigitYear ? 4 : 2);
    const std::string& s = locale.date;
    switch (locale.order) {
        case DateOrder::DMY:
            return d + s + m + s + y;
        case DateOrder::MDY:
            return m + s + d + s + y;
        case DateOrder::YMD:
            break;
    }
    return y + s + m + s + d;
}

// A year below 100 lies in the hundred years that begin 60 years before today's.
int Window(int twoDigits, int todaysYear) {
    const int first = todaysYear - 60;
    return first + ((twoDigits - first) % 100 + 100) % 100;
}

// Midnight of the date, or 0 where it does not exist or the field cannot show it.
DateTime DateOrZero(int y, unsigned m, unsigned d) {
    const year_month_day date{year{y}, month{m}, day{d}};
    if (y < 1 || y > 9999 || !date.ok()) {
        return {};
    }
    return Midnight(sys_days{date});
}

// What reading a shown date gives: the date itself, except that a year number
// below 100 (also 0050 in a four-digit layout) is placed by the window.
DateTime ReadBack(const year_month_day& date, const Locale& locale, int todaysYear) {
    const int y = static_cast<int>(date.year());
    const int shown = locale.fourDigitYear ? y : y % 100;
    return DateOrZero(shown < 100 ? Window(shown, todaysYear) : shown,
                      static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()));
}

struct DateLocale {
    const char* name;
    Locale locale;
};

Locale WithDate(DateOrder order, bool fourDigitYear, const char* separator) {
    Locale l;
    l.order = order;
    l.fourDigitYear = fourDigitYear;
    l.date = separator;
    return l;
}

// U+2010 HYPHEN takes three bytes: the layout counts characters.
const DateLocale kDateLocales[] = {
    {"dmy4", WithDate(DateOrder::DMY, true, ".")},
    {"mdy4", WithDate(DateOrder::MDY, true, "/")},
    {"ymd4", WithDate(DateOrder::YMD, true, "-")},
    {"dmy2", WithDate(DateOrder::DMY, false, "\xE2\x80\x90")},
    {"mdy2", WithDate(DateOrder::MDY, false, "/")},
    {"ymd2", WithDate(DateOrder::YMD, false, ".")},
};

void PrintTo(const DateLocale& l, std::ostream* os) {
    *os << l.name;
}

class DateProperty : public ::testing::TestWithParam<DateLocale> {};

// Every day of the years 1 to 9999, at some time of day, is shown as its
// std::chrono date in the layout and read back as that date's midnight.
TEST_P(DateProperty, EveryDayShowsAndReadsBack) {
    const Locale& locale = GetParam().locale;
    const DateTime today = At(2024, 7, 15, 14, 30);
    Tally tally;
    for (sys_days day = kFirstDay; day <= kLastDay; day += days{Stride()}) {
        tally.Case();
        const year_month_day date{day};
        const int64_t n = (day - kZeroDay).count();
        const DateTime value{n * kMsPerDay + (n * 7919 % kMsPerDay + kMsPerDay) % kMsPerDay};
        const std::string expected =
            Layout(static_cast<int>(static_cast<unsigned>(date.day())),
                   static_cast<int>(static_cast<unsigned>(date.month())),
                   locale.fourDigitYear ? static_cast<int>(date.year())
                                        : static_cast<int>(date.year()) % 100,
                   locale);
        std::feclearexcept(FE_ALL_EXCEPT);
        const std::string text = FormatDate(value, locale);
        if (tally.Failed(text == expected)) {
            ADD_FAILURE() << Ymd(date) << " shows \"" << text << "\", expected \"" << expected
                          << '"';
        }
        const DateTime read = ParseDate(text, locale, today);
        if (tally.RaisedFlags()) {
            ADD_FAILURE() << Ymd(date) << ": FE_INVALID or FE_DIVBYZERO raised";
        }
        const DateTime want = ReadBack(date, locale, 2024);
        if (tally.Failed(read == want)) {
            ADD_FAILURE() << Ymd(date) << ": \"" << text << "\" reads as "
                          << ::testing::PrintToString(read) << ", expected "
                          << ::testing::PrintToString(want);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Layouts, DateProperty, ::testing::ValuesIn(kDateLocales),
                         [](const auto& info) { return std::string(info.param.name); });

// All two-digit years against the window, for todays at both ends of the
// centuries, in each layout, typed in the year slot of a four-digit layout and
// typed as separated numbers. 29 February exists only in leap years of the
// window, and a year past 9999 is no date.
TEST(TwoDigitYearProperty, FollowsTheWindow) {
    const DateTime todays[] = {At(1970, 1, 1),   At(1999, 12, 31), At(2000, 2, 29),  At(2024, 3, 5),
                               At(2063, 12, 31), At(2099, 6, 15),  At(9999, 12, 31), At(100, 1, 1)};
    Tally tally;
    for (const DateTime today : todays) {
        const int todaysYear = Civil(today).year;
        for (const DateLocale& l : kDateLocales) {
            for (int yy = 0; yy < 100; ++yy) {
                for (const auto& [d, m] : {std::pair{15, 6}, std::pair{29, 2}}) {
                    const DateTime want = DateOrZero(Window(yy, todaysYear), m, d);
                    std::string typed = Layout(d, m, yy, l.locale);
                    if (l.locale.fourDigitYear) {
                        // "15.06.  24": the two digits in the four-digit slot.
                        const std::string full = Layout(d, m, 1000 + yy, l.locale);
                        const size_t at = full.find(std::to_string(1000 + yy));
                        typed = full.substr(0, at) + "  " + Pad(yy, 2) + full.substr(at + 4);
                    }
                    std::string separated = Layout(d, m, 1000 + yy, l.locale);
                    separated.replace(separated.find(std::to_string(1000 + yy)), 4,
                                      std::to_string(yy));
                    if (m < 10) {
                        separated.erase(separated.find("0" + std::to_string(m)), 1);
                    }
                    for (const std::string& text : {typed, separated}) {
                        tally.Case();
                        std::feclearexcept(FE_ALL_EXCEPT);
                        const DateTime read = ParseDate(text, l.locale, today);
                        if (tally.RaisedFlags()) {
                            ADD_FAILURE() << text << ": FE_INVALID or FE_DIVBYZERO raised";
                        }
                        if (tally.Failed(read == want)) {
                            ADD_FAILURE() << l.name << " \"" << text << "\" in " << todaysYear
                                          << " reads as " << ::testing::PrintToString(read)
                                          << ", expected " << ::testing::PrintToString(want);
                        }
                    }
                }
            }
        }
    }
}

// Every day splits into its midnight and the time of day, and adding whole
// days to a moment keeps its time of day.
TEST(DayAndTimeOfDayProperty, EveryDaySplitsAndJoins) {
    Tally tally;
    for (sys_days day = kFirstDay; day <= kLastDay; day += days{Stride()}) {
        tally.Case();
        const year_month_day date{day};
        const int64_t n = (day - kZeroDay).count();
        const int64_t ms = (n * 104729 % kMsPerDay + kMsPerDay) % kMsPerDay;
        const DateTime midnight{n * kMsPerDay};
        const DateTime value{midnight.ms + ms};
        const int carry = static_cast<int>((n % 3 + 3) % 3);
        std::feclearexcept(FE_ALL_EXCEPT);
        const DateTime carried = AddMs(value, carry * kMsPerDay);
        const year_month_day civil = CivilDate(value);
        const DateTime fromCivil = FromCivilDate(date);
        const DateTime dateOf = DateOf(value);
        const int64_t msOfDay = MsOfDay(value);
        const bool carriedKeepsTime =
            MsOfDay(carried) == ms && DateOf(carried) == DateTime{midnight.ms + carry * kMsPerDay};
        if (tally.RaisedFlags()) {
            ADD_FAILURE() << Ymd(date) << ": FE_INVALID or FE_DIVBYZERO raised";
        }
        const bool ok = carriedKeepsTime && civil == date && fromCivil == midnight &&
                        dateOf == midnight && msOfDay == ms;
        if (tally.Failed(ok)) {
            ADD_FAILURE() << Ymd(date) << " at " << ms << " ms: carried " << carried.ms
                          << ", civil " << Ymd(civil) << ", from civil " << fromCivil.ms
                          << ", date of " << dateOf.ms << ", ms of day " << msOfDay;
        }
    }
}

struct TimeLocale {
    const char* name;
    const char* separator;
};

// U+A789 MODIFIER LETTER COLON takes three bytes.
const TimeLocale kTimeLocales[] = {{"colon", ":"}, {"dot", "."}, {"wide", "\xEA\x9E\x89"}};

// Every second of the day, on days before and after 30 December 1899 and with
// a fraction of a second that is dropped, shows as HH:mm:ss and reads back as
// its whole seconds; so do the shorter texts without leading zeros.
TEST(TimeProperty, EverySecondOfTheDay) {
    Tally tally;
    for (const TimeLocale& t : kTimeLocales) {
        Locale locale;
        locale.time = t.separator;
        const std::string s = t.separator;
        for (int64_t second = 0; second < 86400; ++second) {
            const int64_t h = second / 3600;
            const int64_t m = second / 60 % 60;
            const int64_t sec = second % 60;
            const int64_t dayIndex = second * 37 % 1'000'003 - 500'000;
            const DateTime value{dayIndex * kMsPerDay + second * 1000 + second % 1000};
            const std::string expected = Pad(static_cast<int>(h), 2) + s +
                                         Pad(static_cast<int>(m), 2) + s +
                                         Pad(static_cast<int>(sec), 2);
            std::string shortest = std::to_string(h);
            if (m != 0 || sec != 0) {
                shortest += s + std::to_string(m);
            }
            if (sec != 0) {
                shortest += s + std::to_string(sec);
            }
            const std::string loose =
                std::to_string(h) + s + std::to_string(m) + s + std::to_string(sec);
            tally.Case();
            std::feclearexcept(FE_ALL_EXCEPT);
            const std::string text = FormatTime(value, locale);
            const std::optional<int64_t> read = ParseTime(text, locale);
            const std::optional<int64_t> readShortest = ParseTime(shortest, locale);
            const std::optional<int64_t> readLoose = ParseTime(loose, locale);
            if (tally.RaisedFlags()) {
                ADD_FAILURE() << expected << ": FE_INVALID or FE_DIVBYZERO raised";
            }
            const std::optional<int64_t> want = second * 1000;
            if (tally.Failed(text == expected && read == want && readShortest == want &&
                             readLoose == want)) {
                ADD_FAILURE() << t.name << " " << value.ms << " ms shows \"" << text
                              << "\", expected \"" << expected << "\"; reads " << read.value_or(-1)
                              << ", \"" << shortest << "\" reads " << readShortest.value_or(-1)
                              << ", \"" << loose << "\" reads " << readLoose.value_or(-1)
                              << ", expected " << *want;
            }
        }
    }
}

}  // namespace
}  // namespace veldrum::test
