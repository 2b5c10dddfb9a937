// SPDX-FileCopyrightText: 2026 The Veldrum developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QKeySequence>
#include <QString>

#include "calc/field_table.h"
#include "calc/locale.h"

namespace veldrum::ui {

// The caption of a field's unit label, in the user's language where it is
// a word ("Seconds"); symbols stay as they are ("MiB").
QString UnitCaption(const FieldInfo& field);
// A number of the field's unit in a sentence, the word in its singular or
// plural ("1 hour", "3,600 seconds"), a symbol as it is ("100 MiB").
QString CountOf(const FieldInfo& field, const QString& number);
// A number in words from a unit's singular and plural, both translated in
// `context`: the singular for one as a field shows it ("1"), else the plural.
QString CountIn(const char* context, const char* one, const char* many, const QString& number);
// What a screen reader announces for a field ("Size in MiB").
QString AccessibleName(const FieldInfo& field);
// A field's description for a screen reader from the text of its tooltip,
// without the lines that say its name again ("End time", then what Ctrl+D
// does): the reader says the name before it. The name alone where nothing
// else is left, which Orca and Qt take as no description; left empty, Qt
// would give the tooltip instead.
QString DescriptionBesides(const QString& name, const QString& text);
// The name of a date field's drop-down calendar button.
QString CalendarButtonName(int dateTag);
// The exact size of a field's unit in its base unit ("1 MiB = 1,048,576 bytes").
QString UnitToolTip(const FieldInfo& field, const Locale& locale);
// The SI unit of the field's prefix: "GB" for GiB, "Mbit/s" as it is.
QString SiUnit(const FieldInfo& field);
// A quantity in base units, in the SI unit of the field's prefix: "1.500 GB".
QString SiAmount(const FieldInfo& field, long double base, const Locale& locale);
// A size or speed read in the SI unit of the field's prefix, from the
// quantity in base units: "8.192 Mbit/s counted in powers of 1000 (8,192,000
// bit/s)", "1.500 GB counted in powers of 1000 (1,500,000,000 bytes)". Empty
// for nothing and for fields whose unit has no prefix or is no size or speed.
QString SiReading(const FieldInfo& field, long double base, const Locale& locale);
// What a speed moves in a day and in 30 days, in the largest unit that keeps
// the number at least 1 and in powers of 1000 beside it: "253.125 GiB a day
// (271.791 GB), 7.416 TiB in 30 days (8.154 TB)". Empty for no speed.
QString VolumeReading(long double bytesPerSecond, const Locale& locale);

// The command on the end fields that sets the duration to the time from the
// start to that end: its name, its key, and what the end fields' tooltips
// add about it.
QString UntilEndName();
QKeySequence UntilEndShortcut();
QString UntilEndToolTip();
// The notice when its key is pressed outside the end fields.
QString UntilEndElsewhereNotice();

// Pins by tag 1 to 5.
QString PinAccessibleName(int pinTag);
// How to lock the quantity, or while it is locked (`down`) how to unlock it.
QString PinToolTip(int pinTag, bool down);
// The key that acts as a click on the quantity's first pin.
QKeySequence PinShortcut(int pinTag);

}  // namespace veldrum::ui
