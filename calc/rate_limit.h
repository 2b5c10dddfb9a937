// SPDX-FileCopyrightText: 2026 The Veldrum developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace veldrum {

// The option that limits a transfer tool to a speed, written in the unit its
// manual gives the limit: the whole number is rounded down, so the tool never
// goes faster than the speed asked for.
//
//   rsync --bwlimit=N     N KiB/s: no suffix counts 1024 bytes, and rsync
//                         rounds to whole KiB, so N is whole; at most
//                         2,147,483,647, as rsync keeps an int
//   rclone --bwlimit NB   suffix B: N bytes/s
//   curl --limit-rate N   no suffix: N bytes/s
//   wget --limit-rate=N   no suffix: N bytes/s
//   scp -l N              N Kbit/s, the k taken as 1024 bits, which holds
//                         whether the manual means 1000 or 1024; scp takes
//                         at most 104,857,600
//   pv -L N               no suffix: N bytes/s
//   trickle -d N -u N     N KB/s both ways, the K taken as 1024 bytes; at
//                         most 2,147,483,647, as trickle keeps an int
struct RateTool {
    std::string_view name;     // the tool and its option, as a menu names them
    std::string_view pattern;  // the option, each # standing for the number
    long double unit;          // the number's unit in bytes/s
    long double largest;       // the largest number the tool takes; 0 for no bound
};

std::span<const RateTool> RateTools();

// The option for a speed in bytes/s. Nothing where the speed is below 1 in
// the tool's unit: 0 would be no limit at all to rsync and rclone.
std::optional<std::string> RateLimitOption(const RateTool& tool, long double bytesPerSecond);

// Whether the speed is beyond the tool's largest limit, which the option
// then holds instead.
bool RateLimitCapped(const RateTool& tool, long double bytesPerSecond);

}  // namespace veldrum
