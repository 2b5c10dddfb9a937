// SPDX-FileCopyrightText: 2026 The Veldrum developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <string_view>

namespace veldrum::ui {

// The core's text, which is UTF-8, as Qt holds it.
inline QString Text(std::string_view s) {
    return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}

// QLineEdit counts UTF-16 units, the core's rules count code points.
inline int CharIndex(const QString& text, int pos) {
    int index = 0;
    for (int i = 0; i < pos && i < text.size(); ++i) {
        if (!text.at(i).isLowSurrogate()) {
            ++index;
        }
    }
    return index;
}

// The UTF-16 position of a code point position.
inline int Utf16Pos(const QString& text, int index) {
    int pos = 0;
    for (; pos < text.size() && index > 0; ++pos) {
        if (!text.at(pos).isHighSurrogate()) {
            --index;
        }
    }
    return pos;
}

}  // namespace veldrum::ui
