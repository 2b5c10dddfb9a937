// SPDX-FileCopyrightText: 2026 The Veldrum developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "progress_weigh.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace veldrum::progress {
namespace {

// Weighs the figures of one progress line against each other to settle its total and its rate.
// Number and Printed turn digits into a value with the span it may stand for, and EtaSpan does the
// same for a time left; an Evidence carries these to Settle. Settle intersects the spans of
// possible totals, takes the middle, then checks the rate against the ETA.
long double Middle(Span s) {
    return (s.low + s.high) / 2;
}

// A tool's time, "0:00:21", "1:02:03:04", "36s", "1m 5s", "2d7h25m15s",
// "1d 02h": its seconds and the smallest unit it shows.
struct Clock {
    long double seconds = 0;
    long double unit = 1;
};

std::optional<Clock> ClockOf(const std::string& text) {
    Clock clock;
    if (text.find(':') != std::string::npos) {
        long double value = 0;
        for (char c : text) {
            if (c == ':') {
                // Each colon lifts what came before it by 60, so "1:02:03" goes 60, 3720, then
                // 3723 with the last part.
                clock.seconds = (clock.seconds + value) * 60;
                value = 0;
            } else if (c >= '0' && c <= '9') {
                value = value * 10 + (c - '0');
            }
        }
        clock.seconds += value;
        // pv's days: "1:02:03:04" counts 24 hours to the first part.
        if (std::ranges::count(text, ':') == 3) {
            // The loop gave the first of four parts a weight of 60 cubed, 216000, in place of a
            // day's 86400. "1:02:03:04" comes in as 223384 and leaves as 93784.
            const long double days = std::floor(clock.seconds / (60.0L * 60 * 60));
            clock.seconds -= days * 60 * 60 * 60;
            clock.seconds += days * 24 * 3600;
        }
        return clock;
    }
    long double value = 0;
    bool digits = false;
    for (char c : text) {
        if (c >= '0' && c <= '9') {
            value = value * 10 + (c - '0');
            digits = true;
            continue;
        }
        long double unit = 0;
        switch (c) {
            case 'd':
                unit = 86400;
                break;
            case 'h':
                unit = 3600;
                break;
            case 'm':
                unit = 60;
                break;
            case 's':
                unit = 1;
                break;
            case ' ':
                continue;
            default:
                return std::nullopt;
        }
        if (!digits) {
            return std::nullopt;
        }
        clock.seconds += value * unit;
        // Units are written from large to small, so the last one read is the smallest shown: 3600
        // for "1d 02h".
        clock.unit = unit;
        value = 0;
        digits = false;
    }
    if (digits) {
        return std::nullopt;
    }
    return clock;
}

bool Agree(Span a, Span b) {
    return a.low <= b.high && b.low <= a.high;
}

Settled Refusal(ProgressTool tool, ProgressRefusal why) {
    Settled s;
    s.line.outcome = ProgressOutcome::Refused;
    s.line.tool = tool;
    s.line.refusal = why;
    s.agreed = why != ProgressRefusal::Cut;
    return s;
}

}  // namespace

long double Number(const std::string& text, bool whole) {
    // With no mark the first loop takes the digits of the entire text: "1,234" is 1234 when whole,
    // else 1.234.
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

Figure Printed(const std::string& digits, bool whole, long double factor, Digits how,
               std::string text) {
    Figure f;
    f.value = Number(digits, whole) * factor;
    f.text = std::move(text);
    // The step is what one unit of the last digit is worth. "1.23" at factor 1024 has a step of
    // 10.24, so Cut spans 1259.52 to 1269.76 and Rounded 1254.4 to 1264.64.
    long double step = factor;
    const size_t mark = whole ? std::string::npos : digits.find_last_of(".,");
    for (size_t i = mark == std::string::npos ? digits.size() : mark + 1; i < digits.size(); ++i) {
        step /= 10;
    }
    switch (how) {
        case Digits::Exact:
            f.span = {f.value, f.value};
            break;
        case Digits::Rounded:
            f.span = {f.value - step / 2, f.value + step / 2};
            break;
        case Digits::Cut:
            f.span = {f.value, f.value + step};
            break;
    }
    return f;
}

std::optional<Span> EtaSpan(const std::string& text, long double below, long double above) {
    const auto clock = ClockOf(text);
    if (!clock) {
        return std::nullopt;
    }
    return Span{std::max<long double>(clock->seconds - below * clock->unit, 0),
                clock->seconds + above * clock->unit};
}

Evidence Refused(ProgressRefusal why) {
    Evidence e;
    e.refusal = why;
    return e;
}

Span CutPercent(int percent) {
    // 63 gives 0.63 to 0.64; 0 gives a low end of 0, which Settle must not divide by.
    return {percent / 100.0L, (percent + 1) / 100.0L};
}

Settled Settle(ProgressTool tool, const Evidence& e, std::optional<long double> window) {
    if (e.refusal != ProgressRefusal::None) {
        return Refusal(tool, e.refusal);
    }
    Settled out;
    ProgressLine& line = out.line;
    line.outcome = ProgressOutcome::Read;
    line.tool = tool;
    line.rate = e.rate.value;
    line.rateText = e.rate.text;
    line.rateFrom = e.rateFrom;
    line.eta = e.etaText;
    line.elapsed = e.elapsed;
    const Span done = e.done ? e.done->span : Span{};
    if (e.done) {
        line.done = e.done->value;
        line.doneText = e.done->text;
    }
    if (!(line.rate > 0)) {
        return Refusal(tool, ProgressRefusal::NoRate);
    }

    std::optional<Span> pinned;
    // Narrows the total to what both spans share. A span that disagrees returns false and leaves
    // the total and its basis as they were; the first one cannot disagree.
    auto pin = [&](Span by, ProgressBasis basis) {
        if (!pinned) {
            pinned = by;
            line.basis = basis;
            return true;
        }
        if (!Agree(*pinned, by)) {
            return false;
        }
        if (by.high - by.low < pinned->high - pinned->low) {
            line.basis = basis;
        }
        pinned = Span{std::max(pinned->low, by.low), std::min(pinned->high, by.high)};
        return true;
    };
    if (e.total) {
        line.totalText = e.total->text;
        pin(e.total->span, ProgressBasis::Line);
    }
    // The ends cross to get the widest range: 782448 bytes at 63% lie between 782448 / 0.64 =
    // 1222575 and 782448 / 0.63, about 1241981.
    if (e.fraction && e.done && e.fraction->low > 0 &&
        !pin({done.low / e.fraction->high, done.high / e.fraction->low}, ProgressBasis::Percent)) {
        return Refusal(tool, ProgressRefusal::Cut);
    }
    // The ETA at the rate it came from; where that rate is not on the line
    // (wget's, pv's, rclone's average), the line's own rate stands in while
    // it agrees.
    const Figure& etaRate = e.etaRate ? *e.etaRate : e.rate;
    bool etaCounts = false;
    if (e.eta && !pin({done.low + e.eta->low * etaRate.span.low,
                       done.high + e.eta->high * etaRate.span.high},
                      ProgressBasis::Eta)) {
        if (e.etaStrict) {
            return Refusal(tool, ProgressRefusal::Cut);
        }
        // Reached only when a printed total or percentage has already pinned the total, which then
        // stands; the rate gives way below.
        etaCounts = true;
    }
    // The window never supplies a total by itself; where it fits, it replaces the span, so the
    // total is exactly that size.
    if (window && pinned && Agree(*pinned, Span{*window, *window})) {
        pinned = Span{*window, *window};
        line.basis = ProgressBasis::Window;
    }
    if (!pinned) {
        return out;
    }
    line.total = Middle(*pinned);
    // Also catches a cut 100%: 1000 bytes done give a span of about 990 to 1000, whose middle is
    // below 1000.
    if (!(*line.total > line.done)) {
        return Refusal(tool, ProgressRefusal::Finished);
    }
    const long double left = *line.total - line.done;
    if (etaCounts) {
        // The ETA outranks the printed rate here: 1200 bytes left with an ETA of 19 to 21 seconds
        // give 60 bytes per second. rateText keeps the tool's figure.
        line.rate = left / Middle(*e.eta);
        line.rateFrom = ProgressRate::Eta;
        out.agreed = false;
    } else if (e.eta && e.etaRate &&
               !Agree({left / e.rate.span.high, left / e.rate.span.low}, *e.eta)) {
        // The ETA fits the total at its own rate but not at the current one, so the rate it was
        // worked out from is taken.
        line.rate = e.etaRate->value;
        line.rateText = e.etaRate->text;
        line.rateFrom = ProgressRate::Average;
        out.agreed = false;
    }
    // The rate may have been replaced since the first check; an ETA centred on 0 makes it
    // infinite.
    if (!(line.rate > 0) || !std::isfinite(line.rate)) {
        return Refusal(tool, ProgressRefusal::NoRate);
    }
    return out;
}

}  // namespace veldrum::progress
