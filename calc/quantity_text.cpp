// SPDX-FileCopyrightText: 2026 The Veldrum developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "quantity_text.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "number_text.h"
#include "numeric_typing.h"
#include "utf8.h"

namespace veldrum {
namespace {

// -- the table of unit texts

enum class Part { Prefix, Unit, Speed };

// Whether the text must have the table's case, or reads in any case.
enum class Case { Own, Any };

struct Spelling {
    Part part;
    std::string_view text;  // a blank stands for one or more blanks
    Case letters;
    bool word;              // spelled out: a word prefix takes only a word unit
    long double factor;     // a prefix's power, a unit's bits; 1 for a mark of a speed
    bool speed;             // a unit that is a speed of itself ("bps")
    bool prefixed = false;  // a unit with its prefix in it, which takes no other ("Mo")
    // A symbol that is also a word elsewhere ("To", "Go", the German "Mio"
    // for a million): its amount counts only where no other amount stands.
    bool yields = false;
};

using enum Part;
using enum Case;

constexpr std::array kSpellings{
    // The prefixes, SI in powers of 1000 and IEC in powers of 1024.
    Spelling{Prefix, "k", Any, false, 1e3L, false},
    Spelling{Prefix, "M", Any, false, 1e6L, false},
    Spelling{Prefix, "G", Any, false, 1e9L, false},
    Spelling{Prefix, "T", Any, false, 1e12L, false},
    Spelling{Prefix, "Ki", Any, false, kKi, false},
    Spelling{Prefix, "Mi", Any, false, kMi, false},
    Spelling{Prefix, "Gi", Any, false, kGi, false},
    Spelling{Prefix, "Ti", Any, false, kTi, false},
    Spelling{Prefix, "kilo", Any, true, 1e3L, false},
    Spelling{Prefix, "mega", Any, true, 1e6L, false},
    Spelling{Prefix, "giga", Any, true, 1e9L, false},
    Spelling{Prefix, "tera", Any, true, 1e12L, false},
    Spelling{Prefix, "kibi", Any, true, kKi, false},
    Spelling{Prefix, "mebi", Any, true, kMi, false},
    Spelling{Prefix, "gibi", Any, true, kGi, false},
    Spelling{Prefix, "tebi", Any, true, kTi, false},
    // French spells two of them with an accent, Japanese in katakana.
    Spelling{Prefix, "m\u00E9ga", Any, true, 1e6L, false},
    Spelling{Prefix, "t\u00E9ra", Any, true, 1e12L, false},
    Spelling{Prefix, "m\u00E9bi", Any, true, kMi, false},
    Spelling{Prefix, "t\u00E9bi", Any, true, kTi, false},
    Spelling{Prefix, "\u30AD\u30ED", Own, true, 1e3L, false},   // kiro
    Spelling{Prefix, "\u30E1\u30AC", Own, true, 1e6L, false},   // mega
    Spelling{Prefix, "\u30AE\u30AC", Own, true, 1e9L, false},   // giga
    Spelling{Prefix, "\u30C6\u30E9", Own, true, 1e12L, false},  // tera
    // The units, in bits. Only the symbols' case tells a bit from a byte.
    Spelling{Unit, "b", Own, false, 1, false},
    Spelling{Unit, "B", Own, false, 8, false},
    Spelling{Unit, "bit", Any, true, 1, false},
    Spelling{Unit, "bits", Any, true, 1, false},
    Spelling{Unit, "byte", Any, true, 8, false},
    Spelling{Unit, "bytes", Any, true, 8, false},
    // The French octet, and its symbol o after a prefix in the prefix's own
    // case: "mo", "go" and "to" are other words.
    Spelling{Unit, "octet", Any, true, 8, false},
    Spelling{Unit, "octets", Any, true, 8, false},
    Spelling{Unit, "ko", Own, false, 8e3L, false, true, true},
    Spelling{Unit, "Ko", Own, false, 8e3L, false, true, true},
    Spelling{Unit, "Mo", Own, false, 8e6L, false, true, true},
    Spelling{Unit, "Go", Own, false, 8e9L, false, true, true},
    Spelling{Unit, "To", Own, false, 8e12L, false, true, true},
    Spelling{Unit, "Kio", Own, false, 8 * kKi, false, true, true},
    Spelling{Unit, "Mio", Own, false, 8 * kMi, false, true, true},
    Spelling{Unit, "Gio", Own, false, 8 * kGi, false, true, true},
    Spelling{Unit, "Tio", Own, false, 8 * kTi, false, true, true},
    Spelling{Unit, "\u30D0\u30A4\u30C8", Own, true, 8, false},  // baito
    // In capitals, as providers write it, "MBPS" is the "Mbps" of bits;
    // "MBps" is B and ps, bytes, in their own case.
    Spelling{Unit, "bps", Any, false, 1, true},
    // The marks of a speed behind a unit.
    Spelling{Speed, "/s", Any, false, 1, false},
    Spelling{Speed, "/sec", Any, false, 1, false},
    Spelling{Speed, "ps", Own, false, 1, false},
    Spelling{Speed, " per second", Any, false, 1, false},
};

// -- characters

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

bool IsAsciiLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

char Lower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// The code point at a byte offset (the end gives an empty view).
std::string_view PointAt(std::string_view text, size_t at) {
    if (at >= text.size()) {
        return {};
    }
    size_t n = 1;
    if ((static_cast<unsigned char>(text[at]) & 0xC0) == 0xC0) {
        while (at + n < text.size() && (static_cast<unsigned char>(text[at + n]) & 0xC0) == 0x80) {
            ++n;
        }
    }
    return text.substr(at, n);
}

char32_t Decode(std::string_view point) {
    const auto lead = static_cast<unsigned char>(point.front());
    if (point.size() == 1) {
        return lead;
    }
    const int bits = point.size() == 2 ? 5 : point.size() == 3 ? 4 : 3;
    char32_t value = lead & ((1U << bits) - 1);
    for (char c : point.substr(1)) {
        value = (value << 6) | (static_cast<unsigned char>(c) & 0x3F);
    }
    return value;
}

// Punctuation and signs beyond ASCII that copied text carries: Latin-1's
// signs and quotes; dashes, typographic quotes, ellipsis, currency, arrows,
// mathematical and other symbols; CJK and full-width punctuation; emoji.
bool IsPunctuation(char32_t c) {
    return (c >= 0xA1 && c <= 0xBF) || c == 0xD7 || c == 0xF7 || (c >= 0x2010 && c <= 0x2BFF) ||
           (c >= 0x3000 && c <= 0x303F) || (c >= 0xFF01 && c <= 0xFF0F) ||
           (c >= 0xFF1A && c <= 0xFF20) || (c >= 0xFF3B && c <= 0xFF40) ||
           (c >= 0xFF5B && c <= 0xFF65) || c >= 0x1F000;
}

// Chinese, Japanese and Korean write an amount and its unit right against
// the words around it ("残り1.5GB", "1.5GBのファイル"): their characters
// are letters, but no word of an amount goes on through them.
bool IsEastAsian(char32_t c) {
    return (c >= 0x3040 && c <= 0x30FF) ||  // hiragana, katakana
           (c >= 0x31F0 && c <= 0x31FF) || (c >= 0x3400 && c <= 0x4DBF) ||
           (c >= 0x4E00 && c <= 0x9FFF) || (c >= 0xAC00 && c <= 0xD7A3) ||  // Hangul
           (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFF66 && c <= 0xFF9F) ||
           (c >= 0x20000 && c <= 0x3FFFF);
}

// Letters, and anything beyond ASCII that is neither a blank nor punctuation.
bool IsLetter(std::string_view point) {
    if (point.empty()) {
        return false;
    }
    if (point.size() == 1) {
        const char c = point.front();
        return IsAsciiLetter(c) || static_cast<unsigned char>(c) >= 0x80;  // a stray byte
    }
    return !IsBlank(point) && !IsPunctuation(Decode(point));
}

// A letter that a number or a unit beside it would be part of.
bool JoinsWord(std::string_view point) {
    return IsLetter(point) && (point.size() == 1 || !IsEastAsian(Decode(point)));
}

// Whether a unit may end before this code point: not inside a word, nor
// before a slash that goes on with it ("Mbit/min").
bool EndsUnit(std::string_view text, size_t at) {
    const std::string_view point = PointAt(text, at);
    return point.empty() ||
           !(JoinsWord(point) || (point.size() == 1 && (IsDigit(point[0]) || point[0] == '/')));
}

// The bytes of the blanks from a byte offset on.
size_t BlanksAt(std::string_view text, size_t at) {
    size_t end = at;
    for (std::string_view point = PointAt(text, end); !point.empty() && IsBlank(point);
         point = PointAt(text, end)) {
        end += point.size();
    }
    return end - at;
}

// -- units

struct Match {
    size_t end;
    int folded;  // parts matched in another case than the table's
};

std::optional<Match> MatchSpelling(std::string_view text, size_t at, const Spelling& spelling) {
    size_t i = at;
    bool folded = false;
    for (const char want : spelling.text) {
        if (want == ' ') {
            const size_t blanks = BlanksAt(text, i);
            if (blanks == 0) {
                return std::nullopt;
            }
            i += blanks;
            continue;
        }
        if (i >= text.size()) {
            return std::nullopt;
        }
        const char got = text[i];
        if (got != want) {
            if (spelling.letters == Own || !IsAsciiLetter(got) || Lower(got) != Lower(want)) {
                return std::nullopt;
            }
            folded = true;
        }
        ++i;
    }
    return Match{i, folded ? 1 : 0};
}

struct UnitReading {
    long double bits;  // one unit in bits
    bool speed;
    size_t end;
    bool yields;
};

// The unit beginning at the byte offset, read by the table's one rule: of
// the readings that end where a word ends, the longest, and of those the one
// with the fewest parts in another case than the table's.
std::optional<UnitReading> ReadUnitAt(std::string_view text, size_t at) {
    std::optional<UnitReading> best;
    int bestFolded = 0;
    auto each = [](Part part, auto&& visit) {
        visit(nullptr);
        for (const Spelling& s : kSpellings) {
            if (s.part == part) {
                visit(&s);
            }
        }
    };
    each(Prefix, [&](const Spelling* prefix) {
        const auto p = prefix != nullptr ? MatchSpelling(text, at, *prefix) : Match{at, 0};
        if (!p) {
            return;
        }
        for (const Spelling& unit : kSpellings) {
            if (unit.part != Unit ||
                (prefix != nullptr && (unit.prefixed || (prefix->word && !unit.word)))) {
                continue;
            }
            const auto u = MatchSpelling(text, p->end, unit);
            if (!u) {
                continue;
            }
            each(Speed, [&](const Spelling* mark) {
                if (mark != nullptr && unit.speed) {
                    return;
                }
                const auto m =
                    mark != nullptr ? MatchSpelling(text, u->end, *mark) : Match{u->end, 0};
                if (!m || !EndsUnit(text, m->end)) {
                    return;
                }
                const int folded = p->folded + u->folded + m->folded;
                if (!best || m->end > best->end || (m->end == best->end && folded < bestFolded)) {
                    bestFolded = folded;
                    const long double factor = prefix != nullptr ? prefix->factor : 1;
                    best = UnitReading{factor * unit.factor, unit.speed || mark != nullptr, m->end,
                                       unit.yields};
                }
            });
        }
    });
    return best;
}

// -- numbers

// The characters that may stand between two digits of one number: the
// locale's separators, the decimal marks of other locales, apostrophes
// (Swiss grouping) and the blanks that group digits.
bool JoinsDigits(std::string_view point, const Locale& locale) {
    static constexpr std::array<std::string_view, 8> kJoiners{
        ".", ",", "'", "\u2019", " ", "\u00A0", "\u2009", "\u202F",
    };
    return std::ranges::find(kJoiners, point) != kJoiners.end() || point == locale.decimal ||
           point == locale.thousands;
}

bool DigitAt(std::string_view text, size_t at) {
    return at < text.size() && IsDigit(text[at]);
}

// The byte at an offset, or none past the end: the text need not be a
// terminated string.
char ByteAt(std::string_view text, size_t at) {
    return at < text.size() ? text[at] : '\0';
}

size_t DigitsAt(std::string_view text, size_t at) {
    size_t n = 0;
    while (DigitAt(text, at + n)) {
        ++n;
    }
    return n;
}

// Typeset and copied text writes a minus as any of the dashes; each makes
// the amount negative.
constexpr std::array<std::string_view, 10> kMinusSigns{
    "-", "\u2010", "\u2011", "\u2012", "\u2013", "\u2014", "\u2015", "\u2212", "\uFE63", "\uFF0D",
};

bool IsMinus(std::string_view point) {
    return std::ranges::find(kMinusSigns, point) != kMinusSigns.end();
}

// The bytes of a plus or minus sign at the offset, 0 for none.
size_t SignAt(std::string_view text, size_t at) {
    const std::string_view point = PointAt(text, at);
    return point == "+" || IsMinus(point) ? point.size() : 0;
}

std::string WithoutBlanks(std::string_view text) {
    std::string kept;
    for (std::string_view point : CodePoints(text)) {
        if (!IsBlank(point)) {
            kept += point;
        }
    }
    return kept;
}

// Where a number begins: a digit, or a sign or separator right before one.
bool BeginsNumber(std::string_view text, size_t at, const Locale& locale) {
    if (DigitAt(text, at)) {
        return true;
    }
    const std::string_view point = PointAt(text, at);
    const size_t sign = SignAt(text, at);
    if (sign > 0) {
        const std::string_view next = PointAt(text, at + sign);
        return DigitAt(text, at + sign) ||
               ((next == "." || next == "," || next == locale.decimal) &&
                DigitAt(text, at + sign + next.size()));
    }
    return (point == "." || point == "," || point == locale.decimal) &&
           DigitAt(text, at + point.size());
}

// The end of the number beginning at the byte offset. One inside a word
// ends at a blank, as the word does. A blank groups the thousands only
// between groups of digits alone, 1 to 3 of them before it and exactly 3
// after it ("1 500 000"): "Down 94 3 Mbps" is two numbers, not 943.
size_t NumberEnd(std::string_view text, size_t at, bool inWord, const Locale& locale) {
    size_t i = at + SignAt(text, at);
    size_t run = 0;          // digits since the last character between them
    bool blanksOnly = true;  // every such character so far was a blank
    while (i < text.size()) {
        if (IsDigit(text[i])) {
            ++i;
            ++run;
            continue;
        }
        const std::string_view point = PointAt(text, i);
        const size_t after = i + point.size();
        if (!JoinsDigits(point, locale) || !DigitAt(text, after)) {
            break;
        }
        if (IsBlank(point)) {
            if (inWord || !blanksOnly || run < 1 || run > 3 || DigitsAt(text, after) != 3) {
                break;
            }
        } else {
            blanksOnly = false;
        }
        i = after;
        run = 0;
    }
    if (const char e = ByteAt(text, i); e == 'e' || e == 'E') {
        const char next = ByteAt(text, i + 1);
        const size_t sign = next == '+' || next == '-' ? 1 : 0;
        if (DigitAt(text, i + 1 + sign)) {
            i += 1 + sign + DigitsAt(text, i + 1 + sign);
        }
    }
    return i;
}

// The number of an amount. Where the locale groups with "." or ",", that
// character followed by anything but exactly three digits cannot group, and
// is the decimal separator.
std::optional<long double> ReadAmount(std::string_view number, const Locale& locale) {
    // The blanks in it group the thousands (NumberEnd lets no other in),
    // and any dash before it is a minus.
    const size_t sign = SignAt(number, 0);
    std::string text = sign == 0 ? "" : IsMinus(number.substr(0, sign)) ? "-" : "+";
    text += WithoutBlanks(number.substr(sign));
    const std::string& group = locale.thousands;
    if (!group.empty() && group != locale.decimal && !IsBlank(group)) {
        for (size_t at = text.find(group); at != std::string::npos; at = text.find(group, at + 1)) {
            size_t digits = 0;
            while (DigitAt(text, at + group.size() + digits)) {
                ++digits;
            }
            if (digits != 3) {
                text.replace(at, group.size(), locale.decimal);
            }
        }
    }
    const std::optional<std::string> clean = PastedNumberText(text, locale);
    return clean ? TryParseNumber(*clean, locale) : std::nullopt;
}

struct Amount {
    std::string_view number;
    UnitReading unit;
};

struct Amounts {
    std::vector<Amount> withUnit;
    std::vector<std::string_view> bare;  // numbers on their own, without a unit
};

// Units of time, which a speed test or a plan writes beside its amounts
// ("Ping 12 ms", "12 mo", "3 o'clock"): a number with one of them is its own
// amount, no rival of the data amount.
constexpr std::string_view kTimeUnits[] = {"ns",  "us", "\u00B5s", "ms", "s",       "sec",
                                           "min", "h",  "d",       "mo", "o'clock", "o\u2019clock"};

bool TimeUnitAt(std::string_view text, size_t at) {
    return std::ranges::any_of(kTimeUnits, [&](std::string_view unit) {
        return text.substr(at, unit.size()) == unit && EndsUnit(text, at + unit.size());
    });
}

// Every number followed by a unit, and how many stand without one. A number
// that goes on from a word or another number ("IPv6", the "-20" of "10-20")
// has none and is not counted.
Amounts FindAmounts(std::string_view text, const Locale& locale) {
    Amounts found;
    bool joined = false;  // the code point before is a letter or a digit
    size_t i = 0;
    while (i < text.size()) {
        if (BeginsNumber(text, i, locale)) {
            const size_t end = NumberEnd(text, i, joined, locale);
            const auto unit = joined ? std::nullopt : ReadUnitAt(text, end + BlanksAt(text, end));
            if (unit) {
                found.withUnit.push_back({text.substr(i, end - i), *unit});
            } else if (!joined && !TimeUnitAt(text, end + BlanksAt(text, end))) {
                found.bare.push_back(text.substr(i, end - i));
            }
            i = unit ? unit->end : end;
            joined = !unit;
            continue;
        }
        const std::string_view point = PointAt(text, i);
        joined = JoinsWord(point);
        i += point.size();
    }
    return found;
}

// The text as the plain paste reads it: with no blanks, and "." for the
// decimal separator; nothing for a text with any other character.
std::optional<std::string> PlainNumberText(std::string_view text, const Locale& locale) {
    return PastedNumberText(WithoutBlanks(text), locale);
}

// A plain number with its thousands grouped by blanks, which the plain paste
// takes only where the locale groups so, with those blanks taken out.
std::string WithoutGroupingBlanks(std::string_view text, const Locale& locale) {
    const std::string_view number = TrimBlanks(text);
    if (number.empty() || !BeginsNumber(number, 0, locale) ||
        NumberEnd(number, 0, false, locale) != number.size()) {
        return std::string(text);
    }
    return WithoutBlanks(number);
}

// Whether any character could begin a unit: a letter that is no exponent's
// "e", or a slash. Without one the text is a plain number, or no number.
bool HasUnitLetters(std::string_view text) {
    return std::ranges::any_of(
        text, [](char c) { return (IsAsciiLetter(c) && c != 'e' && c != 'E') || c == '/'; });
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

long double Finite(long double value) {
    if (!(value > 0)) {
        return 0;
    }
    return std::min(value, std::numeric_limits<long double>::max());
}

}  // namespace

QuantityReading ReadQuantity(std::string_view text, const FieldInfo& field, const Locale& locale) {
    auto refused = [](Refusal why) { return QuantityReading{QuantityOutcome::Refused, 0, 0, why}; };
    Amounts found = FindAmounts(text, locale);
    std::vector<Amount>& amounts = found.withUnit;
    if (std::ranges::any_of(amounts, [](const Amount& a) { return !a.unit.yields; })) {
        std::erase_if(amounts, [](const Amount& a) { return a.unit.yields; });
    }
    const auto baseBits = BaseBits(field.group);
    auto several = [&](size_t numbers) {
        return refused(numbers == 2 ? Refusal::TwoAmounts : Refusal::SeveralAmounts);
    };
    if (amounts.empty()) {
        if (HasUnitLetters(text)) {
            return refused(Refusal::NotThisQuantity);
        }
        // Numbers side by side that only blanks part ("94 3"), which the
        // plain paste would run together.
        if (found.bare.size() > 1 && PlainNumberText(text, locale)) {
            return several(found.bare.size());
        }
        const bool negative = std::ranges::any_of(found.bare, [&](std::string_view number) {
            const auto value = ReadAmount(number, locale);
            return value && *value < 0;
        });
        return negative ? refused(Refusal::Negative) : QuantityReading{};
    }
    if (!baseBits) {
        return refused(Refusal::NotThisQuantity);
    }
    // "Down 94.3 Up 11.2 Mbps": the unit may stand for both numbers.
    if (const size_t numbers = amounts.size() + found.bare.size(); numbers > 1) {
        return several(numbers);
    }
    const Amount& amount = amounts.front();
    const auto number = ReadAmount(amount.number, locale);
    if (!number || amount.unit.speed != (field.group != Group::Size)) {
        return refused(Refusal::NotThisQuantity);
    }
    if (*number < 0) {
        return refused(Refusal::Negative);
    }
    const long double base = Finite(*number * amount.unit.bits / *baseBits);
    return {QuantityOutcome::Converted, Finite(base / field.factor), base, Refusal::None};
}

Typing PasteQuantity(const EditState& state, std::string_view pasted, const FieldInfo& field,
                     const NumericSettings& settings, const Locale& locale) {
    const QuantityReading reading = ReadQuantity(pasted, field, locale);
    switch (reading.outcome) {
        case QuantityOutcome::NoUnit: {
            Typing plain =
                PasteNumeric(state, WithoutGroupingBlanks(pasted, locale), settings, locale);
            if (plain.outcome == TypingOutcome::Refused) {
                plain.refusal = Refusal::NotThisQuantity;
            }
            return plain;
        }
        case QuantityOutcome::Refused: {
            Typing typing = Unchanged(state, TypingOutcome::Refused);
            typing.refusal = reading.refusal;
            return typing;
        }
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
    // The calculation takes the amount as pasted; past the maximum, the
    // field's maximum its text shows.
    if (reading.value <= settings.maximum) {
        typing.amount = reading.amount;
    }
    return typing;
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
