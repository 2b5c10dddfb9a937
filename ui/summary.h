// SPDX-FileCopyrightText: 2026 The Veldrum developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The texts the window makes of its fields as they stand: the summary for
// the clipboard, and the tooltips with the readings in SI units.

#include <QLocale>
#include <QString>

#include "calc/field_set.h"

class QWidget;

namespace veldrum::ui {

// A short plain-text account of the fields. `lineRate`: what the speed
// field says of the line while the speed is a line's; `progress`: the
// reading of the progress line the fields still show the numbers of. Each
// is left out where empty.
QString WindowSummary(const FieldSet& fields, const QString& lineRate, const QString& progress);

// The text with a size's or speed's reading in SI units below it, from its
// unrounded quantity, what a speed moves in a day and in 30 days, and
// `lineRate` below a speed: for its tooltip and what a screen reader reads.
QString WithSiReading(const QString& text, const Field& field, const FieldSet& fields,
                      const QString& lineRate);

// The field's tooltip as it shows now: the unit's factor or the date in
// full, the readings, the marks' and the lock's lines, and the whole text
// when it does not fit the field.
QString FieldToolTip(const QWidget* widget, const Field& field, const FieldSet& fields,
                     const QLocale& locale, DateTime now, const QString& lineRate);

}  // namespace veldrum::ui
