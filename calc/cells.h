// SPDX-FileCopyrightText: 2026 The Veldrum developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace veldrum {

// A text of fixed layout (a time, a date) as its characters, so that a digit
// is overwritten in place whatever the byte length of the separators.
class Cells {
  public:
    // Whether a character belongs at a position of the layout.
    using Shape = std::function<bool(int position, std::string_view character)>;

    // The text's characters when there are `length` of them, each in its
    // shape; else those of `otherwise`, which is.
    Cells(std::string_view text, int length, const Shape& shaped, std::string_view otherwise);

    int Length() const { return static_cast<int>(cells_.size()); }
    const std::string& At(int position) const { return cells_[position]; }
    void Set(int position, std::string_view character);
    std::string Text() const;

  private:
    std::vector<std::string> cells_;
};

bool IsDigitCharacter(std::string_view character);

}  // namespace veldrum
