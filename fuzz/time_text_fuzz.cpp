// SPDX-FileCopyrightText: 2026 The Veldrum developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The time text reader on any text, the time written for any date-time of the
// calendar, and a time field taking what the user typed.
#include <chrono>
#include <cstdint>
#include <optional>
#include <string>

#include "calc/datetime.h"
#include "calc/field_set.h"
#include "calc/time_text.h"
#include "fuzz_support.h"

using namespace veldrum;
using namespace veldrum::fuzz;

namespace {

const Locale kTimeLocales[] = {
    {},
    {",", ".", ":", ".", DateOrder::DMY, true},
    {",", ",", ".", "-", DateOrder::YMD, false},
    // U+2236 RATIO: a three-byte time separator.
    {",", ".", "\xE2\x88\xB6", "/", DateOrder::DMY, true},
};

// Every date-time a field can meet: the years 1 to 9999 and 1000 days either side.
DateTime FromBits(uint64_t bits) {
    using namespace std::chrono;
    const int64_t first = AddMs(FromCivilDate(year{1} / 1 / 1), -1000 * kMsPerDay).ms;
    const int64_t last = AddMs(FromCivilDate(year{9999} / 12 / 31), 1001 * kMsPerDay).ms;
    return {first + static_cast<int64_t>(bits % static_cast<uint64_t>(last - first))};
}

void CheckParsed(std::string_view text, const Locale& locale) {
    const std::optional<int64_t> ms = Checked("ParseTime", [&] { return ParseTime(text, locale); });
    if (!ms) {
        return;
    }
    Expect(*ms >= 0 && *ms < kMsPerDay && *ms % 1000 == 0,
           Quote(text) + " reads as " + Show(static_cast<long long>(*ms)) + " ms");
    const std::string shown = Checked("FormatTime", [&] { return FormatTime({*ms}, locale); });
    Expect(Checked("ParseTime", [&] { return ParseTime(shown, locale); }) == ms,
           Quote(text) + " shows as " + Quote(shown) + ", which reads otherwise");
}

void CheckWritten(DateTime value, const Locale& locale) {
    const std::string shown = Checked("FormatTime", [&] { return FormatTime(value, locale); });
    const int64_t seconds = MsOfDay(value) / 1000 * 1000;
    Expect(Checked("ParseTime", [&] { return ParseTime(shown, locale); }) == seconds,
           Show(static_cast<long long>(value.ms)) + " ms shows as " + Quote(shown));
}

// A time field keeps a parsed text as its whole seconds on the stored day, and
// unparsable text turns a stored value into midnight of day 0.
void CheckField(DateTime before, std::string_view text, const Locale& locale) {
    FieldSet fields(locale);
    TimeField& field = fields.Time(tag::TimeStart);
    Checked("TimeField::Write", [&] { field.Write(before); });
    const DateTime stored = field.Stored();
    Expect(stored == AddMs(DateOf(before), MsOfDay(before) / 1000 * 1000),
           "written " + Show(static_cast<long long>(before.ms)) + " ms is stored as " +
               Show(static_cast<long long>(stored.ms)));
    Checked("TimeField::Edit", [&] { field.Edit(text); });
    const std::optional<int64_t> ms = ParseTime(text, locale);
    if (ms) {
        Expect(field.Stored() == AddMs(DateOf(stored), *ms),
               "typed " + Quote(text) + " is stored as another time");
        // The same time as before leaves the text as typed.
        const std::string want =
            field.Stored() == stored ? std::string(text) : FormatTime(field.Stored(), locale);
        Expect(field.Text() == want, "typed " + Quote(text) + " shows " + Quote(field.Text()));
    } else if (stored != DateTime{}) {
        Expect(field.Stored() == DateTime{} && field.Text() == FormatTime({}, locale),
               "unreadable " + Quote(text) + " leaves " + Quote(field.Text()));
    } else {
        Expect(field.Stored() == DateTime{} && field.Text() == text,
               "unreadable " + Quote(text) + " over nothing shows " + Quote(field.Text()));
    }
    Expect(Checked("TimeField::Read", [&] { return field.Read(); }) ==
               (ms ? field.Stored() : DateTime{}),
           "typed " + Quote(text) + " reads back otherwise");
}

}  // namespace

// First byte: bits 0-1 the locale, bit 2 a date-time to write (8 bytes) instead
// of a text, bit 3 the time field, with the date-time it held before.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Reader in(data, size);
    const uint8_t setup = in.Byte();
    const Locale& locale = kTimeLocales[setup & 3];
    if ((setup & 4) != 0) {
        CheckWritten(FromBits(in.Bits(8)), locale);
    } else if ((setup & 8) != 0) {
        const DateTime before = FromBits(in.Bits(8));
        CheckField(before, in.Rest(), locale);
    } else {
        CheckParsed(in.Rest(), locale);
    }
    return 0;
}
