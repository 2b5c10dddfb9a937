// SPDX-FileCopyrightText: 2026 The Veldrum developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "descriptions.h"

#include <array>

#include "calc/number_text.h"
#include "calc/quantity_text.h"
#include "calc/rounding.h"

namespace veldrum::ui {
namespace {

QString Text(std::string_view s) {
    return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}

struct GroupWords {
    Group group;
    const char* quantity;
    const char* baseUnit;  // the plural of the group's base unit
};

constexpr std::array kGroups{
    GroupWords{Group::Size, "Size", "bytes"},
    GroupWords{Group::SpeedBits, "Speed", "bit/s"},
    GroupWords{Group::SpeedBytes, "Speed", "bytes/s"},
    GroupWords{Group::Times, "Time", "seconds"},
    GroupWords{Group::Duration, "Duration", "seconds"},
};

const GroupWords& WordsOf(Group group) {
    for (const auto& g : kGroups) {
        if (g.group == group) {
            return g;
        }
    }
    return kGroups[0];
}

struct PinWords {
    const char* quantity;
    const char* shortcut;
};

// The two pins of a quantity lock the same thing.
constexpr std::array<PinWords, 5> kPins{{
    {"size", "Ctrl+1"},
    {"speed", "Ctrl+2"},
    {"speed", "Ctrl+2"},
    {"time", "Ctrl+3"},
    {"time", "Ctrl+3"},
}};

// "Minutes" -> "minute": the time units are named in the plural.
QString Singular(std::string_view unit) {
    QString s = Text(unit).toLower();
    if (s.endsWith(QLatin1Char('s'))) {
        s.chop(1);
    }
    return s;
}

}  // namespace

QString AccessibleName(const FieldInfo& field) {
    switch (field.tag) {
        case tag::DurationDays:
            return QStringLiteral("Duration, whole days");
        case tag::DurationTime:
            return QStringLiteral("Duration, time of day");
        case tag::TimeStart:
            return QStringLiteral("Start time");
        case tag::DateStart:
            return QStringLiteral("Start date");
        case tag::TimeEnd:
            return QStringLiteral("End time");
        case tag::DateEnd:
            return QStringLiteral("End date");
        default:
            break;
    }
    const QString unit =
        field.group == Group::Times ? Text(field.unit).toLower() : Text(field.unit);
    return QString::fromLatin1(WordsOf(field.group).quantity) + QStringLiteral(" in ") + unit;
}

QString UnitToolTip(const FieldInfo& field, const Locale& locale) {
    if (field.factor == 0) {
        return AccessibleName(field);
    }
    const GroupWords& words = WordsOf(field.group);
    const bool time = field.group == Group::Times || field.group == Group::Duration;
    const QString unit = time ? Singular(field.unit) : Text(field.unit);
    if (field.factor == 1) {
        return QString::fromLatin1(words.quantity) + QStringLiteral(" in ") +
               QString::fromLatin1(words.baseUnit);
    }
    return QStringLiteral("1 ") + unit + QStringLiteral(" = ") +
           QString::fromStdString(FormatNumber(field.factor, 0, true, locale)) + QLatin1Char(' ') +
           QString::fromLatin1(words.baseUnit);
}

QString SiReading(const FieldInfo& field, long double base, const Locale& locale) {
    const bool speed = field.group == Group::SpeedBits || field.group == Group::SpeedBytes;
    const long double si = SiFactor(field);
    if (!speed || si <= 1 || !(base > 0)) {
        return {};
    }
    const bool whole = base == static_cast<long double>(Round(base));
    return QString::fromStdString(FormatNumber(RoundedDisplay(base, si), 3, true, locale)) +
           QLatin1Char(' ') + Text(field.unit) + QStringLiteral(" counted in powers of 1000 (") +
           QString::fromStdString(FormatNumber(base, whole ? 0 : 3, true, locale)) +
           QLatin1Char(' ') + QString::fromLatin1(WordsOf(field.group).baseUnit) + QLatin1Char(')');
}

QString PinAccessibleName(int pinTag) {
    return QStringLiteral("Lock the ") + QString::fromLatin1(kPins.at(pinTag - 1).quantity);
}

QString PinShortcut(int pinTag) { return QString::fromLatin1(kPins.at(pinTag - 1).shortcut); }

QString PinToolTip(int pinTag) {
    const PinWords& p = kPins.at(pinTag - 1);
    return QStringLiteral("Lock the ") + QString::fromLatin1(p.quantity) +
           QStringLiteral(
               ": its fields are kept and the other two quantities follow each other (") +
           QString::fromLatin1(p.shortcut) + QLatin1Char(')');
}

}  // namespace veldrum::ui
