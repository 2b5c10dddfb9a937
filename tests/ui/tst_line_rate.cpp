// SPDX-FileCopyrightText: 2026 The Veldrum developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A speed that is a line's rate: the choice in the speed fields' context
// menu, what the speed fields then show, the mark at the speed groups, what
// the tooltips, a screen reader and the summary say, and each way the
// choice ends.

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScopeGuard>
#include <QSpinBox>
#include <QTest>
#include <QTimer>
#include <functional>
#include <memory>

#include "calc/datetime.h"
#include "ui/application.h"
#include "ui/field_notice.h"
#include "ui/group_box.h"
#include "ui/main.h"
#include "ui/screen_reader.h"
#include "ui/translations.h"

using veldrum::DateTime;
using veldrum::ui::TfrmMain;

namespace {

const DateTime kNow = veldrum::FromCivil({2024, 5, 6, 10, 0, 0, 0});

QString Shown(QWidget* w) {
    auto* edit = w->findChild<QLineEdit*>();
    return edit != nullptr ? edit->text() : QString();
}

// An entry as the menu shows it, without its key's "&" and what stands beside it.
QString EntryText(const QAction* action) {
    return action->text().section(QLatin1Char('\t'), 0, 0).remove(QLatin1Char('&'));
}

// The line in the summary that starts so, or nothing.
QString SummaryLine(const TfrmMain& window, const QString& start) {
    for (const QString& line : window.Summary().split(QLatin1Char('\n'))) {
        if (line.startsWith(start)) {
            return line;
        }
    }
    return {};
}

// The offscreen platform cannot raise a popup or grab the keyboard for it,
// and says so each time; that says nothing about the window.
QtMessageHandler previousHandler = nullptr;
void QuietHandler(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (message != QStringLiteral("This plugin does not support raise()") &&
        message != QStringLiteral("This plugin does not support grabbing the keyboard")) {
        previousHandler(type, context, message);
    }
}

}  // namespace

class LineRateTest : public QObject {
    Q_OBJECT

  private:
    std::unique_ptr<TfrmMain> window;

    QWidget* Control(const char* name) const {
        return window->findChild<QWidget*>(QString::fromLatin1(name));
    }

    // Tab into the field, which selects its text, type and press Enter.
    void Confirm(const char* name, const char* typed) {
        QWidget* w = Control(name);
        QVERIFY(w != nullptr);
        Enter(w);
        QTest::keyClicks(QApplication::focusWidget(), QString::fromLatin1(typed));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    }

    // The field entered as Tab enters it, from the Reset button.
    void Enter(QWidget* field) {
        Control("btnReset")->setFocus(Qt::TabFocusReason);
        field->setFocus(Qt::TabFocusReason);
    }

    // Runs `fill` once the dialog a command opens is open, inside its loop.
    void WhenDialogOpens(std::function<void(QDialog*)> fill) {
        auto* poll = new QTimer(window.get());
        poll->setInterval(10);
        connect(poll, &QTimer::timeout, poll, [poll, fill] {
            if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
                poll->stop();
                poll->deleteLater();
                fill(dialog);
            }
        });
        poll->start();
    }

    // The field's context menu as it opens: each entry's text, a submenu's
    // entries after its own, indented.
    QStringList OpenMenu(QWidget* field) {
        QStringList shown;
        QTimer::singleShot(0, [&shown] {
            auto* popup = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            for (QAction* action : popup != nullptr ? popup->actions() : QList<QAction*>()) {
                shown << action->text();
                if (QMenu* sub = action->menu()) {
                    emit sub->aboutToShow();
                    for (QAction* entry : sub->actions()) {
                        shown << QStringLiteral("  ") + entry->text();
                    }
                }
            }
            if (popup != nullptr) {
                popup->close();
            }
        });
        QContextMenuEvent opened(QContextMenuEvent::Keyboard, field->rect().center(),
                                 field->mapToGlobal(field->rect().center()));
        QApplication::sendEvent(field, &opened);
        // The offscreen platform gives the window back no activation of its own.
        window->activateWindow();
        [&] { QVERIFY(QTest::qWaitForWindowActive(window.get())); }();
        return shown;
    }

    // The entry picked from the field's context menu, or its submenu.
    void Choose(const char* fieldName, const QString& entry) {
        QWidget* field = Control(fieldName);
        OpenMenu(field);
        QList<QAction*> actions = field->actions();
        if (auto* menu = window->findChild<QMenu*>(QStringLiteral("lineRateMenu"))) {
            actions += menu->actions();
        }
        for (QAction* action : actions) {
            if (EntryText(action) == entry) {
                action->trigger();
                return;
            }
        }
        QFAIL(qPrintable(QStringLiteral("no entry ") + entry));
    }

    bool Marked() const {
        int shown = 0;
        for (const char* box : {"gboxSpeedBits", "gboxSpeedBytes"}) {
            auto* mark = window->findChild<QWidget*>(QString::fromLatin1(box))
                             ->findChild<QWidget*>(QStringLiteral("lineRateMark"));
            shown += mark != nullptr && mark->isVisible() ? 1 : 0;
        }
        return shown == 2;
    }

    const QString kEthernet = QStringLiteral("Ethernet, IPv4, TCP with timestamps");
    const QString kDataSpeed = QStringLiteral("The speed is what the data moves at");

  private slots:
    void initTestCase() { previousHandler = qInstallMessageHandler(QuietHandler); }
    void init() {
        window = std::make_unique<TfrmMain>(QLocale(QStringLiteral("en_US")), [] { return kNow; });
        window->show();
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
    }
    void cleanup() { window.reset(); }

    // The menu is made on the first speed field's menu, not at the start,
    // and each protocol shows its share beside it.
    void menuShowsEveryProtocolWithItsShare() {
        QVERIFY(window->findChild<QMenu*>(QStringLiteral("lineRateMenu")) == nullptr);
        QVERIFY(window->findChild<QWidget*>(QStringLiteral("lineRateMark")) == nullptr);
        const QStringList shown = OpenMenu(Control("speMbit_S"));
        const QStringList expected{
            QStringLiteral("The speed is a line rate"),
            QStringLiteral("  Ethernet, IPv4, TCP with timestamps\t94.15 %"),
            QStringLiteral("  Ethernet, IPv4, TCP without timestamps\t94.93 %"),
            QStringLiteral("  Ethernet, IPv6, TCP with timestamps\t92.85 %"),
            QStringLiteral("  Ethernet with a VLAN tag, IPv4, TCP with timestamps\t93.90 %"),
            QStringLiteral("  PPPoE (MTU 1492), IPv4, TCP with timestamps\t93.63 %"),
            QStringLiteral("  Jumbo frames (MTU 9000), IPv4, TCP with timestamps\t99.00 %"),
            QStringLiteral(
                "  WireGuard over IPv4 (inner MTU 1420), IPv4, TCP with timestamps\t90.12 %"),
            QStringLiteral("  "),
            QStringLiteral("  Custom…"),
            kDataSpeed,
        };
        const qsizetype at = shown.indexOf(expected.first());
        QVERIFY2(at >= 0, qPrintable(shown.join(QLatin1Char('|'))));
        QCOMPARE(shown.mid(at, expected.size()), expected);
        // No size or time field has it.
        for (const char* name : {"speMB", "speSeconds"}) {
            const QStringList other = OpenMenu(Control(name));
            QVERIFY(!other.contains(expected.first()));
        }
    }

    // A speed the user gave is the line's: the fields show what the data
    // moves at, the groups the mark, and the tooltip, the description, the
    // summary and the announcement the line beside it.
    void givenSpeedBecomesTheLines() {
        Confirm("speMbit_S", "1000");
        Choose("speMbit_S", kEthernet);
        // 1000 × 1,048,576 bit/s × 1448 / 1538 = 987,215,895.970 bit/s.
        QCOMPARE(Shown(Control("speMbit_S")), QStringLiteral("941.482"));
        QVERIFY(Marked());
        const QString sentence = QStringLiteral(
            "line 1.049 Gbit/s counted in powers of 1000, Ethernet IPv4 TCP 94.15 %: the data "
            "moves at 987.216 Mbit/s");
        QCOMPARE(SummaryLine(*window, QStringLiteral("Line rate: ")),
                 QStringLiteral("Line rate: ") + sentence);
        QVERIFY2(veldrum::ui::LastAnnouncement(window.get()).startsWith(sentence),
                 qPrintable(veldrum::ui::LastAnnouncement(window.get())));
        // The field with the focus has it at once; the others as they are entered.
        QVERIFY2(Control("speMbit_S")
                     ->accessibleDescription()
                     .split(QLatin1Char('\n'))
                     .contains(sentence),
                 qPrintable(Control("speMbit_S")->accessibleDescription()));
        auto* mark = window->findChild<QWidget*>(QStringLiteral("lineRateMark"));
        QVERIFY(mark->toolTip().endsWith(sentence));
        // Picked again, nothing moves.
        Choose("speMbit_S", kEthernet);
        QCOMPARE(Shown(Control("speMbit_S")), QStringLiteral("941.482"));
        // Another protocol takes the same line: 1000 × 1368 / 1518 = 901.186.
        Choose("speMbit_S",
               QStringLiteral("WireGuard over IPv4 (inner MTU 1420), IPv4, TCP with timestamps"));
        QCOMPARE(Shown(Control("speMbit_S")), QStringLiteral("901.186"));
    }

    // The line's numbers and the share in the locale's digits.
    void numbersInTheLocale() {
        window = std::make_unique<TfrmMain>(QLocale(QStringLiteral("de_DE")), [] { return kNow; });
        window->show();
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
        Confirm("speMbit_S", "1000");
        Choose("speMbit_S", kEthernet);
        QCOMPARE(Shown(Control("speMbit_S")), QStringLiteral("941,482"));
        QCOMPARE(SummaryLine(*window, QStringLiteral("Line rate: ")),
                 QStringLiteral("Line rate: line 1,049 Gbit/s counted in powers of 1000, Ethernet "
                                "IPv4 TCP 94,15 %: the data moves at 987,216 Mbit/s"));
    }

    // Each way out of the choice: the speed is the data's again, the line's
    // number back in the fields, the mark and the summary's line gone.
    void choiceEnds_data() {
        QTest::addColumn<QString>("how");
        QTest::newRow("the data's speed from the menu") << QStringLiteral("menu");
        QTest::newRow("Reset") << QStringLiteral("reset");
        QTest::newRow("a pasted progress line") << QStringLiteral("progress");
    }
    void choiceEnds() {
        QFETCH(QString, how);
        Confirm("speMB", "100");
        Confirm("speMbit_S", "1000");
        Choose("speMbit_S", kEthernet);
        QVERIFY(Marked());
        if (how == QLatin1String("menu")) {
            Choose("speMbit_S", kDataSpeed);
            QCOMPARE(Shown(Control("speMbit_S")), QStringLiteral("1000"));
            // 100 MiB at 125 MiB/s.
            QCOMPARE(Shown(Control("speSeconds")), QStringLiteral("0.800"));
            QVERIFY2(veldrum::ui::LastAnnouncement(window.get()).startsWith(kDataSpeed),
                     qPrintable(veldrum::ui::LastAnnouncement(window.get())));
        } else if (how == QLatin1String("reset")) {
            QTest::mouseClick(qobject_cast<QPushButton*>(Control("btnReset")), Qt::LeftButton);
            QCOMPARE(Shown(Control("speMbit_S")), QStringLiteral("0"));
        } else {
            // pv's rate of 1 MiB/s is what the data moves at, as it is.
            QWidget* field = Control("speMbyte_S");
            field->setFocus(Qt::TabFocusReason);
            QGuiApplication::clipboard()->setText(QStringLiteral(
                "2.00MiB 0:00:02 [1.00MiB/s] [===========================>      ] 83% ETA "
                "0:00:00"));
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_V, Qt::ControlModifier);
            QCOMPARE(Shown(field), QStringLiteral("1"));
            QVERIFY2(
                veldrum::ui::FieldNoticeText().endsWith(QStringLiteral(
                    "; the speed is no line rate now: a tool’s rate is what the data moves at")),
                qPrintable(veldrum::ui::FieldNoticeText()));
        }
        QVERIFY(!Marked());
        QVERIFY(SummaryLine(*window, QStringLiteral("Line rate: ")).isEmpty());
        // A speed typed next is the data's.
        Confirm("speMbit_S", "100");
        QCOMPARE(Shown(Control("speMbit_S")), QStringLiteral("100"));
    }

    // A speed derived from a size and a time stays what the data must move
    // at; the line it needs is named.
    void derivedSpeedNamesTheLineItNeeds() {
        Confirm("speMB", "100");
        Confirm("speSeconds", "100");
        // Without a choice, the data's speed picked changes nothing, nor
        // which quantity a size typed next derives: still the speed.
        Choose("speMbyte_S", kDataSpeed);
        Confirm("speMB", "200");
        QCOMPARE(Shown(Control("speMbyte_S")), QStringLiteral("2"));
        Confirm("speMB", "100");
        Choose("speMbyte_S", kEthernet);
        QCOMPARE(Shown(Control("speMbyte_S")), QStringLiteral("1"));
        QVERIFY(Marked());
        // 8,388,608 bit/s; × 1538 / 1448 = 8,910,011.315 bit/s.
        QCOMPARE(SummaryLine(*window, QStringLiteral("Line rate: ")),
                 QStringLiteral("Line rate: the data must move at 8.389 Mbit/s counted in powers "
                                "of 1000: a line of 8.910 Mbit/s, Ethernet IPv4 TCP 94.15 %"));
        Choose("speMbyte_S", kDataSpeed);
        QCOMPARE(Shown(Control("speMbyte_S")), QStringLiteral("1"));
        QVERIFY(!Marked());
    }

    // While the choice holds, a speed typed is the line's, and the tools'
    // limits count what the data moves at.
    void typedSpeedIsTheLinesAndLimitsThePayload() {
        Choose("speMbit_S", kEthernet);
        QVERIFY(Marked());
        Confirm("speMbit_S", "100");
        QCOMPARE(Shown(Control("speMbit_S")), QStringLiteral("94.148"));
        auto* limits = Control("speMbit_S")->findChild<QMenu*>(QStringLiteral("limitMenu"));
        QVERIFY(limits != nullptr);
        emit limits->aboutToShow();
        QGuiApplication::clipboard()->clear();
        limits->actions().first()->trigger();
        // 100 × 1,048,576 / 8 × 1448 / 1538 = 12,340,198.699 bytes/s, 12,050.975 KiB/s.
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("--bwlimit=12050"));
        // A speed typed and not yet taken turns into the line's at the pick.
        QWidget* field = Control("speMbit_S");
        Enter(field);
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("200"));
        Choose("speMbit_S", QStringLiteral("Jumbo frames (MTU 9000), IPv4, TCP with timestamps"));
        // 200 × 8948 / 9038 = 198.008.
        QCOMPARE(Shown(field), QStringLiteral("198.008"));
    }

    // The mark sits on the box's top line between its caption and its pin
    // in every language the window speaks.
    void markClearOfCaptionAndPin_data() {
        QTest::addColumn<QString>("language");
        for (const char* language : {"en", "de", "es", "fr", "ja", "sv"}) {
            QTest::newRow(language) << QString::fromLatin1(language);
        }
    }
    void markClearOfCaptionAndPin() {
        QFETCH(QString, language);
        veldrum::ui::InstallTranslations({language});
        const auto restore = qScopeGuard([] { veldrum::ui::InstallTranslations({}); });
        init();
        Confirm("speMbit_S", "1000");
        // The first protocol, whatever the language calls it.
        OpenMenu(Control("speMbit_S"));
        window->findChild<QMenu*>(QStringLiteral("lineRateMenu"))->actions().first()->trigger();
        for (const char* name : {"gboxSpeedBits", "gboxSpeedBytes"}) {
            auto* box = window->findChild<veldrum::ui::GroupBox*>(QString::fromLatin1(name));
            auto* mark = box->findChild<QWidget*>(QStringLiteral("lineRateMark"));
            auto* pin = box->findChild<QAbstractButton*>();
            QVERIFY(mark->isVisible());
            QVERIFY2(box->CaptionRect().right() < mark->x(), name);
            QVERIFY2(mark->geometry().right() < pin->x(), name);
        }
        const QString folder = qEnvironmentVariable("VELDRUM_SCREENSHOTS");
        if (!folder.isEmpty()) {
            QDir().mkpath(folder);
            window->grab().save(folder + QStringLiteral("/line-rate-") + language +
                                QStringLiteral(".png"));
        }
    }

    // Custom…: the frame asked part by part, its share shown as it is
    // filled in, a frame that cannot be refused with why.
    void customFrame() {
        Confirm("speMbit_S", "1000");
        QStringList readings;
        bool okWhenTooSmall = true;
        WhenDialogOpens([&](QDialog* dialog) {
            auto* share = dialog->findChild<QLabel*>(QStringLiteral("share"));
            auto* ok = dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok);
            readings << share->text();
            dialog->findChild<QComboBox*>(QStringLiteral("ipVersion"))->setCurrentIndex(1);
            dialog->findChild<QSpinBox*>(QStringLiteral("mtu"))->setValue(1279);
            readings << share->text();
            okWhenTooSmall = ok->isEnabled();
            dialog->findChild<QSpinBox*>(QStringLiteral("mtu"))->setValue(1400);
            dialog->findChild<QCheckBox*>(QStringLiteral("timestamps"))->setChecked(false);
            dialog->findChild<QCheckBox*>(QStringLiteral("vlan"))->setChecked(true);
            dialog->findChild<QCheckBox*>(QStringLiteral("pppoe"))->setChecked(true);
            dialog->findChild<QSpinBox*>(QStringLiteral("tunnelBytes"))->setValue(80);
            readings << share->text();
            ok->click();
        });
        Choose("speMbit_S", QStringLiteral("Custom…"));
        QCOMPARE(readings, (QStringList{
                               QStringLiteral("1448 of 1538 bytes on the wire are data: 94.15 %"),
                               QStringLiteral("The MTU must be at least 1280 for IPv6"),
                               QStringLiteral("1340 of 1530 bytes on the wire are data: 87.58 %"),
                           }));
        QVERIFY(!okWhenTooSmall);
        // 1000 × 1340 / 1530 = 875.817.
        QCOMPARE(Shown(Control("speMbit_S")), QStringLiteral("875.817"));
        // The parts of the frame named, the count's plural as the catalogue gives it.
        const QString line = SummaryLine(*window, QStringLiteral("Line rate: "));
        QVERIFY2(line.contains(QStringLiteral(", MTU 1400 VLAN PPPoE tunnel 80 byte")) &&
                     line.contains(QStringLiteral(" IPv6 TCP without timestamps 87.58 %: ")),
                 qPrintable(line));
        // Cancelled, the choice stays as it was.
        WhenDialogOpens([](QDialog* dialog) { dialog->reject(); });
        Choose("speMbit_S", QStringLiteral("Custom…"));
        QCOMPARE(Shown(Control("speMbit_S")), QStringLiteral("875.817"));
    }
};

int main(int argc, char** argv) {
    veldrum::ui::Application app(argc, argv);
    LineRateTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_line_rate.moc"
