// SPDX-FileCopyrightText: 2026 The Veldrum developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDir>
#include <QFontDatabase>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QProxyStyle>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QStyle>
#include <QStyleFactory>
#include <QStyleOptionSpinBox>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>
#include <QWheelEvent>
#include <memory>

#include "calc/field_table.h"
#include "calc/fields.h"
#include "ui/field_notice.h"
#include "ui/numeric_edit.h"
#include "ui/screen_reader.h"
#include "ui/translations.h"

using veldrum::Locale;
using veldrum::NumericField;
using veldrum::ui::FieldNoticeText;
using veldrum::ui::NumericEdit;

namespace {

// The fields the rows use: MiB and TiB group their thousands (maxima 1,073,741,824
// and 1024), Bytes too with a maximum shown in exponent form (1024^5); Seconds
// does not group.

#define NB "\xE2\x80\xAF"  // U+202F: three bytes in UTF-8, one unit in UTF-16

// Any name other than "de" and "fr", such as the rows' "plain", leaves the Locale as it is built
// by default. The rows show what that means: a point before the decimals and commas between the
// thousands, as in 1,234.000. A misspelt name therefore raises no error and behaves like "plain".
Locale NamedLocale(const QString& name) {
    Locale locale;
    if (name == QLatin1String("de")) {
        locale.decimal = ",";
        locale.thousands = ".";
    } else if (name == QLatin1String("fr")) {
        locale.decimal = ",";
        locale.thousands = "\xE2\x80\xAF";
    }
    return locale;
}

// "|" marks the caret and "[...]" the selection, in UTF-16 positions.
struct Marked {
    // The text holds none of the marks, so it compares directly with the line edit's. A start or
    // end of -1 means that no selection was marked; Place tests both before it selects anything.
    QString text;
    int caret = 0;
    int selectionStart = -1;
    int selectionEnd = -1;
};

// A mark adds nothing to the text, so the length collected so far is the mark's own position.
// "1,2[34,5|]67" gives the text 1,234,567, a selection from 3 to 7 and the caret at 7;
// "1,2[|34,5]67" gives the same selection with the caret at 3. With no mark at all the caret stays
// at 0.
Marked Unmark(const QString& marked) {
    Marked m;
    bool caretGiven = false;
    for (QChar c : marked) {
        if (c == QLatin1Char('|')) {
            m.caret = static_cast<int>(m.text.size());
            caretGiven = true;
        } else if (c == QLatin1Char('[')) {
            m.selectionStart = static_cast<int>(m.text.size());
        } else if (c == QLatin1Char(']')) {
            m.selectionEnd = static_cast<int>(m.text.size());
            // A selection written without a caret has it at its right end: "[1,234.000]" puts it
            // at 9. A "|" met earlier is kept, which is how a row asks for the caret at the left
            // end.
            if (!caretGiven) {
                m.caret = m.selectionEnd;
            }
        } else {
            m.text += c;
        }
    }
    return m;
}

// Keys as text: "\b" is Backspace, "\x7f" Delete; QTest's own key clicks
// know only ASCII, so other characters go as plain key events.
void Type(QWidget* widget, const QString& keys) {
    // Backspace and Delete are 0x08 and 0x7F, both below 0x80, so they have to be picked out
    // before the ASCII branch, which would send them on as ordinary characters. The loop goes by
    // UTF-16 units: U+202F is a single key event, but a character outside the basic plane would
    // arrive as two.
    for (QChar c : keys) {
        if (c == QLatin1Char('\b')) {
            QTest::keyClick(widget, Qt::Key_Backspace);
        } else if (c == QChar(0x7f)) {
            QTest::keyClick(widget, Qt::Key_Delete);
        } else if (c.unicode() < 0x80) {
            QTest::keyClick(widget, c.toLatin1());
        } else {
            QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
            QApplication::sendEvent(widget, &press);
            QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(c));
            QApplication::sendEvent(widget, &release);
        }
    }
}

// The ways a user can step the value; stepping() turns each into a real event, so that one table
// covers the keys, the wheel and the painted buttons.
enum class Stepper { UpKey, DownKey, WheelUp, WheelDown, UpButton, DownButton };

}  // namespace

// Lets QTest carry a Stepper in a data column and hand it back through QFETCH. The macro
// specialises a template of Qt's at global scope, so it has to stand outside the unnamed
// namespace.
Q_DECLARE_METATYPE(Stepper)

class NumericEditTest : public QObject {
    Q_OBJECT

  private:
    // A window with a line edit to come from and the field's widget.
    void Make(const QString& localeName, int tag, int decimals, double value) {
        // The old window goes before anything else, because its NumericEdit was built on the field
        // that is replaced two lines further down. The widget is thus gone before the field it
        // works with.
        window.reset();
        locale = NamedLocale(localeName);
        // The tag has to be one that FindField knows: its result is dereferenced as it comes.
        field = std::make_unique<NumericField>(*veldrum::FindField(tag), locale);
        field->SetDecimals(decimals);
        // Written as a calculation would write it, which leaves UserChanged clear;
        // writeRefreshesWithoutMark checks that. A mark found at the end of a test therefore comes
        // from the test's own input.
        field->Write(value);
        window = std::make_unique<QWidget>();
        auto* layout = new QVBoxLayout(window.get());
        other = new QLineEdit(window.get());
        edit = new NumericEdit(*field, window.get());
        layout->addWidget(other);
        layout->addWidget(edit);
        window->show();
        window->activateWindow();
        // Keyboard focus belongs to the active window. Until the window is active hasFocus() stays
        // false and a call to setFocus brings no focus event, so the tests that move the focus
        // depend on this wait.
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
        // The focus starts in the neighbour, so a later edit->setFocus() or a click is a true
        // entry into the field and carries its own focus reason.
        other->setFocus(Qt::OtherFocusReason);
    }

    // Text, caret and selection belong to the line edit inside the NumericEdit, so the helpers
    // read and set them there. It is looked up at each call and needs a live edit, which rules it
    // out after the delete in fieldOutlivesWidget.
    QLineEdit* Line() const { return edit->findChild<QLineEdit*>(); }
    QString Text() const { return Line()->text(); }

    // QLineEdit::setSelection leaves the caret at start plus length, and the length may be
    // negative. The anchor is therefore the end without the caret: for "1,2[|34,5]67" the caret is
    // 3, the anchor 7 and the length -4, which selects 3 to 7 with the caret on the left.
    void Place(const Marked& m) {
        if (m.selectionStart >= 0 && m.selectionEnd >= 0) {
            const int anchor = m.caret == m.selectionEnd ? m.selectionStart : m.selectionEnd;
            Line()->setSelection(anchor, m.caret - anchor);
        } else {
            Line()->setCursorPosition(m.caret);
        }
    }

    // Shows the caret but says nothing of a selection, which is enough after typing or pasting.
    // Tests that care about the selection use Marks() or ask the line edit.
    QString Shown() const {
        QString out = Text();
        return out.insert(Line()->cursorPosition(), QLatin1Char('|'));
    }

    // The text with the caret and any selection marked as Unmark reads them.
    QString Marks() const {
        // Rebuilds the notation of the rows from the live line edit, so that a result can be
        // compared as one string. The caret goes inside the bracket, "[|" or "|]", because that is
        // how the rows write it; the other order would fail the comparison although the positions
        // are right.
        const QString text = Text();
        const int caret = Line()->cursorPosition();
        const bool selected = Line()->hasSelectedText();
        const int start = Line()->selectionStart();
        // With nothing selected selectionStart() is -1, so start and end mean something only while
        // `selected` is true; each test in the loop asks for it first.
        const int end = start + static_cast<int>(Line()->selectionLength());
        QString out;
        // Runs one step past the last character, since a caret or the end of a selection may stand
        // behind it, as in "[1,234,567|]". The inner check keeps that last step from reading a
        // character.
        for (int i = 0; i <= text.size(); ++i) {
            if (selected && i == end) {
                out += caret == end ? QStringLiteral("|]") : QStringLiteral("]");
            }
            if (selected && i == start) {
                out += caret == start ? QStringLiteral("[|") : QStringLiteral("[");
            }
            if (!selected && i == caret) {
                out += QLatin1Char('|');
            }
            if (i < text.size()) {
                out += text[i];
            }
        }
        return out;
    }

    // The spin box paints its buttons itself and has no child widgets for them, so their place has
    // to be asked of the style. The option is filled by hand because initStyleOption is protected.
    // The rectangle is in the coordinates of edit, so clicks at its centre are sent to edit and
    // not to the line edit.
    QRect ButtonRect(QStyle::SubControl button) const {
        QStyleOptionSpinBox option;
        option.initFrom(edit);
        option.subControls = QStyle::SC_All;
        option.buttonSymbols = QAbstractSpinBox::UpDownArrows;
        option.frame = true;
        return edit->style()->subControlRect(QStyle::CC_SpinBox, &option, button, edit);
    }

    // The order of these members matters: they are destroyed from the last to the first, so the
    // window and its widgets go before the field, and the field before the locale.
    Locale locale;
    std::unique_ptr<NumericField> field;
    std::unique_ptr<QWidget> window;
    // Both belong to the window through Qt's parent link and are not to be deleted on their own,
    // apart from the deliberate delete in fieldOutlivesWidget. After cleanup() they point to dead
    // widgets until the next test sets them; look() sets edit alone.
    QLineEdit* other = nullptr;
    NumericEdit* edit = nullptr;

  private slots:
    void initTestCase() {
        // The look of a desktop that names no style: Fusion, and Tahoma at 8 points.
        if (QStyle* fusion = QStyleFactory::create(QStringLiteral("Fusion"))) {
            // QApplication takes ownership of the style, so nothing here deletes it.
            QApplication::setStyle(fusion);
        }
        // Without a Tahoma on the system one is loaded from the path below. If that fails too,
        // nothing stops here: Qt picks another family, and look() prints the one really used
        // beside its picture.
        if (!QFontDatabase::hasFamily(QStringLiteral("Tahoma"))) {
            QFontDatabase::addApplicationFont(QStringLiteral("/usr/share/wine/fonts/tahoma.ttf"));
        }
        QApplication::setFont(QFont(QStringLiteral("Tahoma"), 8));
    }

    // QTest calls this after each test function and each data row, also after a failed one. The
    // field and the locale stay until the next Make, so the widgets end while their field still
    // lives.
    void cleanup() { window.reset(); }

    void typing_data() {
        QTest::addColumn<QString>("localeName");
        QTest::addColumn<int>("tag");
        QTest::addColumn<int>("decimals");
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("after");
        QTest::addColumn<bool>("marked");
        // Takes plain literals so that a row fits on a line. The texts are read as UTF-8 because
        // NB is a UTF-8 sequence; as Latin-1 it would become three characters, and each position
        // behind it would be wrong. The values must go in the order of the columns above.
        auto row = [](const char* name, const char* localeName, int tag, int decimals, double value,
                      const char* before, const char* keys, const char* after, bool marked) {
            QTest::newRow(name) << QString::fromLatin1(localeName) << tag << decimals << value
                                << QString::fromUtf8(before) << QString::fromUtf8(keys)
                                << QString::fromUtf8(after) << marked;
        };

        // clang-format off
        row("selection replaced by digit", "plain", veldrum::tag::MiB, 3, 1234, "[1,234.000]", "7", "7|.000", true);
        // The "7" replaces the selection and the field completes it to 7|.000; the caret stands
        // before the point, so the "5" joins the whole number and gives 75|.000.
        row("selection replaced, then more digits", "plain", veldrum::tag::MiB, 3, 1234, "[1,234.000]", "75", "75|.000", true);
        row("caret kept behind digit when regrouped", "plain", veldrum::tag::MiB, 0, 999, "999|", "9", "9,999|", true);
        // 1234 with a 5 behind the 1 is 15234, and the comma moves one digit to the right. The
        // caret stays behind the digit typed, not at its old distance from the comma.
        row("digit in front of a group", "plain", veldrum::tag::MiB, 0, 1234, "1|,234", "5", "15|,234", true);
        // 1025 is above the 1024 of TiB, so the maximum takes its place. The key did change the
        // text, hence the mark.
        row("past the maximum shows the maximum", "plain", veldrum::tag::TiB, 0, 102, "102|", "5", "1,024|", true);
        row("fourth decimal refused", "plain", veldrum::tag::Seconds, 3, 1.234, "1.234|", "5", "1.234|", false);
        row("second separator refused", "plain", veldrum::tag::Seconds, 3, 12.5, "1|2.500", ".", "1|2.500", false);
        // A separator typed right in front of the field's own moves the caret across it. The text
        // stays the same, so this is no edit and leaves no mark; one digit earlier, as in the row
        // above, the key is refused.
        row("separator steps over its own", "plain", veldrum::tag::Seconds, 3, 12.5, "12|.500", ".", "12.|500", false);
        // Key by key: "1" gives 1|.000, the point steps over to 1.|000, "2" takes the place of the
        // first decimal, 1.2|00, the second point is refused, and "3" gives 1.23|0.
        row("1.2, a second point, 3", "plain", veldrum::tag::Seconds, 3, 0, "[0.000]", "1.2.3", "1.23|0", true);
        // The "e" turns into a capital E and the decimals give way, so that an exponent can
        // follow. The text waits like this, unfinished, and is not completed on the spot.
        row("exponent kept as typed", "plain", veldrum::tag::MiB, 3, 0, "[0.000]", "1e", "1E|", true);
        row("exponent digits kept as typed", "plain", veldrum::tag::MiB, 3, 0, "[0.000]", "1e3", "1E3|", true);
        // The point brings in three decimals although the field showed none. The value is still
        // 72, so the field counts as untouched; in the next row it is the digit after the point
        // that sets the mark.
        row("separator at 0 decimals gives 3 decimals", "plain", veldrum::tag::Seconds, 0, 72, "72|", ".", "72.|000", false);
        row("separator at 0 decimals, then the fraction", "plain", veldrum::tag::Seconds, 0, 700, "700|", ".5", "700.5|00", true);
        row("de: comma at 0 decimals, then the fraction", "de", veldrum::tag::MiB, 0, 700, "700|", ",25", "700,25|0", true);
        row("duration days refuse the separator", "plain", veldrum::tag::DurationDays, 0, 5, "5|", ".", "5|", false);
        row("letter refused", "plain", veldrum::tag::Seconds, 0, 12, "12|", "x", "12|", false);
        row("blank refused", "plain", veldrum::tag::Seconds, 0, 12, "1|2", " ", "1|2", false);
        // "1,5" has a comma but no full group of three behind it, so it stays as typed. The next
        // row shows the end of such a wait: 12 followed by ",500" is a whole group and reads
        // 12,500.
        row("typed comma waits in plain", "plain", veldrum::tag::MiB, 3, 0, "[0.000]", "1,5", "1,5|", true);
        row("typed comma and three digits group", "plain", veldrum::tag::MiB, 0, 12, "12|", ",500", "12,500|", true);
        // Taking the comma alone would leave 1234, which is grouped again to the same text, and
        // the key would seem dead. So the key reaches past the separator: Backspace takes the 1
        // and leaves 234, and Delete in the next row takes the 2 and leaves 134.
        row("backspace over group separator takes the digit", "plain", veldrum::tag::MiB, 0, 1234, "1,|234", "\b", "|234", true);
        row("delete over group separator takes the digit", "plain", veldrum::tag::MiB, 0, 1234, "1|,234", "\x7f", "1|34", true);
        // An emptied field is not left blank: it reads 0 with its decimals, and the caret stands
        // behind the 0.
        row("everything deleted reads 0", "plain", veldrum::tag::MiB, 3, 1234, "[1,234.000]", "\b", "0|.000", true);
        row("de: dot refused as a second separator", "de", veldrum::tag::MiB, 3, 1234.5, "1.234,5|00", ".", "1.234,5|00", false);
        row("de: digit regroups with dots", "de", veldrum::tag::MiB, 3, 1234.5, "1.23|4,500", "5", "12.35|4,500", true);
        row("fr: digit regroups with U+202F", "fr", veldrum::tag::MiB, 3, 1234.5, "1" NB "23|4,500", "5", "12" NB "35|4,500", true);
        // The caret starts at 8, since each U+202F counts as one position. With the 8 the digits
        // are 12345687; the groups shift, and the caret still has just the last 7 to its right.
        row("fr: caret behind two U+202F", "fr", veldrum::tag::MiB, 0, 1234567, "1" NB "234" NB "56|7", "8", "12" NB "345" NB "68|7", true);
        row("fr: backspace over U+202F", "fr", veldrum::tag::MiB, 0, 1234, "1" NB "|234", "\b", "|234", true);
        // A key after which the text is the same is no edit.
        row("fr: typed U+202F taken as grouping", "fr", veldrum::tag::MiB, 0, 12, "12|", NB, "12|", false);
        row("fr: typed space taken as grouping", "fr", veldrum::tag::MiB, 0, 1234, "1|" NB "234", " ", "1|" NB "234", false);
        row("fourth decimal refused where it would round to the same text", "plain", veldrum::tag::MBPerSec, 3, 0.977, "0.977|", "2", "0.977|", false);
        // The 2 replaces a selected 2, so the text is the same as before. The selection is gone
        // and the caret has moved, but the field stays unmarked.
        row("digit typed over the same digit", "plain", veldrum::tag::MiB, 0, 123, "1[2]3", "2", "12|3", false);
        row("a sign", "plain", veldrum::tag::MiB, 0, 5, "|5", "-+", "|5", false);
        // clang-format on
    }

    void typing() {
        QFETCH(QString, localeName);
        QFETCH(int, tag);
        QFETCH(int, decimals);
        QFETCH(double, value);
        QFETCH(QString, before);
        QFETCH(QString, keys);
        QFETCH(QString, after);
        QFETCH(bool, marked);
        Make(localeName, tag, decimals, value);
        // Entering with this reason selects the whole text, as focusReasons checks, so the caret
        // can be placed only afterwards; the other way round the entry would wipe out the row's
        // position.
        edit->setFocus(Qt::OtherFocusReason);
        const Marked start = Unmark(before);
        // The row's "before" is written by hand and must match what the field shows for its value
        // and locale. Otherwise the positions in it would count on another text.
        QCOMPARE(Text(), start.text);
        Place(start);

        Type(edit, keys);

        // Three things have to agree after the keys: the text with its caret, the field's own text
        // with that of the widget, and the mark. The second comparison catches a widget that shows
        // something its field does not hold.
        QCOMPARE(Shown(), after);
        QCOMPARE(QString::fromStdString(field->Text()), Text());
        QCOMPARE(field->UserChanged(), marked);
    }

    void stepping_data() {
        QTest::addColumn<int>("tag");
        QTest::addColumn<double>("value");
        QTest::addColumn<Stepper>("stepper");
        QTest::addColumn<QString>("after");
        QTest::addColumn<bool>("marked");

        QTest::newRow("Up key") << veldrum::tag::Seconds << 5.0 << Stepper::UpKey << "6.000"
                                << true;
        QTest::newRow("Down key") << veldrum::tag::Seconds << 5.0 << Stepper::DownKey << "4.000"
                                  << true;
        // A step adds or takes 1 and keeps the fraction: 5.5 becomes 6.5, not 6.
        QTest::newRow("wheel up") << veldrum::tag::Seconds << 5.5 << Stepper::WheelUp << "6.500"
                                  << true;
        QTest::newRow("wheel down")
            << veldrum::tag::Seconds << 5.5 << Stepper::WheelDown << "4.500" << true;
        QTest::newRow("up button")
            << veldrum::tag::Seconds << 5.0 << Stepper::UpButton << "6.000" << true;
        QTest::newRow("down button")
            << veldrum::tag::Seconds << 5.0 << Stepper::DownButton << "4.000" << true;
        // At a limit the step changes nothing, so the mark has to stay clear; a step that is
        // merely cut short by a limit, as in the last two rows, does count as an edit.
        QTest::newRow("Down key at 0 does nothing")
            << veldrum::tag::Seconds << 0.0 << Stepper::DownKey << "0.000" << false;
        QTest::newRow("wheel down at 0 does nothing")
            << veldrum::tag::Seconds << 0.0 << Stepper::WheelDown << "0.000" << false;
        QTest::newRow("down button at 0 does nothing")
            << veldrum::tag::Seconds << 0.0 << Stepper::DownButton << "0.000" << false;
        QTest::newRow("Up key at the maximum does nothing")
            << veldrum::tag::TiB << 1024.0 << Stepper::UpKey << "1,024.000" << false;
        QTest::newRow("up button at the maximum does nothing")
            << veldrum::tag::TiB << 1024.0 << Stepper::UpButton << "1,024.000" << false;
        // The text shown has 15 digits and read back gives 1125899906842620, which is 4 less than
        // the maximum of 1125899906842624. A step up must not take those 4 bytes for room to grow.
        QTest::newRow("maximum in exponent form counts as the maximum")
            << veldrum::tag::Bytes << 1125899906842624.0 << Stepper::UpKey << "1.12589990684262E015"
            << false;
        // 0.5 less 1 would be -0.5, so the step ends at 0; the row below does the same at the top,
        // where 1023.5 and 1 would pass 1024.
        QTest::newRow("Down key below 1 stops at 0")
            << veldrum::tag::Seconds << 0.5 << Stepper::DownKey << "0.000" << true;
        QTest::newRow("Up key near the maximum stops at it")
            << veldrum::tag::TiB << 1023.5 << Stepper::UpKey << "1,024.000" << true;
    }

    void stepping() {
        QFETCH(int, tag);
        QFETCH(double, value);
        QFETCH(Stepper, stepper);
        QFETCH(QString, after);
        QFETCH(bool, marked);
        Make(QStringLiteral("plain"), tag, 3, value);
        edit->setFocus(Qt::OtherFocusReason);

        const QPoint inside = edit->rect().center();
        switch (stepper) {
            case Stepper::UpKey:
                QTest::keyClick(edit, Qt::Key_Up);
                break;
            case Stepper::DownKey:
                QTest::keyClick(edit, Qt::Key_Down);
                break;
            case Stepper::WheelUp:
            case Stepper::WheelDown: {
                // Qt counts the wheel in eighths of a degree, and 120 is one notch of a common
                // mouse; a positive value turns away from the user. It goes into the angle delta,
                // while the pixel delta stays empty as with a plain wheel.
                const int delta = stepper == Stepper::WheelUp ? 120 : -120;
                QWheelEvent wheel(inside, edit->mapToGlobal(inside), QPoint(), QPoint(0, delta),
                                  Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
                QApplication::sendEvent(edit, &wheel);
                break;
            }
            case Stepper::UpButton:
                // The release follows the press at once, so the click makes one step and the
                // repeat of a held button does not set in.
                QTest::mouseClick(edit, Qt::LeftButton, {},
                                  ButtonRect(QStyle::SC_SpinBoxUp).center());
                break;
            case Stepper::DownButton:
                QTest::mouseClick(edit, Qt::LeftButton, {},
                                  ButtonRect(QStyle::SC_SpinBoxDown).center());
                break;
        }

        QCOMPARE(Text(), after);
        QCOMPARE(QString::fromStdString(field->Text()), after);
        QCOMPARE(field->UserChanged(), marked);
    }

    // A calculation writes the field: the widget follows, the mark stays clear.
    void writeRefreshesWithoutMark() {
        Make(QStringLiteral("plain"), veldrum::tag::MiB, 3, 999.0);
        edit->setFocus(Qt::OtherFocusReason);
        Line()->setCursorPosition(3);  // 999|.000
        Type(edit, QStringLiteral("1"));
        // 9991 gets a comma, so the caret moves from 3 to 5 although a single digit was typed: it
        // stays right in front of the point.
        QCOMPARE(Shown(), QStringLiteral("9,991|.000"));
        QVERIFY(field->UserChanged());

        // The caret stood at the end of the whole number and still does in the longer one, at 9
        // now. Write also clears the mark that the typed digit had set.
        field->Write(1234567.0);
        QCOMPARE(Text(), QStringLiteral("1,234,567.000"));
        QCOMPARE(Shown(), QStringLiteral("1,234,567|.000"));
        QVERIFY(!field->UserChanged());

        field->SetDecimals(0);
        QCOMPARE(Shown(), QStringLiteral("1,234,567|"));
    }

    // A calculation rewrites the field under a selection: both of its ends
    // keep their digits, counted from the right of the whole number (or the
    // left of the decimals), and the caret stays at the end it was at.
    void selectionFollowsARewrite_data() {
        QTest::addColumn<double>("value");
        QTest::addColumn<int>("decimals");
        QTest::addColumn<QString>("before");
        QTest::addColumn<double>("written");  // else the decimals switch
        QTest::addColumn<QString>("after");
        // Stands for "no value written": the fields' values are not negative, so the test can tell
        // such a row by its sign and switches the decimals instead.
        const double none = -1;
        QTest::newRow("decimals added, caret at the end")
            << 1234567.0 << 0 << QStringLiteral("1,2[34,5|]67") << none
            << QStringLiteral("1,2[34,5|]67.000");
        QTest::newRow("decimals added, caret at the start")
            << 1234567.0 << 0 << QStringLiteral("1,2[|34,5]67") << none
            << QStringLiteral("1,2[|34,5]67.000");
        // Left of the selection 9 is one digit, and right of its start there are five, right of
        // its end two. 1,999,999 has a digit more in front, so the same counts from the right give
        // 1,9[99,9|]99.
        QTest::newRow("a digit more in front") << 999999.0 << 0 << QStringLiteral("9[99,9|]99")
                                               << 1999999.0 << QStringLiteral("1,9[99,9|]99");
        QTest::newRow("a digit more in front, caret at the start")
            << 999999.0 << 0 << QStringLiteral("9[|99,9]99") << 1999999.0
            << QStringLiteral("1,9[|99,9]99");
        // Each end is counted on its own side of the point: the start has one whole digit to its
        // right, the end one decimal to its left. In 12,345.250 that selects "5.2".
        QTest::newRow("across the point") << 1234.5 << 3 << QStringLiteral("1,23[4.5|]00")
                                          << 12345.25 << QStringLiteral("12,34[5.2|]50");
        // Both ends lay among decimals that are no longer there, so they fall together at the end
        // of the text and nothing stays selected. The 1,235 is 1234.5 rounded for display.
        QTest::newRow("decimals dropped under it")
            << 1234.5 << 3 << QStringLiteral("1,234.[5|]00") << none << QStringLiteral("1,235|");
        // Entering with the keyboard selects it all, the caret at the front
        // for stepping; a rewrite keeps both.
        QTest::newRow("all of it, caret at the start")
            << 1234567.0 << 0 << QStringLiteral("[|1,234,567]") << none
            << QStringLiteral("[|1,234,567.000]");
        QTest::newRow("all of it, caret at the end")
            << 1234567.0 << 0 << QStringLiteral("[1,234,567|]") << none
            << QStringLiteral("[1,234,567.000|]");
    }
    void selectionFollowsARewrite() {
        QFETCH(double, value);
        QFETCH(int, decimals);
        QFETCH(QString, before);
        QFETCH(double, written);
        QFETCH(QString, after);
        Make(QStringLiteral("plain"), veldrum::tag::MiB, decimals, value);
        edit->setFocus(Qt::OtherFocusReason);
        const Marked m = Unmark(before);
        QCOMPARE(Text(), m.text);
        Place(m);
        // Checks the starting point before the rewrite: if Place had put the caret at the wrong
        // end, the comparison at the end could not tell a wrong start from a wrong rewrite.
        QCOMPARE(Marks(), before);
        if (written >= 0) {
            field->Write(written);
        } else {
            // Switches to the other of the two settings: rows starting with 0 decimals get 3, rows
            // starting with 3 get 0.
            field->SetDecimals(decimals == 0 ? 3 : 0);
        }
        QCOMPARE(Marks(), after);
    }

    // The widget has to follow at once, inside SetEnabled: no event loop runs between the call and
    // the check.
    void enabledFollowsField() {
        Make(QStringLiteral("plain"), veldrum::tag::MiB, 3, 1.0);
        field->SetEnabled(false);
        QVERIFY(!edit->isEnabled());
        field->SetEnabled(true);
        QVERIFY(edit->isEnabled());
    }

    void focusReasons_data() {
        QTest::addColumn<Qt::FocusReason>("reason");
        QTest::addColumn<bool>("emits");
        QTest::addColumn<bool>("selectsAll");

        QTest::newRow("Tab") << Qt::TabFocusReason << true << true;
        QTest::newRow("Backtab") << Qt::BacktabFocusReason << true << true;
        QTest::newRow("shortcut") << Qt::ShortcutFocusReason << true << true;
        QTest::newRow("other") << Qt::OtherFocusReason << true << true;
        // A click does enter the field, but it also places the caret, which selecting everything
        // would undo. Popup and window activation are neither an entry nor an exit: the user
        // opened a menu or changed windows and is still in the same field.
        QTest::newRow("mouse") << Qt::MouseFocusReason << true << false;
        QTest::newRow("popup") << Qt::PopupFocusReason << false << false;
        QTest::newRow("window activation") << Qt::ActiveWindowFocusReason << false << false;
    }

    void focusReasons() {
        QFETCH(Qt::FocusReason, reason);
        QFETCH(bool, emits);
        QFETCH(bool, selectsAll);
        Make(QStringLiteral("plain"), veldrum::tag::MiB, 3, 1234.0);
        QSignalSpy entered(edit, &NumericEdit::focusEntered);
        QSignalSpy left(edit, &NumericEdit::focusLeft);

        // The event is sent by hand, since a true popup or window switch is hard to bring about in
        // a test. It reaches the widget's handler with the wanted reason but does not move the
        // application's focus, so the test looks at signals and selection and not at hasFocus().
        QFocusEvent in(QEvent::FocusIn, reason);
        QApplication::sendEvent(edit, &in);
        QCOMPARE(entered.count(), emits ? 1 : 0);
        QCOMPARE(Line()->selectedText(), selectsAll ? Text() : QString());

        QFocusEvent out(QEvent::FocusOut, reason);
        QApplication::sendEvent(edit, &out);
        QCOMPARE(left.count(), emits ? 1 : 0);
        QCOMPARE(Text(), QStringLiteral("1,234.000"));
    }

    // The window switches to 3 decimals in a slot; the selection covers the result.
    void tabInSelectsAfterDecimalSwitch() {
        Make(QStringLiteral("plain"), veldrum::tag::MiB, 0, 5.0);
        // The slot runs inside the emission, so the decimals are switched while the widget is
        // still handling its entry. Selecting before the signal could cover the old "5" and leave
        // out the new ".000", and the "7" below would then not replace the whole number.
        connect(edit, &NumericEdit::focusEntered, this, [this] { field->SetDecimals(3); });
        QCOMPARE(Text(), QStringLiteral("5"));
        QVERIFY(other->hasFocus());

        // Reaches edit because other was created just before it, and Qt's tab order follows
        // creation.
        QTest::keyClick(other, Qt::Key_Tab);
        QVERIFY(edit->hasFocus());
        QCOMPARE(Text(), QStringLiteral("5.000"));
        QCOMPARE(Line()->selectedText(), QStringLiteral("5.000"));

        Type(edit, QStringLiteral("7"));
        QCOMPARE(Shown(), QStringLiteral("7|.000"));
    }

    void mouseClickInDoesNotSelect() {
        Make(QStringLiteral("plain"), veldrum::tag::MiB, 3, 1234.5);
        QSignalSpy entered(edit, &NumericEdit::focusEntered);
        QVERIFY(other->hasFocus());

        // The click goes to the line edit, where a user would hit it, yet it is the NumericEdit
        // that gets the focus. Three pixels from the edge lie in front of the first digit, hence
        // the caret at 0.
        QTest::mouseClick(Line(), Qt::LeftButton, {}, QPoint(3, Line()->height() / 2));
        QVERIFY(edit->hasFocus());
        QCOMPARE(entered.count(), 1);
        QVERIFY(!Line()->hasSelectedText());
        QCOMPARE(Line()->cursorPosition(), 0);
    }

    // Entering adds the decimals after the click; the caret stays among the
    // characters clicked on, and digits over a lone 0 replace it.
    void clickThenDigitsGiveTheNumberTyped_data() {
        QTest::addColumn<double>("value");
        QTest::addColumn<bool>("atLeftEdge");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("shown");

        // The click puts the caret behind the 0 and the slot makes it 0|.000. The "2" then
        // replaces the lone 0 instead of giving 02, and the "6" follows as usual: 26|.000. In
        // front of the 0 the result has to be the same.
        QTest::newRow("behind a 0")
            << 0.0 << false << QStringLiteral("26") << QStringLiteral("26|.000");
        QTest::newRow("in front of a 0")
            << 0.0 << true << QStringLiteral("26") << QStringLiteral("26|.000");
        // Here the whole number is more than a lone 0, so the digit is added where the caret is.
        // With the caret left behind the new decimals, the 5 would not have given 7005. Seconds
        // does not group, so there is no comma.
        QTest::newRow("behind 700")
            << 700.0 << false << QStringLiteral("5") << QStringLiteral("7005|.000");
        QTest::newRow("in front of 700")
            << 700.0 << true << QStringLiteral("1") << QStringLiteral("1|700.000");
    }

    void clickThenDigitsGiveTheNumberTyped() {
        QFETCH(double, value);
        QFETCH(bool, atLeftEdge);
        QFETCH(QString, keys);
        QFETCH(QString, shown);
        Make(QStringLiteral("plain"), veldrum::tag::Seconds, 0, value);
        connect(edit, &NumericEdit::focusEntered, this, [this] { field->SetDecimals(3); });
        // Half the width is well to the right of a text as short as "0" or "700", so that click
        // puts the caret behind the last character.
        const int x = atLeftEdge ? 3 : Line()->width() / 2;
        QTest::mouseClick(Line(), Qt::LeftButton, {}, QPoint(x, Line()->height() / 2));
        QVERIFY(edit->hasFocus());
        Type(edit, keys);
        QCOMPARE(Shown(), shown);
    }

    void focusLeftOnTabAway() {
        Make(QStringLiteral("plain"), veldrum::tag::MiB, 3, 1.0);
        edit->setFocus(Qt::TabFocusReason);
        // The spy starts after the field was entered, so it counts what the move to the neighbour
        // brings and nothing before it.
        QSignalSpy left(edit, &NumericEdit::focusLeft);
        other->setFocus(Qt::TabFocusReason);
        QCOMPARE(left.count(), 1);
    }

    void enter_data() {
        QTest::addColumn<Qt::Key>("key");
        QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
        QTest::addColumn<bool>("emitted");

        QTest::newRow("Return") << Qt::Key_Return << Qt::KeyboardModifiers() << true;
        QTest::newRow("keypad Enter")
            << Qt::Key_Enter << Qt::KeyboardModifiers(Qt::KeypadModifier) << true;
        QTest::newRow("Shift+Return")
            << Qt::Key_Return << Qt::KeyboardModifiers(Qt::ShiftModifier) << true;
        QTest::newRow("Ctrl+Return")
            << Qt::Key_Return << Qt::KeyboardModifiers(Qt::ControlModifier) << false;
        QTest::newRow("Escape") << Qt::Key_Escape << Qt::KeyboardModifiers() << false;
    }

    void enter() {
        QFETCH(Qt::Key, key);
        QFETCH(Qt::KeyboardModifiers, modifiers);
        QFETCH(bool, emitted);
        Make(QStringLiteral("plain"), veldrum::tag::MiB, 3, 1.0);
        edit->setFocus(Qt::OtherFocusReason);
        QSignalSpy pressed(edit, &NumericEdit::enterPressed);
        // Press and release are sent apart to show that the signal belongs to the press: the count
        // must not rise with the release, nor may a press with Ctrl or Escape raise it. Neither
        // text nor mark may change, as these keys edit nothing.
        QTest::keyPress(edit, key, modifiers);
        QCOMPARE(pressed.count(), emitted ? 1 : 0);
        QTest::keyRelease(edit, key, modifiers);
        QCOMPARE(pressed.count(), emitted ? 1 : 0);
        QCOMPARE(Text(), QStringLiteral("1.000"));
        QVERIFY(!field->UserChanged());
    }

    void paste_data() {
        QTest::addColumn<QString>("clipboard");
        QTest::addColumn<QString>("after");
        QTest::addColumn<bool>("marked");
        auto row = [](const char* name, const char* clipboard, const char* after, bool marked) {
            QTest::newRow(name) << QString::fromUtf8(clipboard) << QString::fromUtf8(after)
                                << marked;
        };

        // The Tab entry selects "0.000", so the paste replaces it. The caret ends behind the last
        // digit pasted and the field fills up the decimals after it; a converted value, in the
        // rows further down, has the caret behind the whole text.
        row("number", "1234.5", "1,234.5|00", true);
        row("field's own text", "1,234.500", "1,234.500|", true);
        row("past the maximum", "9999999999", "1,073,741,824|.000", true);
        // A refused paste leaves even the selection's caret alone: it is still at the front, where
        // the entry by Tab put it.
        row("with letters refused", "12 apples", "|0.000", false);
        // 1.5 GiB is 1.5 times 1024, or 1536 MiB. The SI size below goes by powers of ten:
        // 1,500,000,000 bytes over 1,048,576 is 1430.511 MiB.
        row("with a unit, converted", "1.5 GiB", "1,536.000|", true);
        row("SI size, converted", "1.5 GB", "1,430.511|", true);
        row("a speed refused", "250 MB/s", "|0.000", false);
    }

    void paste() {
        QFETCH(QString, clipboard);
        QFETCH(QString, after);
        QFETCH(bool, marked);
        Make(QStringLiteral("plain"), veldrum::tag::MiB, 3, 0.0);
        edit->setFocus(Qt::TabFocusReason);
        QApplication::clipboard()->setText(clipboard);
        QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(Shown(), after);
        QCOMPARE(field->UserChanged(), marked);
    }

    // Every way of pasting converts a value with a unit, or refuses it and
    // leaves the text as it was. The menu and the middle button paste into
    // the line edit itself.
    void pasteWithUnitByEveryPath_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("clipboard");
        QTest::addColumn<QString>("after");
        QTest::addColumn<bool>("marked");
        QStringList paths{QStringLiteral("Ctrl+V"), QStringLiteral("Shift+Insert"),
                          QStringLiteral("menu")};
        // Pasting with the middle button needs a selection clipboard, which X11 has and other
        // platforms may not; without one those rows are left out instead of failing.
        if (QApplication::clipboard()->supportsSelection()) {
            paths << QStringLiteral("middle button");
        }
        for (const QString& p : paths) {
            // 100,000,000 bits over 1024 give 97656.25, so this field counts 1024 bits to its
            // unit. The refused row offers a size to a field for speeds.
            QTest::newRow(qPrintable(p + QStringLiteral(", converted")))
                << p << QStringLiteral("100 Mbps") << QStringLiteral("97656.250") << true;
            QTest::newRow(qPrintable(p + QStringLiteral(", refused")))
                << p << QStringLiteral("100 MB") << QStringLiteral("12.000") << false;
        }
    }
    void pasteWithUnitByEveryPath() {
        QFETCH(QString, path);
        QFETCH(QString, clipboard);
        QFETCH(QString, after);
        QFETCH(bool, marked);
        Make(QStringLiteral("plain"), veldrum::tag::KbitPerSec, 3, 12.0);
        edit->setFocus(Qt::TabFocusReason);
        // Ends the selection made by the entry and puts the caret inside the number, 1|2.000. A
        // converted value must then replace the whole text: inserted at the caret it would leave
        // the 1 and the 2 around it.
        Line()->setCursorPosition(1);
        if (path == QLatin1String("middle button")) {
            // The text goes into the selection clipboard and the ordinary one is emptied, so a
            // middle click that read the wrong one would find nothing to paste.
            QApplication::clipboard()->setText(clipboard, QClipboard::Selection);
            QApplication::clipboard()->setText(QString());
            QTest::mouseClick(Line(), Qt::MiddleButton);
        } else {
            QApplication::clipboard()->setText(clipboard);
            if (path == QLatin1String("Ctrl+V")) {
                QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
            } else if (path == QLatin1String("Shift+Insert")) {
                QTest::keyClick(edit, Qt::Key_Insert, Qt::ShiftModifier);
            } else {
                // The menu runs a loop of its own; its Paste is chosen inside it.
                bool chosen = false;
                // sendEvent below does not return while the menu is open, so the choice has to be
                // queued beforehand; the timer fires in the menu's own loop. That also keeps
                // `chosen`, captured by reference, alive until the lambda has run.
                QTimer::singleShot(0, [&chosen] {
                    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
                    for (QAction* action : menu != nullptr ? menu->actions() : QList<QAction*>()) {
                        // Compares just the start of the text, since the action may carry its
                        // shortcut behind the name. The match is on the English name.
                        if (action->text().startsWith(QLatin1String("&Paste"))) {
                            action->trigger();
                            chosen = true;
                        }
                    }
                    if (menu != nullptr) {
                        // Ends the menu's loop. Without it sendEvent would wait for a user, and
                        // the test would hang.
                        menu->close();
                    }
                });
                QContextMenuEvent event(QContextMenuEvent::Keyboard, edit->rect().center(),
                                        edit->mapToGlobal(edit->rect().center()));
                QApplication::sendEvent(edit, &event);
                // Proves that a Paste action was found and triggered. The refused rows expect an
                // unchanged text and would also pass if nothing had been pasted at all.
                QVERIFY(chosen);
            }
        }
        QCOMPARE(Text(), after);
        QCOMPARE(QString::fromStdString(field->Text()), after);
        QCOMPARE(field->UserChanged(), marked);
    }

    // A refused paste says why at the field, beside the beep, in the user's
    // language; the field keeps its text.
    void refusedPasteSaysWhy_data() {
        QTest::addColumn<int>("tag");
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("clipboard");
        QTest::addColumn<QString>("notice");
        auto row = [](const char* name, int tag, const char* language, const char* clipboard,
                      const char* notice) {
            QTest::newRow(name) << tag << QString::fromUtf8(language)
                                << QString::fromUtf8(clipboard) << QString::fromUtf8(notice);
        };
        // The notice names what the field takes, a size, a speed or a plain number, and then
        // quotes the clipboard.
        row("speed into a size", veldrum::tag::MiB, "en", "100 Mbps", "Not a size: 100 Mbps");
        row("size into a speed", veldrum::tag::KbitPerSec, "en", "100 MB", "Not a speed: 100 MB");
        row("unknown unit", veldrum::tag::MiB, "en", "12 apples", "Not a size: 12 apples");
        row("no number", veldrum::tag::MiB, "en", "12 %", "Not a size: 12 %");
        row("a unit into seconds", veldrum::tag::Seconds, "en", "1 GB", "Not a number: 1 GB");
        // Two speeds in one text leave it open which is meant, so the field asks and does not take
        // the first. The words tell two from several, as the next row shows.
        row("two amounts", veldrum::tag::KbitPerSec, "en", "Down 94.3 Mbps Up 11.2 Mbps",
            "Which amount? Two are in the text");
        row("three amounts", veldrum::tag::KbitPerSec, "en", "1 Mbps 2 Mbps 3 Mbps",
            "Which amount? Several are in the text");
        // The quotation is made to fit one line: the blanks at both ends go, the line break
        // becomes a blank, and the rest is cut to 39 characters and an ellipsis, 40 in all.
        row("on one short line", veldrum::tag::MiB, "en",
            "  a\nlong text pasted from a page, with 100 Mbps in it ",
            "Not a size: a long text pasted from a page, with 10\u2026");
        row("in German", veldrum::tag::MiB, "de", "100 Mbps", "Keine Gr\u00F6\u00DFe: 100 Mbps");
        row("two in French", veldrum::tag::KbitPerSec, "fr", "Down 94.3 Mbps Up 11.2 Mbps",
            "Quelle valeur\u00A0? Le texte en contient deux");
        // One unit for two numbers does not settle the matter: taking 11.2 because the unit stands
        // beside it would drop the 94.3 without a word.
        row("two numbers, one unit", veldrum::tag::MbitPerSec, "en", "Down 94.3 Up 11.2 Mbps",
            "Which amount? Two are in the text");
        row("two numbers, one unit, in Swedish", veldrum::tag::MbitPerSec, "sv",
            "Down 94.3 Up 11.2 Mbps", "Vilket v\u00E4rde? Texten har tv\u00E5");
        // The sign here is U+2212, the true minus, and two rows on it is U+2013, a dash that web
        // pages use in its place. Both have to count as a minus; dropping them as unknown
        // characters would turn -5 into 5.
        row("negative", veldrum::tag::MiB, "en", "\u22125 MB", "No negative amounts: \u22125 MB");
        row("negative speed", veldrum::tag::MBPerSec, "en", "-5 MB/s",
            "No negative amounts: -5 MB/s");
        row("negative without a unit", veldrum::tag::Seconds, "en", "\u20135",
            "No negative amounts: \u20135");
        row("negative in French", veldrum::tag::MiB, "fr", "-5 MB",
            "Pas de valeur n\u00E9gative\u00A0: -5 MB");
        row("negative in Japanese", veldrum::tag::MiB, "ja", "-5 MB",
            "\u8CA0\u306E\u5024\u306F\u4F7F\u3048\u307E\u305B\u3093: -5 MB");
        // "94 3" is not read as 943: the blank parts two numbers, since a single digit is no group
        // of thousands.
        row("two numbers a blank parts", veldrum::tag::MbitPerSec, "en", "Down 94 3 Mbps",
            "Which amount? Two are in the text");
    }
    void refusedPasteSaysWhy() {
        QFETCH(int, tag);
        QFETCH(QString, language);
        QFETCH(QString, clipboard);
        QFETCH(QString, notice);
        // The language is set before Make, so the widgets are built and the notice is worded under
        // it.
        veldrum::ui::InstallTranslations({language});
        // Runs on every way out, also when a failed QCOMPARE returns early. Tests that run later
        // expect English notices and would otherwise fail for a language left behind here.
        const auto english = qScopeGuard([] { veldrum::ui::InstallTranslations({}); });
        Make(QStringLiteral("plain"), tag, 3, 12.0);
        edit->setFocus(Qt::TabFocusReason);
        QApplication::clipboard()->setText(clipboard);
        QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(Text(), QStringLiteral("12.000"));
        QVERIFY(!field->UserChanged());
        QCOMPARE(FieldNoticeText(), notice);
    }

    // A key refused or cut says why at the field, in the user's language, and
    // a screen reader hears it once for a burst of the same refusal.
    void refusedKeySaysWhy_data() {
        QTest::addColumn<QString>("localeName");
        QTest::addColumn<QString>("language");
        QTest::addColumn<int>("tag");
        QTest::addColumn<int>("decimals");
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("after");
        QTest::addColumn<QString>("notice");
        QTest::addColumn<int>("heard");
        // The last value is the number of announcements a screen reader gets for the whole row. In
        // "4.7 GB" the blank, the G and the B are refused one after the other, all with the same
        // notice, so it is heard once.
        auto row = [](const char* name, const char* localeName, const char* language, int tag,
                      int decimals, double value, const char* before, const char* keys,
                      const char* after, const char* notice, int heard) {
            QTest::newRow(name) << QString::fromLatin1(localeName) << QString::fromLatin1(language)
                                << tag << decimals << value << QString::fromUtf8(before)
                                << QString::fromUtf8(keys) << QString::fromUtf8(after)
                                << QString::fromUtf8(notice) << heard;
        };
        using namespace veldrum::tag;
        const char* digitsOnly = "Digits only here. To give a unit, paste the text: Ctrl+V";
        // clang-format off
        row("en: a unit typed", "plain", "en", MiB, 3, 0, "[0.000]", "4.7 GB", "4.7|00", digitsOnly, 1);
        // The letter and the sign are refused for different reasons, so two notices are heard; the
        // one that stays to be read is that of the last key.
        row("en: a letter, then a sign", "plain", "en", MiB, 3, 5, "5|.000", "x-", "5|.000", "\"-\" has no place here", 2);
        row("en: a sign", "plain", "en", MiB, 3, 5, "|5.000", "-", "|5.000", "\"-\" has no place here", 1);
        row("en: a second E", "plain", "en", Bytes, 3, 1125899906842624.0, "1.12589990684262E0|15", "E", "1.12589990684262E0|15", "\"E\" has no place here", 1);
        // DurationDays takes whole numbers, so the point is refused here although the same key
        // brings decimals into Seconds. The second point repeats the notice and is not heard
        // again.
        row("en: a separator in whole days", "plain", "en", DurationDays, 0, 5, "5|", "..", "5|", "\".\" has no place here", 1);
        row("en: a digit past the decimals", "plain", "en", MBPerSec, 3, 0.977, "0.977|", "2", "0.977|", "Three decimals at most", 1);
        // 1025 is cut to 1,024, so this key has an effect and a notice together; at the maximum,
        // in the next row, the text stays as it was. That row also shows the notice grouping its
        // number, 86,400,000, where the field itself does not.
        row("en: past the maximum", "plain", "en", TiB, 0, 102, "102|", "5", "1,024|", "At most 1,024 TiB", 1);
        row("en: at the maximum", "plain", "en", Seconds, 0, 86400000, "86400000|", "11", "86400000|", "At most 86,400,000 Seconds", 1);
        row("de: past the maximum", "de", "de", TiB, 0, 102, "102|", "5", "1.024|", "Höchstens 1.024 TiB", 1);
        row("de: a digit past the decimals", "de", "de", MBPerSec, 3, 0.977, "0,977|", "2", "0,977|", "Höchstens drei Nachkommastellen", 1);
        row("fr: a sign", "fr", "fr", Days, 0, 5, "|5", "+", "|5", "« + » n’a pas sa place ici", 1);
        row("es: a digit past the decimals", "plain", "es", Hours, 3, 1.5, "1.500|", "3", "1.500|", "Tres decimales como máximo", 1);
        row("sv: past the maximum", "plain", "sv", GiB, 0, 1048576, "1,048,576|", "9", "1,048,576|", "Högst 1,048,576 GiB", 1);
        // The key is quoted as it was typed, a small e, although the field writes its exponent
        // with a capital.
        row("ja: a second E", "plain", "ja", Bytes, 3, 1125899906842624.0, "1.12589990684262E0|15", "e", "1.12589990684262E0|15", "「e」はここでは使えません", 1);
        // clang-format on
    }
    void refusedKeySaysWhy() {
        QFETCH(QString, localeName);
        QFETCH(QString, language);
        QFETCH(int, tag);
        QFETCH(int, decimals);
        QFETCH(double, value);
        QFETCH(QString, before);
        QFETCH(QString, keys);
        QFETCH(QString, after);
        QFETCH(QString, notice);
        QFETCH(int, heard);
        veldrum::ui::InstallTranslations({language});
        const auto english = qScopeGuard([] { veldrum::ui::InstallTranslations({}); });
        Make(localeName, tag, decimals, value);
        edit->setFocus(Qt::OtherFocusReason);
        const Marked start = Unmark(before);
        QCOMPARE(Text(), start.text);
        Place(start);
        // Taken after the entry, so that the comparison below counts just what the keys bring and
        // not what was announced in this window before.
        const int announced = veldrum::ui::AnnouncementCount(window.get());

        Type(edit, keys);

        QCOMPARE(Shown(), after);
        QCOMPARE(FieldNoticeText(), notice);
        QCOMPARE(veldrum::ui::LastAnnouncement(window.get()), notice);
        QCOMPARE(veldrum::ui::AnnouncementCount(window.get()) - announced, heard);
        // Cut to the maximum, the text is the user's; refused, it is the field's.
        QCOMPARE(field->UserChanged(), Text() != start.text);
    }

    // A notice ends with the next edit of its field, and a key that edits
    // nothing leaves it.
    void noticeEndsWithTheNextEdit() {
        Make(QStringLiteral("plain"), veldrum::tag::MiB, 3, 12.0);
        edit->setFocus(Qt::TabFocusReason);
        QApplication::clipboard()->setText(QStringLiteral("12 apples"));
        QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(FieldNoticeText(), QStringLiteral("Not a size: 12 apples"));
        // Moves the caret and ends the selection but changes no text, so the notice has to stay.
        // The paste of 1.5 GB further down does change the text and takes the notice away.
        QTest::keyClick(edit, Qt::Key_Right);
        QCOMPARE(FieldNoticeText(), QStringLiteral("Not a size: 12 apples"));
        QApplication::clipboard()->setText(QStringLiteral("1.5 GB"));
        QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(Text(), QStringLiteral("1,430.511"));
        QCOMPARE(FieldNoticeText(), QString());

        // A second round with the keyboard alone: the refused letter brings a notice, and
        // Backspace, which does edit, ends it.
        QTest::keyClick(edit, 'x');
        QVERIFY(!FieldNoticeText().isEmpty());
        QTest::keyClick(edit, Qt::Key_Backspace);
        QCOMPARE(FieldNoticeText(), QString());
    }

    // A paste taken says nothing.
    void acceptedPasteSaysNothing() {
        Make(QStringLiteral("plain"), veldrum::tag::MiB, 3, 12.0);
        edit->setFocus(Qt::TabFocusReason);
        // The word in front and the full stop behind are passed over: there is one amount with a
        // fitting unit, and it is converted to 1,430.511 MiB like a bare "1.5 GB".
        QApplication::clipboard()->setText(QStringLiteral("Download: 1.5 GB."));
        QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(Text(), QStringLiteral("1,430.511"));
        QCOMPARE(FieldNoticeText(), QString());
    }

    // Text dropped on the field is a paste where it is dropped; the field
    // takes the focus as a click gives it.
    void drop_data() {
        QTest::addColumn<QString>("dropped");
        QTest::addColumn<QString>("after");
        QTest::addColumn<bool>("marked");
        QTest::addColumn<QString>("notice");
        QTest::newRow("with a unit")
            << QStringLiteral("Size: 1.5 GB") << QStringLiteral("1,430.511|") << true << QString();
        // A plain number goes in at the place it is dropped: between the 2 and the point of 12.000
        // the 5 makes 125. A value with a unit, in the row above, replaces the whole text instead.
        QTest::newRow("a plain number, where it is dropped")
            << QStringLiteral("5") << QStringLiteral("125|.000") << true << QString();
        QTest::newRow("refused") << QStringLiteral("100 Mbps") << QStringLiteral("12.000") << false
                                 << QStringLiteral("Not a size: 100 Mbps");
    }
    void drop() {
        QFETCH(QString, dropped);
        QFETCH(QString, after);
        QFETCH(bool, marked);
        QFETCH(QString, notice);
        Make(QStringLiteral("plain"), veldrum::tag::MiB, 3, 12.0);
        QSignalSpy entered(edit, &NumericEdit::focusEntered);
        QSignalSpy left(edit, &NumericEdit::focusLeft);
        // Between the "2" and the ".".
        QPoint at;
        // Where the gap between the two characters lies depends on the font and the style, so it
        // is searched pixel by pixel. The point found is in the line edit's coordinates and is
        // mapped to edit, to which the drag events are sent.
        for (int x = 0; x < Line()->width(); ++x) {
            if (Line()->cursorPositionAt(QPoint(x, Line()->height() / 2)) == 2) {
                at = Line()->mapTo(edit, QPoint(x, Line()->height() / 2));
                break;
            }
        }
        QMimeData data;
        data.setText(dropped);
        // The source offers both copy and move, and the field has to choose copy at each of the
        // three events. A move would tell the source to delete the text that was dragged out of
        // it.
        QDragEnterEvent enter(at, Qt::CopyAction | Qt::MoveAction, &data, Qt::LeftButton,
                              Qt::NoModifier);
        QApplication::sendEvent(edit, &enter);
        QVERIFY(enter.isAccepted());
        QCOMPARE(enter.dropAction(), Qt::CopyAction);
        QDragMoveEvent move(at, Qt::CopyAction | Qt::MoveAction, &data, Qt::LeftButton,
                            Qt::NoModifier);
        QApplication::sendEvent(edit, &move);
        QVERIFY(move.isAccepted());
        QCOMPARE(move.dropAction(), Qt::CopyAction);
        QDropEvent drop(at, Qt::CopyAction | Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(edit, &drop);
        // Holds for the refused row as well: the drop itself is taken, and a text that does not
        // fit is answered with a notice, as for a paste.
        QVERIFY(drop.isAccepted());
        QCOMPARE(drop.dropAction(), Qt::CopyAction);
        // Asked repeatedly while events are handled, since the focus and the text may follow after
        // the drop event has returned.
        QTRY_VERIFY(edit->hasFocus());
        QCOMPARE(entered.count(), 1);
        QVERIFY(left.isEmpty());
        // A refused drop is compared without its caret; what counts there is that the text is
        // unchanged.
        QTRY_COMPARE(marked ? Shown() : Text(), after);
        QCOMPARE(field->UserChanged(), marked);
        if (!notice.isEmpty()) {
            QCOMPARE(FieldNoticeText(), notice);
        }
    }

    // The field that had the focus is left first, as a click would leave it.
    void dropLeavesTheFieldBefore() {
        Make(QStringLiteral("plain"), veldrum::tag::MiB, 3, 12.0);
        NumericField otherField(*veldrum::FindField(veldrum::tag::TiB), locale);
        auto* before = new NumericEdit(otherField, window.get());
        window->layout()->addWidget(before);
        // The window is on the screen already, and a child added to a visible window stays hidden
        // until it is shown; a hidden widget could not take the focus.
        before->show();
        before->setFocus(Qt::TabFocusReason);
        QVERIFY(before->hasFocus());
        QSignalSpy left(before, &NumericEdit::focusLeft);
        QMimeData data;
        data.setText(QStringLiteral("1 GiB"));
        const QPoint at = edit->rect().center();
        QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(edit, &enter);
        QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(edit, &drop);
        QVERIFY(enter.isAccepted() && drop.isAccepted());
        // 1 GiB is 1024 MiB. Once the value is there the drop is finished, so the two checks below
        // see the final state of the focus.
        QTRY_COMPARE(Text(), QStringLiteral("1,024.000"));
        QCOMPARE(left.count(), 1);
        QVERIFY(edit->hasFocus());
        // This widget is built on otherField, which ends with this function, while the window
        // lives on until cleanup(). Deleting it here keeps it from outliving its field, and Qt
        // takes it out of the window's children.
        delete before;
    }

    // A disabled field refuses the drop, and the field's own text dropped on
    // itself is nothing new.
    void dropRefused() {
        Make(QStringLiteral("plain"), veldrum::tag::MiB, 3, 12.0);
        QMimeData data;
        data.setText(QStringLiteral("1 GiB"));
        const QPoint at = edit->rect().center();
        field->SetEnabled(false);
        QVERIFY(!edit->isEnabled());
        QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(edit, &enter);
        QVERIFY(!enter.isAccepted());
        // Qt would not normally deliver a drop after a refused entry; it is sent all the same, so
        // that the drop handler is seen to refuse by itself.
        QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(edit, &drop);
        QVERIFY(!drop.isAccepted());
        // An accepted drop may take effect after its event, as the waiting checks in drop() allow
        // for. The pause gives such a late change time to appear before the text is compared.
        QTest::qWait(50);
        QCOMPARE(Text(), QStringLiteral("12.000"));
        QVERIFY(!edit->hasFocus());
        // The line edit takes no drop of its own either.
        QVERIFY(!Line()->acceptDrops());
        QVERIFY(!Line()->dragEnabled());
    }

    // A press on the selected text keeps the selection for a drag; without a
    // move it places the caret, as a click does.
    void pressOnSelectionWithoutMove() {
        Make(QStringLiteral("plain"), veldrum::tag::MiB, 3, 1234.5);
        edit->setFocus(Qt::TabFocusReason);
        Line()->selectAll();
        Line()->setCursorPosition(0);
        Line()->selectAll();
        QVERIFY(Line()->hasSelectedText());
        const QPoint at = Line()->rect().center();
        // The press must not move the caret yet, because a drag of the selected text may follow.
        // The release without a move settles that it was a click, and then the caret goes to the
        // character under the mouse.
        QTest::mousePress(Line(), Qt::LeftButton, Qt::NoModifier, at);
        QVERIFY(Line()->hasSelectedText());
        QTest::mouseRelease(Line(), Qt::LeftButton, Qt::NoModifier, at);
        QVERIFY(!Line()->hasSelectedText());
        QCOMPARE(Line()->cursorPosition(), Line()->cursorPositionAt(at));
        QCOMPARE(Text(), QStringLiteral("1,234.500"));
        QVERIFY(!field->UserChanged());
    }

    // A press outside any selection and a move with the button held select
    // what the mouse passed over, as in any line edit: only a press on
    // selected text starts a drag.
    void dragWithTheMouseSelects() {
        Make(QStringLiteral("plain"), veldrum::tag::MiB, 3, 1234.5);
        // With this reason the entry selects nothing. After an entry by Tab the press below would
        // land on selected text and could start a drag instead of a new selection.
        edit->setFocus(Qt::MouseFocusReason);
        QVERIFY(!Line()->hasSelectedText());
        const int y = Line()->height() / 2;
        // One pixel inside each edge, so that the move passes over the whole text whatever the
        // font.
        const QPoint from(1, y), to(Line()->width() - 1, y);
        QTest::mousePress(Line(), Qt::LeftButton, Qt::NoModifier, from);
        QTest::mouseMove(Line(), to);
        QTest::mouseRelease(Line(), Qt::LeftButton, Qt::NoModifier, to);
        QCOMPARE(Line()->selectedText(), QStringLiteral("1,234.500"));
        QCOMPARE(Text(), QStringLiteral("1,234.500"));
        QVERIFY(!field->UserChanged());
    }

    // The line edit's own menu edits it directly; the field still rules the text.
    void editThroughTheLineEditItself() {
        Make(QStringLiteral("plain"), veldrum::tag::TiB, 3, 1.0);
        Line()->selectAll();
        // insert() replaces the selection without a key event for the NumericEdit, as an action of
        // the menu does. 99999 is above the 1024 of TiB, so the field has to cut it, complete the
        // decimals and set the mark just as after typing.
        Line()->insert(QStringLiteral("99999"));
        QCOMPARE(Text(), QStringLiteral("1,024.000"));
        QCOMPARE(QString::fromStdString(field->Text()), Text());
        QVERIFY(field->UserChanged());
    }

    void spinBoxMachineryKeepsText() {
        Make(QStringLiteral("plain"), veldrum::tag::MiB, 3, 1234.5);
        QString junk = QStringLiteral("abc");
        int pos = 0;
        // The spin box base class may ask validate() whether to accept or repair a text. The
        // answer has to be "acceptable" even for nonsense, with the text untouched, because it is
        // the field that rules on the text.
        QCOMPARE(edit->validate(junk, pos), QValidator::Acceptable);
        QCOMPARE(junk, QStringLiteral("abc"));
        edit->setFocus(Qt::TabFocusReason);
        // interpretText(), Return and the loss of focus are the moments when a spin box reads its
        // text and may rewrite it. None of them may change 1,234.500 or mark the field.
        edit->interpretText();
        QTest::keyClick(edit, Qt::Key_Return);
        other->setFocus(Qt::TabFocusReason);
        QCOMPARE(Text(), QStringLiteral("1,234.500"));
        QVERIFY(!field->UserChanged());
    }

    // The window's fields die before its child widgets, or the other way round.
    void fieldOutlivesWidget() {
        Make(QStringLiteral("plain"), veldrum::tag::MiB, 3, 1.0);
        // Deleting the widget also takes it out of the window's children, so cleanup() does not
        // delete it again. The Write below would reach a dead widget if the field still held on to
        // it.
        delete edit;
        edit = nullptr;
        field->Write(7.0);
        QCOMPARE(QString::fromStdString(field->Text()), QStringLiteral("7.000"));
    }

    void heldButtonTimings() {
        Make(QStringLiteral("plain"), veldrum::tag::MiB, 3, 1.0);
        // In milliseconds: a button held down starts to repeat after 400 and then steps every 100.
        // The values are asked of the widget's own style, the one a spin box consults.
        QCOMPARE(
            edit->style()->styleHint(QStyle::SH_SpinBox_ClickAutoRepeatThreshold, nullptr, edit),
            400);
        QCOMPARE(edit->style()->styleHint(QStyle::SH_SpinBox_ClickAutoRepeatRate, nullptr, edit),
                 100);
        // Over the application's style, not the desktop's default.
        const auto* proxy = qobject_cast<QProxyStyle*>(edit->style());
        // The timings come from a proxy style laid over another style, so the look must still be
        // that of the style set in initTestCase; the names are compared for that.
        QVERIFY(proxy != nullptr);
        QCOMPARE(proxy->baseStyle()->name(), QApplication::style()->name());
    }

    // At the window's sizes the text fits the height and stays left of the buttons.
    void look_data() {
        QTest::addColumn<int>("tag");
        QTest::addColumn<int>("width");
        QTest::addColumn<double>("value");
        QTest::newRow("size field, 130 wide, its maximum")
            << veldrum::tag::MiB << 130 << 1073741824.0;
        QTest::newRow("time field, 89 wide, a day") << veldrum::tag::Seconds << 89 << 86400.0;
    }

    void look() {
        QFETCH(int, tag);
        QFETCH(int, width);
        QFETCH(double, value);
        // Builds its window by itself instead of through Make, because a layout would set the
        // sizes and this test needs the exact width of its row. The old window is replaced further
        // down, after the field, which is possible because cleanup() has already emptied it.
        locale = Locale{};
        field = std::make_unique<NumericField>(*veldrum::FindField(tag), locale);
        field->Write(value);
        window = std::make_unique<QWidget>();
        // Leaves 10 pixels around a field that is 21 high: 10 + 21 + 10 is 41.
        window->resize(width + 20, 41);
        edit = new NumericEdit(*field, window.get());
        edit->setGeometry(10, 10, width, 21);
        window->show();
        // Being painted is enough here, as nothing depends on the focus, so the test does not ask
        // for an active window.
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));

        const QFontMetrics metrics(edit->font());
        QVERIFY2(Line()->height() >= metrics.height(),
                 qPrintable(QStringLiteral("edit %1 px, font %2 px")
                                .arg(Line()->height())
                                .arg(metrics.height())));
        // QRect::right() is the last pixel inside the rectangle, so the line edit may touch the
        // buttons but not share a column with them.
        QVERIFY(Line()->geometry().right() < ButtonRect(QStyle::SC_SpinBoxUp).left());
        // QLineEdit keeps 2 px clear on either side of its text.
        QVERIFY2(metrics.horizontalAdvance(Text()) <= Line()->contentsRect().width() - 4,
                 qPrintable(QStringLiteral("text %1 px, edit %2 px")
                                .arg(metrics.horizontalAdvance(Text()))
                                .arg(Line()->width())));
        // The width is part of the name, so the two rows leave two pictures, for 130 and for 89,
        // in the temporary directory, where they can be looked at after the run.
        const QString file =
            QDir::temp().filePath(QStringLiteral("numeric_edit_%1.png").arg(width));
        QVERIFY(edit->grab().save(file));
        qInfo("%s: %s in %s", qPrintable(file), qPrintable(Text()),
              qPrintable(QFontInfo(edit->font()).family()));
    }
};

// Sets up the QApplication that the widgets need and runs the private slots. The class with
// Q_OBJECT stands in a .cpp, so moc's output has to be included at the end of it.
QTEST_MAIN(NumericEditTest)
#include "tst_numeric_edit.moc"
