// SPDX-FileCopyrightText: 2026 The Veldrum developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>

#include "progress_line.h"

// The numbers of a progress line weighed against each other: each printed
// number stands for a span of values (the tool cut or rounded it), and the
// total and the time left are what all the spans leave.
namespace veldrum::progress {

// Digits, with the locale's grouping and decimal marks among them. Which
// mark is which a tool's field tells: a count of bytes has no fraction, so
// every mark in it groups; elsewhere the last one is the decimal mark, as no
// tool groups the digits of a number with a fraction or a unit letter.
long double Number(const std::string& text, bool whole);

// The values a printed number may stand for.
struct Span {
    long double low = 0;
    long double high = 0;
};

// How a tool makes its digits: a count of bytes is exact, other numbers the
// tool rounds or cuts to their last digit.
enum class Digits { Exact, Rounded, Cut };

struct Figure {
    long double value = 0;
    Span span;
    std::string text;  // as the tool printed it, unit and all
};

Figure Printed(const std::string& digits, bool whole, long double factor, Digits how,
               std::string text);

// The time left a tool's ETA ("0:00:21", "1:02:03:04", "36s", "1m 5s",
// "2d7h25m15s", "1d 02h") stands for, from how far below and above the true
// time the tool may print it, in the smallest unit it shows.
std::optional<Span> EtaSpan(const std::string& text, long double below, long double above);

// The numbers of one line, each with what it may stand for, before they are
// weighed against each other.
struct Evidence {
    ProgressRefusal refusal = ProgressRefusal::None;
    std::optional<Figure> done;
    std::optional<Figure> total;
    std::optional<Span> fraction;  // done over total, from the percentage
    Figure rate;
    // The rate the ETA was worked out from, where the line prints it apart
    // from `rate` (curl's average, pv's -a).
    std::optional<Figure> etaRate;
    // The ETA was worked out from the rates printed, so the line's numbers
    // must agree with it: where they do not, the line is cut.
    bool etaStrict = false;
    std::optional<Span> eta;
    std::string etaText;
    std::string elapsed;
    ProgressRate rateFrom = ProgressRate::Line;
};

Evidence Refused(ProgressRefusal why);

// The fraction done from a percentage the tool cut to a whole one.
Span CutPercent(int percent);

struct Settled {
    ProgressLine line;
    bool agreed = true;  // the line's numbers agree with each other beyond their rounding
};

// The total is the middle of what every number that pins it leaves (`window`
// among them where it agrees); the narrowest of them is named as the one
// that counted.
Settled Settle(ProgressTool tool, const Evidence& e, std::optional<long double> window);

}  // namespace veldrum::progress
