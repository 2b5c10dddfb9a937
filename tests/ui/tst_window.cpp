// SPDX-FileCopyrightText: 2026 The Veldrum developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The window as a desktop citizen: what a screen reader announces, what the
// tooltips say, the lock keys they list, the summary on the clipboard, the
// pixel layout and the icons.

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QCalendarWidget>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDate>
#include <QFontInfo>
#include <QFontMetrics>
#include <QGroupBox>
#include <QHelpEvent>
#include <QIcon>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QMetaEnum>
#include <QMimeData>
#include <QPalette>
#include <QPushButton>
#include <QScopeGuard>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QToolTip>
#include <QWheelEvent>
#include <QWindow>
#include <cstdlib>
#include <memory>
#include <utility>

#include "calc/datetime.h"
#include "calc/field_table.h"
#include "ui/application.h"
#include "ui/core_text.h"
#include "ui/date_edit.h"
#include "ui/field_notice.h"
#include "ui/fitted_view.h"
#include "ui/main.h"
#include "ui/screen_reader.h"
#include "ui/translations.h"

using veldrum::DateTime;
using veldrum::ui::TfrmMain;

namespace {

// Monday, 6 May 2024: day and month differ, so a date shows its order.
const DateTime kNow = veldrum::FromCivil({2024, 5, 6, 10, 0, 0, 0});
// What an end field's tooltip adds about its command.
const QString kUntilEndTip = QStringLiteral(
    "\nUntil this end (Ctrl+D): the duration becomes the time from the start to this end");
// What a field's tooltip adds while its value waits to be taken.
const QString kWaitingTip = QStringLiteral("\nPress Enter or move to another field to take it");

// The text a field shows: its own, or its one line edit's.
QString Shown(QWidget* w) {
    if (auto* edit = qobject_cast<QLineEdit*>(w)) {
        return edit->text();
    }
    auto* edit = w->findChild<QLineEdit*>();
    return edit != nullptr ? edit->text() : QString();
}

// What hovering the control's centre shows, through the same delivery as a
// real hover: to the innermost widget there, passed up until one shows a tip.
QString HoverToolTip(QWidget* w) {
    // A marker tip first, so a control that shows nothing cannot pass with
    // the previous control's text.
    const QString marker = QStringLiteral("(no tooltip)");
    QToolTip::showText(w->mapToGlobal(QPoint(0, 0)), marker, w->window());
    const QPoint centre = w->rect().center();
    QWidget* target = w->childAt(centre);
    if (target == nullptr) {
        target = w;
    }
    const QPoint at = target->mapFrom(w, centre);
    QHelpEvent event(QEvent::ToolTip, at, target->mapToGlobal(at));
    QApplication::sendEvent(target, &event);
    const QString shown = QToolTip::isVisible() ? QToolTip::text() : QString();
    QToolTip::hideText();
    return shown;
}

// What a screen reader announces for each input field, pin and button.
const std::pair<const char*, const char*> kAccessibleNames[] = {
    {"speBytes", "Size in Bytes"},
    {"speKB", "Size in KiB"},
    {"speMB", "Size in MiB"},
    {"speGB", "Size in GiB"},
    {"speTB", "Size in TiB"},
    {"speBit_S", "Speed in bit/s"},
    {"speKbit_S", "Speed in kbit/s"},
    {"speMbit_S", "Speed in Mbit/s"},
    {"speGbit_S", "Speed in Gbit/s"},
    {"speTbit_S", "Speed in Tbit/s"},
    {"speByte_S", "Speed in bytes/s"},
    {"speKbyte_S", "Speed in kB/s"},
    {"speMbyte_S", "Speed in MB/s"},
    {"speGbyte_S", "Speed in GB/s"},
    {"speTbyte_S", "Speed in TB/s"},
    {"speSeconds", "Time in seconds"},
    {"speMinutes", "Time in minutes"},
    {"speHours", "Time in hours"},
    {"speDays", "Time in days"},
    {"speDurationDays", "Duration, whole days"},
    {"speDurationTime", "Duration, time of day"},
    {"speTimeStart", "Start time"},
    {"dedDateStart", "Start date"},
    {"speTimeEnd", "End time"},
    {"dedDateEnd", "End date"},
    {"sbSize", "Lock the size"},
    {"sbSpeedBits", "Lock the speed"},
    {"sbSpeedBytes", "Lock the speed"},
    {"sbTimes", "Lock the time"},
    {"sbDuration", "Lock the time"},
    {"btnNow", "Now"},
    {"btnReset", "Reset"},
};

// Where the window puts each control: its parent, its rectangle there and
// its caption; "frmMain" is the window itself.
struct Spot {
    const char* name;
    const char* parent;
    QRect rect;  // a label: its top left only
    const char* caption;
};

const Spot kSpots[] = {
    {"btnReset", "frmMain", {465, 278, 75, 25}, "Reset"},
    {"gboxSize", "frmMain", {8, 8, 217, 161}, "Size"},
    {"gboxSpeedBits", "frmMain", {231, 8, 154, 161}, "Speed (bits)"},
    {"gboxSpeedBytes", "frmMain", {391, 8, 154, 161}, "Speed (bytes)"},
    {"gboxTimes", "frmMain", {8, 175, 154, 138}, "Times"},
    {"gboxDuration", "frmMain", {168, 175, 291, 138}, "Duration"},

    {"sbSize", "gboxSize", {191, 3, 23, 23}, ""},
    {"speBytes", "gboxSize", {13, 24, 130, 21}, ""},
    {"speKB", "gboxSize", {13, 51, 130, 21}, ""},
    {"speMB", "gboxSize", {13, 78, 130, 21}, ""},
    {"speGB", "gboxSize", {13, 105, 130, 21}, ""},
    {"speTB", "gboxSize", {13, 132, 130, 21}, ""},
    {"lblBytes", "gboxSize", {150, 27, 0, 0}, "Bytes"},
    {"lblKB", "gboxSize", {150, 54, 0, 0}, "KiB"},
    {"lblMB", "gboxSize", {150, 81, 0, 0}, "MiB"},
    {"lblGB", "gboxSize", {150, 109, 0, 0}, "GiB"},
    {"lblTB", "gboxSize", {150, 135, 0, 0}, "TiB"},

    {"sbSpeedBits", "gboxSpeedBits", {128, 3, 23, 22}, ""},
    {"speBit_S", "gboxSpeedBits", {13, 24, 89, 21}, ""},
    {"speKbit_S", "gboxSpeedBits", {13, 51, 89, 21}, ""},
    {"speMbit_S", "gboxSpeedBits", {13, 78, 89, 21}, ""},
    {"speGbit_S", "gboxSpeedBits", {13, 105, 89, 21}, ""},
    {"speTbit_S", "gboxSpeedBits", {13, 132, 89, 21}, ""},
    {"lblBit_S", "gboxSpeedBits", {108, 27, 0, 0}, "bit/s"},
    {"lblKbit_S", "gboxSpeedBits", {108, 54, 0, 0}, "kbit/s"},
    {"lblMbit_S", "gboxSpeedBits", {108, 81, 0, 0}, "Mbit/s"},
    {"lblGbit_S", "gboxSpeedBits", {108, 108, 0, 0}, "Gbit/s"},
    {"lblTbit_S", "gboxSpeedBits", {108, 135, 0, 0}, "Tbit/s"},

    {"sbSpeedBytes", "gboxSpeedBytes", {128, 3, 23, 22}, ""},
    {"speByte_S", "gboxSpeedBytes", {13, 24, 89, 21}, ""},
    {"speKbyte_S", "gboxSpeedBytes", {13, 51, 89, 21}, ""},
    {"speMbyte_S", "gboxSpeedBytes", {13, 78, 89, 21}, ""},
    {"speGbyte_S", "gboxSpeedBytes", {13, 105, 89, 21}, ""},
    {"speTbyte_S", "gboxSpeedBytes", {13, 132, 89, 21}, ""},
    {"lblByte_S", "gboxSpeedBytes", {108, 27, 0, 0}, "bytes/s"},
    {"lblKbyte_S", "gboxSpeedBytes", {108, 54, 0, 0}, "kB/s"},
    {"lblMbyte_S", "gboxSpeedBytes", {108, 81, 0, 0}, "MB/s"},
    {"lblGbyte_S", "gboxSpeedBytes", {108, 108, 0, 0}, "GB/s"},
    {"lblTbyte_S", "gboxSpeedBytes", {108, 135, 0, 0}, "TB/s"},

    {"sbTimes", "gboxTimes", {128, 3, 23, 22}, ""},
    {"speSeconds", "gboxTimes", {13, 24, 89, 21}, ""},
    {"speMinutes", "gboxTimes", {13, 51, 89, 21}, ""},
    {"speHours", "gboxTimes", {13, 78, 89, 21}, ""},
    {"speDays", "gboxTimes", {13, 105, 89, 21}, ""},
    {"lblSeconds", "gboxTimes", {108, 27, 0, 0}, "Seconds"},
    {"lblMinutes", "gboxTimes", {108, 54, 0, 0}, "Minutes"},
    {"lblHours", "gboxTimes", {108, 81, 0, 0}, "Hours"},
    {"lblDays", "gboxTimes", {108, 108, 0, 0}, "Days"},

    {"sbDuration", "gboxDuration", {265, 3, 23, 22}, ""},
    {"lblDuration", "gboxDuration", {12, 27, 0, 0}, "Duration:"},
    {"speDurationDays", "gboxDuration", {60, 24, 45, 21}, ""},
    {"lblDurationDays", "gboxDuration", {105, 27, 0, 0}, "Days"},
    {"speDurationTime", "gboxDuration", {139, 24, 73, 21}, ""},
    {"lblStart", "gboxDuration", {26, 54, 0, 0}, "Start:"},
    {"speTimeStart", "gboxDuration", {60, 51, 73, 21}, ""},
    {"dedDateStart", "gboxDuration", {139, 51, 94, 21}, ""},
    {"btnNow", "gboxDuration", {239, 51, 49, 21}, "Now"},
    {"lblEnd", "gboxDuration", {32, 81, 0, 0}, "End:"},
    {"speTimeEnd", "gboxDuration", {60, 78, 73, 21}, ""},
    {"dedDateEnd", "gboxDuration", {139, 78, 94, 21}, ""},
};

// The keyboard's way round the window, from the button that has the focus
// at start; the pins are left out.
const char* const kTabOrder[] = {
    "btnReset",        "speBytes",        "speKB",        "speMB",        "speGB",
    "speTB",           "speBit_S",        "speKbit_S",    "speMbit_S",    "speGbit_S",
    "speTbit_S",       "speByte_S",       "speKbyte_S",   "speMbyte_S",   "speGbyte_S",
    "speTbyte_S",      "speSeconds",      "speMinutes",   "speHours",     "speDays",
    "speDurationDays", "speDurationTime", "speTimeStart", "dedDateStart", "btnNow",
    "speTimeEnd",      "dedDateEnd",
};

// The control of the tab order that holds the focus, through the part of it
// (a spin box's line edit) that Qt gives the focus to.
QString NamedControl(QWidget* focus) {
    for (QWidget* w = focus; w != nullptr; w = w->parentWidget()) {
        for (const char* name : kTabOrder) {
            if (w->objectName() == QLatin1String(name)) {
                return w->objectName();
            }
        }
    }
    return focus == nullptr ? QStringLiteral("(nothing)")
                            : QString::fromLatin1(focus->metaObject()->className()) +
                                  QLatin1Char(' ') + focus->objectName();
}

// The offscreen platform cannot raise a tooltip and says so each time; that
// says nothing about the window.
QtMessageHandler previousHandler = nullptr;
void QuietHandler(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (message != QStringLiteral("This plugin does not support raise()")) {
        previousHandler(type, context, message);
    }
}

}  // namespace

class WindowTest : public QObject {
    Q_OBJECT

  private:
    std::unique_ptr<TfrmMain> window;

    void Open(const QLocale& locale = QLocale(QStringLiteral("en_US"))) {
        window.reset();
        window = std::make_unique<TfrmMain>(locale, [] { return kNow; });
        window->show();
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
    }

    QWidget* Control(const QString& name) const {
        auto* w = window->findChild<QWidget*>(name);
        if (w == nullptr) {
            qWarning("no control %s", qPrintable(name));
        }
        return w;
    }

    void Confirm(const char* name, const char* typed) {
        QWidget* w = Control(QString::fromLatin1(name));
        QVERIFY(w != nullptr);
        w->setFocus(Qt::TabFocusReason);
        QTest::keyClicks(QApplication::focusWidget(), QString::fromLatin1(typed));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    }

  private slots:
    void initTestCase() { previousHandler = qInstallMessageHandler(QuietHandler); }
    void init() { Open(); }
    void cleanup() { window.reset(); }

    // "Until this end" sits on both end fields, on a key of its own that
    // the tooltip names, and sets the duration to the time until that end.
    void untilThisEnd() {
        const QKeySequence key(QStringLiteral("Ctrl+D"));
        // No editing key of a line edit is bound to it.
        const QMetaEnum keys = QMetaEnum::fromType<QKeySequence::StandardKey>();
        for (int i = 0; i < keys.keyCount(); ++i) {
            const auto standard = static_cast<QKeySequence::StandardKey>(keys.value(i));
            QVERIFY2(!QKeySequence::keyBindings(standard).contains(key), keys.key(i));
        }
        for (const char* name : {"speTimeEnd", "dedDateEnd"}) {
            QWidget* w = Control(QString::fromLatin1(name));
            QVERIFY(w != nullptr);
            auto* action = w->findChild<QAction*>(QStringLiteral("untilEnd"));
            QVERIFY(action != nullptr);
            QVERIFY(w->actions().contains(action));
            QCOMPARE(action->text(), QStringLiteral("Until this end"));
            QCOMPARE(action->shortcut(), key);
            QVERIFY2(w->toolTip().contains(QStringLiteral("Until this end (Ctrl+D)")),
                     qPrintable(w->toolTip()));
        }
        for (const char* name : {"speTimeStart", "dedDateStart", "speHours"}) {
            QVERIFY(Control(QString::fromLatin1(name))->actions().isEmpty());
        }
        QWidget* end = Control(QStringLiteral("speTimeEnd"));
        end->setFocus(Qt::TabFocusReason);
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("1230"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_D, Qt::ControlModifier);
        QCOMPARE(Shown(Control(QStringLiteral("speSeconds"))), QStringLiteral("9000"));
        QCOMPARE(Shown(Control(QStringLiteral("speDurationTime"))), QStringLiteral("02:30:00"));
        QCOMPARE(Shown(Control(QStringLiteral("speTimeStart"))), QStringLiteral("10:00:00"));
    }

    // What a screen reader announces: the accessible interface's name.
    void accessibleNames_data() {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("name");
        for (const auto& [control, name] : kAccessibleNames) {
            QTest::newRow(control) << QString::fromLatin1(control) << QString::fromLatin1(name);
        }
    }
    void accessibleNames() {
        QFETCH(QString, control);
        QFETCH(QString, name);
        QWidget* w = Control(control);
        QVERIFY(w != nullptr);
        QAccessibleInterface* a = QAccessible::queryAccessibleInterface(w);
        QVERIFY(a != nullptr);
        QCOMPARE(a->text(QAccessible::Name), name);
    }

    // A screen reader reads a numeric field's value, not 0, and its range;
    // a time or date field by its text, a pin by its checked state.
    void accessibleValues() {
        Confirm("speMB", "700");
        const std::tuple<const char*, double, double> numeric[] = {
            {"speBytes", 734003200, 1125899906842624.0},
            {"speMB", 700, 1073741824},
            {"speGB", 0.684, 1048576},
            {"speDurationDays", 0, 1000},
        };
        for (const auto& [control, value, maximum] : numeric) {
            QAccessibleInterface* a =
                QAccessible::queryAccessibleInterface(Control(QString::fromLatin1(control)));
            QVERIFY(a != nullptr && a->valueInterface() != nullptr);
            QCOMPARE(a->valueInterface()->currentValue().toDouble(), value);
            QCOMPARE(a->valueInterface()->minimumValue().toDouble(), 0.0);
            QCOMPARE(a->valueInterface()->maximumValue().toDouble(), maximum);
        }
        // A time of day reads as its seconds, as the text shows it.
        const std::pair<const char*, double> times[] = {
            {"speTimeStart", 10 * 3600}, {"speDurationTime", 0}, {"speTimeEnd", 10 * 3600}};
        for (const auto& [control, seconds] : times) {
            QAccessibleInterface* a =
                QAccessible::queryAccessibleInterface(Control(QString::fromLatin1(control)));
            QVERIFY(a != nullptr && a->valueInterface() != nullptr);
            QCOMPARE(a->valueInterface()->currentValue().toDouble(), seconds);
            QCOMPARE(a->valueInterface()->maximumValue().toDouble(), 86399.0);
        }
        for (const char* control : {"speTimeStart", "dedDateStart", "speDurationTime"}) {
            QWidget* w = Control(QString::fromLatin1(control));
            QAccessibleInterface* a = QAccessible::queryAccessibleInterface(w);
            QVERIFY(a != nullptr && a->textInterface() != nullptr);
            QCOMPARE(a->textInterface()->text(0, a->textInterface()->characterCount()), Shown(w));
        }
        auto* pin = qobject_cast<QAbstractButton*>(Control(QStringLiteral("sbSize")));
        QAccessibleInterface* a = QAccessible::queryAccessibleInterface(pin);
        QVERIFY(a != nullptr && a->state().checkable && !a->state().checked);
        pin->click();
        QVERIFY(a->state().checked);
    }

    // Every input field and push button of the window is in the table above,
    // so none is announced without a name.
    void everyControlNamed() {
        QStringList named;
        for (const auto& [control, name] : kAccessibleNames) {
            named << QString::fromLatin1(control);
        }
        const auto inputs = window->findChildren<QWidget*>();
        int checked = 0;
        for (QWidget* w : inputs) {
            if (!named.contains(w->objectName())) {
                continue;
            }
            ++checked;
            QAccessibleInterface* a = QAccessible::queryAccessibleInterface(w);
            QVERIFY2(a != nullptr && !a->text(QAccessible::Name).isEmpty(),
                     qPrintable(w->objectName()));
        }
        QCOMPARE(checked, 25 + 5 + 2);
    }

    // Each numeric field's tooltip gives its unit in the base unit, grouped
    // as the locale groups; the base fields name their unit.
    void unitToolTips_data() {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("tip");
        const std::pair<const char*, const char*> rows[] = {
            {"speBytes", "Size in bytes"},
            {"speKB", "1 KiB = 1,024 bytes"},
            {"speMB", "1 MiB = 1,048,576 bytes"},
            {"speGB", "1 GiB = 1,073,741,824 bytes"},
            {"speTB", "1 TiB = 1,099,511,627,776 bytes"},
            {"speBit_S", "Speed in bit/s"},
            {"speKbit_S", "1 kbit/s = 1,024 bit/s"},
            {"speMbit_S", "1 Mbit/s = 1,048,576 bit/s"},
            {"speGbit_S", "1 Gbit/s = 1,073,741,824 bit/s"},
            {"speTbit_S", "1 Tbit/s = 1,099,511,627,776 bit/s"},
            {"speByte_S", "Speed in bytes/s"},
            {"speKbyte_S", "1 kB/s = 1,024 bytes/s"},
            {"speMbyte_S", "1 MB/s = 1,048,576 bytes/s"},
            {"speGbyte_S", "1 GB/s = 1,073,741,824 bytes/s"},
            {"speTbyte_S", "1 TB/s = 1,099,511,627,776 bytes/s"},
            {"speSeconds", "Time in seconds"},
            {"speMinutes", "1 minute = 60 seconds"},
            {"speHours", "1 hour = 3,600 seconds"},
            {"speDays", "1 day = 86,400 seconds"},
            {"speDurationDays", "1 day = 86,400 seconds"},
            {"speDurationTime", "Duration, time of day"},
            {"speTimeStart", "Start time"},
            {"speTimeEnd",
             "End time\nUntil this end (Ctrl+D): the duration becomes the time from the start to "
             "this end"},
        };
        for (const auto& [control, tip] : rows) {
            QTest::newRow(control) << QString::fromLatin1(control) << QString::fromLatin1(tip);
        }
    }
    void unitToolTips() {
        QFETCH(QString, control);
        QFETCH(QString, tip);
        QWidget* w = Control(control);
        QVERIFY(w != nullptr);
        QCOMPARE(HoverToolTip(w), tip);
    }

    void unitToolTipInLocale() {
        Open(QLocale(QStringLiteral("de_DE")));
        QCOMPARE(HoverToolTip(Control(QStringLiteral("speGB"))),
                 QStringLiteral("1 GiB = 1.073.741.824 bytes"));
    }

    // A text wider than its field shows only its start, which reads as
    // another number; the tooltip then gives it whole, before the factor,
    // and says the typed value waits.
    void wideTextInToolTip_data() {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("tip");
        QTest::newRow("exponent form")
            << QStringLiteral("speBytes") << QStringLiteral("1125899906842624")
            << QStringLiteral("1.12589990684262E015\nSize in bytes");
        QTest::newRow("grouped with decimals")
            << QStringLiteral("speKB") << QStringLiteral("1099511627776")
            << QStringLiteral(
                   "1,099,511,627,776.000\n1 KiB = 1,024 bytes\n= 1,125,899,906,842.620 kB "
                   "counted in powers of 1000 (1.12589990684262E15 bytes)");
        // 700 MiB are 734,003,200 bytes.
        QTest::newRow("fits") << QStringLiteral("speMB") << QStringLiteral("700")
                              << QStringLiteral(
                                     "1 MiB = 1,048,576 bytes\n= 734.003 MB counted in powers of "
                                     "1000 (734,003,200 bytes)");
    }
    void wideTextInToolTip() {
        QFETCH(QString, control);
        QFETCH(QString, typed);
        QFETCH(QString, tip);
        QWidget* w = Control(control);
        QVERIFY(w != nullptr);
        w->setFocus(Qt::TabFocusReason);
        QTest::keyClicks(QApplication::focusWidget(), typed);
        QCOMPARE(HoverToolTip(w), tip + kWaitingTip);
    }

    // A pin's tooltip says what it locks and which key does it, and that key
    // acts as a click on the quantity's first pin.
    void pinToolTips_data() {
        QTest::addColumn<QString>("pin");
        QTest::addColumn<QString>("quantity");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QStringList>("downAfterKey");
        QTest::addColumn<QString>("lockedField");  // one the pin greys out
        QTest::newRow("sbSize") << QStringLiteral("sbSize") << QStringLiteral("size")
                                << QStringLiteral("Ctrl+1") << QStringList{QStringLiteral("sbSize")}
                                << QStringLiteral("speGB");
        const QStringList speed{QStringLiteral("sbSpeedBits"), QStringLiteral("sbSpeedBytes")};
        const QStringList time{QStringLiteral("sbTimes"), QStringLiteral("sbDuration")};
        QTest::newRow("sbSpeedBits")
            << QStringLiteral("sbSpeedBits") << QStringLiteral("speed") << QStringLiteral("Ctrl+2")
            << speed << QStringLiteral("speKbyte_S");
        QTest::newRow("sbSpeedBytes")
            << QStringLiteral("sbSpeedBytes") << QStringLiteral("speed") << QStringLiteral("Ctrl+2")
            << speed << QStringLiteral("speBit_S");
        QTest::newRow("sbTimes") << QStringLiteral("sbTimes") << QStringLiteral("time")
                                 << QStringLiteral("Ctrl+3") << time
                                 << QStringLiteral("dedDateEnd");
        QTest::newRow("sbDuration")
            << QStringLiteral("sbDuration") << QStringLiteral("time") << QStringLiteral("Ctrl+3")
            << time << QStringLiteral("speHours");
    }
    void pinToolTips() {
        QFETCH(QString, pin);
        QFETCH(QString, quantity);
        QFETCH(QString, key);
        QFETCH(QStringList, downAfterKey);
        QFETCH(QString, lockedField);
        const QString tip = HoverToolTip(Control(pin));
        QVERIFY2(tip.startsWith(QStringLiteral("Lock the ") + quantity), qPrintable(tip));
        QVERIFY2(tip.contains(key), qPrintable(tip));

        QTest::keySequence(window.get(), QKeySequence(key));
        for (const char* name :
             {"sbSize", "sbSpeedBits", "sbSpeedBytes", "sbTimes", "sbDuration"}) {
            auto* button = qobject_cast<QAbstractButton*>(Control(QString::fromLatin1(name)));
            QVERIFY(button != nullptr);
            QVERIFY2(button->isChecked() == downAfterKey.contains(QString::fromLatin1(name)), name);
        }

        // While locked, the tip says how to unlock, and after it how to lock
        // again; a field greyed out by the lock says the same.
        const QString locked = HoverToolTip(Control(pin));
        QVERIFY2(locked.startsWith(QStringLiteral("Unlock the ") + quantity), qPrintable(locked));
        QVERIFY2(locked.contains(key), qPrintable(locked));
        QWidget* field = Control(lockedField);
        QVERIFY(!field->isEnabled());
        QVERIFY2(HoverToolTip(field).endsWith(QLatin1Char('\n') + locked),
                 qPrintable(HoverToolTip(field)));
        QTest::keySequence(window.get(), QKeySequence(key));
        QCOMPARE(HoverToolTip(Control(pin)), tip);
        QVERIFY2(!HoverToolTip(field).contains(QStringLiteral("Unlock")),
                 qPrintable(HoverToolTip(field)));
    }

    // A date's tooltip is the full date with its weekday, in the locale's
    // language; an empty date names the field instead.
    void dateToolTips_data() {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("tip");
        QTest::newRow("en_US") << QStringLiteral("en_US") << QStringLiteral("Monday, May 6, 2024");
        QTest::newRow("de_DE") << QStringLiteral("de_DE") << QStringLiteral("Montag, 6. Mai 2024");
        QTest::newRow("fr_FR") << QStringLiteral("fr_FR") << QStringLiteral("lundi 6 mai 2024");
        QTest::newRow("ja_JP") << QStringLiteral("ja_JP")
                               << QString::fromUtf8("2024年5月6日月曜日");
    }
    void dateToolTips() {
        QFETCH(QString, locale);
        QFETCH(QString, tip);
        Open(QLocale(locale));
        QCOMPARE(HoverToolTip(Control(QStringLiteral("dedDateStart"))), tip);
        QCOMPARE(HoverToolTip(Control(QStringLiteral("dedDateEnd"))), tip + kUntilEndTip);
    }

    void dateToolTipReadsTheTextAsItIs() {
        // 30.5 days from 6 May, 10:00 end on 5 June, a Wednesday.
        Confirm("speDays", "30.5");
        QCOMPARE(HoverToolTip(Control(QStringLiteral("dedDateEnd"))),
                 QStringLiteral("Wednesday, June 5, 2024") + kUntilEndTip);

        // Typed over, not confirmed: the tip reads what the field shows.
        auto* end = qobject_cast<QLineEdit*>(Control(QStringLiteral("dedDateEnd")));
        QVERIFY(end != nullptr);
        end->setFocus(Qt::TabFocusReason);
        QTest::keyClicks(end, QStringLiteral("12252024"));
        QCOMPARE(end->text(), QStringLiteral("12/25/2024"));
        QCOMPARE(HoverToolTip(end),
                 QStringLiteral("Wednesday, December 25, 2024") + kUntilEndTip + kWaitingTip);

        // Emptied: no date to name, the field's name instead.
        end->selectAll();
        QTest::keyClick(end, Qt::Key_Delete);
        QVERIFY2(QDate::fromString(end->text(), QStringLiteral("MM/dd/yyyy")).isNull(),
                 qPrintable(end->text()));
        QCOMPARE(HoverToolTip(end), QStringLiteral("End date") + kUntilEndTip + kWaitingTip);
    }

    // A window destroyed while shown, with half-typed text in the focused field.
    // A field read after it was freed shows only in the sanitized run.
    void destroyedWithFocusInField_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("typed");
        QTest::newRow("number") << "speMB"
                                << "12";
        QTest::newRow("time") << "speTimeStart"
                              << "1";
        QTest::newRow("date") << "dedDateEnd"
                              << "3";
    }
    void destroyedWithFocusInField() {
        QFETCH(QString, name);
        QFETCH(QString, typed);
        QWidget* w = Control(name);
        QVERIFY(w != nullptr);
        w->setFocus(Qt::TabFocusReason);
        QTest::keyClicks(QApplication::focusWidget(), typed);
        window.reset();
        QCOMPARE(QApplication::focusWidget(), nullptr);
    }

    // The client area, fixed, and without a maximise button.
    void windowSize() {
        QCOMPARE(window->size(), QSize(549, 320));
        QCOMPARE(window->minimumSize(), window->maximumSize());
        QVERIFY(!window->windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
        QCOMPARE(window->windowTitle(), QStringLiteral("Veldrum"));
    }

    // Every control at its pixels inside its parent, with its caption. A
    // label's size follows its text, so only its top left is given.
    void geometry_data() {
        QTest::addColumn<QString>("parent");
        QTest::addColumn<QRect>("rect");
        QTest::addColumn<QString>("caption");
        for (const Spot& s : kSpots) {
            QTest::newRow(s.name) << QString::fromLatin1(s.parent) << s.rect
                                  << QString::fromLatin1(s.caption);
        }
    }
    void geometry() {
        QFETCH(QString, parent);
        QFETCH(QRect, rect);
        QFETCH(QString, caption);
        QWidget* w = Control(QString::fromLatin1(QTest::currentDataTag()));
        QVERIFY(w != nullptr);
        QCOMPARE(w->parentWidget()->objectName(), parent);
        if (auto* label = qobject_cast<QLabel*>(w)) {
            QCOMPARE(label->pos(), rect.topLeft());
            QCOMPARE(label->text(), caption);
            // Narrower cuts the caption; wider, it lies over the next control.
            QCOMPARE(label->size(), label->sizeHint());
        } else {
            QCOMPARE(w->geometry(), rect);
        }
        QVERIFY2(w->parentWidget()->rect().contains(w->geometry()), "clipped by its parent");
        if (auto* box = qobject_cast<QGroupBox*>(w)) {
            QCOMPARE(box->title(), caption);
        } else if (auto* button = qobject_cast<QPushButton*>(w)) {
            QCOMPARE(button->text(), caption);
        }
    }

    // No control of the window's own stands outside the table above.
    void everyControlPlaced() {
        QStringList placed;
        for (const Spot& s : kSpots) {
            placed << QString::fromLatin1(s.name);
        }
        int seen = 0;
        for (QWidget* w : window->findChildren<QWidget*>()) {
            const QString name = w->objectName();
            for (const char* prefix : {"gbox", "lbl", "spe", "ded", "sb", "btn"}) {
                if (name.startsWith(QLatin1String(prefix))) {
                    QVERIFY2(placed.contains(name), qPrintable(name));
                    ++seen;
                }
            }
        }
        QCOMPARE(seen, static_cast<int>(std::size(kSpots)));
    }

    // Tab from Reset visits every field and button once, in the window's
    // order, and comes back to Reset; Shift+Tab walks the same way back.
    void tabOrder() {
        QWidget* reset = Control(QStringLiteral("btnReset"));
        QCOMPARE(QApplication::focusWidget(), reset);
        QStringList forward;
        for (size_t i = 0; i < std::size(kTabOrder); ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            forward << NamedControl(QApplication::focusWidget());
        }
        QStringList expected;
        for (size_t i = 1; i <= std::size(kTabOrder); ++i) {
            expected << QString::fromLatin1(kTabOrder[i % std::size(kTabOrder)]);
        }
        QCOMPARE(forward, expected);

        QStringList backward;
        for (size_t i = 0; i < std::size(kTabOrder); ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
            backward << NamedControl(QApplication::focusWidget());
        }
        expected.clear();
        for (size_t i = std::size(kTabOrder); i-- > 0;) {
            expected << QString::fromLatin1(kTabOrder[i]);
        }
        QCOMPARE(backward, expected);
    }

    // The window's icon at the sizes a desktop asks for, there once the
    // window has been painted.
    void icons_data() {
        QTest::addColumn<int>("size");
        for (int size : {16, 32, 48}) {
            QTest::newRow(qPrintable(QString::number(size))) << size;
        }
    }
    void icons() {
        QFETCH(int, size);
        QTRY_VERIFY(!window->windowHandle()->icon().isNull());
        const QPixmap pixmap = window->windowHandle()->icon().pixmap(QSize(size, size), 1.0);
        QCOMPARE(pixmap.size(), QSize(size, size));
    }

    // The pin is drawn at the pixels of the screen, not scaled up from 16.
    void pinGlyphsAtEveryDensity_data() {
        QTest::addColumn<qreal>("ratio");
        QTest::newRow("1x") << 1.0;
        QTest::newRow("1.5x") << 1.5;
        QTest::newRow("2x") << 2.0;
        QTest::newRow("3x") << 3.0;
    }
    void pinGlyphsAtEveryDensity() {
        QFETCH(qreal, ratio);
        auto* pin = qobject_cast<QToolButton*>(Control(QStringLiteral("sbSize")));
        QVERIFY(pin != nullptr);
        const int pixels = qRound(16 * ratio);
        for (QIcon::State state : {QIcon::Off, QIcon::On}) {
            const QImage image =
                pin->icon().pixmap(QSize(16, 16), ratio, QIcon::Normal, state).toImage();
            QCOMPARE(image.size(), QSize(pixels, pixels));
            // Transparent corners around an opaque middle.
            QCOMPARE(image.pixelColor(0, 0).alpha(), 0);
            QCOMPARE(image.pixelColor(pixels - 1, pixels - 1).alpha(), 0);
            QCOMPARE(image.pixelColor(pixels / 2, pixels / 2 - 1).alpha(), 255);
        }
    }

    // Up is a grey pin on its side, down a blue one pushed in; the mouse over
    // a pin (the Active mode) raises an up pin but never pushes it in, and a
    // down pin stays down. Under a light and a dark palette alike, the glyph
    // stands out from the window.
    void pinGlyphs_data() {
        QTest::addColumn<QPalette>("palette");
        QTest::newRow("light") << QApplication::palette();
        QPalette dark;
        for (auto [role, colour] : {std::pair{QPalette::Window, QColor(0x353535)},
                                    {QPalette::WindowText, QColor(Qt::white)},
                                    {QPalette::Button, QColor(0x353535)},
                                    {QPalette::ButtonText, QColor(Qt::white)},
                                    {QPalette::Highlight, QColor(0x2a82da)},
                                    {QPalette::HighlightedText, QColor(Qt::white)}}) {
            dark.setColor(role, colour);
        }
        QTest::newRow("dark") << dark;
    }
    void pinGlyphs() {
        QFETCH(QPalette, palette);
        const QPalette before = QApplication::palette();
        QApplication::setPalette(palette);
        auto restore = qScopeGuard([&] { QApplication::setPalette(before); });
        const QColor window = palette.color(QPalette::Window);
        auto bluish = [](const QImage& image) {
            int count = 0;
            for (int y = 0; y < image.height(); ++y) {
                for (int x = 0; x < image.width(); ++x) {
                    const QColor c = image.pixelColor(x, y);
                    count += c.alpha() > 128 && c.blue() > c.red() + 40 ? 1 : 0;
                }
            }
            return count;
        };
        // Opaque pixels far in lightness from the window behind them.
        auto standingOut = [&](const QImage& image) {
            int count = 0;
            for (int y = 0; y < image.height(); ++y) {
                for (int x = 0; x < image.width(); ++x) {
                    const QColor c = image.pixelColor(x, y);
                    count += c.alpha() > 200 && std::abs(c.lightness() - window.lightness()) > 90;
                }
            }
            return count;
        };
        auto* pin = qobject_cast<QToolButton*>(Control(QStringLiteral("sbSize")));
        QVERIFY(pin != nullptr);
        auto glyph = [&](QIcon::Mode mode, QIcon::State state) {
            return pin->icon().pixmap(QSize(16, 16), 1.0, mode, state).toImage();
        };
        const QImage up = glyph(QIcon::Normal, QIcon::Off);
        const QImage upHovered = glyph(QIcon::Active, QIcon::Off);
        const QImage down = glyph(QIcon::Normal, QIcon::On);
        const QImage downHovered = glyph(QIcon::Active, QIcon::On);
        const QImage disabled = glyph(QIcon::Disabled, QIcon::Off);
        QCOMPARE(bluish(up), 0);
        QCOMPARE(bluish(upHovered), 0);
        QCOMPARE(bluish(disabled), 0);
        QVERIFY(bluish(down) > 20);
        QVERIFY(bluish(downHovered) > 20);
        QVERIFY(up != disabled);
        QVERIFY2(upHovered != up, "hover does not show on an up pin");
        // Down and hovered-down are the same shape: their opaque pixels coincide.
        int shapeDiffers = 0;
        for (int y = 0; y < 16; ++y) {
            for (int x = 0; x < 16; ++x) {
                shapeDiffers += (down.pixelColor(x, y).alpha() > 128) !=
                                (downHovered.pixelColor(x, y).alpha() > 128);
            }
        }
        QCOMPARE(shapeDiffers, 0);
        for (const QImage* image : {&up, &upHovered, &down, &downHovered}) {
            QVERIFY2(standingOut(*image) > 15, "glyph fades into the window");
        }
    }

    // Ctrl+Shift+C: a plain-text account of the window, one line for each of
    // size, speed, time, duration, start and end, with the texts as shown.
    void summaryOnClipboard_data() {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<bool>("fromField");
        QTest::newRow("en_US, from the window") << QStringLiteral("en_US") << false;
        QTest::newRow("en_US, from a field") << QStringLiteral("en_US") << true;
        QTest::newRow("fr_FR") << QStringLiteral("fr_FR") << false;
        QTest::newRow("ja_JP") << QStringLiteral("ja_JP") << true;
    }
    void summaryOnClipboard() {
        QFETCH(QString, locale);
        QFETCH(bool, fromField);
        Open(QLocale(locale));
        QGuiApplication::clipboard()->clear();
        // 700 MiB at 1 MB/s: 700 s, every line with something to show.
        Confirm("speMbyte_S", "1");
        Confirm("speMB", "700");
        Confirm("speDurationDays", "2");
        if (fromField) {
            Control(QStringLiteral("speKB"))->setFocus(Qt::TabFocusReason);
        } else {
            window->setFocus(Qt::OtherFocusReason);
        }
        QTest::keySequence(QApplication::focusWidget(),
                           QKeySequence(QStringLiteral("Ctrl+Shift+C")));

        const QMimeData* data = QGuiApplication::clipboard()->mimeData();
        QVERIFY(data != nullptr);
        QVERIFY(data->hasText());
        QVERIFY(!data->hasHtml());
        const QStringList lines = data->text().split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        const struct {
            const char* caption;
            QStringList shown;
        } expected[] = {
            {"Size: ", {QStringLiteral("speBytes"), QStringLiteral("speMB")}},
            {"Size in SI: ", {}},
            {"Speed: ", {QStringLiteral("speMbit_S"), QStringLiteral("speMbyte_S")}},
            {"Speed in SI: ", {}},
            {"Speed moves: ", {}},
            {"Limit for rsync --bwlimit: ", {}},
            {"Limit for rclone --bwlimit: ", {}},
            {"Limit for curl --limit-rate: ", {}},
            {"Limit for wget --limit-rate: ", {}},
            {"Limit for scp -l: ", {}},
            {"Limit for pv -L: ", {}},
            {"Limit for trickle -d/-u: ", {}},
            {"Time: ", {QStringLiteral("speSeconds"), QStringLiteral("speHours")}},
            {"Duration: ", {QStringLiteral("speDurationDays"), QStringLiteral("speDurationTime")}},
            {"Start: ", {QStringLiteral("dedDateStart"), QStringLiteral("speTimeStart")}},
            {"End: ", {QStringLiteral("dedDateEnd"), QStringLiteral("speTimeEnd")}},
        };
        QCOMPARE(lines.size(), static_cast<qsizetype>(std::size(expected)));
        // Every number is grouped in the summary, as not every field groups it.
        auto ungrouped = [group = QLocale(locale).groupSeparator()](QString text) {
            return text.remove(group).remove(QChar(0x00A0)).remove(QChar(0x202F));
        };
        for (size_t i = 0; i < std::size(expected); ++i) {
            const QString& line = lines[static_cast<qsizetype>(i)];
            QVERIFY2(line.startsWith(QString::fromLatin1(expected[i].caption)), qPrintable(line));
            for (const QString& control : expected[i].shown) {
                const QString text = Shown(Control(control));
                QVERIFY2(!text.isEmpty() && ungrouped(line).contains(ungrouped(text)),
                         qPrintable(control + QStringLiteral(" shows \"") + text +
                                    QStringLiteral("\", not in: ") + line));
            }
        }
        // The size line carries the unit with each number.
        QVERIFY2(
            lines[0].contains(Shown(Control(QStringLiteral("speMB"))) + QStringLiteral(" MiB")),
            qPrintable(lines[0]));
        // 700 MiB are 734,003,200 bytes, 734.003 MB; in two days that is
        // 4,247.704 bytes/s, 348.588 MiB a day, 4 KiB/s for rsync and
        // trickle; the options are the tools' own in every locale.
        QVERIFY2(lines[1].contains(QStringLiteral(" MB counted in powers of 1000 (")),
                 qPrintable(lines[1]));
        QVERIFY2(lines[3].contains(QStringLiteral(" Mbit/s counted in powers of 1000 (")),
                 qPrintable(lines[3]));
        QVERIFY2(lines[4].contains(QStringLiteral(" MiB a day (")), qPrintable(lines[4]));
        QCOMPARE(lines[5], QStringLiteral("Limit for rsync --bwlimit: --bwlimit=4"));
        QCOMPARE(lines[11], QStringLiteral("Limit for trickle -d/-u: -d 4 -u 4"));
    }

    // A value changed by the spin buttons, the wheel or the calendar waits
    // for Enter or leaving, and the field shows so until it is taken.
    void waitingMark() {
        auto waits = [this](const char* name) {
            const auto* mark = Control(QString::fromLatin1(name))
                                   ->findChild<QWidget*>(QStringLiteral("waitingMark"));
            return mark != nullptr && mark->isVisible();
        };
        Confirm("speMB", "700");
        QVERIFY(!waits("speMB"));

        // The spin box's up arrow.
        auto* speed = qobject_cast<QAbstractSpinBox*>(Control(QStringLiteral("speKbyte_S")));
        QVERIFY(speed != nullptr);
        const QPoint up(speed->width() - 4, 4);
        QTest::mouseClick(speed, Qt::LeftButton, Qt::NoModifier, up);
        QCOMPARE(Shown(speed), QStringLiteral("1.000"));
        QVERIFY(waits("speKbyte_S"));
        QVERIFY(HoverToolTip(speed).endsWith(kWaitingTip));
        // In the text's top right corner, clear of the digits at its left
        // and of the spin buttons.
        const QRect mark = speed->findChild<QWidget*>(QStringLiteral("waitingMark"))->geometry();
        const QRect text = speed->findChild<QLineEdit*>()->geometry();
        QVERIFY(text.contains(mark));
        QCOMPARE(mark.topRight(), text.topRight());
        QTest::keyClick(speed, Qt::Key_Return);
        QVERIFY(!waits("speKbyte_S"));
        QCOMPARE(Shown(Control(QStringLiteral("speSeconds"))), QStringLiteral("716800"));
        QVERIFY(!HoverToolTip(speed).endsWith(kWaitingTip));

        // The wheel over the field.
        QWheelEvent wheel(QPointF(10, 10), speed->mapToGlobal(QPointF(10, 10)), QPoint(),
                          QPoint(0, 120), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(speed, &wheel);
        QCOMPARE(Shown(speed), QStringLiteral("2"));
        QVERIFY(waits("speKbyte_S"));
        // A click on the window's face takes it.
        QTest::mouseClick(window.get(), Qt::LeftButton, Qt::NoModifier, QPoint(2, 2));
        QVERIFY(!waits("speKbyte_S"));
        QCOMPARE(QApplication::focusWidget(), window.get());
        QCOMPARE(Shown(Control(QStringLiteral("speSeconds"))), QStringLiteral("358400"));

        // A day picked in the calendar, and leaving the field.
        auto* start = qobject_cast<veldrum::ui::DateEdit*>(Control(QStringLiteral("dedDateStart")));
        QVERIFY(start != nullptr);
        start->setFocus(Qt::TabFocusReason);
        start->openCalendar();
        QVERIFY(start->calendar() != nullptr);
        emit start->calendar()->clicked(QDate(2024, 5, 7));
        QCOMPARE(start->text(), QStringLiteral("05/07/2024"));
        QVERIFY(waits("dedDateStart"));
        QCOMPARE(Shown(Control(QStringLiteral("dedDateEnd"))), QStringLiteral("05/10/2024"));
        Control(QStringLiteral("speTimeEnd"))->setFocus(Qt::TabFocusReason);
        QVERIFY(!waits("dedDateStart"));
        QCOMPARE(Shown(Control(QStringLiteral("dedDateEnd"))), QStringLiteral("05/11/2024"));
    }

    // A number too long for its field shows whole while it is not being
    // edited: smaller, down to about 70 % of the font, and past that in a
    // shorter form that keeps its magnitude. The field's text stays as the
    // calculation wrote it, for the tooltip, a screen reader and an edit.
    void longNumberShowsWhole() {
        // What the field draws, at which size, checked to fit its room.
        struct Drawn {
            QString text;
            int pixels;
        };
        auto drawn = [this](const char* name) -> Drawn {
            auto* line = Control(QString::fromLatin1(name))->findChild<QLineEdit*>();
            const auto* view = line->findChild<veldrum::ui::FittedView*>();
            if (view == nullptr || !view->isVisible()) {
                return {line->text(), QFontInfo(line->font()).pixelSize()};
            }
            QFont font = line->font();
            font.setPixelSize(view->Pixels());
            const int room = view->width() - 4;  // the line edit's margins
            if (QFontMetrics(font).horizontalAdvance(view->Shown()) > room) {
                qWarning("%s: \"%s\" is wider than its field", name, qPrintable(view->Shown()));
                return {};
            }
            return {view->Shown(), view->Pixels()};
        };
        const int pixels = QFontInfo(Control(QStringLiteral("speBytes"))->font()).pixelSize();
        const int smallest = (pixels * 7 + 9) / 10;

        Confirm("speTB", "1024");
        QCOMPARE(Shown(Control(QStringLiteral("speBytes"))), QStringLiteral("1.12589990684262E15"));
        Drawn bytes = drawn("speBytes");
        QVERIFY2(bytes.text == QStringLiteral("1.12589990684262E15") ||
                     (bytes.text.startsWith(QStringLiteral("1.1")) &&
                      bytes.text.endsWith(QStringLiteral("E15"))),
                 qPrintable(bytes.text));
        QVERIFY(bytes.pixels >= smallest);
        QVERIFY(HoverToolTip(Control(QStringLiteral("speBytes")))
                    .startsWith(QStringLiteral("1.12589990684262E15\n")));
        QAccessibleInterface* a =
            QAccessible::queryAccessibleInterface(Control(QStringLiteral("speBytes")));
        QCOMPARE(a->valueInterface()->currentValue().toDouble(), 1125899906842624.0);

        // Entered, the field shows its own text to edit; left, the fit again.
        auto* line = Control(QStringLiteral("speBytes"))->findChild<QLineEdit*>();
        Control(QStringLiteral("speBytes"))->setFocus(Qt::TabFocusReason);
        QVERIFY(!line->findChild<veldrum::ui::FittedView*>()->isVisible());
        QCOMPARE(line->selectedText(), line->text());
        Control(QStringLiteral("speMB"))->setFocus(Qt::TabFocusReason);
        QCOMPARE(drawn("speBytes").text, bytes.text);
        QCOMPARE(line->cursorPosition(), 0);

        // About 79.5 million bit/s, with decimals: every whole digit shows.
        auto reset = [this] {
            auto* button = qobject_cast<QPushButton*>(Control(QStringLiteral("btnReset")));
            QTest::mouseClick(button, Qt::LeftButton, {}, button->rect().center());
        };
        reset();
        Confirm("speMbit_S", "75.852");
        QCOMPARE(Shown(Control(QStringLiteral("speBit_S"))), QStringLiteral("79536586.752"));
        const Drawn bits = drawn("speBit_S");
        QVERIFY2(bits.text.startsWith(QStringLiteral("79536586")) ||
                     bits.text == QStringLiteral("79536587") ||
                     bits.text.startsWith(QStringLiteral("7.95")),
                 qPrintable(bits.text));
        QVERIFY(bits.pixels >= smallest);

        // The duration's narrow days field, at its maximum, which the warning
        // box may call a limit.
        reset();
        QTimer dismiss;
        connect(&dismiss, &QTimer::timeout, this, [] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                box->accept();
            }
        });
        dismiss.start(10);
        Confirm("speDurationDays", "1000");
        Control(QStringLiteral("speDurationTime"))->setFocus(Qt::TabFocusReason);
        QCOMPARE(drawn("speDurationDays").text, QStringLiteral("1000"));
        QVERIFY(drawn("speDurationDays").pixels >= smallest);

        // Thirteen digits in a speed field, then an exponent form too long
        // for it even at the smallest size: fewer digits, the exponent kept.
        // Drawn at the field's own size again once the number fits.
        reset();
        Confirm("speTbit_S", "7");
        QCOMPARE(Shown(Control(QStringLiteral("speBit_S"))), QStringLiteral("7696581394432"));
        QCOMPARE(drawn("speBit_S").text, QStringLiteral("7696581394432"));
        reset();
        Confirm("speTbit_S", "1024");
        QCOMPARE(Shown(Control(QStringLiteral("speBit_S"))), QStringLiteral("1.12589990684262E15"));
        const Drawn petabit = drawn("speBit_S");
        QVERIFY2(petabit.text.startsWith(QStringLiteral("1.1")) &&
                     petabit.text.endsWith(QStringLiteral("E15")) &&
                     petabit.text.size() < QStringLiteral("1.12589990684262E15").size(),
                 qPrintable(petabit.text));
        QCOMPARE(petabit.pixels, smallest);
        Confirm("speGbit_S", "1");
        QCOMPARE(drawn("speBit_S").text, QStringLiteral("1073741824"));
        QCOMPARE(drawn("speBit_S").pixels, pixels);
    }

    // Copying while a typed value waits for Enter takes it first, as Enter
    // would, so the summary agrees with itself.
    void summaryTakesTheWaitingEdit() {
        Confirm("speMB", "700");
        Control(QStringLiteral("speKbyte_S"))->setFocus(Qt::TabFocusReason);
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("1000"));
        QTest::keySequence(QApplication::focusWidget(),
                           QKeySequence(QStringLiteral("Ctrl+Shift+C")));
        const QString copied = QGuiApplication::clipboard()->text();
        QVERIFY2(copied.contains(QStringLiteral("\nTime: 716.800 seconds, 0.199 hours\n")),
                 qPrintable(copied));
        QCOMPARE(Shown(Control(QStringLiteral("speKbyte_S"))), QStringLiteral("1000"));
        QCOMPARE(QApplication::focusWidget(), Control(QStringLiteral("speKbyte_S")));
        // Heard as one: the value taken, what it derived, the copy.
        QCOMPARE(veldrum::ui::AnnouncementCount(window.get()), 1);
        QCOMPARE(veldrum::ui::LastAnnouncement(window.get()),
                 QStringLiteral("Taken: 1000 kB/s. Time derived: 716.800 seconds, 11 minutes 56 "
                                "seconds, ends Monday, May 6, 2024 10:11:56. Summary copied"));
        QTest::keySequence(QApplication::focusWidget(),
                           QKeySequence(QStringLiteral("Ctrl+Shift+C")));
        QCOMPARE(veldrum::ui::AnnouncementCount(window.get()), 2);
        QCOMPARE(veldrum::ui::LastAnnouncement(window.get()), QStringLiteral("Summary copied"));

        // A date typed short is taken and copied as the field then shows it.
        Control(QStringLiteral("dedDateStart"))->setFocus(Qt::TabFocusReason);
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("3/5/26"));
        QTest::keySequence(QApplication::focusWidget(),
                           QKeySequence(QStringLiteral("Ctrl+Shift+C")));
        QCOMPARE(Shown(Control(QStringLiteral("dedDateStart"))), QStringLiteral("03/05/2026"));
        const QStringList lines = QGuiApplication::clipboard()->text().split(QLatin1Char('\n'));
        QVERIFY2(lines.contains(QStringLiteral("Start: 03/05/2026 10:00:00")),
                 qPrintable(lines.join(QLatin1Char('|'))));
        QVERIFY2(lines.contains(QStringLiteral("End: 03/05/2026 10:11:56")),
                 qPrintable(lines.join(QLatin1Char('|'))));
    }

    // Each number with its unit in the singular or plural, every number
    // grouped as the sizes are.
    void summaryCountsAndGroups_data() {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("line");
        QTest::newRow("1 hour") << QStringLiteral("speHours") << QStringLiteral("1")
                                << QStringLiteral("Time: 3,600 seconds, 1 hour");
        QTest::newRow("1.500 hours") << QStringLiteral("speMinutes") << QStringLiteral("90")
                                     << QStringLiteral("Time: 5,400 seconds, 1.500 hours");
        QTest::newRow("1 second") << QStringLiteral("speSeconds") << QStringLiteral("1")
                                  << QStringLiteral("Time: 1 second, 0 hours");
        QTest::newRow("1 byte") << QStringLiteral("speBytes") << QStringLiteral("1")
                                << QStringLiteral("Size: 1 byte, 0 MiB, 0 GiB");
        QTest::newRow("speeds grouped") << QStringLiteral("speKbit_S") << QStringLiteral("8192000")
                                        << QStringLiteral("Speed: 8,000 Mbit/s, 1,000 MB/s");
    }
    void summaryCountsAndGroups() {
        QFETCH(QString, field);
        QFETCH(QString, typed);
        QFETCH(QString, line);
        Confirm(field.toLatin1().constData(), typed.toLatin1().constData());
        const QStringList lines = window->Summary().split(QLatin1Char('\n'));
        QVERIFY2(lines.contains(line), qPrintable(lines.join(QLatin1Char('|'))));
    }

    // A speed field's tooltip adds the speed in the SI unit of its prefix,
    // from the base field's unrounded value: 8,192,000 bit/s shows 7.812 in
    // Mbit/s, which is 8.192 Mbit/s counted in thousands. The summary has the
    // same reading; a zero speed needs none. Then what the speed moves: at
    // 1,024,000 bytes/s, 88,473,600,000 bytes a day (82.397 GiB) and
    // 2,654,208,000,000 in 30 days (2.414 TiB).
#define VOLUME "\n= 82.397 GiB a day (88.474 GB), 2.414 TiB in 30 days (2.654 TB)"
    void siReadings_data() {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("tip");
        const std::pair<const char*, const char*> rows[] = {
            {"speMbit_S",
             "1 Mbit/s = 1,048,576 bit/s\n= 8.192 Mbit/s counted in powers of 1000 (8,192,000 "
             "bit/s)" VOLUME},
            {"speKbit_S",
             "1 kbit/s = 1,024 bit/s\n= 8,192.000 kbit/s counted in powers of 1000 (8,192,000 "
             "bit/s)" VOLUME},
            {"speTbit_S",
             "1 Tbit/s = 1,099,511,627,776 bit/s\n= 0.000 Tbit/s counted in powers of 1000 "
             "(8,192,000 bit/s)" VOLUME},
            {"speMbyte_S",
             "1 MB/s = 1,048,576 bytes/s\n= 1.024 MB/s counted in powers of 1000 (1,024,000 "
             "bytes/s)" VOLUME},
            {"speBit_S", "Speed in bit/s" VOLUME},
            {"speMB", "1 MiB = 1,048,576 bytes"},
        };
        for (const auto& [control, tip] : rows) {
            QTest::newRow(control) << QString::fromLatin1(control) << QString::fromLatin1(tip);
        }
    }
    void siReadings() {
        QFETCH(QString, control);
        QFETCH(QString, tip);
        Confirm("speBit_S", "8192000");
        QCOMPARE(Shown(Control(QStringLiteral("speMbit_S"))), QStringLiteral("7.812"));
        QCOMPARE(HoverToolTip(Control(control)), tip);
        // A screen reader reads the same as the description of the field,
        // the field being typed into once it is entered again.
        Control(QStringLiteral("btnReset"))->setFocus(Qt::TabFocusReason);
        Control(control)->setFocus(Qt::TabFocusReason);
        // But for the name, which the reader has said just before.
        const QString description = control == QLatin1String("speBit_S")
                                        ? tip.mid(QStringLiteral("Speed in bit/s\n").size())
                                        : tip;
        QCOMPARE(
            QAccessible::queryAccessibleInterface(Control(control))->text(QAccessible::Description),
            description);
        QVERIFY(window->Summary().contains(
            QStringLiteral("\nSpeed in SI: 8.192 Mbit/s counted in powers of 1000 (8,192,000 "
                           "bit/s)\n")));
    }

    // A size field's tooltip and description add the size in the SI unit of
    // its prefix, as a disk's label gives it: 1,500,000,000 bytes are
    // 1.500 GB, 1,500.000 MB, 0.001 TB; the summary reads it in GB, its
    // largest unit that shows at least 1.
    void siSizeReadings_data() {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("tip");
        const std::pair<const char*, const char*> rows[] = {
            {"speGB",
             "1 GiB = 1,073,741,824 bytes\n= 1.500 GB counted in powers of 1000 (1,500,000,000 "
             "bytes)"},
            {"speMB",
             "1 MiB = 1,048,576 bytes\n= 1,500.000 MB counted in powers of 1000 (1,500,000,000 "
             "bytes)"},
            {"speTB",
             "1 TiB = 1,099,511,627,776 bytes\n= 0.002 TB counted in powers of 1000 "
             "(1,500,000,000 bytes)"},
            {"speBytes", "Size in bytes"},
        };
        for (const auto& [control, tip] : rows) {
            QTest::newRow(control) << QString::fromLatin1(control) << QString::fromLatin1(tip);
        }
    }
    void siSizeReadings() {
        QFETCH(QString, control);
        QFETCH(QString, tip);
        Confirm("speBytes", "1500000000");
        QCOMPARE(HoverToolTip(Control(control)), tip);
        Control(control)->setFocus(Qt::TabFocusReason);
        // The bytes' tooltip says only their name, which the reader says.
        QCOMPARE(
            QAccessible::queryAccessibleInterface(Control(control))->text(QAccessible::Description),
            control == QLatin1String("speBytes") ? QStringLiteral("Size in Bytes") : tip);
        QVERIFY2(window->Summary().contains(QStringLiteral(
                     "\nSize in SI: 1.500 GB counted in powers of 1000 (1,500,000,000 bytes)\n")),
                 qPrintable(window->Summary()));
    }

    // A speed field's context menu copies the speed as each tool's limit,
    // as the field group holds it: 10 MB/s are 10,485,760 bytes/s, 100
    // Mbit/s 104,857,600 bit/s (13,107,200 bytes/s). Below a tool's
    // smallest limit, and at 0, its entry is greyed out.
    void limitMenu_data() {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QStringList>("copied");  // by entry, empty for greyed out
        QTest::newRow("10 MB/s") << QStringLiteral("speMbyte_S") << QStringLiteral("10")
                                 << QStringList{QStringLiteral("--bwlimit=10240"),
                                                QStringLiteral("--bwlimit 10485760B"),
                                                QStringLiteral("--limit-rate 10485760"),
                                                QStringLiteral("--limit-rate=10485760"),
                                                QStringLiteral("-l 81920"),
                                                QStringLiteral("-L 10485760"),
                                                QStringLiteral("-d 10240 -u 10240")};
        QTest::newRow("100 Mbit/s") << QStringLiteral("speMbit_S") << QStringLiteral("100")
                                    << QStringList{QStringLiteral("--bwlimit=12800"),
                                                   QStringLiteral("--bwlimit 13107200B"),
                                                   QStringLiteral("--limit-rate 13107200"),
                                                   QStringLiteral("--limit-rate=13107200"),
                                                   QStringLiteral("-l 102400"),
                                                   QStringLiteral("-L 13107200"),
                                                   QStringLiteral("-d 12800 -u 12800")};
        // 500 bytes/s: under 1 KiB/s for rsync and trickle, 3 Kbit/s for scp.
        QTest::newRow("500 bytes/s typed, not confirmed")
            << QStringLiteral("speByte_S") << QStringLiteral("500")
            << QStringList{{},
                           QStringLiteral("--bwlimit 500B"),
                           QStringLiteral("--limit-rate 500"),
                           QStringLiteral("--limit-rate=500"),
                           QStringLiteral("-l 3"),
                           QStringLiteral("-L 500"),
                           {}};
        // 1024 TB/s, 2^50 bytes/s, past what scp, rsync and trickle take; the
        // bytes/s field holds it in 15 digits, 1.12589990684262E015.
        QTest::newRow("1024 TB/s") << QStringLiteral("speTbyte_S") << QStringLiteral("1024")
                                   << QStringList{QStringLiteral("--bwlimit=2147483647"),
                                                  QStringLiteral("--bwlimit 1125899906842620B"),
                                                  QStringLiteral("--limit-rate 1125899906842620"),
                                                  QStringLiteral("--limit-rate=1125899906842620"),
                                                  QStringLiteral("-l 104857600"),
                                                  QStringLiteral("-L 1125899906842620"),
                                                  QStringLiteral("-d 2147483647 -u 2147483647")};
        QTest::newRow("0") << QStringLiteral("speKbit_S") << QString()
                           << QStringList{{}, {}, {}, {}, {}, {}, {}};
    }
    void limitMenu() {
        QFETCH(QString, control);
        QFETCH(QString, typed);
        QFETCH(QStringList, copied);
        QWidget* field = Control(control);
        if (control != QLatin1String("speByte_S")) {
            if (!typed.isEmpty()) {
                Confirm(qPrintable(control), qPrintable(typed));
            }
        } else {
            field->setFocus(Qt::TabFocusReason);
            QTest::keyClicks(field, typed);
        }
        auto* menu = field->findChild<QMenu*>(QStringLiteral("limitMenu"));
        QVERIFY(menu != nullptr);
        QCOMPARE(menu->title(), QStringLiteral("Copy as a limit for"));
        // The field's context menu has it below the spin box's own entries;
        // the menu runs a loop of its own, read inside it.
        QStringList shown;
        QString entryName;
        QTimer::singleShot(0, [&shown, &entryName, menu] {
            auto* popup = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            for (QAction* action : popup != nullptr ? popup->actions() : QList<QAction*>()) {
                shown << (action->menu() == menu ? QStringLiteral("limits") : action->text());
            }
            // A screen reader hears that the entry opens a submenu.
            if (QAccessibleInterface* a = QAccessible::queryAccessibleInterface(popup)) {
                QAccessibleInterface* entry = a->child(a->childCount() - 1);
                entryName = entry != nullptr ? entry->text(QAccessible::Name) : QString();
            }
            if (popup != nullptr) {
                popup->close();
            }
        });
        QContextMenuEvent opened(QContextMenuEvent::Keyboard, field->rect().center(),
                                 field->mapToGlobal(field->rect().center()));
        QApplication::sendEvent(field, &opened);
        QVERIFY2(shown.contains(QStringLiteral("&Step up")) &&
                     shown.indexOf(QStringLiteral("limits")) >
                         shown.indexOf(QStringLiteral("Step &down")),
                 qPrintable(shown.join(QLatin1Char('|'))));
        QCOMPARE(entryName, QStringLiteral("Copy as a limit for, submenu"));
        emit menu->aboutToShow();
        const QList<QAction*> entries = menu->actions();
        QCOMPARE(entries.size(), copied.size());
        for (qsizetype i = 0; i < entries.size(); ++i) {
            QCOMPARE(entries[i]->isEnabled(), !copied[i].isEmpty());
            if (copied[i].isEmpty()) {
                // A greyed entry says why.
                QCOMPARE(entries[i]->text().section(QLatin1Char('\t'), 1),
                         QStringLiteral("none, below the smallest it takes"));
                continue;
            }
            QGuiApplication::clipboard()->clear();
            entries[i]->trigger();
            QCOMPARE(QGuiApplication::clipboard()->text(), copied[i]);
            // and is heard as what was copied.
            QCOMPARE(veldrum::ui::LastAnnouncement(window.get()),
                     QStringLiteral("Copied: ") + copied[i]);
            // A limit the tool caps says so beside it.
            const bool capped =
                control == QLatin1String("speTbyte_S") && (i == 0 || i == 4 || i == 6);
            QCOMPARE(entries[i]->text(),
                     entries[i]->text().section(QLatin1Char('\t'), 0, 0) + QLatin1Char('\t') +
                         copied[i] +
                         (capped ? QStringLiteral(", the largest it takes") : QString()));
        }
    }

    // After each calculation a screen reader hears what it derived, in the
    // units a person quotes; nothing when nothing was derived or a pass
    // derives what the fields show already.
    void derivedAnnounced_data() {
        QTest::addColumn<QStringList>("edits");  // field, typed; each confirmed with Enter
        QTest::addColumn<QString>("heard");
        QTest::newRow("time") << QStringList{QStringLiteral("speMB"), QStringLiteral("700"),
                                             QStringLiteral("speKbyte_S"), QStringLiteral("1000")}
                              << QStringLiteral(
                                     "Time derived: 716.800 seconds, 11 minutes 56 seconds, ends "
                                     "Monday, May 6, 2024 10:11:56");
        QTest::newRow("time over a day")
            << QStringList{QStringLiteral("speMB"), QStringLiteral("100000"),
                           QStringLiteral("speKbyte_S"), QStringLiteral("1000")}
            << QStringLiteral(
                   "Time derived: 102400 seconds, 1 day 4 hours 26 minutes 40 seconds, ends "
                   "Tuesday, May 7, 2024 14:26:40");
        // 8 MiB at 1,024,000 bytes/s: 8.192 s, said once, not again as "8 seconds".
        QTest::newRow("time under a minute")
            << QStringList{QStringLiteral("speMB"), QStringLiteral("8"),
                           QStringLiteral("speKbyte_S"), QStringLiteral("1000")}
            << QStringLiteral("Time derived: 8.192 seconds, ends Monday, May 6, 2024 10:00:08");
        // 1000 MiB in 600 s: 13.333 Mbit/s, 13,981,013 bit/s.
        QTest::newRow("speed") << QStringList{QStringLiteral("speSeconds"), QStringLiteral("600"),
                                              QStringLiteral("speMB"), QStringLiteral("1000")}
                               << QStringLiteral(
                                      "Speed derived: 13.333 Mbit/s, 13.981 Mbit/s in SI units");
        QTest::newRow("slow speed in bit/s")
            << QStringList{QStringLiteral("speSeconds"), QStringLiteral("600"),
                           QStringLiteral("speBytes"), QStringLiteral("60")}
            << QStringLiteral("Speed derived: 0.800 bit/s");
        // 20 Mbit/s for 600 s: 12,000 Mbit.
        QTest::newRow("size") << QStringList{QStringLiteral("speSeconds"), QStringLiteral("600"),
                                             QStringLiteral("speMbit_S"), QStringLiteral("20")}
                              << QStringLiteral("Size derived: 1,500 MiB");
        QTest::newRow("small size in bytes")
            << QStringList{QStringLiteral("speSeconds"), QStringLiteral("1"),
                           QStringLiteral("speBit_S"), QStringLiteral("8")}
            << QStringLiteral("Size derived: 1 Bytes");
        QTest::newRow("nothing before")
            << QStringList{QStringLiteral("speMB"), QStringLiteral("700")} << QString();
        QTest::newRow("same quantity")
            << QStringList{QStringLiteral("speMB"), QStringLiteral("700"), QStringLiteral("speGB"),
                           QStringLiteral("2")}
            << QString();
    }
    void derivedAnnounced() {
        QFETCH(QStringList, edits);
        QFETCH(QString, heard);
        for (qsizetype i = 0; i + 1 < edits.size(); i += 2) {
            Confirm(qPrintable(edits[i]), qPrintable(edits[i + 1]));
        }
        QCOMPARE(veldrum::ui::AnnouncementCount(window.get()), heard.isEmpty() ? 0 : 1);
        QCOMPARE(veldrum::ui::LastAnnouncement(window.get()), heard);
        // Leaving the field calculates the same again: nothing new to hear.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(veldrum::ui::AnnouncementCount(window.get()), heard.isEmpty() ? 0 : 1);
    }

    // A step and Escape are heard as the value the field then holds, once:
    // a number with its unit (three decimals, as entering shows it), a time
    // or a date whole. Up steps a time's
    // hours and a date's part at its end, where entering puts the caret.
    void stepAndPutBackAnnounced_data() {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("typed");  // confirmed with Enter first, if any
        QTest::addColumn<QKeySequence>("keys");
        QTest::addColumn<QString>("heard");
        QTest::newRow("Up in MiB") << QStringLiteral("speMB") << QStringLiteral("700")
                                   << QKeySequence(Qt::Key_Up) << QStringLiteral("701.000 MiB");
        QTest::newRow("Page Down in seconds")
            << QStringLiteral("speSeconds") << QStringLiteral("600")
            << QKeySequence(Qt::Key_PageDown) << QStringLiteral("590.000 seconds");
        QTest::newRow("Up in the start time")
            << QStringLiteral("speTimeStart") << QString() << QKeySequence(Qt::Key_Up)
            << QStringLiteral("11:00:00");
        QTest::newRow("Down in the start date")
            << QStringLiteral("dedDateStart") << QString() << QKeySequence(Qt::Key_Down)
            << QStringLiteral("05/06/2023");
        QTest::newRow("Escape in MiB") << QStringLiteral("speMB") << QStringLiteral("700")
                                       << QKeySequence(QStringLiteral("Ctrl+A, 5, Esc"))
                                       << QStringLiteral("Put back: 700.000 MiB");
    }
    void stepAndPutBackAnnounced() {
        QFETCH(QString, control);
        QFETCH(QString, typed);
        QFETCH(QKeySequence, keys);
        QFETCH(QString, heard);
        if (!typed.isEmpty()) {
            Confirm(qPrintable(control), qPrintable(typed));
        }
        Control(QStringLiteral("btnReset"))->setFocus(Qt::TabFocusReason);
        Control(control)->setFocus(Qt::TabFocusReason);
        const int before = veldrum::ui::AnnouncementCount(window.get());
        QTest::keySequence(QApplication::focusWidget(), keys);
        QCOMPARE(veldrum::ui::AnnouncementCount(window.get()), before + 1);
        QCOMPARE(veldrum::ui::LastAnnouncement(window.get()), heard);
    }

    // The field with the focus is described anew when its value changes:
    // 1,000 kB/s are 1,024,000 bytes/s, 1,024 kB/s counted in powers of
    // 1000, 88,473,600,000 bytes a day (82.397 GiB) and 2,654,208,000,000 in
    // 30 days (2.414 TiB).
    void focusedDescriptionFollowsItsValue() {
        Confirm("speMB", "700");
        Confirm("speKbyte_S", "1000");
        QWidget* kbs = Control(QStringLiteral("speKbyte_S"));
        QVERIFY(kbs->hasFocus());
        QCOMPARE(QAccessible::queryAccessibleInterface(kbs)->text(QAccessible::Description),
                 QStringLiteral("1 kB/s = 1,024 bytes/s\n= 1,024.000 kB/s counted in powers of "
                                "1000 (1,024,000 bytes/s)\n= 82.397 GiB a day (88.474 GB), 2.414 "
                                "TiB in 30 days (2.654 TB)"));
    }

    // A screen reader says the name and then the description: the
    // description does not begin with the name again, and where it would say
    // only the name it is the name, which a reader leaves out.
    void descriptionsSayTheNameOnce_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("description");
        QTest::newRow("en end time") << QStringLiteral("en_US") << QStringLiteral("speTimeEnd")
                                     << QStringLiteral("End time") << kUntilEndTip.mid(1);
        QTest::newRow("en end date") << QStringLiteral("en_US") << QStringLiteral("dedDateEnd")
                                     << QStringLiteral("End date") << kUntilEndTip.mid(1);
        QTest::newRow("en bit/s") << QStringLiteral("en_US") << QStringLiteral("speBit_S")
                                  << QStringLiteral("Speed in bit/s")
                                  << QStringLiteral("Speed in bit/s");
        QTest::newRow("en start time")
            << QStringLiteral("en_US") << QStringLiteral("speTimeStart")
            << QStringLiteral("Start time") << QStringLiteral("Start time");
        QTest::newRow("fr bytes/s")
            << QStringLiteral("fr_FR") << QStringLiteral("speByte_S")
            << QStringLiteral("Vitesse en octets/s") << QStringLiteral("Vitesse en octets/s");
        QTest::newRow("fr kB/s") << QStringLiteral("fr_FR") << QStringLiteral("speKbyte_S")
                                 << QStringLiteral("Vitesse en kB/s")
                                 << QStringLiteral("1 kB/s = 1\u202f024 octets/s");
    }
    void descriptionsSayTheNameOnce() {
        QFETCH(QString, language);
        QFETCH(QString, control);
        QFETCH(QString, name);
        QFETCH(QString, description);
        veldrum::ui::InstallTranslations({language.left(2)});
        const auto english = qScopeGuard([] { veldrum::ui::InstallTranslations({}); });
        Open(QLocale(language));
        QAccessibleInterface* a = QAccessible::queryAccessibleInterface(Control(control));
        QCOMPARE(a->text(QAccessible::Name), name);
        QCOMPARE(a->text(QAccessible::Description), description);
        // Entered, a size or speed field is described with its readings,
        // still without the name.
        Control(control)->setFocus(Qt::TabFocusReason);
        QVERIFY(!a->text(QAccessible::Description).startsWith(name + QLatin1Char('\n')));
    }

    // Now moves the end with the start; the speed and the time stay, so the
    // new start and end are heard and nothing derived.
    void nowAnnounced() {
        Confirm("speMB", "700");
        Confirm("speKbyte_S", "1000");
        const int before = veldrum::ui::AnnouncementCount(window.get());
        window->SetClock([] { return veldrum::AddMs(kNow, 60000); });
        qobject_cast<QAbstractButton*>(Control(QStringLiteral("btnNow")))->click();
        QCOMPARE(Shown(Control(QStringLiteral("speTimeEnd"))), QStringLiteral("10:12:56"));
        QCOMPARE(veldrum::ui::AnnouncementCount(window.get()), before + 1);
        QCOMPARE(veldrum::ui::LastAnnouncement(window.get()),
                 QStringLiteral("Start 10:01:00, ends Monday, May 6, 2024 10:12:56"));
    }

    // "Until this end" ends as Enter does: what it derived is heard, after
    // the duration it took.
    void untilEndAnnounced() {
        Confirm("speMB", "700");
        Confirm("speKbyte_S", "1000");
        // A day later: 87,116 s at 1,024,000 bytes/s, 85,074.21875 MiB.
        QWidget* end = Control(QStringLiteral("dedDateEnd"));
        end->setFocus(Qt::TabFocusReason);
        QTest::keyClick(end, Qt::Key_Plus, Qt::KeypadModifier);
        QTest::keyClick(end, Qt::Key_D, Qt::ControlModifier);
        QCOMPARE(veldrum::ui::LastAnnouncement(window.get()),
                 QStringLiteral("Duration 1 day 11 minutes 56 seconds. Size derived: 85,074.219 "
                                "MiB"));
        // Enter on the same end calculates the same again: nothing new.
        const int count = veldrum::ui::AnnouncementCount(window.get());
        QTest::keyClick(end, Qt::Key_Return);
        QCOMPARE(veldrum::ui::AnnouncementCount(window.get()), count);
    }

    // A lock's key is heard where the user stands; locking the field's own
    // quantity takes the focus on, past the fields it disables, after the
    // field's exit took what was typed.
    void lockKeyAnnounced_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("locked");
        QTest::addColumn<QString>("unlocked");
        QTest::newRow("en") << QStringLiteral("en_US")
                            << QStringLiteral("Speed locked: a new size or time derives the other")
                            << QStringLiteral("Speed unlocked");
        QTest::newRow("de") << QStringLiteral("de_DE")
                            << QStringLiteral(
                                   "Datenrate festgehalten: eine neue Größe oder Zeit ergibt "
                                   "die andere")
                            << QStringLiteral("Datenrate freigegeben");
    }
    void lockKeyAnnounced() {
        QFETCH(QString, language);
        QFETCH(QString, locked);
        QFETCH(QString, unlocked);
        const QLocale locale(language);
        veldrum::ui::InstallTranslations({language.left(2)});
        const auto english = qScopeGuard([] { veldrum::ui::InstallTranslations({}); });
        Open(locale);
        Confirm("speMB", "700");
        QWidget* kbs = Control(QStringLiteral("speKbyte_S"));
        kbs->setFocus(Qt::TabFocusReason);
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("1000"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_2, Qt::ControlModifier);
        QCOMPARE(veldrum::ui::LastAnnouncement(window.get()), locked);
        QVERIFY(!kbs->isEnabled());
        QWidget* seconds = Control(QStringLiteral("speSeconds"));
        QVERIFY(seconds->hasFocus() || seconds->isAncestorOf(QApplication::focusWidget()));
        // 700 MiB at 1,000 kB/s.
        QCOMPARE(Shown(seconds), QLocale(language).toString(716.8, 'f', 3));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_2, Qt::ControlModifier);
        QCOMPARE(veldrum::ui::LastAnnouncement(window.get()), unlocked);
        QVERIFY(kbs->isEnabled());
        QVERIFY(seconds->hasFocus() || seconds->isAncestorOf(QApplication::focusWidget()));
    }

    // A paste is heard as what the field holds now and how it was read.
    void pasteAnnounced_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("pasted");
        QTest::addColumn<QString>("heard");
        // 94,300,000 bit/s are 89.931 Mbit/s of 1,048,576 bit/s.
        QTest::newRow("en SI speed")
            << QStringLiteral("en_US") << QStringLiteral("speMbit_S")
            << QStringLiteral("Download 94.3 Mbps")
            << QStringLiteral("94.3 Mbit/s counted in powers of 1000: 89.931 Mbit/s");
        QTest::newRow("de SI speed")
            << QStringLiteral("de_DE") << QStringLiteral("speMbit_S")
            << QStringLiteral("94,3 Mbit/s")
            << QStringLiteral("94,3 Mbit/s in Potenzen von 1000 gezählt: 89,931 Mbit/s");
        QTest::newRow("en number")
            << QStringLiteral("en_US") << QStringLiteral("speMB") << QStringLiteral("700")
            << QStringLiteral("Pasted: 700.000 MiB");
    }
    void pasteAnnounced() {
        QFETCH(QString, language);
        QFETCH(QString, field);
        QFETCH(QString, pasted);
        QFETCH(QString, heard);
        veldrum::ui::InstallTranslations({language.left(2)});
        const auto english = qScopeGuard([] { veldrum::ui::InstallTranslations({}); });
        Open(QLocale(language));
        Control(field)->setFocus(Qt::TabFocusReason);
        QApplication::clipboard()->setText(pasted);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(veldrum::ui::LastAnnouncement(window.get()), heard);
    }

    // Shift+F10 opens the field's context menu as the Menu key does, on its
    // first command.
    void shiftF10OpensTheContextMenu_data() {
        QTest::addColumn<QString>("field");
        QTest::newRow("number") << QStringLiteral("speMB");
        QTest::newRow("time") << QStringLiteral("speTimeEnd");
        QTest::newRow("date") << QStringLiteral("dedDateStart");
    }
    void shiftF10OpensTheContextMenu() {
        QFETCH(QString, field);
        Control(field)->setFocus(Qt::TabFocusReason);
        QString active;
        QString font;
        QTimer::singleShot(50, this, [&active, &font] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            if (menu != nullptr) {
                active = menu->activeAction() != nullptr ? menu->activeAction()->text()
                                                         : QStringLiteral("(none)");
                font = menu->font().family();
                menu->close();
            }
        });
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F10, Qt::ShiftModifier);
        QTRY_VERIFY(!active.isEmpty());
        QVERIFY2(active != QStringLiteral("(none)"), "no command active");
        // The window's font, as in the limit submenu it may open.
        QCOMPARE(font, window->font().family());
    }

    // Every spin field's context menu steps it as its arrows do, the start
    // time's among them, which has no commands of its own.
    void contextMenuSteps() {
        QWidget* start = Control(QStringLiteral("speTimeStart"));
        start->setFocus(Qt::TabFocusReason);
        QCOMPARE(Shown(start), QStringLiteral("10:00:00"));
        QTimer::singleShot(50, this, [] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            if (menu == nullptr) {
                return;
            }
            for (QAction* action : menu->actions()) {
                if (action->text() == QStringLiteral("&Step up")) {
                    menu->setActiveAction(action);
                }
            }
            QTest::keyClick(menu, Qt::Key_Return);
        });
        QContextMenuEvent opened(QContextMenuEvent::Keyboard, start->rect().center(),
                                 start->mapToGlobal(start->rect().center()));
        QApplication::sendEvent(start, &opened);
        QCOMPARE(Shown(start), QStringLiteral("11:00:00"));  // the hours, where the caret is
    }

    // A date's text is one run of attributes, so a screen reader that joins
    // the runs reads it whole.
    void dateTextOneRun() {
        for (const char* name : {"dedDateStart", "dedDateEnd"}) {
            QWidget* date = Control(QString::fromLatin1(name));
            QAccessibleTextInterface* text =
                QAccessible::queryAccessibleInterface(date)->textInterface();
            QVERIFY(text != nullptr);
            const int count = text->characterCount();
            QCOMPARE(count, Shown(date).size());
            for (int offset : {0, count / 2, count - 1}) {
                int start = -1;
                int end = -1;
                text->attributes(offset, &start, &end);
                QCOMPARE(start, 0);
                QCOMPARE(end, count);
            }
            QCOMPARE(text->text(0, count), Shown(date));
            date->setFocus(Qt::TabFocusReason);
            int from = -1;
            int to = -1;
            text->selection(0, &from, &to);
            QCOMPARE(std::pair(from, to), std::pair(0, count));
        }
    }

    // What is heard is the announcement's name, the text a screen reader
    // reads of a notification.
    void announcementNamedByItsText() {
        Confirm("speMB", "700");
        Confirm("speKbyte_S", "1000");
        auto* announcement = window->findChild<QLabel*>(QStringLiteral("announcement"));
        QVERIFY(announcement != nullptr);
        QAccessibleInterface* a = QAccessible::queryAccessibleInterface(announcement);
        QVERIFY(a != nullptr);
        QCOMPARE(a->role(), QAccessible::Notification);
        QVERIFY(a->text(QAccessible::Name).startsWith(QStringLiteral("Time derived: ")));
        QCOMPARE(a->text(QAccessible::Name), veldrum::ui::LastAnnouncement(window.get()));
    }

    // A notice at a field is heard where the user is, and reads as its text.
    void noticeHeard() {
        QWidget* field = Control(QStringLiteral("speMB"));
        veldrum::ui::ShowFieldNotice(field, QStringLiteral("Not a size"));
        QCOMPARE(veldrum::ui::FieldNoticeText(), QStringLiteral("Not a size"));
        QCOMPARE(veldrum::ui::LastAnnouncement(window.get()), QStringLiteral("Not a size"));
        auto* notice = window->findChild<QLabel*>(QStringLiteral("fieldNotice"));
        QVERIFY(notice != nullptr);
        QCOMPARE(QAccessible::queryAccessibleInterface(notice)->text(QAccessible::Name),
                 QStringLiteral("Not a size"));
        // The same again while it shows is a burst of one refusal: heard once.
        const int heard = veldrum::ui::AnnouncementCount(window.get());
        veldrum::ui::ShowFieldNotice(field, QStringLiteral("Not a size"));
        QCOMPARE(veldrum::ui::AnnouncementCount(window.get()), heard);
        veldrum::ui::EndFieldNotice(field);
        QCOMPARE(veldrum::ui::FieldNoticeText(), QString());
        veldrum::ui::ShowFieldNotice(field, QStringLiteral("Not a size"));
        QCOMPARE(veldrum::ui::AnnouncementCount(window.get()), heard + 1);
        // One longer than the window is wide breaks into lines inside it.
        const QString wide = QStringLiteral("Not a size ").repeated(20);
        veldrum::ui::ShowFieldNotice(Control(QStringLiteral("speMbyte_S")), wide);
        QVERIFY2(window->rect().contains(notice->geometry()),
                 qPrintable(QStringLiteral("%1,%2 %3x%4")
                                .arg(notice->x())
                                .arg(notice->y())
                                .arg(notice->width())
                                .arg(notice->height())));
        QCOMPARE(notice->text(), wide);
    }

    // A transfer tool's progress line pasted into a size field: its notice is
    // what a screen reader hears of the whole calculation, and the summary
    // names the line while the fields still show what it gave them.
    void progressLineHeardAndSummarised() {
        window->SetClock([] { return veldrum::AddMs(kNow, 60000); });
        Control(QStringLiteral("speMB"))->setFocus(Qt::TabFocusReason);
        QApplication::clipboard()->setText(QStringLiteral("782448  63%  110.64kB/s    0:00:04"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_V, Qt::ControlModifier);
        // 782,448 bytes done of the middle of what 63 % (up to 782,448 / 0.63)
        // and 0:00:04 at 110.64 kB/s (from 782,448 + 4 × 110.635 × 1024) leave,
        // at 110.64 × 1024 bytes/s.
        QCOMPARE(Shown(Control(QStringLiteral("speBytes"))), QStringLiteral("456,346.956"));
        QCOMPARE(Shown(Control(QStringLiteral("speByte_S"))), QStringLiteral("113295.360"));
        QCOMPARE(Shown(Control(QStringLiteral("speSeconds"))), QStringLiteral("4.028"));
        QCOMPARE(Shown(Control(QStringLiteral("speTimeStart"))), QStringLiteral("10:01:00"));
        const QString reading = QStringLiteral(
            "rsync: 782448 (764.11 KiB) of 1.18 MiB done at 110.64kB/s (110.64 kB/s)");
        const QString notice =
            reading + QStringLiteral(
                          " — 0:00:04 left, ends 10:01:04; rsync says 0:00:04; the "
                          "total from the percentage");
        QCOMPARE(veldrum::ui::FieldNoticeText(), notice);
        QCOMPARE(veldrum::ui::LastAnnouncement(window.get()), notice);
        const QString source = QStringLiteral("\nFrom a progress line: ") + reading;
        QVERIFY2(window->Summary().contains(source), qPrintable(window->Summary()));
        Confirm("speMB", "1");
        QVERIFY2(!window->Summary().contains(QStringLiteral("progress")),
                 qPrintable(window->Summary()));
    }

    // A notice stays inside the window under every field, the lowest ones
    // too, in a face taller than the window's own: below the field where
    // there is room, else above it.
    void noticeInsideTheWindow() {
        QFont face = window->font();
        if (face.pixelSize() > 0) {
            face.setPixelSize(face.pixelSize() * 2);
        } else {
            face.setPointSizeF(face.pointSizeF() * 2);
        }
        window->setFont(face);
        for (const veldrum::FieldInfo& info : veldrum::FieldTable()) {
            QWidget* field = Control(veldrum::ui::Text(info.name));
            QVERIFY(field != nullptr);
            veldrum::ui::ShowFieldNotice(field,
                                         QStringLiteral("Not a date; the last date is back"));
            auto* notice = window->findChild<QLabel*>(QStringLiteral("fieldNotice"));
            QVERIFY(notice != nullptr);
            const QRect shown = notice->geometry();
            QVERIFY2(window->rect().contains(shown), info.name.data());
            const QRect at(field->mapTo(window.get(), QPoint(0, 0)), field->size());
            QVERIFY2(!shown.intersects(at), info.name.data());
        }
    }

    // A mouse press on Now that leaves a field whose calculation warns gets
    // to Now after the box, while its release went to the box: Now clicks
    // then and is drawn released, not left looking pressed.
    void nowDrawnReleasedAfterTheBox() {
        Confirm("speTB", "1000");
        QWidget* speed = Control(QStringLiteral("speBit_S"));
        speed->setFocus(Qt::TabFocusReason);
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("1"));
        auto* now = qobject_cast<QPushButton*>(Control(QStringLiteral("btnNow")));
        QVERIFY(now != nullptr);
        int boxes = 0;
        QTimer dismiss;
        connect(&dismiss, &QTimer::timeout, this, [&boxes] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                ++boxes;
                box->accept();
            }
        });
        dismiss.start(10);
        window->SetClock([] { return veldrum::AddMs(kNow, 60000); });
        QTest::mousePress(now, Qt::LeftButton, {}, now->rect().center());
        QCOMPARE(boxes, 1);
        QTRY_VERIFY(!now->isDown());
        QCOMPARE(Shown(Control(QStringLiteral("speTimeStart"))), QStringLiteral("10:01:00"));
        QTest::qWait(50);
        const QPoint at = now->mapTo(window.get(), QPoint(0, 0));
        const QImage drawn =
            window->windowHandle()
                ->screen()
                ->grabWindow(window->winId(), at.x(), at.y(), now->width(), now->height())
                .toImage()
                .convertToFormat(QImage::Format_RGB32);
        const QImage released = now->grab().toImage().convertToFormat(QImage::Format_RGB32);
        QCOMPARE(drawn.size(), released.size());
        QVERIFY(drawn == released);
    }

    // Before Enter, an edited field's tooltip reads the field's own text.
    void siReadingOfAnEditNotYetCalculated() {
        Confirm("speBit_S", "8192000");
        QWidget* kbit = Control(QStringLiteral("speKbit_S"));
        kbit->setFocus(Qt::TabFocusReason);
        QApplication::clipboard()->setText(QStringLiteral("100 Mbps"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(Shown(kbit), QStringLiteral("97656.250"));
        // 12,500,000 bytes/s move 1,080,000,000,000 bytes a day, 1,005.828 GiB.
        QCOMPARE(HoverToolTip(kbit),
                 QStringLiteral("1 kbit/s = 1,024 bit/s\n= 100,000.000 kbit/s counted in powers "
                                "of 1000 (100,000,000 bit/s)\n= 1,005.828 GiB a day (1,080.000 "
                                "GB), 29.468 TiB in 30 days (32.400 TB)") +
                     kWaitingTip);
        QCOMPARE(HoverToolTip(Control(QStringLiteral("speMbit_S"))),
                 QStringLiteral("1 Mbit/s = 1,048,576 bit/s\n= 8.192 Mbit/s counted in powers "
                                "of 1000 (8,192,000 bit/s)" VOLUME));
    }
};
#undef VOLUME

// The program's own application object: its style and its font, so the
// pixel layout is measured as the program shows it.
int main(int argc, char** argv) {
    veldrum::ui::Application app(argc, argv);
    WindowTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_window.moc"
