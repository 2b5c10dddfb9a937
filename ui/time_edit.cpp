// SPDX-FileCopyrightText: 2026 The Veldrum developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "time_edit.h"

#include <QLineEdit>

namespace veldrum::ui {

// Shows a time field as a spin box and leaves the editing to the FieldEdit member, which sees key,
// focus and context menu events before the base class does. Focus changes and Enter come back from
// it through three callbacks and go out as signals. The field is held by reference and must
// outlive the widget.
TimeEdit::TimeEdit(TimeField& field, QWidget* parent)
    : QAbstractSpinBox(parent),
      field_(field),
      edit_(this, lineEdit(), field, FieldEdit::EnterOn::Release, FieldEdit::Cursor::AtFront,
            {.entered = [this] { emit focusEntered(); },
             .left = [this] { emit focusLeft(); },
             .enter = [this] { emit enterPressed(); }}) {
    setButtonSymbols(QAbstractSpinBox::UpDownArrows);
    setKeyboardTracking(false);
    lineEdit()->setDragEnabled(false);
    lineEdit()->setCursorPosition(0);
}

double TimeEdit::value() const {
    // Milliseconds become seconds: 22:30:00 is 81,000,000 ms and reads 81000.
    return static_cast<double>(MsOfDay(field_.Read()) / 1000);
}

QValidator::State TimeEdit::validate(QString&, int&) const {
    // Accepts any text, so the spin box itself never refuses or repairs what is typed.
    return QValidator::Acceptable;
}

QAbstractSpinBox::StepEnabled TimeEdit::stepEnabled() const {
    return edit_.StepsEnabled(isReadOnly());
}

void TimeEdit::stepBy(int steps) {
    edit_.Step(steps);
}

void TimeEdit::keyPressEvent(QKeyEvent* event) {
    switch (edit_.KeyPress(event)) {
        case FieldEdit::Key::Taken:
            return;
        case FieldEdit::Key::Moves:
            QAbstractSpinBox::keyPressEvent(event);
            return;
        case FieldEdit::Key::Unhandled:
            break;
    }
    const int key = event->key();
    if (key == Qt::Key_Up || key == Qt::Key_Down) {
        // A read-only field does not step, but the key is still accepted and goes no further.
        if (!isReadOnly()) {
            stepBy(key == Qt::Key_Up ? 1 : -1);
        }
        event->accept();
        return;
    }
    // Ten steps of a unit that wraps would only confuse.
    if (key == Qt::Key_PageUp || key == Qt::Key_PageDown) {
        event->accept();
        return;
    }
    // The base class is not called for what is left; the key is offered to the parent widget
    // instead.
    event->ignore();
}

void TimeEdit::keyReleaseEvent(QKeyEvent* event) {
    if (!edit_.KeyRelease(event)) {
        QAbstractSpinBox::keyReleaseEvent(event);
    }
}

void TimeEdit::focusInEvent(QFocusEvent* event) {
    // The base handler is handed over as a callback, so FieldEdit decides when it runs; it uses
    // the event, which is valid only during this call.
    edit_.FocusIn(event, [this, event] { QAbstractSpinBox::focusInEvent(event); });
}

void TimeEdit::focusOutEvent(QFocusEvent* event) {
    edit_.FocusOut(event, [this, event] { QAbstractSpinBox::focusOutEvent(event); });
}

void TimeEdit::contextMenuEvent(QContextMenuEvent* event) {
    edit_.ContextMenu(event, [this, event] {
        ShowContextMenu(this, lineEdit(), event, stepEnabled());
        event->accept();
    });
}

}  // namespace veldrum::ui
