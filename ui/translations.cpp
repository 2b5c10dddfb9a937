// SPDX-FileCopyrightText: 2026 The Veldrum developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "translations.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QLocale>
#include <QPointer>
#include <QTranslator>

namespace veldrum::ui {
namespace {

QPointer<QTranslator> ours;
QPointer<QTranslator> qts;
QPointer<QTranslator> plurals;  // English's own: "1 day", "2 days"

void Remove(QPointer<QTranslator>& translator) {
    if (translator != nullptr) {
        QCoreApplication::removeTranslator(translator);
        delete translator;
    }
}

// A translator for the catalogue in the directory, or none. Loading a
// name such as "veldrum_de_DE" falls back to "veldrum_de".
QTranslator* Load(const QString& name, const QString& directory) {
    auto* translator = new QTranslator(QCoreApplication::instance());
    if (translator->load(name, directory) && !translator->isEmpty()) {
        QCoreApplication::installTranslator(translator);
        return translator;
    }
    delete translator;
    return nullptr;
}

}  // namespace

// Installed, the catalogues lie under the data directory beside the
// program's folder (/usr/bin and /usr/share/veldrum/translations); run from
// the build tree, in the build tree's copy of that folder.
QString TranslationDirectory() {
    const QDir installed(QCoreApplication::applicationDirPath() +
                         QStringLiteral("/../" VELDRUM_DATA_TRANSLATIONS));
    if (installed.exists()) {
        return installed.canonicalPath();
    }
    return QStringLiteral(VELDRUM_BUILD_TRANSLATIONS);
}

// The texts stay as written, but a count still needs its English plural.
QString InstallEnglish() {
    plurals = Load(QStringLiteral("plurals_en"), TranslationDirectory());
    return {};
}

QString InstallTranslations(const QStringList& languages) {
    Remove(ours);
    Remove(qts);
    Remove(plurals);
    for (QString language : languages) {
        language.replace(QLatin1Char('-'), QLatin1Char('_'));
        if (language == QLatin1String("en") || language.startsWith(QLatin1String("en_")) ||
            language == QLatin1String("C")) {
            return InstallEnglish();
        }
        ours = Load(QStringLiteral("veldrum_") + language, TranslationDirectory());
        if (ours == nullptr) {
            continue;
        }
        // Qt has no catalogue of its own for some languages but still the
        // older one, which holds the same texts.
        const QString qtDir = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
        qts = Load(QStringLiteral("qtbase_") + language, qtDir);
        if (qts == nullptr) {
            qts = Load(QStringLiteral("qt_") + language, qtDir);
        }
        return ours->language().section(QLatin1Char('_'), 0, 0);
    }
    return InstallEnglish();
}

QStringList UserLanguages() {
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const QByteArray value = qgetenv(variable);
        if (value.isEmpty()) {
            continue;
        }
        if (value == "C" || value == "POSIX" || value.startsWith("C.")) {
            return {};
        }
        return QLocale::system().uiLanguages();
    }
    return {};
}

QStringList TranslatedLanguages() {
    QStringList languages;
    for (const QString& file :
         QDir(TranslationDirectory())
             .entryList({QStringLiteral("veldrum_*.qm")}, QDir::Files, QDir::Name)) {
        languages << file.section(QLatin1Char('_'), 1).section(QLatin1Char('.'), 0, 0);
    }
    return languages;
}

}  // namespace veldrum::ui
