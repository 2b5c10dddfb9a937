// SPDX-FileCopyrightText: 2026 The Veldrum developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "utf8.h"

namespace veldrum {

std::vector<std::string_view> CodePoints(std::string_view text) {
    std::vector<std::string_view> out;
    size_t i = 0;
    while (i < text.size()) {
        size_t n = 1;
        while (i + n < text.size() && (static_cast<unsigned char>(text[i + n]) & 0xC0) == 0x80 &&
               (static_cast<unsigned char>(text[i]) & 0xC0) == 0xC0) {
            ++n;
        }
        out.push_back(text.substr(i, n));
        i += n;
    }
    return out;
}

}  // namespace veldrum
