// SPDX-FileCopyrightText: 2026 The Veldrum developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The reader of a number with its unit on any text, into any numeric field. A
// converted value must be one a field can take, with its amount in the base
// unit beside it; the blanks before the unit and the words around the text
// must not matter, and every field of one quantity must agree on the amount.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include "calc/field_table.h"
#include "calc/number_text.h"
#include "calc/numeric_typing.h"
#include "calc/quantity_text.h"
#include "calc/utf8.h"
#include "fuzz_support.h"

using namespace veldrum;
using namespace veldrum::fuzz;

namespace {

const std::vector<const FieldInfo*>& NumericFields() {
    static const std::vector<const FieldInfo*> fields = [] {
        std::vector<const FieldInfo*> out;
        for (const FieldInfo& f : FieldTable()) {
            if (f.kind == FieldKind::Numeric) {
                out.push_back(&f);
            }
        }
        return out;
    }();
    return fields;
}

bool SameReading(const QuantityReading& a, const QuantityReading& b) {
    return a.outcome == b.outcome && a.value == b.value && a.amount == b.amount &&
           a.refusal == b.refusal;
}

std::string Describe(const QuantityReading& r) {
    switch (r.outcome) {
        case QuantityOutcome::NoUnit:
            return "no unit";
        case QuantityOutcome::Refused:
            return "refused (" + std::to_string(static_cast<int>(r.refusal)) + ")";
        case QuantityOutcome::Converted:
            break;
    }
    return "converted to " + Show(r.value);
}

// Where a unit would begin: the first letter that is no exponent, or a slash.
size_t UnitStart(std::string_view text) {
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        const bool letter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
        // The micro sign of "µs" is a unit's first letter too, in UTF-8.
        const bool micro = text.substr(i, 2) == "\u00B5";
        if ((letter && c != 'e' && c != 'E') || c == '/' || micro) {
            return i;
        }
    }
    return text.size();
}

// Whether any ASCII letter but an exponent's "e" is there, or a slash.
bool HasLetters(std::string_view text) {
    return std::ranges::any_of(text, [](char c) {
        const bool letter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
        return (letter && c != 'e' && c != 'E') || c == '/';
    });
}

// Whether a blank stands between two digits ("1 500", "94 3"): the reader
// groups such a plain number or parts it, where the plain paste may not.
bool BlankBetweenDigits(std::string_view text) {
    const std::vector<std::string_view> points = CodePoints(text);
    for (size_t i = 1; i + 1 < points.size(); ++i) {
        const auto digit = [](std::string_view p) {
            return p.size() == 1 && p[0] >= '0' && p[0] <= '9';
        };
        if (IsBlank(points[i]) && digit(points[i - 1]) && digit(points[i + 1])) {
            return true;
        }
    }
    return false;
}

// The same amount in base units (bits for both speed ladders, bytes for a
// size), unless clamping or the smallest values cost it its precision.
bool Comparable(long double value) {
    return value > 1e-4000L && value < std::numeric_limits<long double>::max() / 1e20L;
}

long double InBits(const FieldInfo& field, long double value) {
    return value * field.factor * (field.group == Group::SpeedBits ? 1 : 8);
}

}  // namespace

// First byte: bits 0-1 the locale, the rest which numeric field. The other
// bytes are the pasted text.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Reader in(data, size);
    const uint8_t setup = in.Byte();
    const Locale& locale = kNumberLocales[setup & 3].locale;
    const FieldInfo& field = *NumericFields()[(setup >> 2) % NumericFields().size()];
    const std::string text(in.Rest());

    const QuantityReading reading =
        Checked("ReadQuantity", [&] { return ReadQuantity(text, field, locale); });
    if (reading.outcome == QuantityOutcome::Converted) {
        Expect(std::isfinite(reading.value) && reading.value >= 0 &&
                   std::isfinite(reading.amount) && reading.amount >= 0,
               Quote(text) + " converted to " + Show(reading.value) + ", " + Show(reading.amount) +
                   " in base units");
        if (Comparable(reading.amount)) {
            const long double back = reading.value * field.factor;
            Expect(std::fabs(back - reading.amount) <= reading.amount * 1e-17L,
                   Quote(text) + " is " + Show(reading.value) + " " + std::string(field.unit) +
                       " but " + Show(reading.amount) + " in base units");
        }
    }
    Expect((reading.outcome == QuantityOutcome::Refused) == (reading.refusal != Refusal::None),
           Quote(text) + " is " + Describe(reading));

    // Words around the text change nothing once it has a unit. (A text of
    // no letters refused for its minus or as two numbers is "not a size"
    // once words stand around it.)
    if (reading.outcome == QuantityOutcome::Converted ||
        (reading.outcome == QuantityOutcome::Refused && HasLetters(text))) {
        const std::string worded = "Total: " + text + ".";
        const QuantityReading other =
            Checked("ReadQuantity", [&] { return ReadQuantity(worded, field, locale); });
        Expect(SameReading(reading, other), Quote(text) + " is " + Describe(reading) + ", " +
                                                Quote(worded) + " " + Describe(other));
    }

    // Blanks before the unit, none or one more, change nothing.
    const size_t at = UnitStart(text);
    std::string joined = text.substr(0, at);
    while (!joined.empty() && (joined.back() == ' ' || joined.back() == '\t')) {
        joined.pop_back();
    }
    joined += text.substr(at);
    const std::string spaced = text.substr(0, at) + " " + text.substr(at);
    for (const std::string& variant : {joined, spaced}) {
        const QuantityReading other =
            Checked("ReadQuantity", [&] { return ReadQuantity(variant, field, locale); });
        Expect(SameReading(reading, other), Quote(text) + " is " + Describe(reading) + ", " +
                                                Quote(variant) + " " + Describe(other));
    }

    // Every field of the quantity reads the same amount.
    if (reading.outcome == QuantityOutcome::Converted && Comparable(reading.value)) {
        for (const FieldInfo* f : NumericFields()) {
            const bool sameQuantity = (f->group == Group::Size) == (field.group == Group::Size);
            if (f->group == Group::Times || f->group == Group::Duration || !sameQuantity) {
                continue;
            }
            const QuantityReading there =
                Checked("ReadQuantity", [&] { return ReadQuantity(text, *f, locale); });
            Expect(there.outcome == QuantityOutcome::Converted,
                   Quote(text) + " converts into " + std::string(field.name) + " but not into " +
                       std::string(f->name));
            const long double a = InBits(field, reading.value);
            const long double b = InBits(*f, there.value);
            Expect(std::fabs(a - b) <= std::fabs(a) * 1e-15L,
                   Quote(text) + " is " + Show(a) + " bits in " + std::string(field.name) + ", " +
                       Show(b) + " in " + std::string(f->name));
        }
    }

    // The paste shows a value the field can hold, or leaves the text alone.
    const NumericSettings settings{3, field.thousands, field.maximum, field.wholeOnly};
    const std::string before = FormatNumber(1, 3, field.thousands, locale);
    const Typing typing = Checked("PasteQuantity", [&] {
        return PasteQuantity({before, 0, 0, 0, {}}, text, field, settings, locale);
    });
    if (reading.outcome == QuantityOutcome::NoUnit && !BlankBetweenDigits(text)) {
        const Typing plain = Checked("PasteNumeric", [&] {
            return PasteNumeric({before, 0, 0, 0, {}}, text, settings, locale);
        });
        Expect(typing.outcome == plain.outcome && typing.text == plain.text,
               "without a unit, " + Quote(text) + " pastes as " + Quote(typing.text) +
                   ", the plain paste as " + Quote(plain.text));
        Expect(typing.refusal == (plain.outcome == TypingOutcome::Refused ? Refusal::NotThisQuantity
                                                                          : plain.refusal) &&
                   !typing.amount,
               "without a unit, " + Quote(text) + " is refused for another reason");
    } else if (reading.outcome == QuantityOutcome::NoUnit) {
        Expect(!typing.amount && (typing.outcome != TypingOutcome::Refused ||
                                  typing.refusal == Refusal::NotThisQuantity),
               "without a unit, " + Quote(text) + " is refused for another reason");
    } else if (reading.outcome == QuantityOutcome::Refused) {
        Expect(typing.outcome == TypingOutcome::Refused && typing.text == before &&
                   typing.refusal == reading.refusal && !typing.amount,
               "refused " + Quote(text) + " changes the text to " + Quote(typing.text));
    } else {
        const auto shown = TryParseNumber(typing.text, locale);
        Expect(typing.outcome == TypingOutcome::Edited && shown && *shown >= 0 &&
                   *shown <= field.maximum && typing.caret == Length(typing.text),
               Quote(text) + " pastes as " + Quote(typing.text));
        // The calculation takes the amount, unless the field holds its maximum instead.
        const bool held = reading.value <= field.maximum;
        Expect(typing.amount.has_value() == held && (!held || *typing.amount == reading.amount),
               Quote(text) + " pastes without its amount " + Show(reading.amount));
    }
    return 0;
}
