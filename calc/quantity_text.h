// SPDX-FileCopyrightText: 2026 The Veldrum developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string_view>

#include "field_set.h"
#include "field_table.h"
#include "locale.h"
#include "numeric_typing.h"

namespace veldrum {

// A number with its unit, as links, providers and measuring tools write it
// ("100 Mbit/s", "1.5 GiB"). They count in powers of 1000 where the window's
// own units step by 1024, so a value copied from them converts instead of
// being taken at its digits: SI prefixes (k or K, M, G, T) are powers of
// 1000, IEC prefixes (Ki, Mi, Gi, Ti) powers of 1024; "b", "bit", "bits" are
// bits and "B", "byte", "bytes" bytes; "/s", "ps" or "per second" behind the
// unit make it a speed. The number reads as a pasted one does (the locale's
// separators, "." for the decimal separator unless it groups the
// thousands); blanks around it and before the unit are optional.

enum class QuantityOutcome {
    NoUnit,     // no unit at all: a plain number, or text for the plain paste to judge
    Refused,    // a unit that is unknown or of another quantity, or a number that does not read
    Converted,  // `value` holds the quantity in the field's unit
};

struct QuantityReading {
    QuantityOutcome outcome = QuantityOutcome::NoUnit;
    long double value = 0;  // finite and >= 0 when converted; below 0 reads as 0
};

// Bits and bytes convert into each other (8 bits a byte), for a size as for
// a speed, so "100 Mb" in a size field is 12,500,000 bytes. A size never
// becomes a speed or the reverse, and a field of any other quantity takes
// no unit.
QuantityReading ReadQuantity(std::string_view text, const FieldInfo& field, const Locale& locale);

// A paste into a numeric field. A number with a unit replaces the whole text
// with its value in the field's unit, clamped and shown as typed text is (a
// fraction gives a field without decimals its 3, as typing the separator
// does); one that does not convert is refused. Text without a unit is
// PasteNumeric's.
Typing PasteQuantity(const EditState& state, std::string_view pasted, const FieldInfo& field,
                     const NumericSettings& settings, const Locale& locale);

// The quantity a numeric field stands for, in its group's base unit and
// unrounded: a field the user changed holds that of its own text until the
// next calculation; any other, that of its group's base field.
long double QuantityOf(const FieldSet& fields, const Field& field);

// The factor of the SI unit with the prefix of the field's unit (1,000,000
// for Mbit/s), 1 for a base unit, 0 for a field that has no such unit.
long double SiFactor(const FieldInfo& field);

}  // namespace veldrum
