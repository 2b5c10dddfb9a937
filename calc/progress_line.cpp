// SPDX-FileCopyrightText: 2026 The Veldrum developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "progress_line.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
// GCC 12 inlines libstdc++'s regex compiler deep enough at -O1 with the
// sanitizers to warn of a std::function it cannot see initialised; the
// warning is about the library, not this file.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#endif
#include <regex>
#include <string>
#include <vector>

namespace veldrum {
namespace {

// A line longer than any tool prints is no progress line, and the pattern
// matcher, which recurses on its length, never sees it.
constexpr size_t kLongestLine = 400;

// -- numbers

// Digits, with the locale's grouping and decimal marks among them. Which
// mark is which a tool's field tells: a count of bytes has no fraction, so
// every mark in it groups; elsewhere the last one is the decimal mark, as no
// tool groups the digits of a number with a fraction or a unit letter.
long double Number(const std::string& text, bool whole) {
    const size_t mark = whole ? std::string::npos : text.find_last_of(".,");
    long double value = 0;
    for (size_t i = 0; i < text.size() && i < mark; ++i) {
        if (text[i] >= '0' && text[i] <= '9') {
            value = value * 10 + (text[i] - '0');
        }
    }
    if (mark != std::string::npos) {
        long double scale = 1;
        for (size_t i = mark + 1; i < text.size(); ++i) {
            if (text[i] >= '0' && text[i] <= '9') {
                scale /= 10;
                value += (text[i] - '0') * scale;
            }
        }
    }
    return value;
}

// -- units

struct Unit {
    std::string_view text;
    long double bytes;
};

constexpr long double kKi = 1024.0L;

constexpr long double Power(long double base, int n) {
    long double value = 1;
    for (int i = 0; i < n; ++i) {
        value *= base;
    }
    return value;
}

// rsync's -h prints sizes in powers of 1000 (-hh in 1024s, which the line does
// not tell apart); its rates step by 1024 whatever -h says.
constexpr std::array kRsyncSizes{
    Unit{"", 1},     Unit{"K", 1e3L},  Unit{"M", 1e6L},
    Unit{"G", 1e9L}, Unit{"T", 1e12L}, Unit{"P", 1e15L},
};
constexpr std::array kRsyncRates{
    Unit{"B", 1},
    Unit{"kB", kKi},
    Unit{"MB", Power(kKi, 2)},
    Unit{"GB", Power(kKi, 3)},
    Unit{"TB", Power(kKi, 4)},
};
constexpr std::array kIecSizes{
    Unit{"B", 1},
    Unit{"KiB", kKi},
    Unit{"MiB", Power(kKi, 2)},
    Unit{"GiB", Power(kKi, 3)},
    Unit{"TiB", Power(kKi, 4)},
    Unit{"PiB", Power(kKi, 5)},
    Unit{"EiB", Power(kKi, 6)},
};
// rclone's rates in bits are binary too ("Mibit/s").
constexpr std::array kRcloneRates{
    Unit{"B", 1},
    Unit{"KiB", kKi},
    Unit{"MiB", Power(kKi, 2)},
    Unit{"GiB", Power(kKi, 3)},
    Unit{"TiB", Power(kKi, 4)},
    Unit{"PiB", Power(kKi, 5)},
    Unit{"bit", 1.0L / 8},
    Unit{"Kibit", kKi / 8},
    Unit{"Mibit", Power(kKi, 2) / 8},
    Unit{"Gibit", Power(kKi, 3) / 8},
    Unit{"Tibit", Power(kKi, 4) / 8},
    Unit{"Pibit", Power(kKi, 5) / 8},
};
constexpr std::array kCurlSizes{
    Unit{"", 1},
    Unit{"k", kKi},
    Unit{"M", Power(kKi, 2)},
    Unit{"G", Power(kKi, 3)},
    Unit{"T", Power(kKi, 4)},
    Unit{"P", Power(kKi, 5)},
};
constexpr std::array kWgetSizes{
    Unit{"", 1},
    Unit{"K", kKi},
    Unit{"M", Power(kKi, 2)},
    Unit{"G", Power(kKi, 3)},
    Unit{"T", Power(kKi, 4)},
};
constexpr std::array kWgetRates{
    Unit{"B", 1},
    Unit{"KB", kKi},
    Unit{"MB", Power(kKi, 2)},
    Unit{"GB", Power(kKi, 3)},
    Unit{"TB", Power(kKi, 4)},
    Unit{"b", 1.0L / 8},
    Unit{"Kb", 1e3L / 8},
    Unit{"Mb", 1e6L / 8},
    Unit{"Gb", 1e9L / 8},
    Unit{"Tb", 1e12L / 8},
};
constexpr std::array kDdRates{
    Unit{"B", 1},      Unit{"kB", 1e3L},  Unit{"MB", 1e6L},  Unit{"GB", 1e9L},
    Unit{"TB", 1e12L}, Unit{"PB", 1e15L}, Unit{"EB", 1e18L},
};

template <size_t N>
std::optional<long double> UnitBytes(const std::array<Unit, N>& units, const std::string& text) {
    for (const Unit& u : units) {
        if (u.text == text) {
            return u.bytes;
        }
    }
    return std::nullopt;
}

// -- the lines of each tool

const std::string kNum = "([0-9][0-9.,]*)";

ProgressLine Refused(ProgressTool tool, ProgressRefusal why) {
    ProgressLine line;
    line.outcome = ProgressOutcome::Refused;
    line.tool = tool;
    line.refusal = why;
    return line;
}

// A line with its numbers, checked for what the window needs: a rate, and a
// transfer not yet over.
ProgressLine Checked(ProgressLine line) {
    line.outcome = ProgressOutcome::Read;
    if (line.total && !(*line.total > 0)) {
        line.total.reset();
    }
    if (line.total && line.done >= *line.total) {
        return Refused(line.tool, ProgressRefusal::Finished);
    }
    if (!(line.rate > 0)) {
        return Refused(line.tool, ProgressRefusal::NoRate);
    }
    return line;
}

// The total from a percentage that the tool cut to a whole one; none at 0 %.
std::optional<long double> TotalOf(long double done, int percent) {
    if (percent >= 100) {
        return done;
    }
    if (percent <= 0) {
        return std::nullopt;
    }
    return done * 100 / percent;
}

std::optional<ProgressLine> Rsync(const std::string& s) {
    static const std::regex kProgress("^\\s*" + kNum + "([KMGTP]?)\\s+([0-9]{1,3})%\\s+" + kNum +
                                      "([kMGT]?B)/s\\s+([0-9]+:[0-9]{2}:[0-9]{2})"
                                      "(\\s+\\(xfr#[0-9]+, ..-chk=[0-9]+/[0-9]+\\))?\\s*$");
    static const std::regex kSummary(
        "^\\s*(sent [0-9][0-9.,]*[KMGTP]? bytes\\s+received|total size is [0-9]).*");
    std::smatch m;
    if (std::regex_match(s, kSummary)) {
        return Refused(ProgressTool::Rsync, ProgressRefusal::Summary);
    }
    if (!std::regex_match(s, m, kProgress)) {
        return std::nullopt;
    }
    const auto size = UnitBytes(kRsyncSizes, m[2]);
    const auto rate = UnitBytes(kRsyncRates, m[5]);
    const int percent = std::stoi(m[3]);
    if (!size || !rate || percent > 100) {
        return std::nullopt;
    }
    ProgressLine line;
    line.tool = ProgressTool::Rsync;
    line.done = Number(m[1], m[2].length() == 0) * *size;
    line.total = TotalOf(line.done, percent);
    line.rate = Number(m[4], false) * *rate;
    line.eta = m[6];
    return Checked(line);
}

std::optional<ProgressLine> Rclone(const std::string& s) {
    // After "Transferred:", a log line's date and level or --stats-one-line-date's
    // "2006/01/02 15:04:05 -", or alone.
    static const std::regex kLine("^(?:.*[:-]\\s+|\\s*)" + kNum + " ([KMGTPE]?i?B) / " + kNum +
                                  " ([KMGTPE]?i?B), (-|[0-9]+%), " + kNum +
                                  " ([KMGTP]?i?(?:B|bit))/s, ETA (\\S+)\\s*$");
    std::smatch m;
    if (!std::regex_match(s, m, kLine)) {
        return std::nullopt;
    }
    const auto doneUnit = UnitBytes(kIecSizes, m[2]);
    const auto totalUnit = UnitBytes(kIecSizes, m[4]);
    const auto rate = UnitBytes(kRcloneRates, m[7]);
    if (!doneUnit || !totalUnit || !rate) {
        return std::nullopt;
    }
    ProgressLine line;
    line.tool = ProgressTool::Rclone;
    line.done = Number(m[1], false) * *doneUnit;
    const long double total = Number(m[3], false) * *totalUnit;
    if (total > 0) {
        line.total = total;
    }
    line.rate = Number(m[6], false) * *rate;
    if (m[8] != "-") {
        line.eta = m[8];
    }
    return Checked(line);
}

std::optional<ProgressLine> Pv(const std::string& s) {
    static const std::regex kLine(
        "^\\s*" + kNum + "\\s*([KMGTPE]?i?B)\\s+[0-9]+(?::[0-9]{2}){2,3}\\s+\\[\\s*" + kNum +
        "\\s*([KMGTPE]?i?B)/s\\]\\s*(?:\\[\\s*[0-9][0-9.,]*\\s*[KMGTPE]?i?B/s\\]\\s*)?"
        "(?:\\[[^\\]]*\\]\\s*)?(?:([0-9]{1,3})%\\s*)?(?:ETA\\s+([0-9]+(?::[0-9]{2}){2,3}))?\\s*$");
    std::smatch m;
    if (!std::regex_match(s, m, kLine)) {
        return std::nullopt;
    }
    const auto size = UnitBytes(kIecSizes, m[2]);
    const auto rate = UnitBytes(kIecSizes, m[4]);
    if (!size || !rate) {
        return std::nullopt;
    }
    ProgressLine line;
    line.tool = ProgressTool::Pv;
    line.done = Number(m[1], false) * *size;
    if (m[5].matched) {
        const int percent = std::stoi(m[5]);
        if (percent > 100) {
            return std::nullopt;
        }
        line.total = TotalOf(line.done, percent);
    }
    line.rate = Number(m[3], false) * *rate;
    line.eta = m[6];
    return Checked(line);
}

std::optional<ProgressLine> Curl(const std::string& s) {
    const std::string size = "([0-9]+(?:\\.[0-9]+)?)([kMGTP]?)";
    const std::string time = "(--:--:--|[0-9]+:[0-9]{2}:[0-9]{2}|[0-9]+d [0-9]{2}h|[0-9]+d)";
    static const std::regex kLine("^\\s*([0-9]{1,3})\\s+" + size + "\\s+([0-9]{1,3})\\s+" + size +
                                  "\\s+[0-9]{1,3}\\s+" + size + "\\s+" + size + "\\s+" + size +
                                  "\\s+" + time + "\\s+" + time + "\\s+" + time + "\\s+" + size +
                                  "\\s*$");
    std::smatch m;
    if (!std::regex_match(s, m, kLine)) {
        return std::nullopt;
    }
    auto bytes = [&](int at) {
        return Number(m[at], false) * UnitBytes(kCurlSizes, m[at + 1]).value_or(1);
    };
    ProgressLine line;
    line.tool = ProgressTool::Curl;
    // The received column, or for an upload the sent one.
    line.done = bytes(5);
    if (line.done == 0) {
        line.done = bytes(7);
    }
    const long double total = bytes(2);
    if (total > 0) {
        line.total = total;
    } else if (std::stoi(m[1]) == 100) {
        return Refused(ProgressTool::Curl, ProgressRefusal::Finished);
    }
    line.rate = bytes(16);
    if (m[15] != "--:--:--") {
        line.eta = m[15];
    }
    return Checked(line);
}

// wget's dot styles, told apart by the dots of a cluster and of a full line.
struct DotStyle {
    int cluster;
    int line;
    long double dot;
};
constexpr std::array kDotStyles{
    DotStyle{10, 50, kKi},
    DotStyle{16, 48, 8 * kKi},
    DotStyle{8, 48, 64 * kKi},
    DotStyle{8, 32, kKi* kKi},
};

std::optional<ProgressLine> WgetDots(const std::string& s) {
    static const std::regex kLine(
        "^\\s*([0-9]+)([KM])\\s+(\\.+(?: \\.+)*)\\s+(?:([0-9]{1,3})%\\s+)?" + kNum +
        "([KMGT]?)(?:(=)\\S+|\\s+(\\S+))?\\s*$");
    std::smatch m;
    if (!std::regex_match(s, m, kLine)) {
        return std::nullopt;
    }
    // The clusters before the last, which may be short.
    const std::string dots = m[3];
    const int first =
        static_cast<int>(dots.find(' ') == std::string::npos ? dots.size() : dots.find(' '));
    const auto count = static_cast<int>(std::ranges::count(dots, '.'));
    const long double start = Number(m[1], true) * (m[2] == "K" ? kKi : kKi * kKi);
    const DotStyle* style = nullptr;
    for (const DotStyle& d : kDotStyles) {
        // The same clusters: the full line's length decides, else where the line starts.
        const auto lineBytes = d.dot * d.line;
        const auto lines = start / lineBytes;
        if (d.cluster == first && count <= d.line && std::floor(lines) == lines) {
            style = &d;
            break;
        }
    }
    if (style == nullptr) {
        return std::nullopt;
    }
    ProgressLine line;
    line.tool = ProgressTool::Wget;
    if (m[7].matched) {
        return Refused(ProgressTool::Wget, ProgressRefusal::Finished);
    }
    line.done = start + count * style->dot;
    if (m[4].matched) {
        line.total = TotalOf(line.done, std::stoi(m[4]));
        if (std::stoi(m[4]) >= 100) {
            return Refused(ProgressTool::Wget, ProgressRefusal::Finished);
        }
    }
    line.rate = Number(m[5], false) * UnitBytes(kWgetSizes, m[6]).value_or(1);
    line.eta = m[8];
    return Checked(line);
}

std::optional<ProgressLine> WgetBar(const std::string& s) {
    static const std::regex kLine("^.*?(?:([0-9]{1,3})%)?\\[[^\\]]*\\]\\s+" + kNum +
                                  "([KMGT]?)\\s+(--[.,]-|[0-9][0-9.,]*)([KMGT]?[Bb])/s"
                                  "(?:\\s+(\\S+)\\s+(.+?))?\\s*$");
    std::smatch m;
    if (!std::regex_match(s, m, kLine)) {
        return std::nullopt;
    }
    const auto size = UnitBytes(kWgetSizes, m[3]);
    const auto rate = UnitBytes(kWgetRates, m[5]);
    if (!size || !rate) {
        return std::nullopt;
    }
    ProgressLine line;
    line.tool = ProgressTool::Wget;
    // "in 5.8s": the time it took.
    if (m[6] == "in") {
        return Refused(ProgressTool::Wget, ProgressRefusal::Finished);
    }
    line.done = Number(m[2], m[3].length() == 0) * *size;
    if (m[1].matched) {
        const int percent = std::stoi(m[1]);
        if (percent > 100) {
            return std::nullopt;
        }
        line.total = TotalOf(line.done, percent);
    }
    line.rate = m[4].str().front() == '-' ? 0 : Number(m[4], false) * *rate;
    line.eta = m[7];
    return Checked(line);
}

// dd's words are in the user's language ("bytes ... copied", "Bytes ...
// kopiert"); the shape is not.
std::optional<ProgressLine> Dd(const std::string& s) {
    static const std::regex kLine(
        "^\\s*([0-9]+) \\S+(?: \\([0-9][0-9.,]* [kMGTPEZY]?B, [0-9][0-9.,]* "
        "[KMGTPEZY]?i?B\\))?[^,]*, ([0-9][0-9.,]*) s, (" +
        kNum.substr(1, kNum.size() - 2) + "|Infinity|inf) ([kMGTPE]?B)/s\\s*$");
    static const std::regex kRecords("^[0-9]+\\+[0-9]+ .*");
    std::smatch m;
    if (std::regex_match(s, kRecords)) {
        return Refused(ProgressTool::Dd, ProgressRefusal::Finished);
    }
    if (!std::regex_match(s, m, kLine)) {
        return std::nullopt;
    }
    const auto rate = UnitBytes(kDdRates, m[4]);
    if (!rate) {
        return std::nullopt;
    }
    // Its closing line gives the seconds with their fraction, the running ones whole.
    if (m[2].str().find_first_of(".,") != std::string::npos) {
        return Refused(ProgressTool::Dd, ProgressRefusal::Finished);
    }
    ProgressLine line;
    line.tool = ProgressTool::Dd;
    line.done = Number(m[1], true);
    line.rate = std::isdigit(static_cast<unsigned char>(m[3].str().front())) != 0
                    ? Number(m[3], false) * *rate
                    : 0;
    return Checked(line);
}

// Each segment between line ends, the empty ones left out.
std::vector<std::string> Segments(std::string_view text) {
    std::vector<std::string> out;
    size_t begin = 0;
    for (size_t i = 0; i <= text.size(); ++i) {
        if (i == text.size() || text[i] == '\r' || text[i] == '\n') {
            if (i > begin) {
                out.emplace_back(text.substr(begin, i - begin));
            }
            begin = i + 1;
        }
    }
    return out;
}

}  // namespace

ProgressLine ReadProgressLine(std::string_view text) {
    using Reader = std::optional<ProgressLine> (*)(const std::string&);
    static constexpr std::array<Reader, 7> kReaders{Rsync, Rclone, Pv, Curl, WgetDots, WgetBar, Dd};
    const std::vector<std::string> segments = Segments(text);
    // A copy made while the tool wrote may end in half a line: the last
    // segment that reads as a line of a tool is the one that counts.
    for (auto it = segments.rbegin(); it != segments.rend(); ++it) {
        if (it->size() > kLongestLine) {
            continue;
        }
        for (Reader read : kReaders) {
            if (auto line = read(*it)) {
                return *line;
            }
        }
    }
    return {};
}

long double ProgressLeft(const ProgressLine& line) {
    return line.total ? std::max<long double>(*line.total - line.done, 0) : 0;
}

std::string_view ToolName(ProgressTool tool) {
    static constexpr std::array<std::string_view, 6> kNames{"rsync", "rclone", "pv",
                                                            "curl",  "wget",   "dd"};
    return kNames[static_cast<size_t>(tool)];
}

}  // namespace veldrum
