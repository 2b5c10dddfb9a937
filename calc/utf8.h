// SPDX-FileCopyrightText: 2026 The Veldrum developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string_view>
#include <vector>

namespace veldrum {

// The text cut into its code points, each a view of its UTF-8 bytes. Stray
// continuation bytes count as characters of their own.
std::vector<std::string_view> CodePoints(std::string_view text);

}  // namespace veldrum
