// SPDX-FileCopyrightText: 2026 The Veldrum developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "cells.h"

#include "utf8.h"

namespace veldrum {

Cells::Cells(std::string_view text, int length, const Shape& shaped, std::string_view otherwise) {
    std::vector<std::string_view> points = CodePoints(text);
    bool fits = static_cast<int>(points.size()) == length;
    for (int i = 0; fits && i < length; ++i) {
        fits = shaped(i, points[i]);
    }
    if (!fits) {
        points = CodePoints(otherwise);
    }
    cells_.assign(points.begin(), points.end());
}

void Cells::Set(int position, std::string_view character) {
    // assign(), not `=`: g++ 12 at -O3 warns of an overlap there that cannot happen.
    cells_[position].assign(character.data(), character.size());
}

std::string Cells::Text() const {
    std::string out;
    for (const std::string& c : cells_) {
        out += c;
    }
    return out;
}

bool IsDigitCharacter(std::string_view character) {
    return character.size() == 1 && character[0] >= '0' && character[0] <= '9';
}

}  // namespace veldrum
