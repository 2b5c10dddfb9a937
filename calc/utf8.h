// SPDX-FileCopyrightText: 2026 The Veldrum developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstddef>
#include <string_view>
#include <vector>

namespace veldrum {

// The text cut into its code points, each a view of its UTF-8 bytes. Stray
// continuation bytes count as characters of their own.
std::vector<std::string_view> CodePoints(std::string_view text);

// Whether the code point is a blank that pasted text may carry around a
// number or between it and its unit: space, tab, line breaks, and the
// no-break, thin and narrow no-break spaces of typeset text.
bool IsBlank(std::string_view codePoint);

// The blanks that locales group digits with, all of them blanks above too.
inline constexpr std::array<std::string_view, 3> kGroupingBlanks{" ", "\u00A0", "\u202F"};
bool IsGroupingBlank(std::string_view codePoint);

// The text without the blanks around it.
std::string_view TrimBlanks(std::string_view text);

// The number of code points in the text.
int Length(std::string_view text);

// The byte offset of the code point at `index` (the end for one past it or more).
size_t ByteOffset(std::string_view text, int index);

// The index of the first code point that begins at or after a byte offset.
int CharIndex(std::string_view text, size_t offset);

}  // namespace veldrum
