// SPDX-FileCopyrightText: 2026 The Veldrum developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string_view>

#include "field_table.h"
#include "locale.h"
#include "numeric_typing.h"

namespace veldrum {

// A number with its unit, as links, providers, measuring tools and file
// managers write it ("100 Mbit/s", "1.5 GiB", "Download 94.3 Mbps"). They
// count in powers of 1000 where the window's own units step by 1024, so a
// value copied from them converts instead of being taken at its digits.
//
// Every kind of unit text is a row of one table (kSpellings in the .cpp),
// read by one rule: a unit is an optional prefix, a unit and an optional mark
// of a speed, written together, and it ends where its word ends ("Mbit/min"
// is no Mbit). The prefixes: k (or K), M, G, T in powers of 1000, Ki, Mi, Gi,
// Ti in powers of 1024, and spelled out kilo, mega, giga, tera, kibi, mebi,
// gibi, tebi (before a spelled-out unit only). The units: b, bit, bits are
// bits and B, byte, bytes bytes; "bps" is bits per second. The marks of a
// speed: "/s", "/sec", "ps", and "per second" after a blank. Case decides
// only between b and B (and the "ps" of "Bps"): everything else reads in any
// case ("mbps", "MBit/s", "KIB", "Megabits"; a lower-case m is mega, as a
// thousandth of a bit is no amount of data). Where two readings of a unit
// fit, the one with more of its text in the table's own case wins: "MBps" is
// megabytes per second, "MBPS" megabits per second as "Mbps" is.
//
// The window's other languages write bytes their own way, and read so too:
// French counts octets, "octet(s)" spelled out (kilooctet, mégaoctet ...)
// and o after a prefix in its own case, ko or Ko, Mo, Go, To in powers of
// 1000 and Kio, Mio, Gio, Tio in powers of 1024 ("Mo/s" a speed); as "mo",
// "To" and the German "Mio" are words too, such an amount counts only where
// the text has no amount in another unit. Japanese writes バイト (with キロ,
// メガ, ギガ, テラ); German, Spanish and Swedish write B and Byte(s).
//
// The amount is a number right before its unit, blanks between them
// optional. It reads as the locale writes numbers, "." standing for the
// decimal separator unless it groups the thousands; and a "." or "," that
// cannot group the thousands there (it is not followed by exactly three
// digits) is the decimal separator: "94.3 Mbps" is 94.3 under a decimal
// comma, "94,3 Mbps" under a decimal point. Words and punctuation around
// exactly one amount with its unit are ignored ("Download 94.3 Mbit/s",
// "80 Mbit/s.", "70 Mbps download"); with two or more amounts, or another
// number beside the one with a unit ("Down 94.3 Up 11.2 Mbps", where the unit
// may stand for both), it is not clear which one is meant, and the text is
// refused.
//
// A space, no-break space, narrow no-break space or thin space between groups
// of digits groups the thousands in every locale, where 1 to 3 digits stand
// before it and exactly 3 after it ("1 500 000", as French and Swedish write
// numbers); other blanks between digits part two numbers ("94 3"). Chinese,
// Japanese and Korean characters are no part of a word with the amount:
// "残り1.5GB" and "1.5GBのファイル" read 1.5 GB.
//
// No field holds a negative amount: a minus or any dash right before the
// number (U+002D, U+2010 to U+2015, U+2212, U+FE63, U+FF0D) refuses it, with
// a unit or without.

enum class QuantityOutcome {
    NoUnit,     // no unit at all: a plain number, or text for the plain paste to judge
    Refused,    // no amount the field takes, or more than one amount with a unit
    Converted,  // `value` holds the quantity in the field's unit
};

struct QuantityReading {
    QuantityOutcome outcome = QuantityOutcome::NoUnit;
    long double value = 0;            // in the field's unit; finite and >= 0
    long double amount = 0;           // the same in the group's base unit, as the text has it
    Refusal refusal = Refusal::None;  // why, when refused
};

// Bits and bytes convert into each other (8 bits a byte), for a size as for
// a speed, so "100 Mb" in a size field is 12,500,000 bytes. A size never
// becomes a speed or the reverse, and a field of any other quantity takes
// no unit.
QuantityReading ReadQuantity(std::string_view text, const FieldInfo& field, const Locale& locale);

// A paste into a numeric field. A number with a unit replaces the whole text
// with its value in the field's unit, clamped and shown as typed text is (a
// fraction gives a field without decimals its 3, as typing the separator
// does), and the typing carries the amount unrounded for the calculation;
// one that does not convert is refused, saying why. Text without a unit is
// PasteNumeric's (a refusal of it is NotThisQuantity), with the blanks that
// group its thousands taken out.
Typing PasteQuantity(const EditState& state, std::string_view pasted, const FieldInfo& field,
                     const NumericSettings& settings, const Locale& locale);

// The factor of the SI unit with the prefix of the field's unit (1,000,000
// for Mbit/s), 1 for a base unit, 0 for a field that has no such unit.
long double SiFactor(const FieldInfo& field);

}  // namespace veldrum
