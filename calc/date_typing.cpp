// SPDX-FileCopyrightText: 2026 The Veldrum developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "date_typing.h"

#include <algorithm>
#include <tuple>
#include <utility>
#include <vector>

#include "date_text.h"
#include "utf8.h"

namespace veldrum {
namespace {

bool IsDigit(std::string_view c) {
    return c.size() == 1 && c[0] >= '0' && c[0] <= '9';
}

// The characters of a date text in the locale's layout. Text of another shape
// (only the empty field in practice) is taken as the blank date.
class Cells {
  public:
    Cells(std::string_view text, const Locale& locale) : layout_(LayoutOf(locale)) {
        auto points = CodePoints(text);
        bool shaped = static_cast<int>(points.size()) == layout_.length;
        for (int i = 0; shaped && i < layout_.length; ++i) {
            shaped =
                IsSeparator(i) ? points[i] == locale.date : IsDigit(points[i]) || points[i] == " ";
        }
        // The views must not outlive the text they point into.
        const std::string blank = shaped ? std::string() : BlankDate(locale);
        if (!shaped) {
            points = CodePoints(blank);
        }
        cells_.assign(points.begin(), points.end());
    }

    int Length() const { return layout_.length; }
    bool IsSeparator(int i) const {
        return i == layout_.parts[0].length ||
               i == layout_.parts[1].start + layout_.parts[1].length;
    }
    // The part holding the position (a caret just behind a part belongs to it).
    int PartAt(int caret) const {
        for (int i = 0; i < 2; ++i) {
            if (caret <= layout_.parts[i].start + layout_.parts[i].length) {
                return i;
            }
        }
        return 2;
    }
    int StartOf(int part) const { return layout_.parts[part].start; }

    void Set(int i, std::string c) { cells_[i] = std::move(c); }
    void Blank(int from, int to) {
        for (int i = std::max(from, 0); i < std::min(to, Length()); ++i) {
            if (!IsSeparator(i)) {
                // Not `= " "`: g++ 12 at -O3 warns of an overlap there that cannot happen.
                cells_[i].assign(1, ' ');
            }
        }
    }
    std::string Text() const {
        std::string out;
        for (const auto& c : cells_) {
            out += c;
        }
        return out;
    }

  private:
    DateLayout layout_;
    std::vector<std::string> cells_;
};

// The selection from left to right, within the text.
std::pair<int, int> Ordered(int start, int end, int length) {
    return {std::clamp(std::min(start, end), 0, length),
            std::clamp(std::max(start, end), 0, length)};
}

DateTyping Result(std::string_view before, std::string text, int caret) {
    DateTyping r;
    r.changed = text != before;
    r.text = std::move(text);
    r.caret = caret;
    return r;
}

DateTyping Unchanged(std::string_view text, int caret) {
    return Result(text, std::string(text), caret);
}

DateTyping Refused(std::string_view text, int caret) {
    DateTyping r = Unchanged(text, caret);
    r.refused = true;
    return r;
}

}  // namespace

DateTyping TypeDate(std::string_view text, int start, int end, std::string_view character,
                    const Locale& locale, DateTime today) {
    if (character == "T" || character == "t") {
        return PressDateKey(text, start, end, DateKey::Today, locale, today);
    }
    Cells cells(text, locale);
    std::tie(start, end) = Ordered(start, end, cells.Length());
    if (IsDigit(character)) {
        cells.Blank(start, end);
        int at = start;
        while (at < cells.Length() && cells.IsSeparator(at)) {
            ++at;
        }
        if (at >= cells.Length()) {
            return Refused(text, start);
        }
        cells.Set(at, std::string(character));
        int caret = at + 1;
        if (caret < cells.Length() && cells.IsSeparator(caret)) {
            ++caret;
        }
        return Result(text, cells.Text(), caret);
    }
    if (!locale.date.empty() && character == locale.date) {
        const int part = cells.PartAt(start);
        if (part > 0 && start == cells.StartOf(part)) {
            return Unchanged(text, start);  // the separator was just passed
        }
        if (part == 2) {
            return Refused(text, start);
        }
        return Unchanged(text, cells.StartOf(part + 1));
    }
    return Refused(text, start);
}

DateTyping PressDateKey(std::string_view text, int start, int end, DateKey key,
                        const Locale& locale, DateTime today) {
    if (key == DateKey::Today || key == DateKey::NextDay || key == DateKey::PreviousDay) {
        DateTime value = DateOf(today);
        const DateTime read = ParseDate(text, locale, today);
        if (key != DateKey::Today && read != DateTime{}) {
            value = AddMs(read, key == DateKey::NextDay ? kMsPerDay : -kMsPerDay);
        }
        std::string shown = FormatDate(value, locale);
        const int caret =
            std::clamp(std::min(start, end), 0, static_cast<int>(CodePoints(shown).size()));
        if (shown.empty()) {
            return Refused(text, std::min(start, end));
        }
        return Result(text, std::move(shown), caret);
    }
    if (text.empty()) {
        return Unchanged(text, 0);  // nothing to erase; the field stays empty
    }
    Cells cells(text, locale);
    std::tie(start, end) = Ordered(start, end, cells.Length());
    if (start != end) {
        cells.Blank(start, end);
        return Result(text, cells.Text(), start);
    }
    if (key == DateKey::Backspace) {
        int at = start - 1;
        while (at >= 0 && cells.IsSeparator(at)) {
            --at;
        }
        if (at < 0) {
            return Unchanged(text, start);
        }
        cells.Blank(at, at + 1);
        return Result(text, cells.Text(), at);
    }
    int at = start;
    while (at < cells.Length() && cells.IsSeparator(at)) {
        ++at;
    }
    if (at >= cells.Length()) {
        return Unchanged(text, start);
    }
    cells.Blank(at, at + 1);
    int caret = at + 1;
    if (caret < cells.Length() && cells.IsSeparator(caret)) {
        ++caret;
    }
    return Result(text, cells.Text(), caret);
}

}  // namespace veldrum
