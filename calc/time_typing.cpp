// SPDX-FileCopyrightText: 2026 The Veldrum developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "time_typing.h"

#include <algorithm>
#include <vector>

#include "time_text.h"
#include "utf8.h"

namespace veldrum {
namespace {

constexpr int kLength = 8;
constexpr int kDigitSlots[] = {0, 1, 3, 4, 6, 7};

bool IsDigit(std::string_view c) {
    return c.size() == 1 && c[0] >= '0' && c[0] <= '9';
}
bool IsSeparatorPosition(int i) {
    return i == 2 || i == 5;
}

// The text's characters, or those of 00:00:00 when it is not a time's shape.
std::vector<std::string> Cells(std::string_view text, const Locale& locale) {
    auto points = CodePoints(text);
    bool shaped = static_cast<int>(points.size()) == kLength;
    for (int i = 0; shaped && i < kLength; ++i) {
        shaped = IsSeparatorPosition(i) ? points[i] == locale.time : IsDigit(points[i]);
    }
    if (!shaped) {
        return Cells(FormatTime(DateTime{}, locale), locale);
    }
    return {points.begin(), points.end()};
}

std::string Join(const std::vector<std::string>& cells) {
    std::string out;
    for (const auto& c : cells) {
        out += c;
    }
    return out;
}

TimeTyping Result(std::string_view before, const std::vector<std::string>& cells, int caret) {
    TimeTyping r;
    r.text = Join(cells);
    r.changed = r.text != before;
    r.caret = caret;
    return r;
}

TimeTyping Refused(std::string_view text, int caret) {
    TimeTyping r;
    r.refused = true;
    r.text = std::string(text);
    r.caret = caret;
    return r;
}

int Start(TimeUnit unit) {
    return static_cast<int>(unit) * 3;
}

}  // namespace

TimeUnit TimeUnitAt(int caret) {
    if (caret <= 2) {
        return TimeUnit::Hour;
    }
    return caret <= 5 ? TimeUnit::Minute : TimeUnit::Second;
}

TimeTyping TypeTime(std::string_view text, int caret, std::string_view character,
                    const Locale& locale) {
    auto cells = Cells(text, locale);
    caret = std::clamp(caret, 0, kLength);
    if (IsDigit(character)) {
        const int* slot = std::find_if(std::begin(kDigitSlots), std::end(kDigitSlots),
                                       [caret](int s) { return s >= caret; });
        if (slot == std::end(kDigitSlots)) {
            return Refused(text, caret);
        }
        const char d = character[0];
        const bool tens = *slot % 3 == 0;
        const char highest = !tens ? '9' : *slot == 0 ? '2' : '5';
        if (d > highest) {
            return Refused(text, caret);
        }
        cells[*slot] = std::string(1, d);
        int next = *slot + 1;
        if (IsSeparatorPosition(next)) {
            ++next;
        }
        return Result(text, cells, next);
    }
    if (!locale.time.empty() && character == locale.time) {
        const bool justPassed = caret == 3 || caret == 6;
        if (justPassed) {
            return Result(text, cells, caret);
        }
        if (caret >= 6) {
            return Refused(text, caret);
        }
        return Result(text, cells, caret < 3 ? 3 : 6);
    }
    return Refused(text, caret);
}

TimeTyping StepTime(std::string_view text, int caret, int direction, const Locale& locale) {
    auto cells = Cells(text, locale);
    caret = std::clamp(caret, 0, kLength);
    const TimeUnit unit = TimeUnitAt(caret);
    const int at = Start(unit);
    const int highest = unit == TimeUnit::Hour ? 23 : 59;
    const int value = (cells[at][0] - '0') * 10 + (cells[at + 1][0] - '0');
    int next = 0;
    if (direction > 0) {
        next = value >= highest ? 0 : value + 1;
    } else if (direction < 0) {
        next = value == 0 ? highest : std::min(value - 1, highest);
    } else {
        next = value;
    }
    cells[at] = std::string(1, static_cast<char>('0' + next / 10));
    cells[at + 1] = std::string(1, static_cast<char>('0' + next % 10));
    return Result(text, cells, caret);
}

}  // namespace veldrum
