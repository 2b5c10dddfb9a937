// SPDX-FileCopyrightText: 2026 The Veldrum developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "time_edit.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QPointer>
#include <algorithm>
#include <cstdlib>

#include "calc/time_text.h"
#include "field_keys.h"

namespace veldrum::ui {

TimeEdit::TimeEdit(TimeField& field, QWidget* parent) : QAbstractSpinBox(parent), field_(field) {
    setButtonSymbols(QAbstractSpinBox::UpDownArrows);
    setKeyboardTracking(false);
    lineEdit()->setDragEnabled(false);
    // The field may outlive the widget; a late change must not reach it.
    QPointer<TimeEdit> self(this);
    field_.SetObserver([self] {
        if (self) {
            self->Refresh();
        }
    });
    Refresh();
    lineEdit()->setCursorPosition(0);
}

void TimeEdit::Refresh() {
    setEnabled(field_.Enabled());
    const QString shown = QString::fromStdString(field_.Text());
    QLineEdit* edit = lineEdit();
    if (edit->text() != shown) {
        const CaretState caret = CaretState::Of(edit);
        edit->setText(shown);
        caret.Restore(edit);
    }
}

QValidator::State TimeEdit::validate(QString& input, int&) const {
    return input == QString::fromStdString(field_.Text()) ? QValidator::Acceptable
                                                          : QValidator::Invalid;
}

QAbstractSpinBox::StepEnabled TimeEdit::stepEnabled() const {
    return isReadOnly() ? StepNone : (StepUpEnabled | StepDownEnabled);
}

void TimeEdit::stepBy(int steps) {
    const QString text = lineEdit()->text();
    const int caret = CharIndex(text, lineEdit()->cursorPosition());
    TimeTyping result{false, false, field_.Text(), caret};
    for (int i = 0; i < std::min(std::abs(steps), 1000); ++i) {
        result = StepTime(result.text, caret, steps, field_.FieldLocale());
    }
    result.changed = result.text != field_.Text();
    Apply(result, false);
}

void TimeEdit::Apply(const TimeTyping& result, bool moveCaret) {
    if (result.refused) {
        QApplication::beep();
        return;
    }
    if (result.changed) {
        field_.Edit(result.text);
    }
    if (moveCaret) {
        lineEdit()->setCursorPosition(Utf16Pos(lineEdit()->text(), result.caret));
    }
}

void TimeEdit::Type(const QString& typed) {
    for (const std::string& c : Characters(typed)) {
        QLineEdit* edit = lineEdit();
        const int pos = edit->hasSelectedText() ? edit->selectionStart() : edit->cursorPosition();
        const TimeTyping result =
            TypeTime(field_.Text(), CharIndex(edit->text(), pos), c, field_.FieldLocale());
        Apply(result, true);
        if (result.refused) {
            return;
        }
    }
}

void TimeEdit::keyPressEvent(QKeyEvent* event) {
    const int key = event->key();
    if (IsEnterKey(key)) {
        enterDown_ = true;  // reported on release
        event->accept();
        return;
    }
    if (key == Qt::Key_Up || key == Qt::Key_Down) {
        if (!isReadOnly()) {
            stepBy(key == Qt::Key_Up ? 1 : -1);
        }
        event->accept();
        return;
    }
    if (key == Qt::Key_PageUp || key == Qt::Key_PageDown || key == Qt::Key_Backspace ||
        key == Qt::Key_Delete) {
        event->accept();
        return;
    }
    if (event->matches(QKeySequence::Paste)) {
        Type(QApplication::clipboard()->text());
        event->accept();
        return;
    }
    if (MovesCaretOnly(event)) {
        QAbstractSpinBox::keyPressEvent(event);
        return;
    }
    if (TypesText(event)) {
        Type(event->text());
        event->accept();
        return;
    }
    // Other editing shortcuts (cut, undo...) would bypass the field.
    if (event->modifiers() & Qt::ControlModifier) {
        event->accept();
        return;
    }
    event->ignore();
}

void TimeEdit::keyReleaseEvent(QKeyEvent* event) {
    if (IsEnterKey(event->key())) {
        event->accept();
        // Only the release of a press this field had: not that of the Enter
        // that ended the calendar's year editor, nor one pressed elsewhere.
        if (!event->isAutoRepeat() && enterDown_) {
            enterDown_ = false;
            emit enterPressed();
        }
        return;
    }
    QAbstractSpinBox::keyReleaseEvent(event);
}

void TimeEdit::focusInEvent(QFocusEvent* event) {
    const Qt::FocusReason reason = event->reason();
    if (!StaysInField(reason)) {
        emit focusEntered();
    }
    QAbstractSpinBox::focusInEvent(event);
    if (SelectsOnEntry(reason)) {
        // The cursor at the front with all selected: typing starts at the
        // hour and Up steps the hour.
        const int length = static_cast<int>(lineEdit()->text().size());
        lineEdit()->setSelection(length, -length);
    }
}

void TimeEdit::focusOutEvent(QFocusEvent* event) {
    const bool leaving = !StaysInField(event->reason());
    if (leaving) {
        enterDown_ = false;
    }
    if (leaving) {
        // A text left unparsed (hour 24 to 29 typed over midnight) is shown as
        // the time it reads as; the field's own texts already are.
        const std::string normal = FormatTime(field_.Read(), field_.FieldLocale());
        if (normal != field_.Text()) {
            field_.Edit(normal);
        }
    }
    QAbstractSpinBox::focusOutEvent(event);
    if (leaving) {
        emit focusLeft();
    }
}

}  // namespace veldrum::ui
