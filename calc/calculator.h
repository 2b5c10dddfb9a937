// SPDX-FileCopyrightText: 2026 The Veldrum developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>

#include "form.h"
#include "progress_paste.h"
#include "visits.h"

namespace veldrum {

// The recalculation after a confirmed edit. The fields are the only storage
// of the quantities; of its own it keeps the two tags of the visits and the
// moments start and end were last written as.
class Calculator {
  public:
    // The tags start as given: none, unless a test starts in the middle of a session.
    explicit Calculator(Form& form, Visits visits = {}) : form_(form), visits_(visits) {}

    // Rewrites the edited quantity from this field and derives the third
    // quantity from the locks or the quantity edited before. Each entry
    // returns the quantity whose fields it changed that way, None when none.
    Quantity Calculate(Field& edited);
    // The same for the field with this tag; a tag of no field only counts as
    // a visit. The tests and the fuzz harness name fields by tag.
    Quantity Calculate(int tag);

    // The Now button: the start at the current moment, calculated as an edit
    // of the start time.
    Quantity StartNow();

    // The deadline: the duration from the start to the end as the end fields
    // show it, in real time, as the user's edit of the duration; then the
    // calculation of any time edit derives the speed or the size.
    Quantity UntilEnd();

    // The speed the user gave, in bytes/s, taken again as a paste of it:
    // once the share of the data in it has changed, the speed fields and the
    // quantity it derives follow.
    Quantity TakeSpeed(long double bytesPerSecond);

    // A progress line pasted: the start at the current moment, then the size
    // and the speed the plan takes, each as if the user had typed it and
    // pressed Enter, in that order; the time follows from the two, and the
    // end from the start. Nothing when the plan refuses the line.
    Quantity TakeProgress(const ProgressLine& line, const ProgressPlan& plan);

    // The fields' part of start-up: the maxima, and the start at the current moment.
    void Create();
    // Every field enabled and cleared, start and end at the current moment.
    void Reset();

    int CurrentTag() const { return visits_.current; }
    int PreviousTag() const { return visits_.previous; }

    // The moments, in UTC, that start and end were last written or read as.
    // A wall-clock time the clocks show twice names two of them; while the
    // fields still show one, it is the one they stand for.
    struct Moments {
        std::optional<DateTime> start;
        std::optional<DateTime> end;
    };

  private:
    // `warned`: the command that calculates has shown its one warning already.
    Quantity Run(int tag, Field* edited, bool warned);

    Form& form_;
    Visits visits_;
    Moments moments_;
};

}  // namespace veldrum
