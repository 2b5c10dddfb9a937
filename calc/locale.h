// SPDX-FileCopyrightText: 2026 The Veldrum developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

namespace veldrum {

enum class DateOrder { DMY, MDY, YMD };

// The user's number, time and date conventions. Each separator is one Unicode
// character held as UTF-8, so it may take several bytes (U+202F takes three).
struct Locale {
    std::string decimal = ".";
    std::string thousands = ",";
    std::string time = ":";
    std::string date = "/";
    DateOrder order = DateOrder::MDY;
    bool fourDigitYear = true;
};

}  // namespace veldrum
