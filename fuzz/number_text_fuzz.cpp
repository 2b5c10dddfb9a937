// SPDX-FileCopyrightText: 2026 The Veldrum developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The numeric text reader on any text. A field keeps its value only as text,
// so what it writes must read back to a value that writes the same text.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "calc/field_table.h"
#include "calc/number_text.h"
#include "fuzz_support.h"

using namespace veldrum;
using namespace veldrum::fuzz;

namespace {

// The maxima the fields really have.
const std::vector<long double>& Maxima() {
    static const std::vector<long double> maxima = [] {
        std::vector<long double> out;
        for (const FieldInfo& f : FieldTable()) {
            if (f.kind == FieldKind::Numeric) {
                out.push_back(f.maximum);
            }
        }
        return out;
    }();
    return maxima;
}

bool Same(long double a, long double b) {
    return a == b || (std::isnan(a) && std::isnan(b));
}

// How far the shown text may be from the value: half a unit of the last shown
// decimal, or of the 15th significant digit, whichever is coarser.
long double Tolerance(long double value, int decimals) {
    const long double unit = decimals == 3 ? 0.001L : 1.0L;
    return unit * 0.5000001L + std::fabs(value) * 1e-14L;
}

}  // namespace

// First byte: bits 0-1 the locale, bit 2 three decimals, bit 3 grouping, the
// rest which field's maximum clamps. The other bytes are the text.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Reader in(data, size);
    const uint8_t setup = in.Byte();
    const Locale& locale = kNumberLocales[setup & 3].locale;
    const int decimals = (setup & 4) != 0 ? 3 : 0;
    const bool thousands = (setup & 8) != 0;
    const long double maximum = Maxima()[(setup >> 4) % Maxima().size()];
    const std::string text(in.Rest());

    const std::optional<long double> parsed =
        Checked("TryParseNumber", [&] { return TryParseNumber(text, locale); });
    const long double orZero = Checked("ParseNumber", [&] { return ParseNumber(text, locale); });
    Expect(Same(orZero, parsed.value_or(0.0L)),
           "ParseNumber differs from TryParseNumber on " + Quote(text));
    if (!parsed) {
        return 0;
    }
    Expect(!std::isnan(*parsed), "NaN read from " + Quote(text));

    // What a numeric field does with it: clamp, then show.
    const long double clamped = std::clamp(*parsed, 0.0L, maximum);
    const std::string shown =
        Checked("FormatNumber", [&] { return FormatNumber(clamped, decimals, thousands, locale); });
    const std::optional<long double> back =
        Checked("TryParseNumber", [&] { return TryParseNumber(shown, locale); });
    Expect(back.has_value(),
           "shown text " + Quote(shown) + " of " + Show(clamped) + " does not read back");
    Expect(*back >= 0 && *back <= maximum,
           "shown text " + Quote(shown) + " reads beyond [0, " + Show(maximum) + "]");
    Expect(std::fabs(*back - clamped) <= Tolerance(clamped, decimals),
           "shown text " + Quote(shown) + " is far from " + Show(clamped));

    const std::string again =
        Checked("FormatNumber", [&] { return FormatNumber(*back, decimals, thousands, locale); });
    Expect(again == shown,
           "shown text " + Quote(shown) + " of " + Show(clamped) + " reformats as " + Quote(again));

    // Changing the precision on the text must give what writing the value would.
    const int other = 3 - decimals;
    const std::string changed = Checked("ChangeDecimals", [&] {
        return ChangeDecimals(shown, decimals, other, thousands, locale);
    });
    const std::string written =
        Checked("FormatNumber", [&] { return FormatNumber(*back, other, thousands, locale); });
    Expect(changed == written, "changing the decimals of " + Quote(shown) + " gives " +
                                   Quote(changed) + ", writing the value " + Quote(written));
    return 0;
}
