// SPDX-FileCopyrightText: 2026 The Veldrum developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "quantity_text.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <optional>
#include <string>

#include "number_text.h"
#include "utf8.h"

namespace veldrum {
namespace {

struct Prefix {
    std::string_view symbol;
    long double factor;
};

constexpr long double kKi = 1024.0L;
constexpr long double kMi = kKi * kKi;
constexpr long double kGi = kMi * kKi;
constexpr long double kTi = kGi * kKi;

constexpr std::array kPrefixes{
    Prefix{"", 1},      Prefix{"k", 1e3L}, Prefix{"K", 1e3L}, Prefix{"M", 1e6L}, Prefix{"G", 1e9L},
    Prefix{"T", 1e12L}, Prefix{"Ki", kKi}, Prefix{"Mi", kMi}, Prefix{"Gi", kGi}, Prefix{"Ti", kTi},
};

struct UnitWord {
    std::string_view text;
    int bits;  // in one unit
};

// The capitalised words are how German writes them ("MByte", "MBit/s").
constexpr std::array kUnitWords{
    UnitWord{"b", 1},    UnitWord{"bit", 1},   UnitWord{"bits", 1}, UnitWord{"Bit", 1},
    UnitWord{"Bits", 1}, UnitWord{"B", 8},     UnitWord{"byte", 8}, UnitWord{"bytes", 8},
    UnitWord{"Byte", 8}, UnitWord{"Bytes", 8},
};

constexpr std::array<std::string_view, 3> kPerSecond{"/s", "ps", "per second"};

// A unit begins with a letter; "e" and "E" belong to the number's exponent,
// and no unit begins with them.
bool BeginsUnit(char c) {
    const bool letter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
    return (letter && c != 'e' && c != 'E') || c == '/';
}

// The number as PasteNumeric reads a pasted one.
std::optional<long double> ReadNumber(std::string_view text, const Locale& locale) {
    const std::optional<std::string> clean = PastedNumberText(text, locale);
    return clean ? TryParseNumber(*clean, locale) : std::nullopt;
}

struct Unit {
    long double bits;  // one unit in bits
    bool speed;
};

std::optional<Unit> ReadUnit(std::string_view text) {
    for (const Prefix& prefix : kPrefixes) {
        if (!text.starts_with(prefix.symbol)) {
            continue;
        }
        const std::string_view afterPrefix = text.substr(prefix.symbol.size());
        for (const UnitWord& word : kUnitWords) {
            if (!afterPrefix.starts_with(word.text)) {
                continue;
            }
            const std::string_view rest = TrimBlanks(afterPrefix.substr(word.text.size()));
            const bool speed = std::ranges::find(kPerSecond, rest) != kPerSecond.end();
            if (rest.empty() || speed) {
                return Unit{prefix.factor * word.bits, speed};
            }
        }
    }
    return std::nullopt;
}

// Bits in one base unit of the group; nothing for a group without data units.
std::optional<int> BaseBits(Group group) {
    switch (group) {
        case Group::Size:
        case Group::SpeedBytes:
            return 8;
        case Group::SpeedBits:
            return 1;
        default:
            return std::nullopt;
    }
}

}  // namespace

QuantityReading ReadQuantity(std::string_view text, const FieldInfo& field, const Locale& locale) {
    text = TrimBlanks(text);
    const auto unitAt = std::ranges::find_if(text, BeginsUnit);
    if (unitAt == text.end()) {
        return {};
    }
    const size_t split = static_cast<size_t>(unitAt - text.begin());
    const QuantityReading refused{QuantityOutcome::Refused, 0};
    const auto number = ReadNumber(TrimBlanks(text.substr(0, split)), locale);
    const auto unit = ReadUnit(text.substr(split));
    const auto baseBits = BaseBits(field.group);
    if (!number || !unit || !baseBits || unit->speed != (field.group != Group::Size)) {
        return refused;
    }
    long double value = *number * unit->bits / *baseBits / field.factor;
    if (!(value > 0)) {
        value = 0;
    }
    return {QuantityOutcome::Converted, std::min(value, std::numeric_limits<long double>::max())};
}

Typing PasteQuantity(const EditState& state, std::string_view pasted, const FieldInfo& field,
                     const NumericSettings& settings, const Locale& locale) {
    const QuantityReading reading = ReadQuantity(pasted, field, locale);
    switch (reading.outcome) {
        case QuantityOutcome::NoUnit:
            return PasteNumeric(state, pasted, settings, locale);
        case QuantityOutcome::Refused:
            return Unchanged(state, TypingOutcome::Refused);
        case QuantityOutcome::Converted:
            break;
    }
    // Where the field shows no decimals, a fraction would be rounded away;
    // typing its separator would give the field 3, and so does the paste.
    NumericSettings shown = settings;
    if (settings.decimals == 0 && !settings.wholeOnly &&
        std::trunc(reading.value) != reading.value) {
        shown.decimals = 3;
    }
    const std::string text = FormatNumber(reading.value, shown.decimals, false, locale);
    Typing typing = ReformatNumeric(text, Length(text), shown, locale);
    if (shown.decimals != settings.decimals) {
        typing.decimals = shown.decimals;
    }
    return typing;
}

long double QuantityOf(const FieldSet& fields, const Field& field) {
    const FieldInfo& info = field.Info();
    if (field.UserChanged()) {
        return fields.Numeric(info.tag).Value() * info.factor;
    }
    return fields.Numeric(BaseField(info.group).tag).Value();
}

long double SiFactor(const FieldInfo& field) {
    if (!BaseBits(field.group)) {
        return 0;
    }
    long double binary = 1;
    long double si = 1;
    for (size_t rank = 0; rank < 5; ++rank, binary *= kKi, si *= 1000) {
        if (field.factor == binary) {
            return si;
        }
    }
    return 0;
}

}  // namespace veldrum
