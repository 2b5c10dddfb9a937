// SPDX-FileCopyrightText: 2026 The Veldrum developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "summary.h"

#include <QCoreApplication>
#include <QDate>
#include <QLineEdit>
#include <QStringList>
#include <array>

#include "calc/derived.h"
#include "calc/number_text.h"
#include "calc/pins.h"
#include "calc/quantity_text.h"
#include "calc/volume.h"
#include "descriptions.h"
#include "fitted_view.h"
#include "limit_menu.h"
#include "progress_notice.h"
#include "waiting_mark.h"

namespace veldrum::ui {

QString WindowSummary(const FieldSet& fields, const QString& lineRate, const QString& progress) {
    // The units a person quotes: a size in MiB and GiB, a speed in Mbit/s and MB/s.
    auto shown = [&fields](int tag) { return QString::fromStdString(fields.Find(tag)->Text()); };
    // Every number grouped, as the sizes are, so that none reads as another.
    auto values = [&](std::initializer_list<int> tags) {
        QStringList parts;
        for (int tag : tags) {
            const std::string grouped = GroupDigits(fields.Find(tag)->Text(), fields.FieldLocale());
            parts << CountOf(*FindField(tag), QString::fromStdString(grouped));
        }
        return parts.join(QStringLiteral(", "));
    };
    const Locale& numbers = fields.FieldLocale();
    const long double bytes = fields.Numeric(tag::Bytes).Value();
    const long double bytesPerSecond = fields.Numeric(tag::BytesPerSec).Value();
    const QString si =
        SiReading(*FindField(tag::MbitPerSec), fields.Numeric(tag::BitsPerSec).Value(), numbers);
    QStringList lines{
        QCoreApplication::translate("Summary", "Size: %1")
            .arg(values({tag::Bytes, tag::MiB, tag::GiB})),
    };
    // The size in SI is read in its largest unit that shows at least 1.
    const std::array siUnits{FindField(tag::KiB), FindField(tag::MiB), FindField(tag::GiB),
                             FindField(tag::TiB)};
    const FieldInfo* siSize =
        *LargestShowingOne(siUnits, bytes, [](const FieldInfo* f) { return SiFactor(*f); });
    if (const QString sizeSi = SiReading(*siSize, bytes, numbers); !sizeSi.isEmpty()) {
        lines << QCoreApplication::translate("Limits", "Size in SI: %1").arg(sizeSi);
    }
    lines << QCoreApplication::translate("Summary", "Speed: %1")
                 .arg(values({tag::MbitPerSec, tag::MBPerSec}));
    if (!si.isEmpty()) {
        lines << QCoreApplication::translate("Summary", "Speed in SI: %1").arg(si);
    }
    if (!lineRate.isEmpty()) {
        lines << QCoreApplication::translate("Summary", "Line rate: %1").arg(lineRate);
    }
    if (const QString volume = VolumeReading(bytesPerSecond, numbers); !volume.isEmpty()) {
        lines << QCoreApplication::translate("Limits", "Speed moves: %1").arg(volume);
    }
    lines << LimitLines(bytesPerSecond);
    // "1 day", "2 days": the language's plural of the whole days shown.
    const auto days = static_cast<int>(fields.Numeric(tag::DurationDays).Value());
    lines << QCoreApplication::translate("Summary", "Time: %1")
                 .arg(values({tag::Seconds, tag::Hours}))
          << QCoreApplication::translate("Summary", "Duration: %n day(s) %1",
                                         "whole days, then the time of day", days)
                 .arg(shown(tag::DurationTime))
          << QCoreApplication::translate("Summary", "Start: %1 %2")
                 .arg(shown(tag::DateStart), shown(tag::TimeStart))
          << QCoreApplication::translate("Summary", "End: %1 %2")
                 .arg(shown(tag::DateEnd), shown(tag::TimeEnd));
    if (!progress.isEmpty()) {
        lines << ProgressSource(progress);
    }
    return lines.join(QLatin1Char('\n')) + QLatin1Char('\n');
}

QString WithSiReading(const QString& text, const Field& field, const FieldSet& fields,
                      const QString& lineRate) {
    if (field.Kind() != FieldKind::Numeric) {
        return text;
    }
    const FieldInfo& info = field.Info();
    const long double base = UnroundedAmount(fields, field);
    QString described = text;
    for (const QString& reading :
         {SiReading(info, base, fields.FieldLocale()),
          QuantityOf(info.group) == Quantity::Speed
              ? VolumeReading(BytesPerSecond(info.group, base), fields.FieldLocale())
              : QString()}) {
        if (!reading.isEmpty()) {
            described += QStringLiteral("\n= ") + reading;
        }
    }
    // The line beside what the data moves at, which the fields show.
    if (QuantityOf(info.group) == Quantity::Speed && !lineRate.isEmpty()) {
        described += QLatin1Char('\n') + lineRate;
    }
    return described;
}

QString FieldToolTip(const QWidget* widget, const Field& field, const FieldSet& fields,
                     const QLocale& locale, DateTime now, const QString& lineRate) {
    QString tip = widget->toolTip();
    // A date is named in full, weekday included, as it reads now.
    if (field.Kind() == FieldKind::Date) {
        const DateTime value = fields.Date(field.Tag()).Read(now);
        const CivilDateTime c = Civil(value);
        const QDate date(c.year, static_cast<int>(c.month), static_cast<int>(c.day));
        if (value != DateTime{}) {
            tip = locale.toString(date, QLocale::LongFormat);
            if (field.Tag() == tag::DateEnd) {
                tip += QLatin1Char('\n') + UntilEndToolTip();
            }
        }
    }
    tip = WithSiReading(tip, field, fields, lineRate);
    if (field.UserChanged()) {
        tip += QLatin1Char('\n') + WaitingMark::ToolTipLine();
    }
    // A field greyed out by a lock says so, and how to lift it.
    if (!field.Enabled()) {
        tip += QLatin1Char('\n') + PinToolTip(PinOf(field.Info()), true);
    }
    // A text wider than its field shows smaller or shortened; here it is whole.
    const auto* edit = qobject_cast<const QLineEdit*>(widget);
    if (edit == nullptr) {
        edit = widget->findChild<const QLineEdit*>();
    }
    if (edit != nullptr && FittedView::TooLong(edit)) {
        tip = edit->text() + QLatin1Char('\n') + tip;
    }
    return tip;
}

}  // namespace veldrum::ui
