// SPDX-FileCopyrightText: 2026 The Veldrum developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The window in every language we ship: each catalogue complete, each text
// translated, and each caption, label and button text inside its room, as
// the window measures it with its own font. Japanese also needs a font with
// its glyphs, for our texts and for the calendar's month and day names.

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QFile>
#include <QGlyphRun>
#include <QGroupBox>
#include <QHash>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSet>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>
#include <QTextLayout>
#include <QTimer>
#include <QToolButton>
#include <QTranslator>
#include <QXmlStreamReader>
#include <memory>
#include <utility>

#include "calc/calculator.h"
#include "calc/datetime.h"
#include "ui/application.h"
#include "ui/date_edit.h"
#include "ui/group_box.h"
#include "ui/main.h"
#include "ui/translations.h"

using veldrum::ui::GroupBox;
using veldrum::ui::InstallTranslations;
using veldrum::ui::TfrmMain;

namespace {

const QStringList kLanguages{QStringLiteral("de"), QStringLiteral("es"), QStringLiteral("fr"),
                             QStringLiteral("ja"), QStringLiteral("sv")};

struct Message {
    QString context, source, translation;
    bool finished = true;
    // A text with a count has a form for each plural of the language.
    QStringList forms = {};
    QString comment = {};
};

// The words the window is drawn with, and its warning: each catalogue must
// carry them, whatever else it holds.
const std::pair<const char*, const char*> kWindowTexts[] = {
    {"Window", "Reset"},
    {"Window", "Size"},
    {"Window", "Speed (bits)"},
    {"Window", "Speed (bytes)"},
    {"Window", "Times"},
    {"Window", "Duration"},
    {"Window", "Duration:"},
    {"Window", "Start:"},
    {"Window", "End:"},
    {"Window", "Now"},
    {"Window", "Warning"},
    {"Window", "Some values are on their limit.\nResults may not be accurate"},
    {"Unit", "Seconds"},
    {"Unit", "Minutes"},
    {"Unit", "Hours"},
    {"Unit", "Days"},
};

// The messages of a .ts file as the repository holds it.
QList<Message> ReadTs(const QString& language) {
    QFile file(QStringLiteral(VELDRUM_TS_DIR "/veldrum_%1.ts").arg(language));
    if (!file.open(QIODevice::ReadOnly)) {
        qWarning("cannot read %s", qPrintable(file.fileName()));
        return {};
    }
    QList<Message> messages;
    QString context;
    QXmlStreamReader xml(&file);
    while (xml.readNextStartElement() || !xml.atEnd()) {
        if (!xml.isStartElement()) {
            continue;
        }
        if (xml.name() == QLatin1String("name")) {
            context = xml.readElementText();
        } else if (xml.name() == QLatin1String("message")) {
            messages.append({context, {}, {}});
        } else if (xml.name() == QLatin1String("source")) {
            messages.back().source = xml.readElementText();
        } else if (xml.name() == QLatin1String("comment")) {
            messages.back().comment = xml.readElementText();
        } else if (xml.name() == QLatin1String("translation")) {
            Message& m = messages.back();
            m.finished = xml.attributes().value(QLatin1String("type")).isEmpty();
            if (m.source.contains(QLatin1String("%n"))) {
                while (xml.readNextStartElement()) {
                    m.forms << xml.readElementText();
                }
                m.translation = m.forms.join(QLatin1Char('|'));
            } else if (xml.attributes().value(QLatin1String("variants")) == QLatin1String("yes")) {
                // Shorter forms for a narrow place, as lrelease joins them.
                QStringList variants;
                while (xml.readNextStartElement()) {
                    variants << xml.readElementText();
                }
                m.translation = variants.join(QChar(0x9c));
            } else {
                m.translation = xml.readElementText();
            }
        }
    }
    return messages;
}

QStringList Placeholders(const QString& text) {
    QStringList found;
    static const QRegularExpression marker(QStringLiteral("%\\d"));
    for (const auto& m : marker.globalMatch(text)) {
        found << m.captured();
    }
    found.sort();
    return found;
}

// Every text a user meets on the window, by the control that shows it.
QHash<QString, QString> Texts(const QWidget& window) {
    QHash<QString, QString> texts;
    for (const QWidget* w : window.findChildren<QWidget*>()) {
        QString name = w->objectName();
        if (const auto* button = qobject_cast<const QToolButton*>(w);
            button != nullptr && qobject_cast<const veldrum::ui::DateEdit*>(w->parent())) {
            name = w->parent()->objectName() + QStringLiteral(".calendar");
        }
        if (name.isEmpty()) {
            continue;
        }
        if (const auto* box = qobject_cast<const QGroupBox*>(w)) {
            texts.insert(name + QStringLiteral(".title"), box->title());
        }
        if (const auto* label = qobject_cast<const QLabel*>(w)) {
            texts.insert(name + QStringLiteral(".text"), label->text());
        }
        if (const auto* button = qobject_cast<const QPushButton*>(w)) {
            texts.insert(name + QStringLiteral(".text"), button->text());
        }
        if (!w->accessibleName().isEmpty()) {
            texts.insert(name + QStringLiteral(".name"), w->accessibleName());
        }
        if (!w->toolTip().isEmpty()) {
            texts.insert(name + QStringLiteral(".tip"), w->toolTip());
        }
    }
    return texts;
}

// Words a language writes as English does, on purpose: units and the
// words it shares.
QSet<QString> SameAsEnglish(const QString& language) {
    // A figure with the window's beside it is punctuation only.
    QSet<QString> same{QStringLiteral("1 %1 = %2 bit/s"), QStringLiteral("%1 (%2)")};
    if (language == QLatin1String("es")) {
        same << QStringLiteral("1 %1 = %2 bytes") << QStringLiteral("1 %1 = %2 bytes/s")
             << QStringLiteral("1 byte") << QStringLiteral("%1 bytes");
    } else if (language == QLatin1String("fr")) {
        same << QStringLiteral("Minutes") << QStringLiteral("1 minute")
             << QStringLiteral("%1 minutes");
    } else if (language == QLatin1String("sv")) {
        same << QStringLiteral("Start:") << QStringLiteral("Start: %1 %2")
             << QStringLiteral("Start %1") << QStringLiteral("1 byte");
    }
    return same;
}

// Whether the text is one of the words, or a sentence made from one.
bool KeptAsEnglish(const QString& text, const QSet<QString>& same) {
    for (const QString& word : same) {
        QString pattern = QRegularExpression::escape(word);
        // escape() puts a backslash before the placeholder's "%".
        pattern.replace(QRegularExpression(QStringLiteral("\\\\%\\d")), QStringLiteral(".*"));
        if (QRegularExpression(QRegularExpression::anchoredPattern(pattern))
                .match(text)
                .hasMatch()) {
            return true;
        }
    }
    return false;
}

// The part of the text drawn with no glyph, as an empty box.
QString Unrenderable(const QString& text, const QFont& font) {
    QTextLayout layout(text, font);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    QString missing;
    for (const QGlyphRun& run : layout.glyphRuns()) {
        for (quint32 glyph : run.glyphIndexes()) {
            if (glyph == 0) {
                missing = text;
            }
        }
    }
    return missing;
}

// How a box draws its caption and a style a button's text.
constexpr int kCaptionFlags = Qt::AlignLeft | Qt::AlignVCenter;
constexpr int kButtonFlags = Qt::AlignCenter | Qt::TextShowMnemonic;

// The pixels the text covers when it is drawn into the rectangle as a style
// draws it, but unclipped, so that what a control would cut off shows.
// Faint edges of antialiasing do not count.
QRect InkOf(const QFont& font, const QRect& rect, int flags, const QString& text) {
    constexpr int kMargin = 32;
    constexpr int kVisible = 32;
    QImage image(rect.size() + QSize(2 * kMargin, 2 * kMargin), QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(QRect(QPoint(kMargin, kMargin), rect.size()), flags | Qt::TextDontClip, text);
    painter.end();
    QRect ink;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (qAlpha(image.pixel(x, y)) >= kVisible) {
                ink |= QRect(x, y, 1, 1);
            }
        }
    }
    return ink.translated(rect.topLeft() - QPoint(kMargin, kMargin));
}

// The offscreen platform says at each box that it cannot size a window
// for its contents; that says nothing about the box.
QtMessageHandler previousHandler = nullptr;
void QuietHandler(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (message != QStringLiteral("This plugin does not support propagateSizeHints()")) {
        previousHandler(type, context, message);
    }
}

}  // namespace

class TranslationsTest : public QObject {
    Q_OBJECT

  private:
    std::unique_ptr<TfrmMain> window;

    void Open(const QString& language) {
        window.reset();
        QCOMPARE(InstallTranslations({language}),
                 language == QLatin1String("en") ? QString() : language);
        window = std::make_unique<TfrmMain>(QLocale::c(), [] {
            return veldrum::FromCivil({2024, 5, 6, 10, 0, 0, 0});
        });
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    }

    static void AddLanguages(bool english) {
        QTest::addColumn<QString>("language");
        if (english) {
            QTest::newRow("en") << QStringLiteral("en");
        }
        for (const QString& l : kLanguages) {
            QTest::newRow(qPrintable(l)) << l;
        }
    }

  private slots:
    void initTestCase() { previousHandler = qInstallMessageHandler(QuietHandler); }
    void cleanup() {
        window.reset();
        InstallTranslations({});
    }

    void everyLanguageFound() { QCOMPARE(veldrum::ui::TranslatedLanguages(), kLanguages); }

    // The button that starts now says "now" in each language, not "current"
    // (French "Actuel"), and a screen reader names it so.
    void nowInEveryLanguage_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("now");
        QTest::newRow("en") << QStringLiteral("en") << QStringLiteral("Now");
        QTest::newRow("de") << QStringLiteral("de") << QStringLiteral("Jetzt");
        QTest::newRow("es") << QStringLiteral("es") << QStringLiteral("Ahora");
        QTest::newRow("fr") << QStringLiteral("fr") << QStringLiteral("Maintenant");
        QTest::newRow("ja") << QStringLiteral("ja") << QString::fromUtf8("現在");
        QTest::newRow("sv") << QStringLiteral("sv") << QStringLiteral("Nu");
    }
    void nowInEveryLanguage() {
        QFETCH(QString, language);
        QFETCH(QString, now);
        Open(language);
        auto* button = window->findChild<QPushButton*>(QStringLiteral("btnNow"));
        QVERIFY(button != nullptr);
        // The word itself, whichever shorter form the button has room for.
        QCOMPARE(button->text().section(QChar(0x9c), 0, 0), now);
        QCOMPARE(QAccessible::queryAccessibleInterface(button)->text(QAccessible::Name), now);
    }

    // A count takes the plural of the language, English too: "1 day".
    void summaryCountsTheDays_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("days");
        QTest::addColumn<QString>("line");
        QTest::newRow("en 1") << QStringLiteral("en") << QStringLiteral("1")
                              << QStringLiteral("Duration: 1 day 00:00:00");
        QTest::newRow("en 2") << QStringLiteral("en") << QStringLiteral("2")
                              << QStringLiteral("Duration: 2 days 00:00:00");
        QTest::newRow("de 1") << QStringLiteral("de") << QStringLiteral("1")
                              << QStringLiteral("Dauer: 1 Tag 00:00:00");
        QTest::newRow("fr 0") << QStringLiteral("fr") << QStringLiteral("0")
                              << QString::fromUtf8("Durée : 0 jour 00:00:00");
        QTest::newRow("sv 3") << QStringLiteral("sv") << QStringLiteral("3")
                              << QStringLiteral("Varaktighet: 3 dagar 00:00:00");
        QTest::newRow("ja 1") << QStringLiteral("ja") << QStringLiteral("1")
                              << QString::fromUtf8("期間: 1 日 00:00:00");
    }
    void summaryCountsTheDays() {
        QFETCH(QString, language);
        QFETCH(QString, days);
        QFETCH(QString, line);
        Open(language);
        auto* field = window->findChild<QWidget*>(QStringLiteral("speDurationDays"));
        QVERIFY(field != nullptr);
        field->setFocus(Qt::TabFocusReason);
        QTest::keyClicks(QApplication::focusWidget(), days);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QVERIFY2(window->Summary().split(QLatin1Char('\n')).contains(line),
                 qPrintable(window->Summary()));
    }

    // Each unit that is a word takes its singular or plural in each language.
    void summaryCountsEveryUnit_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("line");
        const struct {
            const char* name;
            const char* language;
            const char* field;
            const char* typed;
            const char* line;
        } rows[] = {
            {"en 1 hour", "en", "speHours", "1", "Time: 3,600 seconds, 1 hour"},
            {"en 1 byte", "en", "speBytes", "1", "Size: 1 byte, 0 MiB, 0 GiB"},
            {"de 1 hour", "de", "speHours", "1", "Zeit: 3,600 Sekunden, 1 Stunde"},
            {"de 1.5 hours", "de", "speMinutes", "90", "Zeit: 5,400 Sekunden, 1.500 Stunden"},
            {"de 1 byte", "de", "speBytes", "1", "Größe: 1 Byte, 0 MiB, 0 GiB"},
            {"fr 1 hour", "fr", "speHours", "1", "Temps\u00a0: 3,600 secondes, 1 heure"},
            {"fr 2 bytes", "fr", "speBytes", "2", "Taille\u00a0: 2 octets, 0 MiB, 0 GiB"},
            {"es 1 hour", "es", "speHours", "1", "Tiempo: 3,600 segundos, 1 hora"},
            {"sv 1 hour", "sv", "speHours", "1", "Tid: 3,600 sekunder, 1 timme"},
            {"sv 2 hours", "sv", "speHours", "2", "Tid: 7,200 sekunder, 2 timmar"},
            {"ja 1 hour", "ja", "speHours", "1", "所要時間: 3,600 秒, 1 時間"},
        };
        for (const auto& row : rows) {
            QTest::newRow(row.name)
                << QString::fromLatin1(row.language) << QString::fromLatin1(row.field)
                << QString::fromLatin1(row.typed) << QString::fromUtf8(row.line);
        }
    }
    void summaryCountsEveryUnit() {
        QFETCH(QString, language);
        QFETCH(QString, field);
        QFETCH(QString, typed);
        QFETCH(QString, line);
        Open(language);
        auto* w = window->findChild<QWidget*>(field);
        QVERIFY(w != nullptr);
        w->setFocus(Qt::TabFocusReason);
        QTest::keyClicks(QApplication::focusWidget(), typed);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QVERIFY2(window->Summary().split(QLatin1Char('\n')).contains(line),
                 qPrintable(window->Summary()));
    }

    // The first of the user's languages we have wins; English is the texts'
    // own and needs no catalogue, so it stops the search.
    void firstLanguageWithATranslation_data() {
        QTest::addColumn<QStringList>("languages");
        QTest::addColumn<QString>("installed");
        QTest::addColumn<QString>("reset");
        const QString english = QStringLiteral("Reset");
        QTest::newRow("region") << QStringList{QStringLiteral("de-DE")} << QStringLiteral("de")
                                << QStringLiteral("Löschen");
        QTest::newRow("bare") << QStringList{QStringLiteral("ja")} << QStringLiteral("ja")
                              << QStringLiteral("リセット");
        QTest::newRow("underscore") << QStringList{QStringLiteral("sv_SE")} << QStringLiteral("sv")
                                    << QStringLiteral("Återställ");
        QTest::newRow("none of ours first")
            << QStringList{QStringLiteral("pt-BR"), QStringLiteral("fr-CA"), QStringLiteral("de")}
            << QStringLiteral("fr") << QStringLiteral("Réinitialiser");
        QTest::newRow("English first")
            << QStringList{QStringLiteral("en-GB"), QStringLiteral("de")} << QString() << english;
        QTest::newRow("English after") << QStringList{QStringLiteral("es-ES"), QStringLiteral("en")}
                                       << QStringLiteral("es") << QStringLiteral("Restablecer");
        QTest::newRow("none at all")
            << QStringList{QStringLiteral("pt-BR")} << QString() << english;
        QTest::newRow("empty") << QStringList{} << QString() << english;
    }
    void firstLanguageWithATranslation() {
        QFETCH(QStringList, languages);
        QFETCH(QString, installed);
        QFETCH(QString, reset);
        InstallTranslations({QStringLiteral("de")});  // replaced, not added to
        QCOMPARE(InstallTranslations(languages), installed);
        QCOMPARE(QCoreApplication::translate("Window", "Reset"), reset);
    }

    // The C locale speaks English, whatever LANGUAGE lists.
    void cLocaleIsEnglish_data() {
        QTest::addColumn<QByteArray>("all");
        QTest::addColumn<QByteArray>("messages");
        QTest::addColumn<QByteArray>("lang");
        QTest::addColumn<bool>("english");
        QTest::newRow("C.UTF-8") << QByteArray("C.UTF-8") << QByteArray()
                                 << QByteArray("de_DE.UTF-8") << true;
        QTest::newRow("POSIX messages")
            << QByteArray() << QByteArray("POSIX") << QByteArray("de_DE.UTF-8") << true;
        QTest::newRow("C") << QByteArray() << QByteArray() << QByteArray("C") << true;
        QTest::newRow("nothing set") << QByteArray() << QByteArray() << QByteArray() << true;
        QTest::newRow("a language")
            << QByteArray() << QByteArray() << QByteArray("de_DE.UTF-8") << false;
    }
    void cLocaleIsEnglish() {
        QFETCH(QByteArray, all);
        QFETCH(QByteArray, messages);
        QFETCH(QByteArray, lang);
        QFETCH(bool, english);
        const QHash<const char*, QByteArray> saved{{"LC_ALL", qgetenv("LC_ALL")},
                                                   {"LC_MESSAGES", qgetenv("LC_MESSAGES")},
                                                   {"LANG", qgetenv("LANG")},
                                                   {"LANGUAGE", qgetenv("LANGUAGE")}};
        const auto restore = qScopeGuard([&saved] {
            for (auto it = saved.cbegin(); it != saved.cend(); ++it) {
                qputenv(it.key(), it.value());
            }
        });
        qputenv("LC_ALL", all);
        qputenv("LC_MESSAGES", messages);
        qputenv("LANG", lang);
        qputenv("LANGUAGE", "de");
        QCOMPARE(veldrum::ui::UserLanguages().isEmpty(), english);
    }

    // Qt's own texts in the same language: the standard buttons and the
    // context menu of a text field.
    void qtTranslationsAlong_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("cancel");
        QTest::addColumn<QString>("undo");
        QTest::newRow("de") << "de"
                            << "Abbrechen"
                            << "&Rückgängig";
        QTest::newRow("es") << "es"
                            << "Cancelar"
                            << "&Deshacer";
        QTest::newRow("fr") << "fr"
                            << "Annuler"
                            << "&Annuler";
        QTest::newRow("ja") << "ja"
                            << "キャンセル"
                            << "元に戻す(&U)";
        // Qt has only its older Swedish catalogue, without the standard
        // buttons; our boxes' one button reads "OK" in Swedish too.
        QTest::newRow("sv") << "sv"
                            << "Cancel"
                            << "&Ångra";
    }
    void qtTranslationsAlong() {
        QFETCH(QString, language);
        QFETCH(QString, cancel);
        QFETCH(QString, undo);
        QCOMPARE(InstallTranslations({language}), language);
        QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), cancel);
        QCOMPARE(QCoreApplication::translate("QLineEdit", "&Undo"), undo);
    }

    // Each catalogue has every text of the program, finished, with the
    // same placeholders as the English, and its .qm carries them all.
    void catalogueComplete_data() { AddLanguages(false); }
    void catalogueComplete() {
        QFETCH(QString, language);
        const QList<Message> messages = ReadTs(language);
        QVERIFY(!messages.isEmpty());
        QSet<QString> sources;
        for (const Message& m : messages) {
            sources << m.context + QLatin1Char('|') + m.source;
        }
        for (const auto& [context, source] : kWindowTexts) {
            const QString text =
                QString::fromLatin1(context) + QLatin1Char('|') + QString::fromLatin1(source);
            QVERIFY2(sources.contains(text), qPrintable(text));
        }
        // The catalogues agree on the rest.
        QSet<QString> german;
        for (const Message& m : ReadTs(QStringLiteral("de"))) {
            german << m.context + QLatin1Char('|') + m.source;
        }
        QCOMPARE(sources, german);

        QTranslator qm;
        QVERIFY(
            qm.load(QStringLiteral("veldrum_") + language, veldrum::ui::TranslationDirectory()));
        const QSet<QString> same = SameAsEnglish(language);
        for (const Message& m : messages) {
            const QByteArray what = (m.context + QStringLiteral(": ") + m.source).toUtf8();
            QVERIFY2(m.finished && !m.translation.isEmpty(), what.constData());
            QVERIFY2(m.translation != m.source || same.contains(m.source), what.constData());
            if (!m.forms.isEmpty()) {
                for (const QString& form : m.forms) {
                    QVERIFY2(!form.isEmpty() && form.contains(QLatin1String("%n")),
                             what.constData());
                    QCOMPARE(Placeholders(form), Placeholders(m.source));
                }
                QCOMPARE(qm.translate(m.context.toUtf8().constData(), m.source.toUtf8().constData(),
                                      m.comment.toUtf8().constData(), 1),
                         m.forms.first());
                continue;
            }
            QCOMPARE(Placeholders(m.translation), Placeholders(m.source));
            QCOMPARE(qm.translate(m.context.toUtf8().constData(), m.source.toUtf8().constData()),
                     m.translation);
        }
    }

    // What the window shows is translated wherever it is words: no text
    // left in English that the catalogue does not keep so.
    // The window's texts, and those that change while a quantity is locked.
    QHash<QString, QString> TextsLockedToo() {
        QHash<QString, QString> texts = Texts(*window);
        for (const char* key : {"Ctrl+1", "Ctrl+2", "Ctrl+3"}) {
            QTest::keySequence(window.get(), QKeySequence(QString::fromLatin1(key)));
            const QHash<QString, QString> locked = Texts(*window);
            for (auto it = locked.cbegin(); it != locked.cend(); ++it) {
                if (texts.value(it.key()) != it.value()) {
                    texts.insert(it.key() + QStringLiteral(" locked"), it.value());
                }
            }
            QTest::keySequence(window.get(), QKeySequence(QString::fromLatin1(key)));
        }
        return texts;
    }

    void windowTranslated_data() { AddLanguages(false); }
    void windowTranslated() {
        QFETCH(QString, language);
        Open(QStringLiteral("en"));
        const QHash<QString, QString> english = TextsLockedToo();
        const QString summary = window->Summary();
        Open(language);
        const QHash<QString, QString> shown = TextsLockedToo();
        QCOMPARE(shown.keys().size(), english.keys().size());
        // The calendar buttons are named, in each language.
        QCOMPARE(english.value(QStringLiteral("dedDateStart.calendar.name")),
                 QStringLiteral("Start date calendar"));
        QCOMPARE(english.value(QStringLiteral("dedDateEnd.calendar.name")),
                 QStringLiteral("End date calendar"));

        const QSet<QString> same = SameAsEnglish(language);
        // Symbols and the program's name are no words.
        static const QRegularExpression symbol(
            QStringLiteral("^([KMGT]iB|Bytes|[kMGT]?bit/s|bytes/s|[kMGT]B/s)$"));
        for (auto it = english.cbegin(); it != english.cend(); ++it) {
            const QString& text = shown.value(it.key());
            if (text == it.value()) {
                QVERIFY2(symbol.match(text).hasMatch() || KeptAsEnglish(text, same),
                         qPrintable(it.key() + QStringLiteral(": ") + text));
            }
        }
        const QStringList lines = summary.split(QLatin1Char('\n'));
        const QStringList translated = window->Summary().split(QLatin1Char('\n'));
        QCOMPARE(translated.size(), lines.size());
        for (qsizetype i = 0; i + 1 < lines.size(); ++i) {
            QVERIFY2(translated[i] != lines[i] || KeptAsEnglish(lines[i], same),
                     qPrintable(translated[i]));
        }
    }

    // Every caption, label and button text fits where the window puts it,
    // measured by where its pixels fall as the style draws it, in the
    // control's own font: accents above the capitals, descenders, and the
    // taller glyphs of a fallback face count.
    void textsFitTheirRoom_data() { AddLanguages(true); }
    void textsFitTheirRoom() {
        QFETCH(QString, language);
        Open(language);
        int checked = 0;
        auto report = [](const QWidget* w, const QString& text, const QRect& ink,
                         const QRect& room) {
            return QStringLiteral("%1 \"%2\": drawn at %3,%4 %5x%6, room %7,%8 %9x%10")
                .arg(w->objectName(), text)
                .arg(ink.x())
                .arg(ink.y())
                .arg(ink.width())
                .arg(ink.height())
                .arg(room.x())
                .arg(room.y())
                .arg(room.width())
                .arg(room.height());
        };
        // A box caption sits on the frame's top line, whole, and ends before
        // the pin in the box's top right corner with the frame line's gap.
        for (const GroupBox* box : window->findChildren<GroupBox*>()) {
            const QRect caption = box->CaptionRect();
            const QRect ink = InkOf(box->font(), caption, kCaptionFlags, box->title());
            QRect room = caption & box->rect();
            for (const QToolButton* pin :
                 box->findChildren<QToolButton*>(Qt::FindDirectChildrenOnly)) {
                room.setRight(std::min(room.right(), pin->x() - 3));
            }
            QVERIFY2(room.contains(ink), qPrintable(report(box, box->title(), ink, room)));
            ++checked;
        }
        // A label is not cut short and ends two pixels before the next
        // control on its row (the English ones keep three or more), or
        // before the box's frame when it is the last.
        for (const QLabel* label : window->findChildren<QLabel*>()) {
            const QWidget* box = label->parentWidget();
            // The boxes draw their own etched frame, two pixels whatever the style.
            constexpr int kFrame = 2;
            int right = box->width() - kFrame - 1;
            for (const QWidget* w : box->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
                const bool onRow =
                    w->y() < label->y() + label->height() && label->y() < w->y() + w->height();
                if (w != label && w->isVisible() && onRow && w->x() > label->x()) {
                    right = std::min(right, w->x() - 3);
                }
            }
            const QRect ink =
                InkOf(label->font(), label->contentsRect(), int(label->alignment()), label->text())
                    .translated(label->pos());
            QRect room = label->geometry();
            room.setRight(std::min(room.right(), right));
            QVERIFY2(room.contains(ink), qPrintable(report(label, label->text(), ink, room)));
            ++checked;
        }
        // A button's text stays inside its bevel, with the margin Qt keeps
        // between them, and clear of the focus frame drawn around it.
        for (const QPushButton* button : window->findChildren<QPushButton*>()) {
            QStyleOptionButton option;
            option.initFrom(button);
            option.text = button->text();
            if (button->autoDefault()) {
                option.features |= QStyleOptionButton::AutoDefaultButton;
            }
            const QStyle* style = button->style();
            const QRect contents =
                style->subElementRect(QStyle::SE_PushButtonContents, &option, button);
            const int margin = style->pixelMetric(QStyle::PM_ButtonMargin, &option, button) / 2;
            const QRect focus =
                style->subElementRect(QStyle::SE_PushButtonFocusRect, &option, button);
            const QRect ink = InkOf(button->font(), contents, kButtonFlags, button->text());
            const QRect room =
                contents.adjusted(margin, 0, -margin, 0) & focus.adjusted(1, 1, -1, -1);
            QVERIFY2(room.contains(ink), qPrintable(report(button, button->text(), ink, room)));
            ++checked;
        }
        QCOMPARE(checked, 5 + 3 + 20 + 2);
    }

    // The core's warning in the user's language, title and text.
    void warningBox_data() { AddLanguages(true); }
    void warningBox() {
        QFETCH(QString, language);
        Open(language);
        QString title;
        QString text;
        QString detail;
        QTimer::singleShot(0, this, [&] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                title = box->windowTitle();
                text = box->text();
                detail = box->informativeText();
                box->accept();
            }
        });
        // 1024 TiB at 2 MiB/s: 2^29 seconds, 6,213.784 days.
        window->ShowError(veldrum::Warning::Limit, {veldrum::Quantity::Time, 536870912.0L});
        const QString english =
            QStringLiteral("Some values are on their limit.\nResults may not be accurate");
        const QString englishDetail =
            QStringLiteral("The time stops at 1,000 days; this transfer needs 6,213.784 days.");
        if (language == QLatin1String("en")) {
            QCOMPARE(title, QStringLiteral("Warning"));
            QCOMPARE(text, english);
            QCOMPARE(detail, englishDetail);
        } else {
            QVERIFY(!title.isEmpty() && title != QLatin1String("Warning"));
            QVERIFY(text.contains(QLatin1Char('\n')) && text != english);
            QVERIFY(detail.contains(QStringLiteral("6")) && detail != englishDetail);
        }
    }

    // Japanese has glyphs for every text, ours and the calendar's.
    void japaneseGlyphs() {
        Open(QStringLiteral("ja"));
        const QFont font = window->font();
        QStringList texts = Texts(*window).values();
        const QLocale japanese(QStringLiteral("ja_JP"));
        for (int month = 1; month <= 12; ++month) {
            texts << japanese.standaloneMonthName(month) << japanese.monthName(month);
        }
        for (int day = 1; day <= 7; ++day) {
            texts << japanese.dayName(day, QLocale::NarrowFormat)
                  << japanese.dayName(day, QLocale::ShortFormat);
        }
        for (const QString& text : texts) {
            QCOMPARE(Unrenderable(text, font), QString());
        }
    }
};

// The program's own application object: its style and its font. The style
// is Fusion, the default, unless the run names another: the rooms differ
// between styles.
int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_STYLE_OVERRIDE")) {
        qputenv("QT_STYLE_OVERRIDE", "Fusion");
    }
    veldrum::ui::Application app(argc, argv);
    TranslationsTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_translations.moc"
