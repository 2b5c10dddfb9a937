// SPDX-FileCopyrightText: 2026 The Veldrum developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "descriptions.h"

#include <QCoreApplication>
#include <QKeySequence>
#include <QStringList>
#include <array>

#include "calc/number_text.h"
#include "calc/quantity.h"
#include "calc/quantity_text.h"
#include "calc/rounding.h"
#include "calc/volume.h"
#include "core_text.h"

namespace veldrum::ui {
namespace {

// Holds the wording for fields, units and pins and fills it with formatted numbers. Constant
// tables keep the source texts, keyed by tag, group or factor; small lookups find the row, and the
// public functions translate it on each call and put in the unit, number or shortcut. Because
// translation happens that late, a change of language shows in the next text asked for. The
// context given at the lookup has to match the one the literal was marked with, or the source text
// comes back untranslated.
QString Tr(const char* context, const char* source) {
    return QCoreApplication::translate(context, source);
}

// The unit captions that are words. The units of data (Bytes, KiB, bytes/s,
// kbit/s ...) read the same in every language and are no translator's
// business.
constexpr std::array kUnitWords{
    QT_TRANSLATE_NOOP("Unit", "Seconds"),
    QT_TRANSLATE_NOOP("Unit", "Minutes"),
    QT_TRANSLATE_NOOP("Unit", "Hours"),
    QT_TRANSLATE_NOOP("Unit", "Days"),
};

// A number of a unit that is a word, in a sentence: singular for one, as
// the field shows it ("1"), else plural ("1.500 hours").
struct CountWords {
    // CountOf finds the row by the field's tag, not by its unit.
    int tag;
    const char* one;
    const char* many;  // %1: the number as shown
};

// A field without a row here is written as its number and unit caption, with no singular or
// plural.
constexpr std::array kCountWords{
    CountWords{tag::Bytes, QT_TRANSLATE_NOOP("Counts", "1 byte"),
               QT_TRANSLATE_NOOP("Counts", "%1 bytes")},
    CountWords{tag::Seconds, QT_TRANSLATE_NOOP("Counts", "1 second"),
               QT_TRANSLATE_NOOP("Counts", "%1 seconds")},
    CountWords{tag::Minutes, QT_TRANSLATE_NOOP("Counts", "1 minute"),
               QT_TRANSLATE_NOOP("Counts", "%1 minutes")},
    CountWords{tag::Hours, QT_TRANSLATE_NOOP("Counts", "1 hour"),
               QT_TRANSLATE_NOOP("Counts", "%1 hours")},
    CountWords{tag::Days, QT_TRANSLATE_NOOP("Counts", "1 day"),
               QT_TRANSLATE_NOOP("Counts", "%1 days")},
};

// Whole sentences by group, so that each language orders its own words.
struct GroupWords {
    // The key WordsOf searches for. The four texts after it may be null, so a caller has to rule
    // out the time groups before it translates one.
    Group group;
    const char* named;   // "Size in %1": a field named by its unit
    const char* base;    // the base field's tooltip
    const char* factor;  // "1 %1 = %2 bytes": a unit in base units
    const char* si;      // a quantity read in powers of 1000
};

// The Size row has to stay first, as WordsOf falls back on it. Times and Duration have no texts
// here because their wording goes by factor, in kTimes.
constexpr std::array kGroups{
    GroupWords{Group::Size, QT_TRANSLATE_NOOP("Description", "Size in %1"),
               QT_TRANSLATE_NOOP("Description", "Size in bytes"),
               QT_TRANSLATE_NOOP("Description", "1 %1 = %2 bytes"),
               QT_TRANSLATE_NOOP("Description", "%1 %2 counted in powers of 1000 (%3 bytes)")},
    GroupWords{Group::SpeedBits, QT_TRANSLATE_NOOP("Description", "Speed in %1"),
               QT_TRANSLATE_NOOP("Description", "Speed in bit/s"),
               QT_TRANSLATE_NOOP("Description", "1 %1 = %2 bit/s"),
               QT_TRANSLATE_NOOP("Description", "%1 %2 counted in powers of 1000 (%3 bit/s)")},
    GroupWords{Group::SpeedBytes, QT_TRANSLATE_NOOP("Description", "Speed in %1"),
               QT_TRANSLATE_NOOP("Description", "Speed in bytes/s"),
               QT_TRANSLATE_NOOP("Description", "1 %1 = %2 bytes/s"),
               QT_TRANSLATE_NOOP("Description", "%1 %2 counted in powers of 1000 (%3 bytes/s)")},
    GroupWords{Group::Times, nullptr, nullptr, nullptr, nullptr},
    GroupWords{Group::Duration, nullptr, nullptr, nullptr, nullptr},
};

const GroupWords& WordsOf(Group group) {
    for (const auto& g : kGroups) {
        if (g.group == group) {
            return g;
        }
    }
    return kGroups[0];
}

// The time units by their factor: the name of the field and the size of
// one unit in seconds.
struct TimeWords {
    // Compared with ==, which is exact here because whole numbers of this size have no rounding
    // error in floating point.
    long double factor;
    const char* named;
    // Null for the second itself, whose size in seconds would say nothing; UnitToolTip then uses
    // the name.
    const char* inSeconds;
};

constexpr std::array kTimes{
    TimeWords{1, QT_TRANSLATE_NOOP("Description", "Time in seconds"), nullptr},
    TimeWords{60, QT_TRANSLATE_NOOP("Description", "Time in minutes"),
              QT_TRANSLATE_NOOP("Description", "1 minute = %1 seconds")},
    TimeWords{3600, QT_TRANSLATE_NOOP("Description", "Time in hours"),
              QT_TRANSLATE_NOOP("Description", "1 hour = %1 seconds")},
    TimeWords{86400, QT_TRANSLATE_NOOP("Description", "Time in days"),
              QT_TRANSLATE_NOOP("Description", "1 day = %1 seconds")},
};

const TimeWords& TimeWordsOf(long double factor) {
    for (const auto& t : kTimes) {
        if (t.factor == factor) {
            return t;
        }
    }
    // A factor that is not in the table is worded as seconds.
    return kTimes[0];
}

struct PinWords {
    const char* name;
    const char* toolTip;        // %1: the shortcut
    const char* unlockToolTip;  // the same, while locked
    // Kept with the words so that the key put into the tooltip is the one PinShortcut returns.
    QKeyCombination shortcut;
};

// The two pins of a quantity lock the same thing.
constexpr PinWords kSizePin{
    QT_TRANSLATE_NOOP("Description", "Lock the size"),
    QT_TRANSLATE_NOOP("Description",
                      "Lock the size: its fields are kept and the other two quantities "
                      "follow each other (%1)"),
    QT_TRANSLATE_NOOP("Description", "Unlock the size: its fields can be edited again (%1)"),
    Qt::CTRL | Qt::Key_1};
constexpr PinWords kSpeedPin{
    QT_TRANSLATE_NOOP("Description", "Lock the speed"),
    QT_TRANSLATE_NOOP("Description",
                      "Lock the speed: its fields are kept and the other two quantities "
                      "follow each other (%1)"),
    QT_TRANSLATE_NOOP("Description", "Unlock the speed: its fields can be edited again (%1)"),
    Qt::CTRL | Qt::Key_2};
constexpr PinWords kTimePin{
    QT_TRANSLATE_NOOP("Description", "Lock the time"),
    QT_TRANSLATE_NOOP("Description",
                      "Lock the time: its fields are kept and the other two quantities "
                      "follow each other (%1)"),
    QT_TRANSLATE_NOOP("Description", "Unlock the time: its fields can be edited again (%1)"),
    Qt::CTRL | Qt::Key_3};
// Indexed by pin tag minus 1: tag 1 is the size, 2 and 3 the speed, 4 and 5 the time. The order
// has to follow the tags.
constexpr std::array kPins{kSizePin, kSpeedPin, kSpeedPin, kTimePin, kTimePin};

// The number of a quantity in the SI unit of the field's prefix.
QString SiNumber(const FieldInfo& field, long double base, const Locale& locale) {
    // Three decimals, after division by the SI factor: 1,500,000,000 bytes for a GiB field are
    // 1,500,000,000 / 1,000,000,000, shown as "1.500".
    return QString::fromStdString(
        FormatNumber(RoundedDisplay(base, SiFactor(field)), 3, true, locale));
}

}  // namespace

QString UnitCaption(const FieldInfo& field) {
    // The unit's own text is the key for the translation. A new unit that is a word needs an entry
    // in kUnitWords, or it stays untranslated.
    for (const char* word : kUnitWords) {
        if (field.unit == word) {
            return Tr("Unit", word);
        }
    }
    return Text(field.unit);
}

QString CountIn(const char* context, const char* one, const char* many, const QString& number) {
    // The singular has no %1, so the number is put only into the plural; Qt warns about an
    // argument without a marker.
    return number == QLatin1String("1") ? Tr(context, one) : Tr(context, many).arg(number);
}

QString CountOf(const FieldInfo& field, const QString& number) {
    for (const CountWords& words : kCountWords) {
        if (words.tag == field.tag) {
            return CountIn("Counts", words.one, words.many, number);
        }
    }
    return number + QLatin1Char(' ') + UnitCaption(field);
}

QString AccessibleName(const FieldInfo& field) {
    // These fields are named by their role and not by a unit, so they are settled by tag before
    // group or factor is looked at.
    switch (field.tag) {
        case tag::DurationDays:
            return QCoreApplication::translate("Description", "Duration, whole days");
        case tag::DurationTime:
            return QCoreApplication::translate("Description", "Duration, time of day");
        case tag::TimeStart:
            return QCoreApplication::translate("Description", "Start time");
        case tag::DateStart:
            return QCoreApplication::translate("Description", "Start date");
        case tag::TimeEnd:
            return QCoreApplication::translate("Description", "End time");
        case tag::DateEnd:
            return QCoreApplication::translate("Description", "End date");
        default:
            break;
    }
    // Has to come before the lookups in WordsOf, whose row for this group holds no texts. A factor
    // of 3600 gives "Time in hours".
    if (field.group == Group::Times) {
        return Tr("Description", TimeWordsOf(field.factor).named);
    }
    // Stands before the test for a factor of 1, whose text for the group writes "bytes" in small
    // letters.
    if (field.tag == tag::Bytes) {
        return QCoreApplication::translate("Description", "Size in Bytes");
    }
    // The base unit in the words its description uses ("octets/s").
    if (field.factor == 1) {
        return Tr("Description", WordsOf(field.group).base);
    }
    return Tr("Description", WordsOf(field.group).named).arg(UnitCaption(field));
}

QString DescriptionBesides(const QString& name, const QString& text) {
    QStringList lines = text.split(QLatin1Char('\n'));
    // Only lines at the top are dropped, up to the first that differs; the name further down
    // stays. Case is ignored because name and tooltip can differ in it: "Size in Bytes" is
    // announced where the tooltip has "Size in bytes".
    while (!lines.isEmpty() && lines.first().compare(name, Qt::CaseInsensitive) == 0) {
        lines.removeFirst();
    }
    return lines.isEmpty() ? name : lines.join(QLatin1Char('\n'));
}

QString CalendarButtonName(int dateTag) {
    // Any tag other than the start date's is taken for the end date.
    return dateTag == tag::DateStart
               ? QCoreApplication::translate("Description", "Start date calendar")
               : QCoreApplication::translate("Description", "End date calendar");
}

QString UnitToolTip(const FieldInfo& field, const Locale& locale) {
    // Without a factor there is no unit size to state, so the tooltip is the field's name.
    if (field.factor == 0) {
        return AccessibleName(field);
    }
    const QString factor = QString::fromStdString(FormatNumber(field.factor, 0, true, locale));
    if (field.group == Group::Times || field.group == Group::Duration) {
        const TimeWords& words = TimeWordsOf(field.factor);
        // An hour field gives "1 hour = 3,600 seconds", the seconds field "Time in seconds".
        return words.inSeconds == nullptr ? Tr("Description", words.named)
                                          : Tr("Description", words.inSeconds).arg(factor);
    }
    const GroupWords& words = WordsOf(field.group);
    // The base unit would only be said to equal one of itself, so it gets its plain description.
    if (field.factor == 1) {
        return Tr("Description", words.base);
    }
    // The unit goes in as a symbol without translation, since the units that are words were
    // handled with the time groups above.
    return Tr("Description", words.factor).arg(Text(field.unit), factor);
}

QString SiUnit(const FieldInfo& field) {
    if (field.group == Group::Size) {
        // Sizes need the table because their SI unit has another name, GB for GiB. The row is
        // found by an exact match of the factor; without one the field's own unit is kept.
        for (const SizeUnit& unit : SizeUnits()) {
            if (unit.factor == field.factor) {
                return Text(unit.siUnit);
            }
        }
    }
    return Text(field.unit);
}

QString SiAmount(const FieldInfo& field, long double base, const Locale& locale) {
    // Zero and units without a prefix are not filtered out here, unlike in SiReading; a caller
    // that wants them left out tests first, as SpeedSentence does with SiFactor.
    return SiNumber(field, base, locale) + QLatin1Char(' ') + SiUnit(field);
}

QString SiReading(const FieldInfo& field, long double base, const Locale& locale) {
    const Quantity quantity = QuantityOf(field.group);
    // The quantity is tested because the time groups have no si text to translate. Writing the
    // last test as a negation also turns away NaN, which fails every comparison.
    if ((quantity != Quantity::Speed && quantity != Quantity::Size) || SiFactor(field) <= 1 ||
        !(base > 0)) {
        return {};
    }
    // A whole amount is written without decimals, "1,500,000,000"; one with a fraction keeps
    // three, so 1500.5 is "1,500.500".
    const bool whole = base == static_cast<long double>(Round(base));
    return Tr("Description", WordsOf(field.group).si)
        .arg(SiNumber(field, base, locale), SiUnit(field),
             QString::fromStdString(FormatNumber(base, whole ? 0 : 3, true, locale)));
}

QString VolumeReading(long double bytesPerSecond, const Locale& locale) {
    // Negated so that NaN gives an empty text as well as zero and negative speeds.
    if (!(bytesPerSecond > 0)) {
        return {};
    }
    auto amount = [&locale](long double bytes) {
        // The unit is chosen anew for each amount, so the day may be in GiB while the 30 days are
        // in TiB.
        const Volume v = VolumeOf(bytes);
        auto text = [&locale](long double n, std::string_view unit) -> QString {
            // The amount is already in its unit; the factor of 1 leaves it undivided and only
            // rounds it.
            return QString::fromStdString(FormatNumber(RoundedDisplay(n, 1), 3, true, locale)) +
                   QLatin1Char(' ') + Text(unit);
        };
        return std::pair{text(v.amount, v.unit->unit), text(v.si, v.unit->siUnit)};
    };
    // At 3,145,728 bytes/s a day moves 271,790,899,200 bytes: 253.125 GiB, or 271.791 GB.
    const auto [day, daySi] = amount(bytesPerSecond * kSecondsPerDay);
    const auto [month, monthSi] = amount(bytesPerSecond * kSecondsPer30Days);
    return QCoreApplication::translate("Volume", "%1 a day (%2), %3 in 30 days (%4)")
        .arg(day, daySi, month, monthSi);
}

QString UntilEndName() {
    return QCoreApplication::translate("Description", "Until this end");
}

QKeySequence UntilEndShortcut() {
    // The one place that sets this key; the tooltip and the notice below both take its name from
    // here.
    return Qt::CTRL | Qt::Key_D;
}

QString UntilEndToolTip() {
    // Native text names the key as the platform writes it, so the sentence carries only a marker
    // for it.
    const QString key = UntilEndShortcut().toString(QKeySequence::NativeText);
    return QCoreApplication::translate("Description",
                                       "Until this end (%1): the duration becomes the time from "
                                       "the start to this end")
        .arg(key);
}

QString UntilEndElsewhereNotice() {
    const QString key = UntilEndShortcut().toString(QKeySequence::NativeText);
    return QCoreApplication::translate("Notices",
                                       "%1 works in the end date or time: the duration becomes "
                                       "the time from the start to that end")
        .arg(key);
}

QString PinAccessibleName(int pinTag) {
    // at() throws for a tag outside 1 to 5; a tag of 0 becomes a huge index and is caught as well.
    return Tr("Description", kPins.at(pinTag - 1).name);
}

QKeySequence PinShortcut(int pinTag) {
    // Tags 2 and 3 give the same key, as do 4 and 5. Register it for one pin of a quantity only,
    // since Qt treats a key bound twice in the same scope as ambiguous.
    return kPins.at(pinTag - 1).shortcut;
}

QString PinToolTip(int pinTag, bool down) {
    const PinWords& p = kPins.at(pinTag - 1);
    // The key as the desktop names it in this language ("Strg+1").
    const QString key = QKeySequence(p.shortcut).toString(QKeySequence::NativeText);
    // With pin tag 4 the shortcut is Ctrl+3, not Ctrl+4, because keys count quantities and tags
    // count pins.
    return Tr("Description", down ? p.unlockToolTip : p.toolTip).arg(key);
}

}  // namespace veldrum::ui
