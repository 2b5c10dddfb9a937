// SPDX-FileCopyrightText: 2026 The Veldrum developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <QAbstractSpinBox>
#include <QApplication>
#include <QCalendarWidget>
#include <QSignalSpy>
#include <QTableView>
#include <QTest>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWindow>
#include <memory>

#include "calc/field_table.h"
#include "calc/fields.h"
#include "ui/core_text.h"
#include "ui/date_edit.h"

using veldrum::DateOrder;
using veldrum::DateTime;
using veldrum::Locale;
using veldrum::ui::DateEdit;
using veldrum::ui::Utf16Pos;

namespace {

// The hour and minute default to zero and the last two parts are fixed at zero, so At(2024, 3, 5)
// is midnight of that day.
DateTime At(int year, unsigned month, unsigned day, int hour = 0, int minute = 0) {
    return veldrum::FromCivil({year, month, day, hour, minute, 0, 0});
}

// Not midnight, and not in January, so that today's month and year show.
const DateTime kToday = At(2024, 3, 5, 14, 25);

Locale MakeLocale(const QString& separator, DateOrder order, bool fourDigitYear) {
    Locale l;
    l.date = separator.toStdString();
    l.order = order;
    l.fourDigitYear = fourDigitYear;
    return l;
}

// A date written with "/" in the separator given.
QString Local(QString plain, const QString& separator) {
    // The parameter is a copy, so replacing in place leaves the caller's string alone. Rows whose
    // separator is "/" come back unchanged.
    return plain.replace(QLatin1Char('/'), separator);
}

}  // namespace

// Qt Test runs each private slot as a test, except that a slot ending in _data only supplies the
// rows for the slot it is named after. There is no init() slot: a test calls Make() before it
// touches the field or the edit, and what one test leaves behind lives until the next Make().
class DateEditTest : public QObject {
    Q_OBJECT

  private:
    void Make(const Locale& l = MakeLocale(QStringLiteral("."), DateOrder::DMY, true)) {
        // The old window goes first because its edit works on the old field, which is replaced two
        // lines down.
        window.reset();
        // The field is built from the member and not from l, which may be a temporary that ends
        // with the call. The member lives as long as the field does.
        locale = l;
        field = std::make_unique<veldrum::DateField>(*veldrum::FindField(veldrum::tag::DateStart),
                                                     locale);
        window = std::make_unique<QWidget>();
        auto* layout = new QVBoxLayout(window.get());
        other = new QLineEdit(window.get());
        // A fixed clock stands in for the real one, so the tests that expect today's date give the
        // same result on any day.
        edit = new DateEdit(
            *field, [] { return kToday; }, window.get());
        edit->setFixedSize(94, 21);
        layout->addWidget(other);
        layout->addWidget(edit);
        layout->addStretch();
        window->resize(300, 300);
        window->show();
        window->activateWindow();
        // A widget has the keyboard focus only while its window is active, so the wait must come
        // before the focus is set and checked. Tests create their signal spies after Make(), so
        // this first focus is not in their counts.
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
        edit->setFocus(Qt::OtherFocusReason);
        QVERIFY(edit->hasFocus());
    }

    // The text as the field holds it, to be compared with what the edit shows: the two must agree
    // after typing.
    QString Shown() const { return QString::fromStdString(field->Text()); }

    Locale locale;
    // Declared before the window, so that it is destroyed after it and outlives the edit that uses
    // it.
    std::unique_ptr<veldrum::DateField> field;
    std::unique_ptr<QWidget> window;
    // Both raw pointers belong to the window as its children. They are valid from one Make() until
    // the next resets the window. This plain line edit gives the focus somewhere else to go.
    QLineEdit* other = nullptr;
    DateEdit* edit = nullptr;

  private slots:
    void typing_data() {
        QTest::addColumn<QString>("separator");
        QTest::addColumn<int>("order");
        QTest::addColumn<bool>("fourDigits");
        QTest::addColumn<QString>("before");  // with "/" for the separator
        QTest::addColumn<int>("start");       // in characters, as all positions here
        QTest::addColumn<int>("end");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("after");
        QTest::addColumn<int>("caretAfter");

        const QString dot = QStringLiteral(".");
        const int dmy = int(DateOrder::DMY);
        // Eight digits fill ten places: the caret steps over both separators by itself and ends
        // behind the last digit.
        QTest::newRow("empty field typed whole")
            << dot << dmy << true << QString() << 0 << 0 << QStringLiteral("07062023")
            << QStringLiteral("07/06/2023") << 10;
        // The empty text first becomes blanks with the separators in place, and the digit then
        // overwrites the first blank, so the text has its full length from the first key on.
        QTest::newRow("first digit starts from the blank date")
            << dot << dmy << true << QString() << 0 << 0 << QStringLiteral("1")
            << QStringLiteral("1 /  /    ") << 1;
        QTest::newRow("selection blanked then typed")
            << dot << dmy << true << QStringLiteral("05/03/2024") << 0 << 10 << QStringLiteral("2")
            << QStringLiteral("2 /  /    ") << 1;
        // The 7 overwrites the 5 at position 1, the caret passes the separator at 2, and the 1
        // overwrites the 0 at position 3, which leaves the caret at 4.
        QTest::newRow("overwrite past the separator")
            << dot << dmy << true << QStringLiteral("05/03/2024") << 1 << 1 << QStringLiteral("71")
            << QStringLiteral("07/13/2024") << 4;
        // Where before and after are equal, as here, typing() also expects that the field is not
        // marked as changed by the user.
        QTest::newRow("letter refused")
            << dot << dmy << true << QStringLiteral("05/03/2024") << 3 << 3 << QStringLiteral("x")
            << QStringLiteral("05/03/2024") << 3;
        // The plus is sent without the keypad modifier, so it is an ordinary refused character.
        // With the modifier it adds a day, as dayKeys() checks.
        QTest::newRow("keyboard plus refused")
            << dot << dmy << true << QStringLiteral("05/03/2024") << 3 << 3 << QStringLiteral("+")
            << QStringLiteral("05/03/2024") << 3;
        QTest::newRow("month first")
            << QStringLiteral("/") << int(DateOrder::MDY) << true << QStringLiteral("03/05/2024")
            << 3 << 3 << QStringLiteral("1") << QStringLiteral("03/15/2024") << 4;
        // Once the second digit fills the year, the caret moves past the separator at 2 without
        // waiting for another key, hence 3.
        QTest::newRow("year first, two digits")
            << QStringLiteral("-") << int(DateOrder::YMD) << false << QStringLiteral("24/03/05")
            << 0 << 0 << QStringLiteral("25") << QStringLiteral("25/03/05") << 3;
        // The caret starts before the separator, so the first digit has to skip it: 1 goes to
        // position 3 and 2 to position 4, then the caret passes the next separator to 6.
        QTest::newRow("multi-byte separator")
            << QStringLiteral("\u2010") << dmy << true << QStringLiteral("05/03/2024") << 2 << 2
            << QStringLiteral("12") << QStringLiteral("05/12/2024") << 6;
        // Two UTF-16 units for one character: the caret is mapped both ways.
        QTest::newRow("separator outside the BMP")
            << QStringLiteral("\U0001D110") << dmy << true << QStringLiteral("05/03/2024") << 4 << 4
            << QStringLiteral("4") << QStringLiteral("05/04/2024") << 6;
        // The whole date is replaced but the caret stays where it was.
        QTest::newRow("t sets today")
            << dot << dmy << true << QStringLiteral("01/01/2000") << 0 << 0 << QStringLiteral("t")
            << QStringLiteral("05/03/2024") << 0;
    }

    void typing() {
        QFETCH(QString, separator);
        QFETCH(int, order);
        QFETCH(bool, fourDigits);
        QFETCH(QString, before);
        QFETCH(int, start);
        QFETCH(int, end);
        QFETCH(QString, keys);
        QFETCH(QString, after);
        QFETCH(int, caretAfter);
        Make(MakeLocale(separator, DateOrder(order), fourDigits));
        field->Edit(Local(before, separator).toStdString());
        // Clears any mark left by setting the starting text, so that the check at the end sees
        // only what the keys did.
        field->SetUserChanged(false);
        // Rows count characters, QLineEdit counts UTF-16 units. With the separator outside the
        // BMP, character 4 has one separator before it and is unit 5. Equal start and end give a
        // length of zero, which only places the caret.
        const int from = Utf16Pos(edit->text(), start);
        edit->setSelection(from, Utf16Pos(edit->text(), end) - from);
        QTest::keyClicks(edit, keys);
        QCOMPARE(edit->text(), Local(after, separator));
        QCOMPARE(Shown(), Local(after, separator));
        // Mapped on the text after typing. In the row with the separator outside the BMP,
        // character 6 has two separators before it and is unit 8.
        QCOMPARE(edit->cursorPosition(), Utf16Pos(edit->text(), caretAfter));
        QCOMPARE(field->UserChanged(), after != before);
    }

    void erasing_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("end");
        QTest::addColumn<QString>("after");
        // Position 3 is just behind the separator. Backspace leaves that in place and blanks the 5
        // at position 1.
        QTest::newRow("backspace blanks and skips the separator")
            << int(Qt::Key_Backspace) << 3 << 3 << QStringLiteral("0 .03.2024");
        // The digit turns into a space and those behind it do not move up, so day, month and year
        // keep their places.
        QTest::newRow("delete blanks the digit at the caret")
            << int(Qt::Key_Delete) << 6 << 6 << QStringLiteral("05.03. 024");
        QTest::newRow("backspace blanks the selection")
            << int(Qt::Key_Backspace) << 0 << 10 << QStringLiteral("  .  .    ");
    }

    void erasing() {
        QFETCH(int, key);
        QFETCH(int, start);
        QFETCH(int, end);
        QFETCH(QString, after);
        Make();
        // Write() leaves the user's mark unset, so the mark checked below can only come from the
        // key. The separator is one UTF-16 unit here, so the positions need no mapping.
        field->Write(At(2024, 3, 5));
        edit->setSelection(start, end - start);
        QTest::keyClick(edit, Qt::Key(key));
        QCOMPARE(edit->text(), after);
        QVERIFY(field->UserChanged());
    }

    // Numpad plus and minus and "T" change the date but calculate nothing.
    void dayKeys_data() {
        QTest::addColumn<QString>("before");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<QString>("after");
        const int keypad = int(Qt::KeypadModifier);
        // 2024 is a leap year, so the day after 28 February is the 29th and this step crosses into
        // March.
        QTest::newRow("numpad plus") << QStringLiteral("29.02.2024") << int(Qt::Key_Plus) << keypad
                                     << QStringLiteral("01.03.2024");
        QTest::newRow("numpad minus") << QStringLiteral("01.01.2024") << int(Qt::Key_Minus)
                                      << keypad << QStringLiteral("31.12.2023");
        // An empty field has no day to add to: the first press gives today itself, 5 March, and
        // not the 6th.
        QTest::newRow("numpad plus on empty gives today")
            << QString() << int(Qt::Key_Plus) << keypad << QStringLiteral("05.03.2024");
        QTest::newRow("T") << QStringLiteral("01.01.2000") << int(Qt::Key_T)
                           << int(Qt::ShiftModifier) << QStringLiteral("05.03.2024");
    }

    void dayKeys() {
        QFETCH(QString, before);
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(QString, after);
        Make();
        field->Edit(before.toStdString());
        field->SetUserChanged(false);
        // Enter is what asks for a calculation, so a count of zero shows that the key changed the
        // date and nothing more.
        QSignalSpy enter(edit, &DateEdit::enterPressed);
        QTest::keyClick(edit, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        QCOMPARE(edit->text(), after);
        QVERIFY(field->UserChanged());
        QCOMPARE(enter.count(), 0);
    }

    // Up and Down step the part under the caret and calculate nothing.
    void upDownStepThePartUnderTheCaret() {
        Make();
        field->Write(At(2024, 3, 5));
        QSignalSpy enter(edit, &DateEdit::enterPressed);
        edit->setCursorPosition(1);
        QTest::keyClick(edit, Qt::Key_Up);
        QCOMPARE(edit->text(), QStringLiteral("06.03.2024"));
        // Position 4 is in the month. Two presses take March to January, which also shows that the
        // caret is still in the month after the first step.
        edit->setCursorPosition(4);
        QTest::keyClick(edit, Qt::Key_Down);
        QTest::keyClick(edit, Qt::Key_Down);
        QCOMPARE(edit->text(), QStringLiteral("06.01.2024"));
        // Position 10 is behind the last digit and still counts as the year.
        edit->setCursorPosition(10);
        QTest::keyClick(edit, Qt::Key_Up);
        QCOMPARE(edit->text(), QStringLiteral("06.01.2025"));
        QCOMPARE(edit->cursorPosition(), 10);
        QVERIFY(field->UserChanged());
        QCOMPARE(enter.count(), 0);
    }

    void enterReportedOnRelease() {
        Make();
        QSignalSpy enter(edit, &DateEdit::enterPressed);
        // Press and release are sent apart to show that the press alone reports nothing.
        QTest::keyPress(edit, Qt::Key_Enter, Qt::KeypadModifier);
        QCOMPARE(enter.count(), 0);
        QTest::keyRelease(edit, Qt::Key_Enter, Qt::KeypadModifier);
        QCOMPARE(enter.count(), 1);
        // The main Return key counts like the numpad's Enter, and Alt held down does not stop it.
        QTest::keyClick(edit, Qt::Key_Return, Qt::AltModifier);
        QCOMPARE(enter.count(), 2);
    }

    void focusSelection() {
        Make();
        // The field needs a text here: with an empty one, the comparison of selection and text
        // below would hold even if nothing were selected.
        field->Write(At(2024, 3, 5));
        // The focus moves away before the spies exist, so this leaving is not counted.
        other->setFocus();
        QSignalSpy entered(edit, &DateEdit::focusEntered);
        QSignalSpy left(edit, &DateEdit::focusLeft);
        edit->setFocus(Qt::TabFocusReason);
        QCOMPARE(entered.count(), 1);
        QCOMPARE(edit->selectedText(), edit->text());
        other->setFocus(Qt::TabFocusReason);
        QCOMPARE(left.count(), 1);
        // A click enters the field as Tab does and is counted the same, but it places the caret
        // and selects nothing.
        QTest::mouseClick(edit, Qt::LeftButton, {}, QPoint(3, edit->height() / 2));
        QVERIFY(edit->hasFocus());
        QVERIFY(!edit->hasSelectedText());
        QCOMPARE(entered.count(), 2);
    }

    // The calendar opens under the edit, which keeps the focus; the keys
    // move the highlighted day and Enter takes it, then reports Enter on the
    // release as usual.
    void calendarFromTheKeyboard() {
        Make();
        field->Write(At(2024, 3, 5));
        QSignalSpy entered(edit, &DateEdit::focusEntered);
        QSignalSpy left(edit, &DateEdit::focusLeft);
        QSignalSpy enter(edit, &DateEdit::enterPressed);

        QTest::keyClick(edit, Qt::Key_Down, Qt::AltModifier);
        QVERIFY(edit->isCalendarOpen());
        QCOMPARE(QApplication::focusWidget(), edit);
        QCOMPARE(edit->calendar()->selectedDate(), QDate(2024, 3, 5));
        QCOMPARE(edit->text(), QStringLiteral("05.03.2024"));

        // Right goes to 6 March, Down a week on to the 13th, Page Down a month on to 13 April. The
        // text stays at the old date until Enter.
        QTest::keyClick(edit, Qt::Key_Right);
        QTest::keyClick(edit, Qt::Key_Down);
        QTest::keyClick(edit, Qt::Key_PageDown);
        QCOMPARE(edit->calendar()->selectedDate(), QDate(2024, 4, 13));
        QCOMPARE(edit->text(), QStringLiteral("05.03.2024"));
        QVERIFY(!field->UserChanged());

        // The press closes the calendar and writes the day. The release then arrives with the
        // calendar shut and must still report Enter, exactly once.
        QTest::keyPress(edit, Qt::Key_Return);
        QVERIFY(!edit->isCalendarOpen());
        QCOMPARE(edit->text(), QStringLiteral("13.04.2024"));
        QVERIFY(field->UserChanged());
        QCOMPARE(enter.count(), 0);
        QTest::keyRelease(edit, Qt::Key_Return);
        QCOMPARE(enter.count(), 1);

        QCOMPARE(QApplication::focusWidget(), edit);
        // The edit had the focus before the calendar opened and kept it throughout, so neither
        // signal may fire: opening and closing must not look like leaving the field.
        QCOMPARE(entered.count(), 0);
        QCOMPARE(left.count(), 0);
    }

    // The same, with the keys coming from the window system, which hands
    // them to the open popup.
    void calendarKeysThroughTheWindow() {
        Make();
        field->Write(At(2024, 3, 5));
        QSignalSpy left(edit, &DateEdit::focusLeft);
        QSignalSpy enter(edit, &DateEdit::enterPressed);
        QWindow* handle = window->windowHandle();
        QTest::keyClick(handle, Qt::Key_Down, Qt::AltModifier);
        QVERIFY(edit->isCalendarOpen());
        QCOMPARE(QApplication::focusWidget(), edit);
        // Left goes to 4 March and Page Up a month back to 4 February.
        QTest::keyClick(handle, Qt::Key_Left);
        QTest::keyClick(handle, Qt::Key_PageUp);
        QCOMPARE(edit->calendar()->selectedDate(), QDate(2024, 2, 4));
        // The press closes the popup and the release that follows must still reach the edit, or
        // Enter would go unreported.
        QTest::keyClick(handle, Qt::Key_Enter, Qt::KeypadModifier);
        QVERIFY(!edit->isCalendarOpen());
        QCOMPARE(edit->text(), QStringLiteral("04.02.2024"));
        QCOMPARE(enter.count(), 1);
        QCOMPARE(QApplication::focusWidget(), edit);
        QCOMPARE(left.count(), 0);
    }

    // Typing closes the calendar and types; a modifier alone leaves it open.
    void otherKeysWithTheCalendarOpen() {
        Make();
        field->Write(At(2024, 3, 5));
        // With the caret at 0, the 1 typed below overwrites the 0 of "05" and gives the 15th.
        edit->setCursorPosition(0);
        QTest::keyClick(edit, Qt::Key_Down, Qt::AltModifier);
        QTest::keyPress(edit, Qt::Key_Control);
        QTest::keyRelease(edit, Qt::Key_Control);
        QVERIFY(edit->isCalendarOpen());
        QTest::keyClick(edit, Qt::Key_1);
        QVERIFY(!edit->isCalendarOpen());
        QCOMPARE(edit->text(), QStringLiteral("15.03.2024"));
    }

    void escapeClosesWithoutTaking() {
        Make();
        field->Write(At(2024, 3, 5));
        QTest::keyClick(edit, Qt::Key_Down, Qt::AltModifier);
        // Moves the highlight to 6 March first, so that Escape has a choice to throw away.
        QTest::keyClick(edit, Qt::Key_Right);
        QTest::keyClick(edit, Qt::Key_Escape);
        QVERIFY(!edit->isCalendarOpen());
        QCOMPARE(edit->text(), QStringLiteral("05.03.2024"));
        QVERIFY(!field->UserChanged());
        QCOMPARE(QApplication::focusWidget(), edit);
    }

    // An empty or unreadable field opens the calendar on today.
    void calendarOfAnEmptyFieldShowsToday() {
        Make();
        QTest::keyClick(edit, Qt::Key_Down, Qt::AltModifier);
        QCOMPARE(edit->calendar()->selectedDate(), QDate(2024, 3, 5));
        // No locale was set on the edit, so the calendar follows the system's.
        QCOMPARE(edit->calendar()->locale(), QLocale::system());
        // Nothing else in this test shuts the popup, and the next Make() destroys the window it
        // belongs to.
        edit->closeCalendar();
    }

    // The calendar's weeks begin on the day the field's locale begins them.
    void calendarWeekBeginsAsTheLocaleSays_data() {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<int>("first");
        QTest::newRow("en_US") << QLocale(QLocale::English, QLocale::UnitedStates)
                               << static_cast<int>(Qt::Sunday);
        QTest::newRow("de_DE") << QLocale(QLocale::German, QLocale::Germany)
                               << static_cast<int>(Qt::Monday);
    }
    void calendarWeekBeginsAsTheLocaleSays() {
        QFETCH(QLocale, locale);
        QFETCH(int, first);
        Make();
        // The widget's QLocale decides the first day of the week. The Locale that Make() gives the
        // field is the same in both rows and governs the date's text.
        edit->setLocale(locale);
        QTest::keyClick(edit, Qt::Key_Down, Qt::AltModifier);
        QVERIFY(edit->isCalendarOpen());
        QCOMPARE(static_cast<int>(edit->calendar()->firstDayOfWeek()), first);
        edit->closeCalendar();
    }

    // The button opens the calendar and a click on a day takes it.
    void calendarWithTheMouse() {
        Make();
        field->Write(At(2024, 3, 5));
        // The focus starts elsewhere, so the click on the button has to bring it into the edit,
        // which counts as one entry. The button must not keep it.
        other->setFocus();
        QSignalSpy entered(edit, &DateEdit::focusEntered);
        QSignalSpy left(edit, &DateEdit::focusLeft);
        QTest::mouseClick(edit->dropDownButton(), Qt::LeftButton);
        QVERIFY(edit->isCalendarOpen());
        QCOMPARE(QApplication::focusWidget(), edit);
        QCOMPARE(entered.count(), 1);

        auto* view = edit->calendar()->findChild<QTableView*>();
        QVERIFY(view);
        // The view's current cell is the selected date, 5 March. Each row is a week, so the cell
        // below it is the 12th.
        const QModelIndex day = view->currentIndex();
        const QModelIndex next = day.siblingAtRow(day.row() + 1);  // a week later
        // An item view takes its mouse events on the viewport, and visualRect() gives its
        // rectangle in the viewport's coordinates.
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(next).center());
        QVERIFY(!edit->isCalendarOpen());
        QCOMPARE(edit->text(), QStringLiteral("12.03.2024"));
        QVERIFY(field->UserChanged());
        QCOMPARE(QApplication::focusWidget(), edit);
        QCOMPARE(entered.count(), 1);
        QCOMPARE(left.count(), 0);
    }

    // Clicks inside the calendar that hit no day, and its year editor, keep
    // the field from being left.
    void clicksInTheCalendarDoNotLeaveTheField() {
        Make();
        field->Write(At(2024, 3, 5));
        QSignalSpy entered(edit, &DateEdit::focusEntered);
        QSignalSpy left(edit, &DateEdit::focusLeft);
        QSignalSpy enter(edit, &DateEdit::enterPressed);
        QTest::keyClick(edit, Qt::Key_Down, Qt::AltModifier);
        auto* view = edit->calendar()->findChild<QTableView*>();
        // Row 0 of the calendar's table holds the names of the days, so a click there picks no
        // date and must leave the calendar open.
        const QModelIndex dayNames = view->model()->index(0, 2);
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {},
                          view->visualRect(dayNames).center());
        QVERIFY(edit->isCalendarOpen());
        QCOMPARE(QApplication::focusWidget(), edit);

        // Qt's calendar names its year button so.
        auto* year =
            edit->calendar()->findChild<QToolButton*>(QStringLiteral("qt_calendar_yearbutton"));
        QVERIFY(year);
        QTest::mouseClick(year, Qt::LeftButton);
        QVERIFY(edit->isCalendarOpen());
        // Enter in the year editor turns the page and takes no day.
        auto* yearEditor = edit->calendar()->findChild<QAbstractSpinBox*>();
        // The year editor really takes the focus from the edit here. That makes the check below,
        // that the field was never left, more than a formality.
        QVERIFY(yearEditor && yearEditor->hasFocus());
        QTest::keyClick(yearEditor, Qt::Key_Up);
        QTest::keyClick(yearEditor, Qt::Key_Return);
        QVERIFY(edit->isCalendarOpen());
        QCOMPARE(edit->calendar()->yearShown(), 2025);
        // The highlighted day moves with the year, from 5 March 2024 to 5 March 2025, while the
        // edit still shows the old date.
        QCOMPARE(edit->calendar()->selectedDate(), QDate(2025, 3, 5));
        QCOMPARE(edit->text(), QStringLiteral("05.03.2024"));
        QCOMPARE(enter.count(), 0);
        // The keys are the edit's again once the year is done.
        QCOMPARE(QApplication::focusWidget(), edit);
        QTest::keyClick(edit, Qt::Key_Right);
        QCOMPARE(edit->calendar()->selectedDate(), QDate(2025, 3, 6));
        QTest::keyClick(edit, Qt::Key_Escape);
        QVERIFY(!edit->isCalendarOpen());
        QCOMPARE(QApplication::focusWidget(), edit);
        QCOMPARE(left.count(), 0);
        QCOMPARE(entered.count(), 0);
        QVERIFY(!field->UserChanged());
    }

    void disablingClosesTheCalendar() {
        Make();
        QTest::keyClick(edit, Qt::Key_Down, Qt::AltModifier);
        QVERIFY(edit->isCalendarOpen());
        // The field is disabled and not the widget: the edit has to follow its field and take the
        // open calendar down with it.
        field->SetEnabled(false);
        QVERIFY(!edit->isEnabled());
        QVERIFY(!edit->isCalendarOpen());
    }

    void writeShowsWithoutTheUserMark() {
        Make();
        field->Write(At(2024, 3, 5));
        edit->setCursorPosition(3);
        // The new date has a time of 18:00, which the text leaves out. The caret keeps its place
        // although the whole text changed.
        field->Write(At(2023, 12, 24, 18, 0));
        QCOMPARE(edit->text(), QStringLiteral("24.12.2023"));
        QCOMPARE(edit->cursorPosition(), 3);
        QVERIFY(!field->UserChanged());
        // A default DateTime is written as a date like any other and does not empty the field.
        field->Write(DateTime{});
        QCOMPARE(edit->text(), QStringLiteral("30.12.1899"));
    }

    // Text the line edit would insert by itself is turned away.
    void onlyTheFieldChangesTheText() {
        Make();
        field->Write(At(2024, 3, 5));
        // With everything selected, an insert that got through would replace the whole date, so it
        // could not go unnoticed.
        edit->selectAll();
        edit->insert(QStringLiteral("garbage"));
        QCOMPARE(edit->text(), QStringLiteral("05.03.2024"));
        QVERIFY(!field->UserChanged());
    }
};

// Supplies main() with a QApplication, which the widgets need. The .moc include after it is
// required because a class with Q_OBJECT is defined in this source file.
QTEST_MAIN(DateEditTest)
#include "tst_date_edit.moc"
