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
// the tool prints in the user's (rsync, wget, pv, dd):
// - rsync --progress and --info=progress2: "782448  63%  110.64kB/s  0:00:04".
//   The rate steps by 1024; the size, where -h gives it a letter, by 1000 and
//   under -hh by 1024, which the line's other numbers tell apart. On a line
//   with "xfr#" the time is the time taken so far.
// - rclone's "Transferred:" line of --progress, and --stats-one-line: sizes
//   and rates in IEC units, a rate in bits (--stats-unit bits) binary as well.
// - pv: size and rate in IEC units (French "MiO"); a percentage and ETA only
//   with a size; any of its -b -t -r -a -p -e parts.
// - curl's meter: k, M, G, T, P step by 1024.
// - wget: the bar's K, M, G step by 1024 and so do its rates in bytes, while
//   its rates in bits (--report-speed=bits) step by 1000; the dots count 1K,
//   8K, 64K or 1M each, as the style's clusters tell, and their rate has no
//   unit of its own: the ETA tells bytes from bits.
// - dd status=progress: its rate in SI units, and no total.
//
// Every number a tool prints is cut or rounded, so each pins the total only
// within a margin: the percentage (cut to a whole one), the tool's ETA with
// the rate it was worked out from, a total the line prints, and the size in
// the window where the others agree with it. The total is the middle of what
// all of them leave; numbers that leave nothing mean a cut line.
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
    Cut,       // numbers that disagree beyond their rounding: part of the line is missing
};

// The number that pinned the total most tightly.
enum class ProgressBasis {
    None,     // no total
    Line,     // the total the line prints
    Percent,  // what is done over the percentage
    Eta,      // what is done and the tool's ETA at its rate
    Window,   // the size the window had, which the line's numbers agree with
};

// Where the rate the fields take comes from.
enum class ProgressRate {
    Line,     // the line's rate, as printed
    Bits,     // the line's rate read in bits, as its ETA tells
    Eta,      // the line's rate disagrees with its ETA: what is left over the ETA
    Average,  // the line's rate disagrees with its ETA: the average the ETA comes from
};

struct ProgressLine {
    ProgressOutcome outcome = ProgressOutcome::NotProgress;
    ProgressTool tool = ProgressTool::Rsync;
    ProgressRefusal refusal = ProgressRefusal::None;
    long double done = 0;              // bytes
    std::optional<long double> total;  // bytes, where the line's numbers pin it
    long double rate = 0;              // bytes per second, > 0 when read
    std::string eta;                   // the tool's own time left, as it wrote it
    ProgressBasis basis = ProgressBasis::None;
    ProgressRate rateFrom = ProgressRate::Line;
    // The tool's own figures as it printed them, for quoting beside the window's.
    std::string doneText;   // empty where the line has none (pv -a -r -e)
    std::string totalText;  // where the line prints a total
    std::string rateText;
    std::string elapsed;  // the time taken so far, where the line gives it in place of an ETA
};

// `window` is the size the window had before the paste, which counts as the
// total where the line's numbers agree with it.
ProgressLine ReadProgressLine(std::string_view text,
                              std::optional<long double> window = std::nullopt);

// The bytes still to go; 0 without a total.
long double ProgressLeft(const ProgressLine& line);

// The tool's name as the user types it on the command line.
std::string_view ToolName(ProgressTool tool);

}  // namespace veldrum
