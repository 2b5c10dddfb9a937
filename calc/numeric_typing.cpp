// SPDX-FileCopyrightText: 2026 The Veldrum developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "numeric_typing.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "number_text.h"
#include "utf8.h"

namespace veldrum {
namespace {

constexpr size_t npos = std::string_view::npos;

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// The byte offsets of the code points before and after the one at `at`.
size_t PreviousBoundary(std::string_view text, size_t at) {
    return ByteOffset(text, CharIndex(text, at) - 1);
}

size_t NextBoundary(std::string_view text, size_t at) {
    return ByteOffset(text, CharIndex(text, at) + 1);
}

// Where the parts of a number text begin and end.
struct Parts {
    size_t integerEnd;    // the decimal separator, or the end of the mantissa
    size_t fractionFrom;  // behind the decimal separator; npos without one
    size_t mantissaEnd;   // the "E", or the end of the text
};

Parts Split(std::string_view text, const Locale& locale) {
    Parts p{};
    p.mantissaEnd = std::min(text.find_first_of("Ee"), text.size());
    const size_t separator =
        locale.decimal.empty() ? npos : text.substr(0, p.mantissaEnd).find(locale.decimal);
    p.integerEnd = separator == npos ? p.mantissaEnd : separator;
    p.fractionFrom = separator == npos ? npos : separator + locale.decimal.size();
    return p;
}

size_t CountDigits(std::string_view text, size_t from, size_t to) {
    if (from >= to) {
        return 0;
    }
    return static_cast<size_t>(
        std::count_if(text.begin() + from, text.begin() + to, [](char c) { return IsDigit(c); }));
}

// Right behind the count-th digit in [from, to); `from` for none, `to` when fewer.
size_t AfterDigits(std::string_view text, size_t from, size_t to, size_t count) {
    if (count == 0) {
        return from;
    }
    size_t seen = 0;
    for (size_t i = from; i < to; ++i) {
        if (IsDigit(text[i]) && ++seen == count) {
            return i + 1;
        }
    }
    return to;
}

size_t FirstDigit(std::string_view text, size_t from, size_t to) {
    for (size_t i = from; i < to; ++i) {
        if (IsDigit(text[i])) {
            return i;
        }
    }
    return to;
}

// The rules below work in byte offsets into the UTF-8 text, each at the
// start of a code point (or the end); the public functions count characters.
struct ByteState {
    std::string_view text;
    size_t caret = 0;
    size_t selectionStart = 0;
    size_t selectionEnd = 0;
};

ByteState InBytes(const EditState& state) {
    const std::string_view text = state.text;
    return {text, ByteOffset(text, state.caret), ByteOffset(text, state.selectionStart),
            ByteOffset(text, state.selectionEnd)};
}

// A result whose caret is a byte offset, counted in characters.
Typing InChars(Typing typing) {
    typing.caret = CharIndex(typing.text, static_cast<size_t>(typing.caret));
    return typing;
}

size_t MapCaretBytes(std::string_view from, size_t caret, std::string_view to,
                     const Locale& locale);

// What of the text the field cannot show: a value past its maximum, or
// digits past its decimals that are not zeros (typing into the decimals
// pushes the zeros out at their end, and that loses nothing).
Refusal CutOf(std::string_view text, long double value, const NumericSettings& settings,
              const Locale& locale) {
    if (value > settings.maximum) {
        return Refusal::PastMaximum;
    }
    const Parts p = Split(text, locale);
    if (p.mantissaEnd != text.size() || p.fractionFrom == npos) {
        return Refusal::None;
    }
    const size_t kept = AfterDigits(text, p.fractionFrom, p.mantissaEnd,
                                    static_cast<size_t>(std::max(settings.decimals, 0)));
    const std::string_view dropped = text.substr(kept, p.mantissaEnd - kept);
    return std::ranges::any_of(dropped, [](char c) { return IsDigit(c) && c != '0'; })
               ? Refusal::PastDecimals
               : Refusal::None;
}

Typing ReformatBytes(std::string_view text, size_t caret, const NumericSettings& settings,
                     const Locale& locale) {
    const long double parsed = ParseNumber(text, locale);
    const long double value = ClampNumber(parsed, settings.maximum);
    Typing out{TypingOutcome::Edited,
               FormatNumber(value, settings.decimals, settings.thousands, locale),
               0,
               {}};
    out.caret = static_cast<int>(MapCaretBytes(text, caret, out.text, locale));
    out.refusal = CutOf(text, parsed, settings, locale);
    return out;
}

struct Cut {
    std::string_view before;
    std::string_view after;
    size_t caret;
    bool selected;
};

// The text around the selection, with positions kept inside the text.
Cut Around(const ByteState& state) {
    const std::string_view text = state.text;
    size_t from = std::min(state.selectionStart, text.size());
    size_t to = std::min(state.selectionEnd, text.size());
    if (from > to) {
        std::swap(from, to);
    }
    const size_t caret = std::min(state.caret, text.size());
    if (from == to) {
        from = to = caret;
    }
    return {text.substr(0, from), text.substr(to), caret, from != to};
}

Typing Kept(const ByteState& state, TypingOutcome outcome, Refusal why = Refusal::None) {
    Typing kept{outcome,
                std::string(state.text),
                static_cast<int>(std::min(state.caret, state.text.size())),
                {}};
    kept.refusal = why;
    return kept;
}

Typing Replace(std::string_view before, std::string_view inserted, std::string_view after,
               const NumericSettings& settings, const Locale& locale) {
    std::string raw;
    raw.reserve(before.size() + inserted.size() + after.size());
    raw.append(before).append(inserted).append(after);
    return ReformatBytes(raw, before.size() + inserted.size(), settings, locale);
}

bool IsSeparator(std::string_view codePoint, const Locale& locale) {
    return (!locale.decimal.empty() && codePoint == locale.decimal) ||
           IsGroupSeparator(codePoint, locale);
}

size_t MapCaretBytes(std::string_view from, size_t caret, std::string_view to,
                     const Locale& locale) {
    caret = std::min(caret, from.size());
    const Parts f = Split(from, locale);
    const Parts t = Split(to, locale);
    if (f.mantissaEnd < from.size() && caret > f.mantissaEnd) {
        if (t.mantissaEnd == to.size()) {
            return to.size();
        }
        return AfterDigits(to, t.mantissaEnd + 1, to.size(),
                           CountDigits(from, f.mantissaEnd + 1, caret));
    }
    if (f.fractionFrom != npos && caret >= f.fractionFrom) {
        if (t.fractionFrom == npos) {
            return t.integerEnd;
        }
        return AfterDigits(to, t.fractionFrom, t.mantissaEnd,
                           CountDigits(from, f.fractionFrom, caret));
    }
    const size_t right = CountDigits(from, caret, f.integerEnd);
    const size_t digits = CountDigits(to, 0, t.integerEnd);
    if (right >= digits) {
        return FirstDigit(to, 0, t.integerEnd);
    }
    return AfterDigits(to, 0, t.integerEnd, digits - right);
}

Typing TypeBytes(const ByteState& state, std::string_view character,
                 const NumericSettings& settings, const Locale& locale) {
    std::string typed;
    if (character.size() == 1) {
        const char c = character.front();
        if (c == '+' || c == '-') {
            // The field holds no value below 0: "-" would only wipe the value
            // and "+" changes nothing.
            return Kept(state, TypingOutcome::Refused, Refusal::NoPlace);
        }
        if (IsDigit(c)) {
            typed = c;
        } else if (c == 'E' || c == 'e') {
            typed = "E";
        } else if (c == '.') {
            typed = locale.decimal;
        }
    }
    if (typed.empty() && !locale.decimal.empty() && character == locale.decimal) {
        typed = locale.decimal;
    }
    if (typed.empty() && IsGroupSeparator(character, locale) && IsBlank(character)) {
        typed = character;
    }
    if (typed.empty()) {
        // The grouping comes by itself; anything else is a letter, a unit or
        // a symbol, which only a paste reads.
        return Kept(state, TypingOutcome::Refused,
                    IsGroupSeparator(character, locale) ? Refusal::NoPlace : Refusal::NotADigit);
    }
    if (typed == locale.decimal && settings.wholeOnly) {
        return Kept(state, TypingOutcome::Refused, Refusal::NoPlace);
    }
    if (typed == locale.decimal && settings.decimals == 0) {
        // Without decimals the separator would vanish at once and the digits
        // after it would multiply the value: the value gets its decimals.
        Typing decimals = Kept(state, TypingOutcome::Moved);
        decimals.text = ChangeDecimals(std::string(state.text), 0, 3, settings.thousands, locale);
        const size_t at = decimals.text.find(locale.decimal);
        decimals.caret =
            static_cast<int>(at == npos ? decimals.text.size() : at + locale.decimal.size());
        decimals.decimals = 3;
        return decimals;
    }

    const Cut cut = Around(state);
    if (typed.size() == 1 && IsDigit(typed[0]) && !cut.selected) {
        // A lone 0 is no digit anyone means to keep: a click into the field
        // and the digits typed there give the number typed.
        const std::string_view text = state.text;
        const Parts p = Split(text, locale);
        const size_t zero = FirstDigit(text, 0, p.integerEnd);
        if (cut.caret <= p.integerEnd && p.mantissaEnd == text.size() && zero < p.integerEnd &&
            text[zero] == '0' && CountDigits(text, 0, p.integerEnd) == 1 &&
            ParseNumber(text, locale) == 0) {
            return Replace(text.substr(0, zero), typed, text.substr(zero + 1), settings, locale);
        }
    }
    if (typed == "E" &&
        (cut.before.find_first_of("Ee") != npos || cut.after.find_first_of("Ee") != npos)) {
        return Kept(state, TypingOutcome::Refused, Refusal::NoPlace);
    }
    if (typed == locale.decimal) {
        size_t first = cut.before.find(typed);
        if (first == npos) {
            const size_t later = cut.after.find(typed);
            if (later != npos) {
                first = state.text.size() - cut.after.size() + later;
            }
        }
        if (first != npos) {
            Typing moved = Kept(state, TypingOutcome::Moved);
            moved.caret = static_cast<int>(first + typed.size());
            return moved;
        }
    }
    return Replace(cut.before, typed, cut.after, settings, locale);
}

Typing PressBytes(const ByteState& state, FieldKey key, const NumericSettings& settings,
                  const Locale& locale) {
    const Cut cut = Around(state);
    if (cut.selected) {
        return Replace(cut.before, {}, cut.after, settings, locale);
    }
    if (key == FieldKey::Cut) {
        return Kept(state, TypingOutcome::Moved);
    }
    const std::string_view text = state.text;
    size_t from = cut.caret;
    size_t to = cut.caret;
    if (key == FieldKey::Backspace) {
        if (from == 0) {
            return Kept(state, TypingOutcome::Moved);
        }
        from = PreviousBoundary(text, to);
        if (from > 0 && IsSeparator(text.substr(from, to - from), locale)) {
            to = from;
            from = PreviousBoundary(text, to);
        }
    } else {
        if (to == text.size()) {
            return Kept(state, TypingOutcome::Moved);
        }
        to = NextBoundary(text, from);
        if (to < text.size() && IsSeparator(text.substr(from, to - from), locale)) {
            from = to;
            to = NextBoundary(text, from);
        }
    }
    return Replace(text.substr(0, from), {}, text.substr(to), settings, locale);
}

}  // namespace

long double ClampNumber(long double value, long double maximum) {
    if (std::isnan(value) || value < 0) {
        return 0;
    }
    return std::min(value, maximum);
}

std::optional<std::string> PastedNumberText(std::string_view pasted, const Locale& locale) {
    std::string clean;
    for (std::string_view cp : CodePoints(pasted)) {
        const char c = cp.front();
        if (cp.size() == 1 && (IsDigit(c) || c == '+' || c == '-')) {
            clean += c;
        } else if (cp.size() == 1 && (c == 'E' || c == 'e')) {
            clean += 'E';
        } else if (IsSeparator(cp, locale)) {
            clean += cp;
        } else if (cp == ".") {
            clean += locale.decimal;
        } else {
            return std::nullopt;
        }
    }
    return clean;
}

Typing TypeNumeric(const EditState& state, std::string_view character,
                   const NumericSettings& settings, const Locale& locale) {
    return UnlessSame(state, InChars(TypeBytes(InBytes(state), character, settings, locale)));
}

Typing PressNumeric(const EditState& state, FieldKey key, const NumericSettings& settings,
                    const Locale& locale) {
    switch (key) {
        case FieldKey::KeypadPlus:
            return TypeNumeric(state, "+", settings, locale);
        case FieldKey::KeypadMinus:
            return TypeNumeric(state, "-", settings, locale);
        default:
            return UnlessSame(state, InChars(PressBytes(InBytes(state), key, settings, locale)));
    }
}

Typing PasteNumeric(const EditState& state, std::string_view pasted,
                    const NumericSettings& settings, const Locale& locale) {
    pasted = TrimBlanks(pasted);
    if (pasted.empty()) {
        return Unchanged(state, TypingOutcome::Moved);
    }
    const std::optional<std::string> clean = PastedNumberText(pasted, locale);
    if (!clean) {
        return Unchanged(state, TypingOutcome::Refused);
    }
    const Cut cut = Around(InBytes(state));
    return UnlessSame(state, InChars(Replace(cut.before, *clean, cut.after, settings, locale)));
}

Typing StepNumeric(const EditState& state, int steps, const NumericSettings& settings,
                   const Locale& locale) {
    const long double stepped = ParseNumber(state.text, locale) + steps;
    const long double value = ClampNumber(stepped, settings.maximum);
    std::string text = FormatNumber(value, settings.decimals, settings.thousands, locale);
    const int caret = MapNumericCaret(state.text, state.caret, text, locale);
    Typing out = UnlessSame(state, {TypingOutcome::Edited, std::move(text), caret, {}});
    if (stepped > settings.maximum) {
        out.refusal = Refusal::PastMaximum;
    }
    return out;
}

StepDirections NumericSteps(std::string_view text, const NumericSettings& settings,
                            const Locale& locale) {
    const long double value = ParseNumber(text, locale);
    const std::string top =
        FormatNumber(settings.maximum, settings.decimals, settings.thousands, locale);
    return {value < settings.maximum && text != top, value > 0};
}

Typing ReformatNumeric(std::string_view text, int caret, const NumericSettings& settings,
                       const Locale& locale) {
    return InChars(ReformatBytes(text, ByteOffset(text, caret), settings, locale));
}

int MapNumericCaret(std::string_view from, int caret, std::string_view to, const Locale& locale) {
    return CharIndex(to, MapCaretBytes(from, ByteOffset(from, caret), to, locale));
}

}  // namespace veldrum
