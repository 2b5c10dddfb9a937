// SPDX-FileCopyrightText: 2026 The Veldrum developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "derived_sentence.h"

#include <QCoreApplication>
#include <QDate>
#include <QStringList>
#include <array>
#include <chrono>

#include "calc/quantity_text.h"
#include "descriptions.h"

namespace veldrum::ui {
namespace {

// Puts into words, for a listener, what a calculation derived. DerivedSentence picks a builder by
// quantity: the time sentence joins the seconds, the duration in words and the end, while speed
// and size first let Quoted choose the unit to say. Amounts are mostly taken as the fields show
// them, and the numeric values decide which sentence or unit applies. Nothing is kept between
// calls, so the fields have to hold their final values before the sentence is asked for.
QString Tr(const char* source) {
    return QCoreApplication::translate("Announcement", source);
}

// The tag has to belong to a field of the set, since the result of Find is dereferenced directly.
QString Shown(const FieldSet& fields, int tag) {
    return QString::fromStdString(fields.Find(tag)->Text());
}

// A count of a time unit, singular for one: the counts spoken are never 0
// but for a duration of nothing, where every language here says the plural.
struct CountWords {
    const char* one;
    const char* many;  // %1: the count as the field shows it
};

// The macro only marks the literals for translation. The lookup happens at run time in Count,
// whose context has to stay the same as the one marked here.
constexpr CountWords kDays{QT_TRANSLATE_NOOP("Announcement", "1 day"),
                           QT_TRANSLATE_NOOP("Announcement", "%1 days")};
constexpr CountWords kHours{QT_TRANSLATE_NOOP("Announcement", "1 hour"),
                            QT_TRANSLATE_NOOP("Announcement", "%1 hours")};
constexpr CountWords kMinutes{QT_TRANSLATE_NOOP("Announcement", "1 minute"),
                              QT_TRANSLATE_NOOP("Announcement", "%1 minutes")};
constexpr CountWords kSeconds{QT_TRANSLATE_NOOP("Announcement", "1 second"),
                              QT_TRANSLATE_NOOP("Announcement", "%1 seconds")};

// The count is compared as text: "1" gives "1 second", but "1.000" gives "1.000 seconds".
QString Count(const CountWords& words, const QString& count) {
    return CountIn("Announcement", words.one, words.many, count);
}

}  // namespace

QString DurationWords(const FieldSet& fields) {
    const auto days = static_cast<int64_t>(fields.Numeric(tag::DurationDays).Value());
    // The integer division drops the fraction of a second: 716,800 ms become 716 s, which split
    // into 0 hours, 11 minutes and 56 seconds.
    const std::chrono::hh_mm_ss time{
        std::chrono::seconds(MsOfDay(fields.Time(tag::DurationTime).Read()) / 1000)};
    const std::array parts{std::pair{&kDays, days},
                           std::pair{&kHours, int64_t{time.hours().count()}},
                           std::pair{&kMinutes, int64_t{time.minutes().count()}},
                           std::pair{&kSeconds, int64_t{time.seconds().count()}}};
    QStringList words;
    for (const auto& [unit, count] : parts) {
        if (count != 0) {
            words << Count(*unit, QString::number(count));
        }
    }
    // Less than a second also ends here, as its milliseconds were dropped above: 400 ms are "0
    // seconds".
    return words.isEmpty() ? Count(kSeconds, QStringLiteral("0")) : words.join(QLatin1Char(' '));
}

QString EndWords(const FieldSet& fields, const QLocale& locale, DateTime today) {
    const CivilDateTime end = Civil(fields.Date(tag::DateEnd).Read(today));
    const QDate date(end.year, static_cast<int>(end.month), static_cast<int>(end.day));
    // The text is checked as well as the date, so an empty field gives no end whatever date Read
    // returned for it.
    if (Shown(fields, tag::DateEnd).isEmpty() || !date.isValid()) {
        return {};
    }
    // Only the date is written by the locale; the time is repeated just as its field shows it.
    return locale.toString(date, QLocale::LongFormat) + QLatin1Char(' ') +
           Shown(fields, tag::TimeEnd);
}

namespace {

QString TimeSentence(const FieldSet& fields, const QLocale& locale, DateTime today) {
    // Taken from the field's text, so it keeps the fraction that DurationWords leaves out.
    const QString seconds = Count(kSeconds, Shown(fields, tag::Seconds));
    const QString ends = EndWords(fields, locale, today);
    // Under a minute the duration in words is only the seconds again.
    if (fields.Numeric(tag::Seconds).Value() < 60) {
        if (ends.isEmpty()) {
            return Tr(QT_TRANSLATE_NOOP("Announcement", "Time derived: %1")).arg(seconds);
        }
        // Both texts go in with one call, which replaces the markers in a single pass; a percent
        // sign inside a text is not read as a marker.
        return Tr(QT_TRANSLATE_NOOP("Announcement", "Time derived: %1, ends %2"))
            .arg(seconds, ends);
    }
    if (ends.isEmpty()) {
        return Tr(QT_TRANSLATE_NOOP("Announcement", "Time derived: %1, %2"))
            .arg(seconds, DurationWords(fields));
    }
    return Tr(QT_TRANSLATE_NOOP("Announcement", "Time derived: %1, %2, ends %3"))
        .arg(seconds, DurationWords(fields), ends);
}

// The unit a person quotes, or the base unit when that one shows nothing of
// a quantity that is there.
const FieldInfo& Quoted(const FieldSet& fields, int quoted, int base) {
    // With 0 in the quoted field and 100 in the base field the base unit is spoken; with 0 in both
    // the quoted unit stays.
    const bool shows = fields.Numeric(quoted).Value() != 0 || fields.Numeric(base).Value() == 0;
    return fields.Find(shows ? quoted : base)->Info();
}

QString WithUnit(const FieldSet& fields, const FieldInfo& field) {
    return Shown(fields, field.tag) + QLatin1Char(' ') + UnitCaption(field);
}

QString SpeedSentence(const FieldSet& fields) {
    const FieldInfo& field = Quoted(fields, tag::MbitPerSec, tag::BitsPerSec);
    // A unit without a prefix reads the same in SI, so a second number would only repeat the
    // first.
    if (SiFactor(field) <= 1) {
        return Tr(QT_TRANSLATE_NOOP("Announcement", "Speed derived: %1"))
            .arg(WithUnit(fields, field));
    }
    // Computed from the bit/s and not from the number shown, so that it is not rounded twice. The
    // fields' own locale makes both numbers look alike.
    const QString inSi =
        SiAmount(field, fields.Numeric(tag::BitsPerSec).Value(), fields.FieldLocale());
    return Tr(QT_TRANSLATE_NOOP("Announcement", "Speed derived: %1, %2 in SI units"))
        .arg(WithUnit(fields, field), inSi);
}

}  // namespace

QString DerivedSentence(Quantity derived, const FieldSet& fields, const QLocale& locale,
                        DateTime today) {
    switch (derived) {
        case Quantity::Time:
            return TimeSentence(fields, locale, today);
        case Quantity::Speed:
            return SpeedSentence(fields);
        case Quantity::Size:
            return Tr(QT_TRANSLATE_NOOP("Announcement", "Size derived: %1"))
                .arg(WithUnit(fields, Quoted(fields, tag::MiB, tag::Bytes)));
        // None leaves the switch for the empty string below, which a caller can take as nothing to
        // say.
        case Quantity::None:
            break;
    }
    return {};
}

}  // namespace veldrum::ui
