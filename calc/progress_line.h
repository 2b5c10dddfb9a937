// SPDX-FileCopyrightText: 2026 The Veldrum developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace veldrum {

// The progress line of a running transfer tool, as a terminal copy gives it:
// one line, or several with line feeds or carriage returns between them, of
// which the last one the tool printed whole counts. Each tool is read in the
// units its manual gives, and in both the C and a decimal-comma locale where
// the tool prints in the user's (rsync, wget, dd):
// - rsync --progress and --info=progress2: "782448  63%  110.64kB/s  0:00:04".
//   The rate steps by 1024; the size, where -h gives it a letter, by 1000.
//   The total is the size over its percentage (rsync cuts it to a whole one).
// - rclone's "Transferred:" line of --progress, and --stats-one-line: sizes
//   and rates in IEC units, a rate in bits (--stats-unit bits) binary as well.
// - pv: size and rate in IEC units; a percentage and ETA only with a size.
// - curl's meter: k, M, G, T, P step by 1024.
// - wget: the bar's K, M, G step by 1024 and so do its rates in bytes, while
//   its rates in bits (--report-speed=bits) step by 1000; the dots count 1K,
//   8K, 64K or 1M each, as the style's clusters tell.
// - dd status=progress: its rate in SI units, and no total.
enum class ProgressTool { Rsync, Rclone, Pv, Curl, Wget, Dd };

enum class ProgressOutcome {
    NotProgress,  // no line of a known tool: the text is a plain paste
    Refused,      // a known tool's line that lacks what is needed
    Read,
};

enum class ProgressRefusal {
    None,
    Finished,  // the transfer is over: 100 %, or the tool's closing line
    NoRate,    // a rate of 0, or none yet
    Summary,   // rsync's closing summary
};

struct ProgressLine {
    ProgressOutcome outcome = ProgressOutcome::NotProgress;
    ProgressTool tool = ProgressTool::Rsync;
    ProgressRefusal refusal = ProgressRefusal::None;
    long double done = 0;              // bytes
    std::optional<long double> total;  // bytes, where the line has it or its percentage
    long double rate = 0;              // bytes per second, > 0 when read
    std::string eta;                   // the tool's own time left, as it wrote it
};

ProgressLine ReadProgressLine(std::string_view text);

// The bytes still to go; 0 without a total.
long double ProgressLeft(const ProgressLine& line);

// The tool's name as the user types it on the command line.
std::string_view ToolName(ProgressTool tool);

}  // namespace veldrum
