// SPDX-FileCopyrightText: 2026 The Veldrum developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QSignalSpy>
#include <QStyleOptionSpinBox>
#include <QTest>
#include <QVBoxLayout>
#include <memory>

#include "calc/field_table.h"
#include "calc/fields.h"
#include "ui/time_edit.h"

using veldrum::DateTime;
using veldrum::Locale;
using veldrum::ui::TimeEdit;

namespace {

// Drives the time edit widget with real key, mouse and focus events and checks it against the core
// field it shows. Each test calls Make for a fresh window and field, writes a start time into the
// field, gives the edit the focus, places the caret and then sends input. Results are read from
// both sides: the widget's text and caret, and the field's text, stored time and user mark. Tests
// with a partner ending in _data run once per row of that table. The helpers ahead of the class
// build times and type characters outside ASCII.
DateTime At(int year, unsigned month, unsigned day, int hour, int minute, int second) {
    return veldrum::FromCivil({year, month, day, hour, minute, second, 0});
}

// Typed text; QTest's own key clicks know only ASCII.
void TypeText(QWidget* widget, const QString& text) {
    for (QChar c : text) {
        if (c.unicode() < 0x80) {
            QTest::keyClick(widget, c.toLatin1());
            continue;
        }
        // The character travels only as the event's text, with no key code of its own, so the edit
        // can know it by that text alone. The U+2236 separator takes this path.
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QApplication::sendEvent(widget, &press);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QApplication::sendEvent(widget, &release);
    }
}

// A time written with ":" in the separator given.
QString Local(QString plain, const QString& separator) {
    // The string was taken by value, so replacing in it leaves the caller's copy alone. With ":"
    // as separator the text comes back unchanged.
    return plain.replace(QLatin1Char(':'), separator);
}

}  // namespace

// Qt Test runs the private slots as tests, while the plain private methods stay helpers. One
// object serves all tests and rows, so the members outlive each test and Make has to replace them.
class TimeEditTest : public QObject {
    Q_OBJECT

  private:
    // A window with the time edit and a line edit to move the focus to.
    void Make(const QString& separator = QStringLiteral(":")) {
        // The old window goes first because its edit was built on the field that is replaced
        // below. Deleting it also deletes the two child widgets, so their pointers are stale until
        // they are set again further down.
        window.reset();
        locale = Locale{};
        locale.time = separator.toStdString();
        field = std::make_unique<veldrum::TimeField>(*veldrum::FindField(veldrum::tag::TimeStart),
                                                     locale);
        window = std::make_unique<QWidget>();
        auto* layout = new QVBoxLayout(window.get());
        other = new QLineEdit(window.get());
        edit = new TimeEdit(*field, window.get());
        layout->addWidget(other);
        layout->addWidget(edit);
        window->show();
        window->activateWindow();
        // Only widgets in the active window get the keyboard focus, so every later focus check
        // depends on this wait.
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
    }

    // This focus reason selects the whole text, as the focusSelection rows show. A test that needs
    // a definite caret must therefore call SetCaret after Focus, which also drops the selection.
    void Focus() {
        edit->setFocus(Qt::OtherFocusReason);
        QVERIFY(edit->hasFocus());
    }

    // Positions count characters, separators included: in "10:20:30" the hour has 0 to 2, the
    // minute 3 to 5 and the second 6 to 8. The caret belongs to the line edit inside the time
    // edit, hence the child lookup.
    void SetCaret(int pos) { edit->findChild<QLineEdit*>()->setCursorPosition(pos); }
    int Caret() const { return edit->findChild<QLineEdit*>()->cursorPosition(); }

    // Members are destroyed in reverse order, so the window with its edit goes before the field,
    // and the field before the locale it was built with. Keep this order.
    Locale locale;
    std::unique_ptr<veldrum::TimeField> field;
    std::unique_ptr<QWidget> window;
    // Both widgets are owned by the window through their parent, so they are never deleted here.
    QLineEdit* other = nullptr;
    TimeEdit* edit = nullptr;

  private slots:
    // Every row starts from 10:20:30. The caret column is the position before the first key.
    void typing_data() {
        QTest::addColumn<QString>("separator");
        QTest::addColumn<int>("caret");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("shown");  // with ":" for the separator
        QTest::addColumn<int>("caretAfter");

        const QString colon = QStringLiteral(":");
        const QString dot = QStringLiteral(".");
        const QString ratio = QStringLiteral("\u2236");
        // The 1 and 2 make hour 12 and put the caret at 3, past the separator; the 3 and 4 then
        // make minute 34 and put it at 6.
        QTest::newRow("digits overwrite and skip the separators")
            << colon << 0 << QStringLiteral("1234") << QStringLiteral("12:34:30") << 6;
        // After "12" the caret is already at 3, so the typed separator must change nothing, or the
        // minute digits would land one place off.
        QTest::newRow("typed separators stepped over")
            << colon << 0 << QStringLiteral("12:30:45") << QStringLiteral("12:30:45") << 8;
        // No hour starts with 3, so the digit becomes the units behind a 0 and the caret moves on
        // to the minute.
        QTest::newRow("hour tens 3 is 03")
            << colon << 0 << QStringLiteral("3") << QStringLiteral("03:20:30") << 3;
        QTest::newRow("minute tens 6 is 06")
            << colon << 3 << QStringLiteral("6") << QStringLiteral("10:06:30") << 6;
        // No separator follows the seconds, so the caret stops at the end of the text.
        QTest::newRow("second tens 7 is 07")
            << colon << 6 << QStringLiteral("7") << QStringLiteral("10:20:07") << 8;
        QTest::newRow("hour 23 typed over 10")
            << colon << 0 << QStringLiteral("23") << QStringLiteral("23:20:30") << 3;
        // The 8 gives 08 at once and the first dot changes nothing. The 5 could be the tens of a
        // minute, so it waits with the caret at 4 until the second dot turns it into 05 and moves
        // on to 6.
        QTest::newRow("separator behind one digit pads")
            << dot << 0 << QStringLiteral("8.5.") << QStringLiteral("08:05:30") << 6;
        QTest::newRow("letters refused")
            << colon << 4 << QStringLiteral("x") << QStringLiteral("10:20:30") << 4;
        QTest::newRow("nothing to overwrite at the end")
            << colon << 8 << QStringLiteral("1") << QStringLiteral("10:20:30") << 8;
        // Caret 2 lies before the separator, so the 4 must step over it to reach the minute tens.
        QTest::newRow("dot separator")
            << dot << 2 << QStringLiteral("45") << QStringLiteral("10:45:30") << 6;
        // This separator is one character but three bytes in UTF-8, so caret 4 is byte 6 of the
        // text. The 9 makes 29, the separator is stepped over, and the 5 makes second 50 with the
        // caret at 7.
        QTest::newRow("multi-byte separator")
            << ratio << 4 << QStringLiteral("9") + ratio + QStringLiteral("5")
            << QStringLiteral("10:29:50") << 7;
    }

    void typing() {
        QFETCH(QString, separator);
        QFETCH(int, caret);
        QFETCH(QString, keys);
        QFETCH(QString, shown);
        QFETCH(int, caretAfter);
        Make(separator);
        field->Write(At(2024, 3, 5, 10, 20, 30));
        Focus();
        SetCaret(caret);
        TypeText(edit, keys);
        QCOMPARE(edit->text(), Local(shown, separator));
        QCOMPARE(QString::fromStdString(field->Text()), Local(shown, separator));
        QCOMPARE(Caret(), caretAfter);
        // Keys that leave the text as it was, such as a refused letter, must not set the user
        // mark.
        QCOMPARE(field->UserChanged(),
                 Local(shown, separator) != Local(QStringLiteral("10:20:30"), separator));
        // The typed time must agree with the stored one while the edit still has the focus.
        QCOMPARE(field->Read(), field->Stored());
    }

    // No key makes an hour of 24 to 29: a 2 over 15 gives 20.
    void twoOverTheHourGivesTwenty() {
        Make();
        field->Write(At(2024, 3, 5, 15, 20, 30));
        Focus();
        SetCaret(0);
        QTest::keyClick(edit, Qt::Key_2);
        QCOMPARE(edit->text(), QStringLiteral("20:20:30"));
        // The date written with the start time must survive an edit of the hour.
        QCOMPARE(field->Stored(), At(2024, 3, 5, 20, 20, 30));
        QVERIFY(field->UserChanged());
    }

    // After a 2 the units 4 to 9 are refused, and the caret waits for a
    // digit that makes an hour.
    void unitsPast3AfterTwoRefused() {
        Make();
        field->Write(DateTime{});
        Focus();
        SetCaret(0);
        // The 2 gives 20 with the caret at 1, the 5 is refused and leaves it there, and the 3 then
        // gives 23 and moves it to 3.
        QTest::keyClicks(edit, QStringLiteral("253"));
        QCOMPARE(edit->text(), QStringLiteral("23:00:00"));
        QCOMPARE(Caret(), 3);
    }

    // Over a stored 0 the core keeps a text that does not parse; leaving the
    // field shows the time it reads as before the window hears of it.
    void unparsedTextNormalisedOnLeaving() {
        Make();
        field->Write(DateTime{});
        Focus();
        // Goes straight to the field, since the key rules would refuse the 5 after a 2.
        field->Edit("25:00:00");
        QCOMPARE(edit->text(), QStringLiteral("25:00:00"));
        QSignalSpy left(edit, &TimeEdit::focusLeft);
        QString textWhenLeft;
        // Copies the text while the signal is being delivered. Looking only afterwards could not
        // tell whether the text was put right before the signal or after it.
        connect(edit, &TimeEdit::focusLeft, this, [&] { textWhenLeft = edit->text(); });
        other->setFocus(Qt::TabFocusReason);
        QCOMPARE(left.count(), 1);
        QCOMPARE(textWhenLeft, QStringLiteral("00:00:00"));
    }

    void stepping_data() {
        // Rows place the caret at the first, middle and last positions of the units: 2 still
        // counts as the hour, 3 is already the minute, and 8 is still the second.
        QTest::addColumn<QString>("before");
        QTest::addColumn<int>("caret");
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("after");

        QTest::newRow("up on the hour")
            << QStringLiteral("10:20:30") << 1 << int(Qt::Key_Up) << QStringLiteral("11:20:30");
        QTest::newRow("hour 23 wraps to 00")
            << QStringLiteral("23:59:59") << 0 << int(Qt::Key_Up) << QStringLiteral("00:59:59");
        QTest::newRow("hour 00 wraps to 23")
            << QStringLiteral("00:00:00") << 2 << int(Qt::Key_Down) << QStringLiteral("23:00:00");
        QTest::newRow("minute 59 wraps without carry")
            << QStringLiteral("10:59:30") << 3 << int(Qt::Key_Up) << QStringLiteral("10:00:30");
        QTest::newRow("second 00 wraps without borrow")
            << QStringLiteral("10:20:00") << 8 << int(Qt::Key_Down) << QStringLiteral("10:20:59");
        // Qt's spin boxes move ten steps on a page key, which would otherwise change the hour
        // here.
        QTest::newRow("page keys do not step")
            << QStringLiteral("10:20:30") << 0 << int(Qt::Key_PageUp) << QStringLiteral("10:20:30");
    }

    void stepping() {
        QFETCH(QString, before);
        QFETCH(int, caret);
        QFETCH(int, key);
        QFETCH(QString, after);
        Make();
        field->Write(DateTime{});
        field->Edit(before.toStdString());
        // Clears any mark left by the setup, so that the check at the end sees the effect of the
        // key alone.
        field->SetUserChanged(false);
        Focus();
        SetCaret(caret);
        QTest::keyClick(edit, Qt::Key(key));
        QCOMPARE(edit->text(), after);
        QCOMPARE(Caret(), caret);
        QCOMPARE(field->UserChanged(), after != before);
    }

    // The spin buttons step the unit under the caret, like the arrow keys.
    void spinButtonsStepTheUnitUnderTheCaret() {
        Make();
        field->Write(At(2024, 3, 5, 10, 59, 30));
        Focus();
        SetCaret(4);
        // The button positions are asked of the style, so the clicks hit them under whichever
        // style runs. The option has to describe the edit as it is drawn, with arrows and a frame.
        QStyleOptionSpinBox option;
        option.initFrom(edit);
        option.subControls = QStyle::SC_All;
        option.buttonSymbols = QAbstractSpinBox::UpDownArrows;
        option.frame = true;
        const QRect up =
            edit->style()->subControlRect(QStyle::CC_SpinBox, &option, QStyle::SC_SpinBoxUp, edit);
        const QRect down = edit->style()->subControlRect(QStyle::CC_SpinBox, &option,
                                                         QStyle::SC_SpinBoxDown, edit);
        QTest::mouseClick(edit, Qt::LeftButton, {}, up.center());
        QCOMPARE(edit->text(), QStringLiteral("10:00:30"));
        QVERIFY(field->UserChanged());
        QTest::mouseClick(edit, Qt::LeftButton, {}, down.center());
        QTest::mouseClick(edit, Qt::LeftButton, {}, down.center());
        // From 00 the two clicks go to 59 and then 58, and the hour stays 10 in both directions.
        QCOMPARE(edit->text(), QStringLiteral("10:58:30"));
        QCOMPARE(field->Read(), At(2024, 3, 5, 10, 58, 30));
    }

    // The text keeps its full set of digits, so these keys may remove nothing. In a plain line
    // edit each row would delete a character next to the caret.
    void erasingIgnored_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("caret");
        QTest::newRow("backspace in the minutes") << int(Qt::Key_Backspace) << 4;
        QTest::newRow("backspace at the end") << int(Qt::Key_Backspace) << 8;
        QTest::newRow("delete at the start") << int(Qt::Key_Delete) << 0;
    }

    void erasingIgnored() {
        QFETCH(int, key);
        QFETCH(int, caret);
        Make();
        field->Write(At(2024, 3, 5, 10, 20, 30));
        Focus();
        SetCaret(caret);
        QTest::keyClick(edit, Qt::Key(key));
        QCOMPARE(edit->text(), QStringLiteral("10:20:30"));
        QCOMPARE(Caret(), caret);
        QVERIFY(!field->UserChanged());
    }

    void enterReportedOnRelease_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::newRow("return") << int(Qt::Key_Return) << int(Qt::NoModifier);
        QTest::newRow("keypad enter") << int(Qt::Key_Enter) << int(Qt::KeypadModifier);
        QTest::newRow("shift return") << int(Qt::Key_Return) << int(Qt::ShiftModifier);
        QTest::newRow("ctrl return") << int(Qt::Key_Return) << int(Qt::ControlModifier);
    }

    void enterReportedOnRelease() {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        Make();
        field->Write(At(2024, 3, 5, 10, 20, 30));
        Focus();
        QSignalSpy enter(edit, &TimeEdit::enterPressed);
        const auto mods = Qt::KeyboardModifiers(modifiers);
        QTest::keyPress(edit, Qt::Key(key), mods);
        QCOMPARE(enter.count(), 0);
        // A held key repeats press and release; only the real release counts.
        QKeyEvent repeatedRelease(QEvent::KeyRelease, key, mods, QString(), true);
        QApplication::sendEvent(edit, &repeatedRelease);
        QKeyEvent repeatedPress(QEvent::KeyPress, key, mods, QString(), true);
        QApplication::sendEvent(edit, &repeatedPress);
        QCOMPARE(enter.count(), 0);
        QTest::keyRelease(edit, Qt::Key(key), mods);
        QCOMPARE(enter.count(), 1);
        // The release of an Enter pressed before the field had the focus.
        QTest::keyRelease(edit, Qt::Key(key), mods);
        // The first release used up the press, so one without a press of its own adds nothing.
        QCOMPARE(enter.count(), 1);
        QCOMPARE(edit->text(), QStringLiteral("10:20:30"));
    }

    void focusSelection_data() {
        QTest::addColumn<int>("reason");
        QTest::addColumn<bool>("selected");
        QTest::newRow("tab selects") << int(Qt::TabFocusReason) << true;
        QTest::newRow("backtab selects") << int(Qt::BacktabFocusReason) << true;
        QTest::newRow("shortcut selects") << int(Qt::ShortcutFocusReason) << true;
        QTest::newRow("other selects") << int(Qt::OtherFocusReason) << true;
        QTest::newRow("mouse does not") << int(Qt::MouseFocusReason) << false;
    }

    void focusSelection() {
        QFETCH(int, reason);
        QFETCH(bool, selected);
        Make();
        field->Write(At(2024, 3, 5, 10, 20, 30));
        // The focus has to start elsewhere, because setting it on a widget that already has it
        // sends no focus event.
        other->setFocus();
        auto* line = edit->findChild<QLineEdit*>();
        // Starts as true so that the check below also fails if the slot never runs. The signal
        // must come before the text is selected.
        bool selectedAtSignal = true;
        QSignalSpy entered(edit, &TimeEdit::focusEntered);
        connect(edit, &TimeEdit::focusEntered, this,
                [&] { selectedAtSignal = line->hasSelectedText(); });
        edit->setFocus(Qt::FocusReason(reason));
        QCOMPARE(entered.count(), 1);
        QVERIFY(!selectedAtSignal);
        QCOMPARE(line->selectedText() == edit->text(), selected);
        if (selected) {
            // Typing over the selection starts at the hour; so does Up.
            QTest::keyClick(edit, Qt::Key_Up);
            QCOMPARE(edit->text(), QStringLiteral("11:20:30"));
            QTest::keyClicks(edit, QStringLiteral("08"));
            QCOMPARE(edit->text(), QStringLiteral("08:20:30"));
        }
    }

    void clickPlacesTheCaret() {
        Make();
        field->Write(At(2024, 3, 5, 10, 20, 30));
        other->setFocus();
        auto* line = edit->findChild<QLineEdit*>();
        // Two pixels from the left edge is ahead of the middle of the first digit, so the caret
        // lands at 0.
        QTest::mouseClick(line, Qt::LeftButton, {}, QPoint(2, line->height() / 2));
        QVERIFY(edit->hasFocus());
        QVERIFY(!line->hasSelectedText());
        QCOMPARE(line->cursorPosition(), 0);
    }

    // A context menu, or another window such as the warning box, takes the
    // focus for a while without the user leaving the field.
    void passingFocusChangesNeitherEnterNorLeave_data() {
        QTest::addColumn<int>("reason");
        QTest::newRow("popup") << int(Qt::PopupFocusReason);
        QTest::newRow("active window") << int(Qt::ActiveWindowFocusReason);
    }

    void passingFocusChangesNeitherEnterNorLeave() {
        QFETCH(int, reason);
        Make();
        Focus();
        QSignalSpy entered(edit, &TimeEdit::focusEntered);
        QSignalSpy left(edit, &TimeEdit::focusLeft);
        // The events are sent by hand and the real focus never moves, so the later setFocus is
        // still a true leave and is the only one counted.
        QFocusEvent out(QEvent::FocusOut, Qt::FocusReason(reason));
        QApplication::sendEvent(edit, &out);
        QFocusEvent in(QEvent::FocusIn, Qt::FocusReason(reason));
        QApplication::sendEvent(edit, &in);
        QCOMPARE(entered.count(), 0);
        QCOMPARE(left.count(), 0);
        other->setFocus(Qt::TabFocusReason);
        QCOMPARE(left.count(), 1);
    }

    // The core's writes show at once, keep the caret and never count as the
    // user's.
    void writeShowsWithoutTheUserMark() {
        Make();
        Focus();
        SetCaret(4);
        // No key is involved: the field itself must bring the widget up to date.
        field->Write(At(2024, 3, 5, 7, 8, 9));
        QCOMPARE(edit->text(), QStringLiteral("07:08:09"));
        QCOMPARE(Caret(), 4);
        QVERIFY(!field->UserChanged());
        field->SetEnabled(false);
        QVERIFY(!edit->isEnabled());
        field->SetEnabled(true);
        QVERIFY(edit->isEnabled());
    }

    // Paste types the clipboard through the same rules; anything else the
    // line edit would insert by itself is turned away.
    void pasteTypesThroughTheRules() {
        Make();
        field->Write(At(2024, 3, 5, 10, 20, 30));
        Focus();
        SetCaret(0);
        // The text has no seconds, so pasting at the start replaces hour and minute and leaves 30
        // in place.
        QApplication::clipboard()->setText(QStringLiteral("12:34"));
        QTest::keySequence(edit, QKeySequence::Paste);
        QCOMPARE(edit->text(), QStringLiteral("12:34:30"));
        auto* line = edit->findChild<QLineEdit*>();
        line->selectAll();
        // Calls the inner line edit directly, past the key handling, where the selected text would
        // normally be replaced by "99".
        line->insert(QStringLiteral("99"));
        QCOMPARE(edit->text(), QStringLiteral("12:34:30"));
    }
};

// Supplies a main with a QApplication, which the widgets and the clipboard need. The moc include
// must stay below the class, since the generated code needs its full definition.
QTEST_MAIN(TimeEditTest)
#include "tst_time_edit.moc"
