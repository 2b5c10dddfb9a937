// SPDX-FileCopyrightText: 2026 The Veldrum developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "progress_line.h"

#include "field_table.h"
#include "progress_weigh.h"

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

using namespace progress;

// A line longer than any tool prints is no progress line, and the pattern
// matcher, which recurses on its length, never sees it.
constexpr size_t kLongestLine = 400;

// -- units

struct Unit {
    std::string_view text;
    long double bytes;
};

constexpr long double Power(long double base, int n) {
    long double value = 1;
    for (int i = 0; i < n; ++i) {
        value *= base;
    }
    return value;
}

// rsync's -h prints sizes in powers of 1000, -hh in 1024s with the same
// letters; its rates step by 1024 whatever -h says.
constexpr std::array kRsyncLetters{"", "K", "M", "G", "T", "P"};
constexpr std::array kRsyncRates{
    Unit{"B", 1},
    Unit{"kB", kKi},
    Unit{"MB", Power(kKi, 2)},
    Unit{"GB", Power(kKi, 3)},
    Unit{"TB", Power(kKi, 4)},
};
// pv in French writes an octet "o" for the byte's "B".
constexpr std::array kIecSizes{
    Unit{"B", 1},
    Unit{"KiB", kKi},
    Unit{"MiB", Power(kKi, 2)},
    Unit{"GiB", Power(kKi, 3)},
    Unit{"TiB", Power(kKi, 4)},
    Unit{"PiB", Power(kKi, 5)},
    Unit{"EiB", Power(kKi, 6)},
    Unit{"O", 1},
    Unit{"KiO", kKi},
    Unit{"MiO", Power(kKi, 2)},
    Unit{"GiO", Power(kKi, 3)},
    Unit{"TiO", Power(kKi, 4)},
    Unit{"PiO", Power(kKi, 5)},
    Unit{"EiO", Power(kKi, 6)},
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
// The dots' rate under --report-speed=bits: the same letters, in 1000s of bits.
constexpr std::array kWgetBitLetters{
    Unit{"", 1.0L / 8},  Unit{"K", 1e3L / 8},  Unit{"M", 1e6L / 8},
    Unit{"G", 1e9L / 8}, Unit{"T", 1e12L / 8},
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

// The readings a line allows, the likelier first: rsync's -h and -hh,
// wget's dots in bytes and bits. The first whose numbers agree counts.
using Readings = std::vector<Evidence>;

const std::string kNum = "([0-9][0-9.,]*)";
// Between words: a space, or the no-break spaces of some languages.
const std::string kGap = "(?:\\s|\xC2\xA0|\xE2\x80\xAF)+";

std::optional<Readings> Rsync(const std::string& s) {
    static const std::regex kProgress("^\\s*" + kNum + "([KMGTP]?)\\s+([0-9]{1,3})%\\s+" + kNum +
                                      "([kMGT]?B)/s(?:\\s+([0-9]+:[0-9]{2}:[0-9]{2})"
                                      "(\\s+\\(xfr#[0-9]+, ..-chk=[0-9]+/[0-9]+\\))?)?\\s*$");
    static const std::regex kSummary(
        "^\\s*(sent [0-9][0-9.,]*[KMGTP]? bytes\\s+received|total size is [0-9]).*");
    std::smatch m;
    if (std::regex_match(s, kSummary)) {
        return Readings{Refused(ProgressRefusal::Summary)};
    }
    if (!std::regex_match(s, m, kProgress)) {
        return std::nullopt;
    }
    const auto rate = UnitBytes(kRsyncRates, m[5]);
    const int percent = std::stoi(m[3]);
    if (!rate || percent > 100) {
        return std::nullopt;
    }
    if (percent == 100) {
        return Readings{Refused(ProgressRefusal::Finished)};
    }
    Evidence e;
    e.fraction = CutPercent(percent);
    e.rate = Printed(m[4], false, *rate, Digits::Rounded, m[4].str() + m[5].str() + "/s");
    // As a file ends rsync gives the time it took in place of the time left.
    if (m[7].matched) {
        e.elapsed = m[6];
    } else if (m[6].matched) {
        e.etaText = m[6];
        e.eta = EtaSpan(e.etaText, 0, 1);
        e.etaStrict = true;
    }
    const std::string letter = m[2];
    const size_t power =
        static_cast<size_t>(std::ranges::find(kRsyncLetters, letter) - kRsyncLetters.begin());
    if (letter.empty()) {
        e.done = Printed(m[1], true, 1, Digits::Exact, m[1]);
        return Readings{e};
    }
    Readings readings;
    for (const long double base : {1000.0L, kKi}) {
        e.done = Printed(m[1], false, Power(base, static_cast<int>(power)), Digits::Rounded,
                         m[1].str() + letter);
        readings.push_back(e);
    }
    return readings;
}

std::optional<Readings> Rclone(const std::string& s) {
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
    Evidence e;
    e.done = Printed(m[1], false, *doneUnit, Digits::Rounded, m[1].str() + " " + m[2].str());
    const Figure total =
        Printed(m[3], false, *totalUnit, Digits::Rounded, m[3].str() + " " + m[4].str());
    if (total.value > 0) {
        if (e.done->value >= total.value) {
            return Readings{Refused(ProgressRefusal::Finished)};
        }
        e.total = total;
    }
    e.rate = Printed(m[6], false, *rate, Digits::Rounded, m[6].str() + " " + m[7].str() + "/s");
    if (m[8] != "-") {
        e.etaText = m[8];
        e.eta = EtaSpan(e.etaText, 1, 1);
    }
    return Readings{e};
}

std::optional<Readings> Pv(const std::string& s) {
    // Each of pv's parts where its options put it: -b, -t, -r, -a, -p, -e.
    const std::string unit = "\\s*([KMGTPE]?i?[BO])";
    const std::string clock = "[0-9]+(?::[0-9]{2}){2,3}";
    static const std::regex kLine("^\\s*(?:" + kNum + unit + "\\s+)?(?:" + clock +
                                  "\\s+)?(?:\\[\\s*" + kNum + unit + "/s\\]\\s*)?(?:\\[\\s*" +
                                  kNum + unit +
                                  "/s\\]\\s*)?(?:\\[[^\\]]*\\]\\s*)?(?:([0-9]{1,3})%\\s*)?"
                                  "(?:ETA\\s+(" +
                                  clock + "))?\\s*$");
    std::smatch m;
    if (!std::regex_match(s, m, kLine) || !m[3].matched) {
        return std::nullopt;
    }
    auto figure = [&](int at) -> std::optional<Figure> {
        const auto bytes = UnitBytes(kIecSizes, m[at + 1]);
        if (!bytes) {
            return std::nullopt;
        }
        // As printed, with the space pv puts before a plain "B".
        const auto from = static_cast<size_t>(m.position(at));
        const auto to = static_cast<size_t>(m.position(at + 1) + m.length(at + 1));
        return Printed(m[at], false, *bytes, Digits::Rounded, s.substr(from, to - from));
    };
    Evidence e;
    if (m[1].matched) {
        e.done = figure(1);
        if (!e.done) {
            return std::nullopt;
        }
    }
    const auto rate = figure(3);
    if (!rate) {
        return std::nullopt;
    }
    e.rate = *rate;
    e.rate.text += "/s";
    // With -r and -a both, the second is the average the ETA comes from.
    if (m[5].matched) {
        e.etaRate = figure(5);
        if (!e.etaRate) {
            return std::nullopt;
        }
        e.etaRate->text += "/s";
    }
    if (m[7].matched) {
        const int percent = std::stoi(m[7]);
        if (percent > 100) {
            return std::nullopt;
        }
        if (percent == 100) {
            return Readings{Refused(ProgressRefusal::Finished)};
        }
        // Cut or rounded, whichever pv does: both are within this.
        e.fraction = Span{(percent - 0.5L) / 100, (percent + 1) / 100.0L};
    }
    if (m[8].matched) {
        // Cut or rounded to the second: both are within this.
        e.etaText = m[8];
        e.eta = EtaSpan(e.etaText, 0.5L, 1);
    }
    return Readings{e};
}

std::optional<Readings> Curl(const std::string& s) {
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
    // curl cuts its numbers to the digits that fit.
    auto figure = [&](int at) {
        return Printed(m[at], false, UnitBytes(kCurlSizes, m[at + 1]).value_or(1), Digits::Cut,
                       m[at].str() + m[at + 1].str());
    };
    Evidence e;
    // The received column, or for an upload the sent one; the same for the average.
    const bool upload = figure(5).value == 0 && figure(7).value > 0;
    e.done = figure(upload ? 7 : 5);
    e.etaRate = figure(upload ? 11 : 9);
    // Without a size, curl counts the total as what came so far, at 100 %.
    const bool sizeKnown = m[15] != "--:--:--" || std::stoi(m[4]) != 0 || std::stoi(m[1]) != 100;
    const int percent = std::stoi(m[upload ? 1 : 4]);
    if (sizeKnown && percent == 100) {
        return Readings{Refused(ProgressRefusal::Finished)};
    }
    const Figure total = figure(2);
    if (sizeKnown && total.value > 0) {
        e.total = total;
        e.fraction = CutPercent(percent);
    }
    e.rate = figure(16);
    if (m[15] != "--:--:--") {
        // The time left is the whole time less the time spent, each cut.
        e.etaText = m[15];
        e.eta = EtaSpan(e.etaText, 1, 1);
        e.etaStrict = true;
    }
    return Readings{e};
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

std::optional<Readings> WgetDots(const std::string& s) {
    static const std::regex kLine(
        "^\\s*([0-9]+)([KM])\\s+(\\.+(?: \\.+)*)\\s+(?:([0-9]{1,3})%\\s+)?" + kNum +
        "([KMGT]?)(?:(=)\\S+|\\s+(\\S+(?: \\S+)?))?\\s*$");
    // The closing line: what it took, after the last dots or none.
    static const std::regex kClosing(
        "^\\s*[0-9]+[KM][ .]*(?:\\s[0-9]{1,3}%)?\\s+[0-9][0-9.,]*[KMGT]?\\s*=\\s*\\S+\\s*$");
    std::smatch m;
    if (std::regex_match(s, kClosing)) {
        return Readings{Refused(ProgressRefusal::Finished)};
    }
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
    const bool finished = m[7].matched || (m[4].matched && std::stoi(m[4]) >= 100);
    if (finished) {
        return Readings{Refused(ProgressRefusal::Finished)};
    }
    Evidence e;
    const long double done = start + count * style->dot;
    e.done = Figure{done, {done, done}, ""};
    if (m[4].matched) {
        e.fraction = CutPercent(std::stoi(m[4]));
        // A running line with a total ends in its ETA; without one it was cut.
        if (!m[8].matched) {
            return Readings{Refused(ProgressRefusal::Cut)};
        }
        e.etaText = m[8];
        e.eta = EtaSpan(e.etaText, 0.5L, 0.5L);
        if (!e.eta) {
            return std::nullopt;
        }
    }
    const std::string rateText = m[5].str() + m[6].str();
    Readings readings;
    e.rate =
        Printed(m[5], false, UnitBytes(kWgetSizes, m[6]).value_or(1), Digits::Rounded, rateText);
    readings.push_back(e);
    e.rate = Printed(m[5], false, UnitBytes(kWgetBitLetters, m[6]).value_or(1), Digits::Rounded,
                     rateText);
    e.rateFrom = ProgressRate::Bits;
    readings.push_back(e);
    return readings;
}

std::optional<Readings> WgetBar(const std::string& s) {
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
    // "in 5.8s": the time it took.
    if (m[6] == "in") {
        return Readings{Refused(ProgressRefusal::Finished)};
    }
    Evidence e;
    e.done = m[3].length() == 0
                 ? Printed(m[2], true, 1, Digits::Exact, m[2])
                 : Printed(m[2], false, *size, Digits::Rounded, m[2].str() + m[3].str());
    if (m[1].matched) {
        const int percent = std::stoi(m[1]);
        if (percent > 100) {
            return std::nullopt;
        }
        if (percent == 100) {
            return Readings{Refused(ProgressRefusal::Finished)};
        }
        e.fraction = CutPercent(percent);
    }
    if (m[4].str().front() != '-') {
        e.rate = Printed(m[4], false, *rate, Digits::Rounded, m[4].str() + m[5].str() + "/s");
    }
    if (m[7].matched) {
        // The bar's ETA changes once a second at most, so it may be a second old.
        e.etaText = m[7];
        e.eta = EtaSpan(e.etaText, 1.5L, 0.5L);
    }
    return Readings{e};
}

std::optional<Readings> Wget(const std::string& s) {
    if (auto dots = WgetDots(s)) {
        return dots;
    }
    return WgetBar(s);
}

// dd's words are in the user's language ("bytes ... copied", "Bytes ...
// kopiert", "octets ... copiés"); the shape is not.
std::optional<Readings> Dd(const std::string& s) {
    static const std::regex kLine(
        "^\\s*([0-9]+)" + kGap + "[^ (]+(?:" + kGap + "\\([0-9][0-9.,]*" + kGap + "[kMGTPEZY]?B," +
        kGap + "[0-9][0-9.,]*" + kGap + "[KMGTPEZY]?i?B\\))?[^,]*, ([0-9][0-9.,]*)" + kGap +
        "s, (" + kNum.substr(1, kNum.size() - 2) + "|Infinity|inf)" + kGap + "([kMGTPE]?B)/s\\s*$");
    static const std::regex kRecords("^[0-9]+\\+[0-9]+" + kGap + ".*");
    std::smatch m;
    if (std::regex_match(s, kRecords)) {
        return Readings{Refused(ProgressRefusal::Finished)};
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
        return Readings{Refused(ProgressRefusal::Finished)};
    }
    Evidence e;
    e.done = Printed(m[1], true, 1, Digits::Exact, m[1]);
    if (std::isdigit(static_cast<unsigned char>(m[3].str().front())) != 0) {
        e.rate = Printed(m[3], false, *rate, Digits::Rounded, m[3].str() + " " + m[4].str() + "/s");
    }
    return Readings{e};
}

using Reader = std::optional<Readings> (*)(const std::string&);

// The tools, each with its name on the command line and its reader.
struct ToolRow {
    ProgressTool tool;
    std::string_view name;
    Reader read;
};

constexpr std::array kTools{
    ToolRow{ProgressTool::Rsync, "rsync", Rsync}, ToolRow{ProgressTool::Rclone, "rclone", Rclone},
    ToolRow{ProgressTool::Pv, "pv", Pv},          ToolRow{ProgressTool::Curl, "curl", Curl},
    ToolRow{ProgressTool::Wget, "wget", Wget},    ToolRow{ProgressTool::Dd, "dd", Dd},
};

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

ProgressLine ReadProgressLine(std::string_view text, std::optional<long double> window) {
    if (window && !(*window > 0)) {
        window.reset();
    }
    const std::vector<std::string> segments = Segments(text);
    // A copy made while the tool wrote may end in half a line: the last
    // segment that reads as a line of a tool is the one that counts.
    for (auto it = segments.rbegin(); it != segments.rend(); ++it) {
        if (it->size() > kLongestLine) {
            continue;
        }
        for (const ToolRow& row : kTools) {
            const auto readings = row.read(*it);
            if (!readings || readings->empty()) {
                continue;
            }
            std::optional<Settled> first;
            for (const Evidence& e : *readings) {
                Settled settled = Settle(row.tool, e, window);
                if (settled.agreed) {
                    return settled.line;
                }
                if (!first) {
                    first = std::move(settled);
                }
            }
            return first->line;
        }
    }
    return {};
}

long double ProgressLeft(const ProgressLine& line) {
    return line.total ? std::max<long double>(*line.total - line.done, 0) : 0;
}

std::string_view ToolName(ProgressTool tool) {
    return std::ranges::find(kTools, tool, &ToolRow::tool)->name;
}

}  // namespace veldrum
