// SPDX-FileCopyrightText: 2026 The Veldrum developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Prints the option the window copies for a tool and a speed in bytes/s,
// for the tests that run the tool itself with it.
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "calc/rate_limit.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fputs("usage: veldrum-rate-limit-option TOOL BYTES_PER_SECOND\n", stderr);
        return 2;
    }
    for (const veldrum::RateTool& tool : veldrum::RateTools()) {
        if (tool.name == std::string_view(argv[1])) {
            const auto option = veldrum::RateLimitOption(tool, std::strtold(argv[2], nullptr));
            if (!option) {
                return 1;
            }
            std::puts(option->c_str());
            return 0;
        }
    }
    std::fprintf(stderr, "no tool %s\n", argv[1]);
    return 2;
}
