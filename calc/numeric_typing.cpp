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
// The significant digits a field shows at most.
constexpr size_t kShownDigits = 15;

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

bool HasExponent(std::string_view text) {
    return text.find_first_of("Ee") != npos;
}

// Whether the locale's group separator, typed, may be meant as a decimal
// separator: not a blank, and not the "." that stands for the decimal one.
bool TypesGroupMark(const Locale& locale) {
    return !locale.thousands.empty() && locale.thousands != locale.decimal &&
           locale.thousands != "." && !IsGroupingBlank(locale.thousands);
}

// Where a group separator the user typed waits for its three digits: the
// last one of a text without decimals followed by fewer than three. The
// field's own text never has one.
size_t OpenGroup(std::string_view text, const Locale& locale) {
    if (!TypesGroupMark(locale) || HasExponent(text)) {
        return npos;
    }
    const Parts p = Split(text, locale);
    const size_t last = text.substr(0, p.integerEnd).rfind(locale.thousands);
    if (p.fractionFrom != npos || last == npos) {
        return npos;
    }
    const size_t from = last + locale.thousands.size();
    const size_t digits = CountDigits(text, from, p.integerEnd);
    return digits < 3 && digits == p.integerEnd - from ? last : npos;
}

// A text the field keeps as the user typed it until Enter: an exponent, or a
// group separator still waiting for its digits.
bool KeptAsTyped(std::string_view text, const Locale& locale) {
    return HasExponent(text) || OpenGroup(text, locale) != npos;
}

bool OnlyZeros(std::string_view digits) {
    return digits.find_first_not_of('0') == npos;
}

std::string Ungroup(std::string_view text, const Locale& locale) {
    std::string out;
    for (std::string_view cp : CodePoints(text)) {
        if (!IsGroupSeparator(cp, locale)) {
            out += cp;
        }
    }
    return out;
}

// The digits of a mantissa from its first to its last that is not 0.
size_t SignificantDigits(std::string_view mantissa) {
    const size_t first = mantissa.find_first_of("123456789");
    if (first == npos) {
        return 0;
    }
    const size_t last = mantissa.find_last_of("123456789");
    return CountDigits(mantissa, first, last + 1);
}

// The decimals an exponent text's value has: those of its mantissa, less
// the exponent.
long long ExponentDecimals(std::string_view text, const Locale& locale) {
    const Parts p = Split(text, locale);
    if (p.fractionFrom == npos) {
        return 0;
    }
    std::string_view fraction = text.substr(p.fractionFrom, p.mantissaEnd - p.fractionFrom);
    fraction = fraction.substr(0, fraction.find_last_not_of('0') + 1);
    long long exponent = 0;
    for (char c : text.substr(p.mantissaEnd + 1)) {
        exponent = std::min(exponent * 10 + (c - '0'), 1'000'000LL);
    }
    return std::max(static_cast<long long>(fraction.size()) - exponent, 0LL);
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

// An exponent text after an edit: kept as typed while the field can show
// its value as it is, the maximum past that, and refused where the field
// would have to round it.
Typing SettleExponent(const ByteState& state, std::string raw, size_t caret,
                      const NumericSettings& settings, const Locale& locale) {
    const Parts p = Split(raw, locale);
    if (CountDigits(raw, 0, p.mantissaEnd) == 0) {
        return ReformatBytes(raw, caret, settings, locale);  // nothing left to read: 0
    }
    const bool bare = p.mantissaEnd + 1 == raw.size();
    const std::string read = raw.substr(0, bare ? p.mantissaEnd : npos);
    const std::optional<long double> value = TryParseNumber(read, locale);
    if (!value || Ungroup(read, locale) != read) {
        return Kept(state, TypingOutcome::Refused, Refusal::NoPlace);
    }
    if (*value > settings.maximum) {
        return ReformatBytes(read, caret, settings, locale);
    }
    if (ExponentDecimals(raw, locale) > std::max(settings.decimals, 0)) {
        return Kept(state, TypingOutcome::Refused, Refusal::PastDecimals);
    }
    if (SignificantDigits(read.substr(0, p.mantissaEnd)) > kShownDigits) {
        return Kept(state, TypingOutcome::Refused, Refusal::PastDigits);
    }
    Typing kept{TypingOutcome::Edited, std::move(raw), static_cast<int>(caret), {}};
    if (bare) {
        kept.refusal = Refusal::BareExponent;
    }
    return kept;
}

// Any edit of a text kept as typed.
Typing Settle(const ByteState& state, std::string raw, size_t caret,
              const NumericSettings& settings, const Locale& locale) {
    if (HasExponent(raw)) {
        return SettleExponent(state, std::move(raw), caret, settings, locale);
    }
    if (OpenGroup(raw, locale) != npos) {
        if (NumericValue(raw, locale) > settings.maximum) {
            return ReformatBytes(NumberAsRead(raw, locale), caret, settings, locale);
        }
        if (SignificantDigits(raw) > kShownDigits) {
            return Kept(state, TypingOutcome::Refused, Refusal::PastDigits);
        }
        return {TypingOutcome::Edited, std::move(raw), static_cast<int>(caret), {}};
    }
    Typing shown = ReformatBytes(raw, caret, settings, locale);
    if (shown.refusal == Refusal::PastDecimals) {
        return Kept(state, TypingOutcome::Refused, Refusal::PastDecimals);
    }
    return shown;
}

// A key typed into a text kept as typed: no regrouping, no padding.
Typing TypeAsTyped(const ByteState& state, const std::string& typed,
                   const NumericSettings& settings, const Locale& locale) {
    const Cut cut = Around(state);
    const bool digit = typed.size() == 1 && IsDigit(typed[0]);
    if (HasExponent(state.text)) {
        const bool eOutside = HasExponent(cut.before) || HasExponent(cut.after);
        if (typed == "E" && eOutside) {
            return Kept(state, TypingOutcome::Refused, Refusal::NoPlace);
        }
        if (typed == locale.decimal) {
            if (HasExponent(cut.before)) {
                return Kept(state, TypingOutcome::Refused, Refusal::NoPlace);
            }
            const std::string_view mantissaAfter =
                cut.after.substr(0, std::min(cut.after.find_first_of("Ee"), cut.after.size()));
            if (cut.before.find(typed) != npos || mantissaAfter.find(typed) != npos) {
                return Kept(state, TypingOutcome::Refused, Refusal::SecondSeparator);
            }
        } else if (!digit && typed != "E") {
            return Kept(state, TypingOutcome::Refused, Refusal::NoPlace);  // no grouping
        }
    } else if (!digit) {
        // An open group: the separator is read as the decimal one on Enter.
        return Kept(state, TypingOutcome::Refused,
                    typed == locale.decimal ? Refusal::SecondSeparator : Refusal::NoPlace);
    }
    std::string raw;
    raw.append(cut.before).append(typed).append(cut.after);
    return Settle(state, std::move(raw), cut.before.size() + typed.size(), settings, locale);
}

// "E" typed into the field's own text. The number before it is the
// mantissa, the digits behind it the exponent; the zeros that only pad the
// decimals go, and so does the grouping, which exponent form never shows.
Typing TypeExponent(const ByteState& state, const NumericSettings& settings, const Locale& locale) {
    const Cut cut = Around(state);
    const std::string before = Ungroup(cut.before, locale);
    std::string after = Ungroup(cut.after, locale);
    if (CountDigits(before, 0, before.size()) == 0) {
        return Kept(state, TypingOutcome::Refused, Refusal::NoPlace);
    }
    const bool inFraction = !locale.decimal.empty() && before.find(locale.decimal) != npos;
    const size_t separator = locale.decimal.empty() ? npos : after.find(locale.decimal);
    if (inFraction) {
        if (!OnlyZeros(after)) {
            return Kept(state, TypingOutcome::Refused, Refusal::NoPlace);
        }
        after.clear();
    } else if (separator != npos) {
        if (!OnlyZeros(std::string_view(after).substr(separator + locale.decimal.size()))) {
            return Kept(state, TypingOutcome::Refused, Refusal::NoPlace);
        }
        after.resize(separator);
    }
    return SettleExponent(state, before + "E" + after, before.size() + 1, settings, locale);
}

// The group separator typed behind the whole digits: kept as typed, to be
// grouping once three digits follow it, else read as the decimal separator.
Typing TypeGroupMark(const ByteState& state, const NumericSettings& settings,
                     const Locale& locale) {
    const Cut cut = Around(state);
    const std::string_view text = state.text;
    const Parts p = Split(text, locale);
    const bool padding = p.fractionFrom == npos || OnlyZeros(text.substr(p.fractionFrom, npos));
    if (settings.wholeOnly || cut.selected || cut.caret != p.integerEnd || !padding ||
        CountDigits(text, 0, p.integerEnd) == 0) {
        return Kept(state, TypingOutcome::Refused, Refusal::NoPlace);
    }
    std::string raw(text.substr(0, p.integerEnd));
    raw += locale.thousands;
    const size_t caret = raw.size();
    return {TypingOutcome::Edited, std::move(raw), static_cast<int>(caret), {}};
}

// Whether a digit typed into `raw` at `at` lands past the decimals the
// field shows, or pushes a digit other than 0 out behind them.
bool PastTheDecimals(std::string_view raw, size_t at, const NumericSettings& settings,
                     const Locale& locale) {
    const Parts p = Split(raw, locale);
    if (p.fractionFrom == npos || at < p.fractionFrom || p.mantissaEnd != raw.size()) {
        return false;
    }
    const size_t kept = AfterDigits(raw, p.fractionFrom, p.mantissaEnd,
                                    static_cast<size_t>(std::max(settings.decimals, 0)));
    return at >= kept ||
           std::ranges::any_of(raw.substr(kept), [](char c) { return IsDigit(c) && c != '0'; });
}

// What a typed character stands for in a field's text: a digit, the
// exponent's "E", the decimal separator or a group mark; or why it has no
// place there.
struct SortedCharacter {
    std::string typed;
    Refusal refusal = Refusal::None;
};

SortedCharacter SortCharacter(std::string_view character, const NumericSettings& settings,
                              const Locale& locale) {
    std::string typed;
    if (character.size() == 1) {
        const char c = character.front();
        if (c == '+' || c == '-') {
            // The field holds no value below 0: "-" would only wipe the value
            // and "+" changes nothing.
            return {{}, Refusal::NoPlace};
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
    if (typed.empty() && IsGroupSeparator(character, locale) &&
        (IsBlank(character) || TypesGroupMark(locale))) {
        typed = character;
    }
    if (typed.empty()) {
        // The grouping comes by itself; anything else is a letter, a unit or
        // a symbol, which only a paste reads.
        return {{}, IsGroupSeparator(character, locale) ? Refusal::NoPlace : Refusal::NotADigit};
    }
    if (typed == locale.decimal && settings.wholeOnly) {
        return {{}, Refusal::NoPlace};
    }
    return {typed};
}

Typing TypeBytes(const ByteState& state, std::string_view character,
                 const NumericSettings& settings, const Locale& locale) {
    const SortedCharacter sorted = SortCharacter(character, settings, locale);
    if (sorted.refusal != Refusal::None) {
        return Kept(state, TypingOutcome::Refused, sorted.refusal);
    }
    const std::string& typed = sorted.typed;
    if (KeptAsTyped(state.text, locale)) {
        return TypeAsTyped(state, typed, settings, locale);
    }
    if (typed == "E") {
        return TypeExponent(state, settings, locale);
    }
    if (typed == locale.thousands && TypesGroupMark(locale)) {
        return TypeGroupMark(state, settings, locale);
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
    if (typed.size() == 1 && IsDigit(typed[0])) {
        if (!cut.selected) {
            // A lone 0 is no digit anyone means to keep: a click into the
            // field and the digits typed there give the number typed.
            const std::string_view text = state.text;
            const Parts p = Split(text, locale);
            const size_t zero = FirstDigit(text, 0, p.integerEnd);
            if (cut.caret <= p.integerEnd && p.mantissaEnd == text.size() && zero < p.integerEnd &&
                text[zero] == '0' && CountDigits(text, 0, p.integerEnd) == 1 &&
                ParseNumber(text, locale) == 0) {
                return Replace(text.substr(0, zero), typed, text.substr(zero + 1), settings,
                               locale);
            }
        }
        std::string raw;
        raw.append(cut.before).append(typed).append(cut.after);
        if (PastTheDecimals(raw, cut.before.size(), settings, locale)) {
            return Kept(state, TypingOutcome::Refused, Refusal::PastDecimals);
        }
    }
    if (typed == locale.decimal) {
        // In front of the field's own separator the typed one is that one.
        if (!cut.selected && cut.after.starts_with(typed)) {
            Typing over = Kept(state, TypingOutcome::Moved);
            over.caret = static_cast<int>(cut.caret + typed.size());
            return over;
        }
        if (cut.before.find(typed) != npos || cut.after.find(typed) != npos) {
            return Kept(state, TypingOutcome::Refused, Refusal::SecondSeparator);
        }
    }
    return Replace(cut.before, typed, cut.after, settings, locale);
}

// Backspace, Delete and Cut in a text kept as typed take what they cover,
// a separator too: it is the user's.
Typing PressAsTyped(const ByteState& state, FieldKey key, const NumericSettings& settings,
                    const Locale& locale) {
    const Cut cut = Around(state);
    const std::string_view text = state.text;
    size_t from = cut.before.size();
    size_t to = text.size() - cut.after.size();
    if (!cut.selected) {
        if (key == FieldKey::Cut || (key == FieldKey::Backspace && from == 0) ||
            (key == FieldKey::Delete && to == text.size())) {
            return Kept(state, TypingOutcome::Moved);
        }
        if (key == FieldKey::Backspace) {
            from = PreviousBoundary(text, from);
        } else {
            to = NextBoundary(text, to);
        }
    }
    std::string raw(text.substr(0, from));
    raw.append(text.substr(to));
    return Settle(state, std::move(raw), from, settings, locale);
}

Typing PressBytes(const ByteState& state, FieldKey key, const NumericSettings& settings,
                  const Locale& locale) {
    if (KeptAsTyped(state.text, locale)) {
        return PressAsTyped(state, key, settings, locale);
    }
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
    const ByteState bytes = InBytes(state);
    const Cut cut = Around(bytes);
    if (KeptAsTyped(state.text, locale)) {
        std::string raw;
        raw.append(cut.before).append(*clean).append(cut.after);
        const size_t caret = cut.before.size() + clean->size();
        return UnlessSame(state, InChars(Settle(bytes, std::move(raw), caret, settings, locale)));
    }
    return UnlessSame(state, InChars(Replace(cut.before, *clean, cut.after, settings, locale)));
}

std::string NumberAsRead(std::string_view text, const Locale& locale) {
    std::string read(text);
    if (const size_t open = OpenGroup(text, locale); open != npos) {
        read.replace(open, locale.thousands.size(), locale.decimal);
    } else if (HasExponent(text) && Split(text, locale).mantissaEnd + 1 == text.size()) {
        read.pop_back();
    }
    return read;
}

long double NumericValue(std::string_view text, const Locale& locale) {
    return ParseNumber(NumberAsRead(text, locale), locale);
}

Typing FinishNumeric(std::string_view text, const NumericSettings& settings, const Locale& locale) {
    const EditState state{text, 0, 0, 0, {}};
    if (!KeptAsTyped(text, locale)) {
        return Unchanged(state, TypingOutcome::Moved);
    }
    const std::string read = NumberAsRead(text, locale);
    NumericSettings shown = settings;
    Refusal why = Refusal::None;
    if (OpenGroup(text, locale) != npos) {
        why = Refusal::GroupAsDecimal;
        // As the separator typed into a field without decimals gives it its 3.
        if (settings.decimals == 0 && !settings.wholeOnly) {
            shown.decimals = 3;
        }
    } else if (read.size() != text.size()) {
        why = Refusal::BareExponent;
    }
    Typing finished = ReformatNumeric(read, Length(read), shown, locale);
    finished.outcome = finished.text == text ? TypingOutcome::Moved : TypingOutcome::Edited;
    if (shown.decimals != settings.decimals) {
        finished.decimals = shown.decimals;
    }
    if (finished.refusal == Refusal::None) {
        finished.refusal = why;
    }
    return finished;
}

Typing StepNumeric(const EditState& state, int steps, const NumericSettings& settings,
                   const Locale& locale) {
    const long double stepped = NumericValue(state.text, locale) + steps;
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
    const long double value = NumericValue(text, locale);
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
