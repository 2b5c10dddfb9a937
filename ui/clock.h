// SPDX-FileCopyrightText: 2026 The Veldrum developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>

#include "calc/datetime.h"
#include "calc/time_zone.h"

namespace veldrum::ui {

// The local wall-clock date and time as the system shows it, to the millisecond.
DateTime LocalNow();

// The system's time zone, and one by its IANA name (UTC for a name the
// system does not know).
UtcOffset LocalZone();
UtcOffset NamedZone(const QByteArray& ianaName);
// UTC itself, where no zone is told.
int64_t UtcOffsetOfUtc(DateTime utc);

}  // namespace veldrum::ui
