// SPDX-FileCopyrightText: 2026 The Veldrum developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include "calc/field_set.h"
#include "calc/progress_paste.h"

namespace veldrum::ui {

// What the window read of a progress line, in the user's language: the
// tool, what is done of what total at what rate, and what the line gave the
// fields ("rsync: 512 MiB of 1 GiB done at 10.24 MB/s"). For the summary too.
QString ProgressReading(const ProgressLine& line, const ProgressPlan& plan, const Locale& locale);

// The notice at the field after the paste: the line's reading with the
// time left and the end the fields now show and the tool's own ETA beside
// them.
QString ProgressNotice(const QString& reading, const ProgressLine& line, const FieldSet& fields);

// Why the plan refused the line.
QString ProgressRefusal(const ProgressLine& line, const ProgressPlan& plan);

// The summary's line on where its numbers came from.
QString ProgressSource(const QString& reading);

}  // namespace veldrum::ui
