// SPDX-FileCopyrightText: 2026 The Veldrum developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "line_edit_accessible.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QLineEdit>
#include <QSet>
#include <algorithm>

namespace veldrum::ui {
namespace {

// Gives chosen line edit classes a screen reader interface that works on the edit directly.
// UseWholeTextRuns puts a class name in a shared set and, on its first call, hooks Factory into
// Qt; Qt later calls Factory with a class name and an object, and a match yields a
// LineEditAccessible. That object keeps no text of its own: it asks the line edit at each call,
// and the editing calls all end in replaceText. An end offset is one past the last character.
class LineEditAccessible : public QAccessibleWidget,
                           public QAccessibleTextInterface,
                           public QAccessibleEditableTextInterface {
  public:
    explicit LineEditAccessible(QLineEdit* edit)
        : QAccessibleWidget(edit, QAccessible::EditableText) {}

    QLineEdit* Edit() const { return static_cast<QLineEdit*>(widget()); }

    // The result is a bare void pointer, so each cast must pick its base first: with several
    // bases, their parts lie at different addresses.
    void* interface_cast(QAccessible::InterfaceType t) override {
        if (t == QAccessible::TextInterface) {
            return static_cast<QAccessibleTextInterface*>(this);
        }
        if (t == QAccessible::EditableTextInterface) {
            return static_cast<QAccessibleEditableTextInterface*>(this);
        }
        return QAccessibleWidget::interface_cast(t);
    }

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Value) {
            return Edit()->text();
        }
        return QAccessibleWidget::text(t);
    }

    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        s.selectableText = true;
        s.editable = !Edit()->isReadOnly();
        s.readOnly = Edit()->isReadOnly();
        return s;
    }

    // The text interface.
    void selection(int selectionIndex, int* startOffset, int* endOffset) const override {
        *startOffset = *endOffset = 0;
        // With "cd" selected in "abcdef" the offsets are 2 and 4; with nothing selected both stay
        // 0.
        if (selectionIndex == 0 && Edit()->hasSelectedText()) {
            *startOffset = Edit()->selectionStart();
            *endOffset = Edit()->selectionEnd();
        }
    }
    int selectionCount() const override { return Edit()->hasSelectedText() ? 1 : 0; }
    // A line edit holds one selection, so adding one replaces the last.
    void addSelection(int startOffset, int endOffset) override {
        setSelection(0, startOffset, endOffset);
    }
    void removeSelection(int selectionIndex) override {
        if (selectionIndex == 0) {
            Edit()->deselect();
        }
    }
    void setSelection(int selectionIndex, int startOffset, int endOffset) override {
        if (selectionIndex == 0) {
            // QLineEdit wants a length, not an end: 2 to 5 becomes start 2, length 3.
            Edit()->setSelection(startOffset, endOffset - startOffset);
        }
    }
    int cursorPosition() const override { return Edit()->cursorPosition(); }
    void setCursorPosition(int position) override { Edit()->setCursorPosition(position); }
    QString text(int startOffset, int endOffset) const override {
        // mid() takes a length of -1 as the rest of the text, so 5 to 4 would otherwise return
        // everything from 5 on.
        if (startOffset > endOffset) {
            return {};
        }
        return Edit()->text().mid(startOffset, endOffset - startOffset);
    }
    int characterCount() const override { return static_cast<int>(Edit()->text().size()); }
    QRect characterRect(int offset) const override {
        const QLineEdit* edit = Edit();
        const QString shown = edit->text();
        // The offset just past the last character has nothing to measure and gets an empty
        // rectangle.
        if (offset < 0 || offset >= shown.size()) {
            return {};
        }
        constexpr int kLineEditMargin = 2;  // QLineEdit's own, on either side of the text
        const QRect room = edit->contentsRect() - edit->textMargins();
        const QFontMetrics metrics = edit->fontMetrics();
        const int x = room.left() + kLineEditMargin + metrics.horizontalAdvance(shown.left(offset));
        const QRect local(x, room.top() + (room.height() - metrics.height()) / 2,
                          metrics.horizontalAdvance(shown.at(offset)), metrics.height());
        return QRect(edit->mapToGlobal(local.topLeft()), local.size());
    }
    int offsetAtPoint(const QPoint& point) const override {
        return Edit()->cursorPositionAt(Edit()->mapFromGlobal(point));
    }
    void scrollToSubstring(int startIndex, int endIndex) override {
        // Moving the cursor is what scrolls the edit. The start comes last, so the cursor ends
        // there and that end is in view even if the range is too wide.
        Edit()->setCursorPosition(endIndex);
        Edit()->setCursorPosition(startIndex);
    }
    // The offset asked for makes no difference: "2026-12-17" is one run from 0 to 10, with no
    // attributes to name.
    QString attributes(int offset, int* startOffset, int* endOffset) const override {
        (void)offset;
        *startOffset = 0;
        *endOffset = characterCount();
        return {};
    }

    // The editable text interface: as typing would, through the line edit.
    void deleteText(int startOffset, int endOffset) override {
        replaceText(startOffset, endOffset, QString());
    }
    void insertText(int offset, const QString& text) override { replaceText(offset, offset, text); }
    void replaceText(int startOffset, int endOffset, const QString& text) override {
        // insert() puts its text in place of the selection, so selecting the range first makes one
        // call serve deleting, inserting and replacing. An end before the start counts as an empty
        // range: 5 to 3 inserts at 5, where a length of -2 would select backwards and remove two
        // characters.
        Edit()->setSelection(startOffset, std::max(0, endOffset - startOffset));
        Edit()->insert(text);
    }
};

// The classes whose objects get the interface above.
QSet<QString>& Classes() {
    static QSet<QString> classes;
    return classes;
}

QAccessibleInterface* Factory(const QString& key, QObject* object) {
    if (Classes().contains(key)) {
        if (auto* edit = qobject_cast<QLineEdit*>(object)) {
            return new LineEditAccessible(edit);
        }
    }
    // Null leaves the object to Qt's other factories and its own interface.
    return nullptr;
}

}  // namespace

void UseWholeTextRuns(const QMetaObject& lineEditClass) {
    // A static is initialised once, so later calls only add their class name and Factory is not
    // installed twice.
    static const bool installed = [] {
        QAccessible::installFactory(&Factory);
        return true;
    }();
    (void)installed;
    Classes().insert(QString::fromLatin1(lineEditClass.className()));
}

}  // namespace veldrum::ui
