// SPDX-FileCopyrightText: 2026 The Veldrum developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "rate_limit.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

#include "field_table.h"

namespace veldrum {
namespace {

// rsync and trickle keep the number in a 32-bit int: tried, a larger one
// wraps around (4,294,968,320 holds trickle to 1024 KB/s). scp refuses more
// than 104,857,600 with its usage.
constexpr long double kLargestInt = 2'147'483'647;

constexpr std::array kTools{
    RateTool{"rsync --bwlimit", "--bwlimit=#", kKi, kLargestInt},
    RateTool{"rclone --bwlimit", "--bwlimit #B", 1, 0},
    RateTool{"curl --limit-rate", "--limit-rate #", 1, 0},
    RateTool{"wget --limit-rate", "--limit-rate=#", 1, 0},
    RateTool{"scp -l", "-l #", kKi / 8, 104'857'600},
    RateTool{"pv -L", "-L #", 1, 0},
    RateTool{"trickle -d/-u", "-d # -u #", kKi, kLargestInt},
};

}  // namespace

std::span<const RateTool> RateTools() {
    return kTools;
}

bool RateLimitCapped(const RateTool& tool, long double bytesPerSecond) {
    return tool.largest > 0 && std::floor(bytesPerSecond / tool.unit) > tool.largest;
}

std::optional<std::string> RateLimitOption(const RateTool& tool, long double bytesPerSecond) {
    if (!std::isfinite(bytesPerSecond)) {
        return std::nullopt;
    }
    // Every unit is a power of two, so the division is exact and the floor
    // never drops a whole unit that the speed holds.
    long double count = std::floor(bytesPerSecond / tool.unit);
    if (tool.largest > 0) {
        count = std::min(count, tool.largest);
    }
    // The window's fastest speed is 2^50 bytes/s; beyond 2^62 nothing is ours.
    constexpr long double kBeyond = 0x1p62L;
    if (!(count >= 1) || !(count < kBeyond)) {
        return std::nullopt;
    }
    const std::string number = std::to_string(static_cast<int64_t>(count));
    std::string option;
    for (const char c : tool.pattern) {
        if (c == '#') {
            option += number;
        } else {
            option += c;
        }
    }
    return option;
}

}  // namespace veldrum
