// SPDX-FileCopyrightText: 2026 The Veldrum developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "clock.h"

#include <QDateTime>

namespace veldrum::ui {

DateTime LocalNow() {
    // Only the wall-clock parts are taken, so no time zone rule touches the value.
    const QDateTime now = QDateTime::currentDateTime();
    const QDate d = now.date();
    const QTime t = now.time();
    return FromCivil({d.year(), static_cast<unsigned>(d.month()), static_cast<unsigned>(d.day()),
                      t.hour(), t.minute(), t.second(), t.msec()});
}

}  // namespace veldrum::ui
