// SPDX-FileCopyrightText: 2026 The Veldrum developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The reader of a transfer tool's progress line, on any pasted text. A line it
// reads has a rate above 0 and finite amounts, with its total beyond what is
// done; what the lines before the last one say must not matter; and what the
// window makes of the reading under any lock never fails.
#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>

#include "calc/progress_line.h"
#include "calc/progress_paste.h"
#include "calc/volume.h"
#include "fuzz_support.h"

using namespace veldrum;
using namespace veldrum::fuzz;

namespace {

bool SameLine(const ProgressLine& a, const ProgressLine& b) {
    return a.outcome == b.outcome && a.tool == b.tool && a.refusal == b.refusal &&
           a.done == b.done && a.total == b.total && a.rate == b.rate && a.eta == b.eta;
}

bool Finite(long double value) {
    return std::isfinite(value) && value >= 0;
}

}  // namespace

// First byte: the locks; then the text of earlier lines and the last line.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Reader in(data, size);
    const uint8_t setup = in.Byte();
    const std::string before(in.Text(120));
    const std::string text(in.Rest());

    const ProgressLine line = Checked("ReadProgressLine", [&] { return ReadProgressLine(text); });
    switch (line.outcome) {
        case ProgressOutcome::NotProgress:
            Expect(line.refusal == ProgressRefusal::None, Quote(text) + " is no line, but refused");
            break;
        case ProgressOutcome::Refused:
            Expect(line.refusal != ProgressRefusal::None, Quote(text) + " refused for no reason");
            break;
        case ProgressOutcome::Read:
            Expect(line.refusal == ProgressRefusal::None && Finite(line.done) &&
                       Finite(line.rate) && line.rate > 0,
                   Quote(text) + " reads as " + Show(line.done) + " done at " + Show(line.rate));
            Expect(!line.total || (Finite(*line.total) && *line.total > line.done),
                   Quote(text) + " reads a total of " + Show(line.total.value_or(0)) + " with " +
                       Show(line.done) + " done");
            break;
    }

    // A single line of a tool counts whatever came before it.
    if (line.outcome != ProgressOutcome::NotProgress &&
        text.find_first_of("\r\n") == std::string::npos) {
        const std::string copied = before + "\r" + text;
        const ProgressLine last =
            Checked("ReadProgressLine", [&] { return ReadProgressLine(copied); });
        Expect(SameLine(line, last),
               Quote(copied) + " reads otherwise than its last line " + Quote(text));
    }

    const Locks locks{(setup & 1) != 0, (setup & 2) != 0, (setup & 4) != 0};
    const ProgressPlan plan = PlanProgress(line, locks);
    Expect((plan.take == ProgressTake::Refused) == (line.outcome != ProgressOutcome::Read ||
                                                    locks.time || (!line.total && locks.speed)),
           Quote(text) + " is taken against its locks");
    if (line.outcome == ProgressOutcome::Read) {
        Checked("QuoteAmount", [&] { return QuoteAmount(line.done, Group::Size, {}); });
        Checked("QuoteAmount", [&] { return QuoteAmount(line.rate, Group::SpeedBytes, {}); });
        Checked("ProgressLeft", [&] { return ProgressLeft(line); });
    }
    return 0;
}
