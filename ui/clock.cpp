// SPDX-FileCopyrightText: 2026 The Veldrum developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "clock.h"

#include <QDateTime>
#include <QTimeZone>
#include <memory>
#include <optional>

namespace veldrum::ui {
namespace {

// 1 January 1970, the epoch of Qt's milliseconds, counted as a DateTime.
constexpr int64_t kEpochMs = int64_t{25'569} * kMsPerDay;

UtcOffset ZoneOf(const QTimeZone& zone) {
    return [zone](DateTime utc) {
        const QDateTime at = QDateTime::fromMSecsSinceEpoch(utc.ms - kEpochMs, QTimeZone::utc());
        return int64_t{zone.offsetFromUtc(at)} * 1000;
    };
}

}  // namespace

DateTime LocalNow() {
    // Only the wall-clock parts are taken, so no time zone rule touches the value.
    const QDateTime now = QDateTime::currentDateTime();
    const QDate d = now.date();
    const QTime t = now.time();
    return FromCivil({d.year(), static_cast<unsigned>(d.month()), static_cast<unsigned>(d.day()),
                      t.hour(), t.minute(), t.second(), t.msec()});
}

UtcOffset LocalZone() {
    // Read at the first question, after the window shows: its first fields ask none.
    auto zone = std::make_shared<std::optional<UtcOffset>>();
    return [zone](DateTime utc) {
        if (!zone->has_value()) {
            zone->emplace(ZoneOf(QTimeZone::systemTimeZone()));
        }
        return (**zone)(utc);
    };
}

UtcOffset NamedZone(const QByteArray& ianaName) {
    const QTimeZone zone(ianaName);
    return zone.isValid() ? ZoneOf(zone) : UtcOffset(UtcOffsetOfUtc);
}

int64_t UtcOffsetOfUtc(DateTime) {
    return 0;
}

}  // namespace veldrum::ui
