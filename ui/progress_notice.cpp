// SPDX-FileCopyrightText: 2026 The Veldrum developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "progress_notice.h"

#include <QCoreApplication>

#include "descriptions.h"

namespace veldrum::ui {
namespace {

QString Tr(const char* source) {
    return QCoreApplication::translate("Progress", source);
}

QString Text(const std::string& s) {
    return QString::fromStdString(s);
}

QString Amount(long double base, Group group, const Locale& locale) {
    const QuotedAmount quoted = QuoteAmount(base, group, locale);
    return Text(quoted.number) + QLatin1Char(' ') + UnitCaption(*quoted.unit);
}

QString Tool(const ProgressLine& line) {
    return Text(std::string(ToolName(line.tool)));
}

QString Refusal(const ProgressLine& line, const ProgressPlan& plan) {
    switch (plan.why) {
        case ProgressWhy::TimeLocked:
            return Tr(QT_TRANSLATE_NOOP("Progress", "Unlock the time to read a progress line"));
        case ProgressWhy::NoTotalNoSpeed:
            return Tr(QT_TRANSLATE_NOOP("Progress",
                                        "%1: the line has no total, and the speed is locked"))
                .arg(Tool(line));
        default:
            break;
    }
    switch (line.refusal) {
        case ProgressRefusal::Finished:
            return Tr(QT_TRANSLATE_NOOP("Progress",
                                        "%1: the transfer has finished, no time is left"))
                .arg(Tool(line));
        case ProgressRefusal::NoRate:
            return Tr(QT_TRANSLATE_NOOP("Progress", "%1: the line has no rate yet"))
                .arg(Tool(line));
        case ProgressRefusal::Summary:
            return Tr(QT_TRANSLATE_NOOP("Progress", "%1: a summary, not a progress line"))
                .arg(Tool(line));
        case ProgressRefusal::None:
            break;
    }
    return {};
}

}  // namespace

QString ProgressReading(const ProgressLine& line, const ProgressPlan& plan, const Locale& locale) {
    const QString done = Amount(line.done, Group::Size, locale);
    const QString rate = Amount(line.rate, Group::SpeedBytes, locale);
    if (!line.total) {
        return Tr(QT_TRANSLATE_NOOP("Progress",
                                    "%1: %2 done at %3; the line has no total, so the speed only"))
            .arg(Tool(line), done, rate);
    }
    const QString total = Amount(*line.total, Group::Size, locale);
    const char* form = QT_TRANSLATE_NOOP("Progress", "%1: %2 of %3 done at %4");
    if (plan.why == ProgressWhy::SizeLocked) {
        form = QT_TRANSLATE_NOOP("Progress",
                                 "%1: %2 of %3 done at %4; the size is locked, so the speed only");
    } else if (plan.why == ProgressWhy::SpeedLocked) {
        form = QT_TRANSLATE_NOOP(
            "Progress", "%1: %2 of %3 done at %4; the speed is locked, so what is left only");
    }
    return Tr(form).arg(Tool(line), done, total, rate);
}

QString ProgressNotice(const ProgressLine& line, const ProgressPlan& plan, const FieldSet& fields) {
    if (plan.take == ProgressTake::Refused) {
        return Refusal(line, plan);
    }
    QString notice = ProgressReading(line, plan, fields.FieldLocale());
    // The time the size and the speed give, 0 too.
    const long double seconds = fields.Numeric(tag::Seconds).Value();
    if (fields.Numeric(tag::Bytes).Value() > 0) {
        // The end's date only where it is another day than the start's.
        QString end = Text(fields.Find(tag::TimeEnd)->Text());
        const std::string& endDate = fields.Find(tag::DateEnd)->Text();
        if (endDate != fields.Find(tag::DateStart)->Text()) {
            end = Text(endDate) + QLatin1Char(' ') + end;
        }
        notice = Tr(QT_TRANSLATE_NOOP("Progress", "%1 — %2 left, ends %3"))
                     .arg(notice, Text(HoursMinutesSeconds(seconds)), end);
    }
    if (!line.eta.empty()) {
        notice = Tr(QT_TRANSLATE_NOOP("Progress", "%1; %2 says %3"))
                     .arg(notice, Tool(line), Text(line.eta));
    }
    return notice;
}

QString ProgressSource(const QString& reading) {
    return Tr(QT_TRANSLATE_NOOP("Progress", "From a progress line: %1")).arg(reading);
}

}  // namespace veldrum::ui
