// SPDX-FileCopyrightText: 2026 The Veldrum developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "calc/calculator.h"
#include "fake_form.h"
#include "test_support.h"

namespace veldrum::test {
namespace {

// What printf makes of 1.5 in the C library's current locale.
std::string PrintedOneAndAHalf() {
    char buf[16];
    std::snprintf(buf, sizeof buf, "%.1f", 1.5);
    return buf;
}

#ifdef VELDRUM_QT_LOCALE_RUN
// This executable runs the core's tests inside a Qt application, which takes
// the C library's locale from the environment. The run shows something only
// if that locale is really in force, with its decimal comma.
TEST(ProcessLocale, TheApplicationTookTheEnvironmentsLocale) {
    const char* wanted = std::getenv("LC_ALL");
    ASSERT_NE(wanted, nullptr) << "run with LC_ALL=de_DE.UTF-8 or LC_ALL=fr_FR.UTF-8";
    EXPECT_STREQ(std::setlocale(LC_NUMERIC, nullptr), wanted);
    EXPECT_EQ(PrintedOneAndAHalf(), "1,5") << "is the locale " << wanted << " installed?";
}
#endif

struct Entry {
    int tag;
    // "," groups and "." is the decimal point, ":" separates the time; all put
    // into the locale's characters.
    const char* text;
};

// Every kind of text the core writes: grouped sizes with decimals, speeds and
// times, the exponent form, the limit's warning, times of day and dates.
const Entry kEntries[] = {
    {3, "1,234.5"}, {22, "1.5"},      {45, "12:00:00"},
    {5, "1024"},    {21, "1"},        {33, "12.345"},
    {41, "3"},      {42, "01:02:03"}, {1, "1125899906842624"},
};

std::string WithTimeSeparator(std::string_view text, const Locale& locale) {
    std::string out;
    for (char c : text) {
        out += c == ':' ? locale.time : std::string(1, c);
    }
    return out;
}

struct Outcome {
    std::map<int, std::string> texts;
    size_t warnings = 0;
};

Outcome Calculation(const Locale& locale) {
    FakeForm form(locale);
    form.clock = At(2024, 3, 5, 10, 0, 0, 250);
    Calculator calc(form);
    calc.Create();
    calc.Reset();
    FieldSet& fields = form.Fields();
    for (const Entry& e : kEntries) {
        const std::string text = Localize(e.text, locale);
        switch (fields.Find(e.tag)->Kind()) {
            case FieldKind::Numeric:
                fields.Numeric(e.tag).SetDecimals(e.tag == tag::DurationDays ? 0 : 3);
                fields.Numeric(e.tag).Edit(text);
                break;
            case FieldKind::Time:
                fields.Time(e.tag).Edit(WithTimeSeparator(e.text, locale));
                break;
            case FieldKind::Date:
                fields.Date(e.tag).Edit(text);
                break;
        }
        calc.Calculate(e.tag);
    }
    return {form.Texts(), form.warnings.size()};
}

// The same calculation under a C library locale with a decimal comma shows
// exactly what it shows under "C" (skipped where no such locale is installed).
TEST(ProcessLocale, CalculationIgnoresTheCLibraryLocale) {
    const std::string saved = std::setlocale(LC_ALL, nullptr);
    std::setlocale(LC_ALL, "C");
    std::vector<Outcome> expected;
    for (const NamedLocale& l : kNumberLocales) {
        expected.push_back(Calculation(l.locale));
    }
    int tried = 0;
    for (const char* name : {"de_DE.UTF-8", "fr_FR.UTF-8"}) {
        if (std::setlocale(LC_ALL, name) == nullptr) {
            continue;
        }
        ++tried;
        EXPECT_EQ(PrintedOneAndAHalf(), "1,5") << name;
        for (size_t i = 0; i < std::size(kNumberLocales); ++i) {
            const Outcome got = Calculation(kNumberLocales[i].locale);
            EXPECT_EQ(got.texts, expected[i].texts) << name << ", " << kNumberLocales[i].name;
            EXPECT_EQ(got.warnings, expected[i].warnings) << name << ", " << kNumberLocales[i].name;
        }
    }
    std::setlocale(LC_ALL, saved.c_str());
    if (tried == 0) {
        GTEST_SKIP() << "neither de_DE.UTF-8 nor fr_FR.UTF-8 is installed";
    }
}

}  // namespace
}  // namespace veldrum::test
