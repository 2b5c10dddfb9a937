// SPDX-FileCopyrightText: 2026 The Veldrum developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "date_typing.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <string>
#include <utility>

#include "cells.h"
#include "date_text.h"
#include "utf8.h"

namespace veldrum {
namespace {

// The characters of a date text in the locale's layout. Text of another shape
// (only the empty field in practice) is taken as the blank date.
class DateCells {
  public:
    DateCells(std::string_view text, const Locale& locale)
        : layout_(LayoutOf(locale)),
          cells_(text, layout_.length, Shape(layout_, locale), BlankDate(locale)) {}

    int Length() const { return layout_.length; }
    bool IsSeparator(int i) const { return IsSeparator(layout_, i); }
    // The part holding the position (a caret just behind a part belongs to it).
    int PartAt(int caret) const {
        // In 12/03/2026 caret 2, before the separator, still belongs to the first part, and caret
        // 3 to the second.
        for (int i = 0; i < 2; ++i) {
            if (caret <= layout_.parts[i].start + layout_.parts[i].length) {
                return i;
            }
        }
        return 2;
    }
    int StartOf(int part) const { return layout_.parts[part].start; }
    int LengthOf(int part) const { return layout_.parts[part].length; }
    const std::string& At(int i) const { return cells_.At(i); }

    void Set(int i, std::string_view c) { cells_.Set(i, c); }
    // Erases by writing blanks and leaves the separators, so that the text keeps its length and
    // every part its position.
    void Blank(int from, int to) {
        for (int i = std::max(from, 0); i < std::min(to, Length()); ++i) {
            if (!IsSeparator(i)) {
                cells_.Set(i, " ");
            }
        }
    }
    std::string Text() const { return cells_.Text(); }

  private:
    static bool IsSeparator(const DateLayout& layout, int i) {
        // The first part starts at 0, so its length is also the place of the first separator: 2
        // and 5 for 12/03/2026, 4 and 7 with a four-digit year in front.
        return i == layout.parts[0].length || i == layout.parts[1].start + layout.parts[1].length;
    }
    static Cells::Shape Shape(const DateLayout& layout, const Locale& locale) {
        return [layout, separator = locale.date](int i, std::string_view c) {
            // A blank is accepted wherever a digit is, so a half-typed date keeps what it has
            // instead of being replaced by the blank one.
            return IsSeparator(layout, i) ? c == separator : IsDigitCharacter(c) || c == " ";
        };
    }

    // Must stay declared before `cells_`: members are initialized in this order, and the cells are
    // built from the layout.
    DateLayout layout_;
    Cells cells_;
};

// The selection from left to right, within the text; the caret without one.
std::pair<int, int> Selection(const EditState& state, int length) {
    int start = state.selectionStart;
    int end = state.selectionEnd;
    if (start == end) {
        start = end = state.caret;
    }
    // A selection made from right to left has its end before its start, hence min and max. The
    // clamp matters when the cells' text differs in length from the one the positions were taken
    // in.
    return {std::clamp(std::min(start, end), 0, length),
            std::clamp(std::max(start, end), 0, length)};
}

// The part's digits, padded with zeros to its length.
void SetPart(DateCells& cells, const DateLayout::Slot& slot, int value) {
    // The value must not need more digits than the slot has, as the loop writes only the first
    // `slot.length` of them. StepDate's ranges and the last day of a month keep to that.
    std::string digits = std::to_string(value);
    digits.insert(
        0, static_cast<size_t>(std::max(0, slot.length - static_cast<int>(digits.size()))), '0');
    for (int i = 0; i < slot.length; ++i) {
        cells.Set(slot.start + i, std::string(1, digits[static_cast<size_t>(i)]));
    }
}

// A month or year stepped onto one with fewer days takes the day along to its
// last, so that a step always lands on a date: 31 January and a month up is
// 28 February.
void KeepDayInMonth(DateCells& cells, const DateLayout::Slot& daySlot, DateTime today,
                    const Locale& locale) {
    using namespace std::chrono;
    // Read from the cells after the step, so month and year are the new ones. One left blank
    // counts as today's, as it does when the date is read.
    const DateParts typed = TypedDateParts(cells.Text(), locale, today);
    const year_month_day now = CivilDate(today);
    const int m = typed.month.value_or(static_cast<int>(static_cast<unsigned>(now.month())));
    const int y = typed.year.value_or(static_cast<int>(now.year()));
    // A day no month has is left for the reading to refuse.
    if (!typed.day || *typed.day > 31 || m < 1 || m > 12) {
        return;
    }
    const year_month_day_last last{
        std::chrono::year{y} / std::chrono::month{static_cast<unsigned>(m)} / std::chrono::last};
    const int lastDay = static_cast<int>(static_cast<unsigned>(last.day()));
    // The day is only ever lowered: 29 February 2024 and a year up becomes 28 February 2025, while
    // 28 February and a month up stays on 28.
    if (*typed.day > lastDay) {
        SetPart(cells, daySlot, lastDay);
    }
}

// The answer to a key that leaves the text as it is and at most moves the caret.
Typing At(const EditState& state, TypingOutcome outcome, int caret) {
    Typing typing = Unchanged(state, outcome);
    typing.caret = caret;
    return typing;
}

}  // namespace

Typing TypeDate(const EditState& state, std::string_view character, const Locale& locale) {
    if (character == "T" || character == "t") {
        return PressDateKey(state, DateKey::Today, locale);
    }
    DateCells cells(state.text, locale);
    const auto [start, end] = Selection(state, cells.Length());
    if (IsDigitCharacter(character)) {
        // A digit replaces the selection: its places are blanked first, then the digit goes to the
        // leftmost. Without a selection nothing is blanked and the digit overwrites the one at the
        // caret.
        cells.Blank(start, end);
        int at = start;
        while (at < cells.Length() && cells.IsSeparator(at)) {
            ++at;
        }
        if (at >= cells.Length()) {
            // Behind the last character there is no place left. The cells are a copy, so the
            // field's text is untouched.
            return At(state, TypingOutcome::Refused, start);
        }
        cells.Set(at, character);
        int caret = at + 1;
        // Stepping over the separator lets the next digit go straight into the next part: after
        // the 2 of 12/ the caret is at 3, not 2.
        if (caret < cells.Length() && cells.IsSeparator(caret)) {
            ++caret;
        }
        return Typed(state, cells.Text(), caret);
    }
    if (!locale.date.empty() && character == locale.date) {
        const int part = cells.PartAt(start);
        // The second digit of a part has already carried the caret over the separator. Without
        // this check, typing 12/ would skip the month.
        if (part > 0 && start == cells.StartOf(part)) {
            return At(state, TypingOutcome::Moved, start);  // the separator was just passed
        }
        if (part == 2) {
            return At(state, TypingOutcome::Refused, start);
        }
        const int from = cells.StartOf(part);
        if (start == from + 1 && cells.LengthOf(part) == 2 && IsDigitCharacter(cells.At(from))) {
            // One digit typed of the part: it was the part, as 3/ means 03/.
            cells.Set(from + 1, cells.At(from));
            // Written second, because the digit had to be copied one place to the right first.
            cells.Set(from, "0");
            return Typed(state, cells.Text(), cells.StartOf(part + 1));
        }
        // A part that is blank or complete is left as it is; only the caret goes on.
        return At(state, TypingOutcome::Moved, cells.StartOf(part + 1));
    }
    return At(state, TypingOutcome::Refused, start);
}

Typing PressDateKey(const EditState& state, DateKey key, const Locale& locale) {
    const std::string_view text = state.text;
    if (key == DateKey::Today || key == DateKey::NextDay || key == DateKey::PreviousDay) {
        const DateTime today = state.today;
        DateTime value = DateOf(today);
        const DateTime read = ParseDate(text, locale, today);
        // Text that reads as no date gives today for the next and previous day too, with no day
        // added.
        if (key != DateKey::Today && read != DateTime{}) {
            value = AddMs(read, key == DateKey::NextDay ? kMsPerDay : -kMsPerDay);
        }
        std::string shown = FormatDate(value, locale);
        const int start = Selection(state, Length(text)).first;
        // FormatDate gives nothing outside the years 1 to 9999, so a step past either end is
        // refused and the old date stays.
        if (shown.empty()) {
            return At(state, TypingOutcome::Refused, start);
        }
        // The position was taken in the old text, which may be of another length than the new one.
        const int caret = std::clamp(start, 0, Length(shown));
        return Typed(state, std::move(shown), caret);
    }
    if (text.empty()) {
        return At(state, TypingOutcome::Moved, 0);  // nothing to erase; the field stays empty
    }
    DateCells cells(text, locale);
    const auto [start, end] = Selection(state, cells.Length());
    if (start != end) {
        cells.Blank(start, end);
        return Typed(state, cells.Text(), start);
    }
    if (key == DateKey::Backspace) {
        // Separators are passed over to the nearest digit place on the left: with the caret at 3
        // in 12/03/2026 the 2 goes, leaving "1 /03/2026" and the caret at 1.
        int at = start - 1;
        while (at >= 0 && cells.IsSeparator(at)) {
            --at;
        }
        if (at < 0) {
            return At(state, TypingOutcome::Moved, start);
        }
        cells.Blank(at, at + 1);
        return Typed(state, cells.Text(), at);
    }
    int at = start;
    while (at < cells.Length() && cells.IsSeparator(at)) {
        ++at;
    }
    if (at >= cells.Length()) {
        return At(state, TypingOutcome::Moved, start);
    }
    cells.Blank(at, at + 1);
    // The text does not close up over the blank, so the caret moves on instead; pressing the key
    // again erases the next place.
    int caret = at + 1;
    if (caret < cells.Length() && cells.IsSeparator(caret)) {
        ++caret;
    }
    return Typed(state, cells.Text(), caret);
}

Typing StepDate(const EditState& state, int steps, const Locale& locale) {
    using namespace std::chrono;
    DateCells cells(state.text, locale);
    const DateLayout layout = LayoutOf(locale);
    const int caret = std::clamp(state.caret, 0, cells.Length());
    const DateLayout::Slot& slot = layout.parts[cells.PartAt(caret)];
    const DateParts typed = TypedDateParts(cells.Text(), locale, state.today);
    const year_month_day today = CivilDate(state.today);
    const bool shortYear = slot.part == DatePart::Year && slot.length == 2;
    int value = 0;
    int lowest = 1;
    int highest = 9999;
    switch (slot.part) {
        case DatePart::Day: {
            // A blank part starts from today's and is then stepped: on the 14th, one step up in an
            // empty day gives 15.
            value = typed.day.value_or(static_cast<int>(static_cast<unsigned>(today.day())));
            highest = 31;
            const int year = typed.year.value_or(static_cast<int>(today.year()));
            const int m =
                typed.month.value_or(static_cast<int>(static_cast<unsigned>(today.month())));
            // With a typed month such as 45 there is no last day to ask for, and 31 stays the
            // limit.
            if (m >= 1 && m <= 12) {
                const year_month_day_last last{std::chrono::year{year} /
                                               std::chrono::month{static_cast<unsigned>(m)} /
                                               std::chrono::last};
                highest = static_cast<int>(static_cast<unsigned>(last.day()));
            }
            break;
        }
        case DatePart::Month:
            value = typed.month.value_or(static_cast<int>(static_cast<unsigned>(today.month())));
            highest = 12;
            break;
        case DatePart::Year:
            value = typed.year.value_or(static_cast<int>(today.year()));
            if (shortYear) {
                // The typed year has been placed in its century by now; the field shows two
                // digits, and these run from 00 to 99, so 99 and one up is 00.
                value %= 100;
                lowest = 0;
                highest = 99;
            }
            break;
    }
    // A wheel may send thousands at once; no part needs more to wrap.
    for (int i = 0; i < std::min(std::abs(steps), 10'000); ++i) {
        if (steps > 0) {
            // Each part wraps within itself and carries nothing over: 31 January and a day up is 1
            // January. A typed value above the range enters it at the lowest going up, and at the
            // highest going down, so a day of 45 becomes 1 or 31 in January.
            value = value >= highest ? lowest : std::max(value + 1, lowest);
        } else {
            value = value <= lowest ? highest : std::min(value - 1, highest);
        }
    }
    SetPart(cells, slot, value);
    // Only after SetPart, since the day is checked against the text with the new month or year in
    // it. A stepped day already kept to its month.
    if (slot.part != DatePart::Day) {
        KeepDayInMonth(cells, layout.Of(DatePart::Day), state.today, locale);
    }
    // The caret keeps its place, so the next step changes the same part.
    return Typed(state, cells.Text(), caret);
}

}  // namespace veldrum
