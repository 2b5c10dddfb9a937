// SPDX-FileCopyrightText: 2026 The Veldrum developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "system_locale.h"

#include <langinfo.h>
#include <locale.h>

namespace veldrum::ui {
namespace {

// The first character between two fields of a date or time format, or nothing.
QString SeparatorIn(const QString& format) {
    bool seenField = false;
    for (const QChar c : format) {
        if (c.isLetter()) {
            seenField = true;
        } else if (seenField && c != QLatin1Char('\'')) {
            return QString(c);
        }
    }
    return {};
}

bool IsAsciiPunctuation(const QString& s) {
    return s.size() == 1 && s[0].unicode() < 128 && s[0].isPunct();
}

// Whether the C library's short date for the locale (what `date +%x` shows)
// has a four-digit year; false where the system has no such locale.
bool CLibraryFourDigitYear(const QLocale& locale) {
    // The system's own from the environment, another by its name.
    const QByteArray name =
        locale == QLocale::system() ? QByteArray() : locale.name().toLatin1() + ".UTF-8";
    const locale_t c = newlocale(LC_TIME_MASK, name.constData(), locale_t{});
    if (c == locale_t{}) {
        return false;
    }
    const QByteArray format(nl_langinfo_l(D_FMT, c));
    freelocale(c);
    return format.contains("%Y") || format.contains("%F");
}

}  // namespace

Locale FromQLocale(const QLocale& locale) {
    Locale out;
    out.decimal = locale.decimalPoint().toStdString();
    out.thousands = locale.groupSeparator().toStdString();

    // Times are always 24-hour "HH:mm:ss"; a locale whose short format shows no
    // usable separator (none, a space, or a non-ASCII sign) gets ':'.
    const QString timeSeparator = SeparatorIn(locale.timeFormat(QLocale::ShortFormat));
    if (IsAsciiPunctuation(timeSeparator)) {
        out.time = timeSeparator.toStdString();
    }

    const QString format = locale.dateFormat(QLocale::ShortFormat);
    const qsizetype d = format.indexOf(QLatin1Char('d'));
    const qsizetype m = format.indexOf(QLatin1Char('M'));
    const qsizetype y = format.indexOf(QLatin1Char('y'));
    const QString dateSeparator = SeparatorIn(format);
    const bool numericMonth = !format.contains(QStringLiteral("MMM"));
    if (d < 0 || m < 0 || y < 0 || !numericMonth || !IsAsciiPunctuation(dateSeparator)) {
        // A month in words (the C locale's "d MMM yyyy") or an odd separator:
        // the unambiguous ISO order, 2024-05-06.
        out.order = DateOrder::YMD;
        out.date = std::string(1, '-');
        out.fourDigitYear = true;
        return out;
    }
    out.order = y < m ? DateOrder::YMD : (d < m ? DateOrder::DMY : DateOrder::MDY);
    out.date = dateSeparator.toStdString();
    // Linux has a second short date, the C library's: four digits if either
    // writes them, so that no typed year is cut to two.
    out.fourDigitYear = format.contains(QStringLiteral("yyyy")) || CLibraryFourDigitYear(locale);
    return out;
}

}  // namespace veldrum::ui
