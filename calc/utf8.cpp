// SPDX-FileCopyrightText: 2026 The Veldrum developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "utf8.h"

#include <algorithm>
#include <array>

namespace veldrum {

// Cuts UTF-8 text into characters and converts between character positions and byte offsets.
// CodePoints does the cutting; trimming, counting and both conversions walk its pieces, so they
// agree on malformed bytes too. The pieces are views into the caller's text, which must outlive
// them.
std::vector<std::string_view> CodePoints(std::string_view text) {
    std::vector<std::string_view> out;
    size_t i = 0;
    while (i < text.size()) {
        size_t n = 1;
        // Only a lead byte (top bits 11) gathers continuation bytes (10), however many follow: E2
        // 80 90 is one piece, 80 80 is two.
        while (i + n < text.size() && (static_cast<unsigned char>(text[i + n]) & 0xC0) == 0x80 &&
               (static_cast<unsigned char>(text[i]) & 0xC0) == 0xC0) {
            ++n;
        }
        out.push_back(text.substr(i, n));
        i += n;
    }
    return out;
}

bool IsBlank(std::string_view codePoint) {
    constexpr std::array<std::string_view, 7> kBlanks{
        " ", "\t", "\r", "\n", "\u00A0", "\u2009", "\u202F",
    };
    return std::ranges::find(kBlanks, codePoint) != kBlanks.end();
}

bool IsGroupingBlank(std::string_view codePoint) {
    return std::ranges::find(kGroupingBlanks, codePoint) != kGroupingBlanks.end();
}

std::string_view TrimBlanks(std::string_view text) {
    const std::vector<std::string_view> points = CodePoints(text);
    auto first = std::ranges::find_if_not(points, IsBlank);
    // All blank or empty: the dereferences below need a piece that is no blank.
    if (first == points.end()) {
        return {};
    }
    auto last = std::find_if_not(points.rbegin(), points.rend(), IsBlank);
    const char* from = first->data();
    const char* to = last->data() + last->size();
    return {from, static_cast<size_t>(to - from)};
}

int Length(std::string_view text) {
    return static_cast<int>(CodePoints(text).size());
}

size_t ByteOffset(std::string_view text, int index) {
    size_t offset = 0;
    for (std::string_view point : CodePoints(text)) {
        // An index of 0 or less gives offset 0.
        if (index-- <= 0) {
            break;
        }
        offset += point.size();
    }
    return offset;
}

int CharIndex(std::string_view text, size_t offset) {
    int index = 0;
    size_t at = 0;
    for (std::string_view point : CodePoints(text)) {
        // An offset inside a character gives the next one's index: 1 in "é1" gives 1.
        if (at >= offset) {
            break;
        }
        at += point.size();
        ++index;
    }
    return index;
}

}  // namespace veldrum
