// SPDX-FileCopyrightText: 2026 The Veldrum developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLocale>
#include <QString>

#include "calc/field_set.h"
#include "calc/quantity.h"

namespace veldrum::ui {

// The duration as the duration fields show it, in words: "1 day 4 hours 26
// minutes 40 seconds", the parts at 0 left out.
QString DurationWords(const FieldSet& fields);
// The end in full, "Thursday, 17 December 2026 10:11:56"; empty without an end date.
QString EndWords(const FieldSet& fields, const QLocale& locale, DateTime today);

// What a screen reader hears after a calculation derived the quantity, in the
// units a person quotes, read from the fields as the calculation left them:
// "Time derived: 716.800 seconds, 11 minutes 56 seconds, ends Thursday,
// 17 December 2026 10:11:56", "Speed derived: 22.756 Mbit/s, 23.861 Mbit/s in
// SI units", "Size derived: 1,433.600 MiB". Empty for None. `locale` names
// the end's day and month; `today` reads its date as the field does.
QString DerivedSentence(Quantity derived, const FieldSet& fields, const QLocale& locale,
                        DateTime today);

}  // namespace veldrum::ui
