// SPDX-FileCopyrightText: 2026 The Veldrum developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What a screen reader hears after a key that changes more than the text
// typed: a lock toggled, Now, "Until this end", a paste.

#include <QLocale>
#include <QString>

#include "calc/field_set.h"
#include "calc/pins.h"

namespace veldrum::ui {

// What a click on a pin changed: the quantity it locked ("Speed locked: a
// new size or time derives the other"), else the one it unlocked ("Speed
// unlocked"); empty when the locks stay as they were.
QString LockSentence(const Locks& before, const Locks& after);

// After Now: "Start 22:30:00, ends Thursday, 17 December 2026 22:41:56".
QString StartSentence(const FieldSet& fields, const QLocale& locale, DateTime today);

// After "Until this end": "Duration 11 minutes 56 seconds".
QString DurationSentence(const FieldSet& fields);

// After a paste the field took: what it holds now and, for an amount read in
// powers of 1000, as what ("94.3 Mbit/s counted in powers of 1000: 89.931
// Mbit/s"); else "Pasted: 700 MiB".
QString PasteSentence(const Field& field);

// What a field holds, as a step leaves it or Escape puts it back: a number
// with its unit ("3,601 seconds", "5 MiB"), a time or a date whole.
QString ValueWords(const Field& field);

// After Escape: "Put back: 700 MiB".
QString PutBackSentence(const Field& field);

// After Ctrl+Shift+C: "Summary copied", or when the value waiting in the
// field was taken first, "Taken: 700 MiB".
QString SummaryCopiedSentence();
QString TakenSentence(const Field& field);

}  // namespace veldrum::ui
