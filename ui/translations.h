// SPDX-FileCopyrightText: 2026 The Veldrum developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

namespace veldrum::ui {

// Installs our translation for the first of the languages, in the order and
// spelling of QLocale::uiLanguages() ("de-DE", "fr"), that has one, together
// with Qt's own for the same language (its standard buttons and the context
// menus of the text fields). English comes first among the languages it
// meets, or none of them has a translation: the texts stay as written. Each
// call replaces what the one before installed. Returns the language whose
// translation was installed ("de"), empty for none.
QString InstallTranslations(const QStringList& languages);

// The user's languages, as QLocale::uiLanguages() lists them, but none (so
// English) when the messages' locale is C or POSIX: as with gettext, a
// program run in the C locale speaks English whatever LANGUAGE lists.
QStringList UserLanguages();

// The languages we translate into, English, the texts' own, not among them.
QStringList TranslatedLanguages();

// Where our catalogues are found: the installed ones, else the build tree's.
QString TranslationDirectory();

}  // namespace veldrum::ui
