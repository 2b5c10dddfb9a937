// SPDX-FileCopyrightText: 2026 The Veldrum developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "datetime.h"
#include "locale.h"

namespace veldrum {

// "HH:mm:ss" of the value's time of day with the locale's separator; the
// fraction of a second is dropped.
std::string FormatTime(DateTime value, const Locale& locale);

// Hours, optionally followed by minutes and then seconds, each after the
// locale's separator (0-23, 0-59, 0-59), the whole text used. The time of day
// in milliseconds, or nothing.
std::optional<int64_t> ParseTime(std::string_view text, const Locale& locale);

}  // namespace veldrum
