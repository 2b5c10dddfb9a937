// SPDX-FileCopyrightText: 2026 The Veldrum developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "progress_notice.h"

#include <QCoreApplication>

#include "calc/volume.h"
#include "descriptions.h"

namespace veldrum::ui {
namespace {

// Looks up an already marked string. The context here must stay the same "Progress" that each
// QT_TRANSLATE_NOOP names, or the lookup misses and the English source is shown.
QString Tr(const char* source) {
    return QCoreApplication::translate("Progress", source);
}

// Reads the bytes as UTF-8, which is what fromStdString expects.
QString Text(const std::string& s) {
    return QString::fromStdString(s);
}

// QuoteAmount picks number and unit together for the group, so the two must be shown as a pair;
// the number alone says nothing of its scale.
QString Amount(long double base, Group group, const Locale& locale) {
    const QuotedAmount quoted = QuoteAmount(base, group, locale);
    return Text(quoted.number) + QLatin1Char(' ') + UnitCaption(*quoted.unit);
}

QString Tool(const ProgressLine& line) {
    return Text(std::string(ToolName(line.tool)));
}

// The tool's figure as it printed it, and the window's beside it.
QString Figure(const std::string& printed, long double base, Group group, const Locale& locale) {
    const QString window = Amount(base, group, locale);
    // A figure the tool did not print has only the window's form. Otherwise a printed "512M"
    // beside a window figure of 512 MiB reads "512M (512 MiB)".
    if (printed.empty()) {
        return window;
    }
    // Both strings go into one arg() call, which fills the places in a single pass: a "%2" inside
    // the tool's text stays text. Chained calls would replace it.
    return Tr(QT_TRANSLATE_NOOP("Progress", "%1 (%2)")).arg(Text(printed), window);
}

// Which of the line's numbers the total and the rate came from.
QString Basis(const ProgressLine& line, QString notice) {
    // The basis is told only with a total. The note on the rate below stands apart from it, so a
    // line may get both, the total's first. Each step puts the notice so far in as an argument and
    // never uses it as the format, so percent signs in it survive.
    if (line.total) {
        switch (line.basis) {
            case ProgressBasis::Percent:
                notice = Tr(QT_TRANSLATE_NOOP("Progress", "%1; the total from the percentage"))
                             .arg(notice);
                break;
            case ProgressBasis::Eta:
                notice = Tr(QT_TRANSLATE_NOOP("Progress", "%1; the total from %2's ETA and rate"))
                             .arg(notice, Tool(line));
                break;
            case ProgressBasis::Window:
                notice =
                    Tr(QT_TRANSLATE_NOOP(
                           "Progress",
                           "%1; the total is the size the window had, which the line agrees with"))
                        .arg(notice);
                break;
            // A total printed in the line itself needs no explanation.
            case ProgressBasis::Line:
            case ProgressBasis::None:
                break;
        }
    }
    switch (line.rateFrom) {
        case ProgressRate::Bits:
            notice = Tr(QT_TRANSLATE_NOOP("Progress", "%1; the rate is in bits, as %2's ETA tells"))
                         .arg(notice, Tool(line));
            break;
        case ProgressRate::Eta:
            notice = Tr(QT_TRANSLATE_NOOP(
                            "Progress", "%1; the rate disagrees with %2's ETA, so the ETA counts"))
                         .arg(notice, Tool(line));
            break;
        case ProgressRate::Average:
            notice =
                Tr(QT_TRANSLATE_NOOP(
                       "Progress",
                       "%1; the rate disagrees with %2's ETA, so the average it comes from counts"))
                    .arg(notice, Tool(line));
            break;
        case ProgressRate::Line:
            break;
    }
    return notice;
}

}  // namespace

// Goes from the line that tells least to the one that tells most, each case returning, so the
// later ones can count on a total being there.
QString ProgressReading(const ProgressLine& line, const ProgressPlan& plan, const Locale& locale) {
    const QString done = Figure(line.doneText, line.done, Group::Size, locale);
    const QString rate = Figure(line.rateText, line.rate, Group::SpeedBytes, locale);
    // Both tests are needed: a tool that printed a zero amount has a doneText, and falls to the
    // next case, which shows that zero as done.
    if (!line.total && line.done == 0 && line.doneText.empty()) {
        return Tr(QT_TRANSLATE_NOOP("Progress",
                                    "%1: at %2; the line has no total, so the speed only"))
            .arg(Tool(line), rate);
    }
    if (!line.total) {
        return Tr(QT_TRANSLATE_NOOP("Progress",
                                    "%1: %2 done at %3; the line has no total, so the speed only"))
            .arg(Tool(line), done, rate);
    }
    // pv -a -r -e: no size, only what its ETA leaves.
    if (line.done == 0 && line.doneText.empty()) {
        const QString left = Amount(ProgressLeft(line), Group::Size, locale);
        // The macro only marks the literal for extraction and leaves it untranslated; Tr() looks
        // up the chosen one at the end. Each form is a whole sentence, so a translator can order
        // its parts freely.
        const char* form = QT_TRANSLATE_NOOP("Progress", "%1: %2 left at %3");
        if (plan.why == ProgressWhy::SizeLocked) {
            form = QT_TRANSLATE_NOOP("Progress",
                                     "%1: %2 left at %3; the size is locked, so the speed only");
        } else if (plan.why == ProgressWhy::SpeedLocked) {
            form = QT_TRANSLATE_NOOP(
                "Progress", "%1: %2 left at %3; the speed is locked, so what is left only");
        }
        return Tr(form).arg(Tool(line), left, rate);
    }
    // The total is dereferenced here only because the lines without one have returned above.
    const QString total = Figure(line.totalText, *line.total, Group::Size, locale);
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

// Reads the time left and the end out of the fields, so the pasted values must already be in them
// when this is called. The parts are then added in a fixed order: time left, the tool's ETA, its
// elapsed time, and last where the numbers came from.
QString ProgressNotice(const QString& reading, const ProgressLine& line, const FieldSet& fields) {
    QString notice = reading;
    // The time the size and the speed give, 0 too.
    const long double seconds = fields.Numeric(tag::Seconds).Value();
    // With no bytes left there is no end worth telling; the tool's own times below are still
    // added.
    if (fields.Numeric(tag::Bytes).Value() > 0) {
        // The end's date only where it is another day than the start's.
        QString end = Text(fields.Find(tag::TimeEnd)->Text());
        const std::string& endDate = fields.Find(tag::DateEnd)->Text();
        // The dates are compared as the texts the fields show. An end on the start's day gives the
        // time alone, one on a later day the date, a space and the time.
        if (endDate != fields.Find(tag::DateStart)->Text()) {
            end = Text(endDate) + QLatin1Char(' ') + end;
        }
        notice = Tr(QT_TRANSLATE_NOOP("Progress", "%1 — %2 left, ends %3"))
                     .arg(notice, Text(HoursMinutesSeconds(seconds)), end);
    }
    // The tool's ETA is quoted as printed, not recalculated, so a difference from the window's
    // time stays visible.
    if (!line.eta.empty()) {
        notice = Tr(QT_TRANSLATE_NOOP("Progress", "%1; %2 says %3"))
                     .arg(notice, Tool(line), Text(line.eta));
    }
    if (!line.elapsed.empty()) {
        notice = Tr(QT_TRANSLATE_NOOP("Progress", "%1; %2 has taken %3 so far"))
                     .arg(notice, Tool(line), Text(line.elapsed));
    }
    return Basis(line, notice);
}

// The plan's reason comes before the line's own: with the time locked the answer is the same
// whatever the line says, and names no tool, as the lock is in the window.
QString ProgressRefusal(const ProgressLine& line, const ProgressPlan& plan) {
    switch (plan.why) {
        case ProgressWhy::TimeLocked:
            return Tr(QT_TRANSLATE_NOOP("Progress", "Unlock the time to read a progress line"));
        case ProgressWhy::NoTotalNoSpeed:
            return Tr(QT_TRANSLATE_NOOP("Progress",
                                        "%1: the line has no total, and the speed is locked"))
                .arg(Tool(line));
        // The other reasons, a locked size or speed among them, have no message here, so the
        // line's own refusal decides.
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
        case ProgressRefusal::Cut:
            return Tr(QT_TRANSLATE_NOOP("Progress", "%1: the line is cut: copy it whole"))
                .arg(Tool(line));
        case ProgressRefusal::None:
            break;
    }
    // Neither the plan nor the line gave a reason with a message: the result is an empty string.
    return {};
}

QString ProgressSource(const QString& reading) {
    return Tr(QT_TRANSLATE_NOOP("Progress", "From a progress line: %1")).arg(reading);
}

}  // namespace veldrum::ui
