// SPDX-FileCopyrightText: 2026 The Veldrum developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "numeric_edit.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QDrag>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QMouseEvent>
#include <QPointer>
#include <QProxyStyle>
#include <memory>

namespace veldrum::ui {
namespace {

// QAbstractSpinBox reads its repeat timings from its style (again on every
// style change), so a held button repeats after 400 ms and then every 100 ms
// only through a style that says so.
class RepeatStyle : public QProxyStyle {
  public:
    using QProxyStyle::QProxyStyle;

    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* data) const override {
        switch (hint) {
            case SH_SpinBox_ClickAutoRepeatThreshold:
                return 400;
            case SH_SpinBox_ClickAutoRepeatRate:
                return 100;
            default:
                return QProxyStyle::styleHint(hint, option, widget, data);
        }
    }
};

// One for all fields, over a fresh instance of the application's style (a
// proxy would take ownership of the application's own instance).
QStyle* SharedRepeatStyle() {
    static QPointer<RepeatStyle> style;
    if (style.isNull()) {
        style = new RepeatStyle(QApplication::style()->name());
        style->setParent(qApp);
    }
    return style;
}

}  // namespace

NumericEdit::NumericEdit(NumericField& field, QWidget* parent)
    : QAbstractSpinBox(parent),
      field_(field),
      edit_(this, lineEdit(), field, FieldEdit::EnterOn::Press, FieldEdit::Cursor::AtFront,
            {.entered = [this] { emit focusEntered(); },
             .left = [this] { emit focusLeft(); },
             .enter = [this] { emit enterPressed(); }}) {
    setStyle(SharedRepeatStyle());
    setButtonSymbols(UpDownArrows);
    setKeyboardTracking(false);
    // Drops come to the spin box, which hands them to the field's rules;
    // the line edit would insert them on its own.
    setAcceptDrops(true);
    lineEdit()->setAcceptDrops(false);
    lineEdit()->setDragEnabled(false);
    lineEdit()->installEventFilter(this);
    // A window manager that does not activate the window on request leaves
    // the drop to go in without it.
    constexpr int kActivationWaitMs = 500;
    activationTimer_.setSingleShot(true);
    activationTimer_.setInterval(kActivationWaitMs);
    connect(&activationTimer_, &QTimer::timeout, this, &NumericEdit::TakeDrop);
}

QValidator::State NumericEdit::validate(QString&, int&) const {
    return QValidator::Acceptable;
}

void NumericEdit::fixup(QString&) const {}

QAbstractSpinBox::StepEnabled NumericEdit::stepEnabled() const {
    return edit_.StepsEnabled(isReadOnly());
}

void NumericEdit::stepBy(int steps) {
    edit_.Step(steps);
}

void NumericEdit::keyPressEvent(QKeyEvent* event) {
    if (edit_.KeyPress(event) != FieldEdit::Key::Taken) {
        QAbstractSpinBox::keyPressEvent(event);
    }
}

void NumericEdit::focusInEvent(QFocusEvent* event) {
    edit_.FocusIn(event, [this, event] { QAbstractSpinBox::focusInEvent(event); });
}

void NumericEdit::focusOutEvent(QFocusEvent* event) {
    edit_.FocusOut(event, [this, event] { QAbstractSpinBox::focusOutEvent(event); });
}

bool NumericEdit::AcceptDrop(QDropEvent* event) const {
    // The field's own text dropped on itself would only be taken again.
    if (!field_.Enabled() || !event->mimeData()->hasText() || event->source() == lineEdit()) {
        event->ignore();
        return false;
    }
    event->setDropAction(Qt::CopyAction);
    event->accept();
    return true;
}

void NumericEdit::dragEnterEvent(QDragEnterEvent* event) {
    AcceptDrop(event);
}

void NumericEdit::dragMoveEvent(QDragMoveEvent* event) {
    AcceptDrop(event);
}

void NumericEdit::dropEvent(QDropEvent* event) {
    if (!AcceptDrop(event)) {
        return;
    }
    drop_ = PendingDrop{event->mimeData()->text(),
                        lineEdit()->mapFrom(this, event->position().toPoint())};
    // The source hears of the drop first.
    QTimer::singleShot(0, this, &NumericEdit::TakeDrop);
}

void NumericEdit::TakeDrop() {
    if (!drop_) {
        return;
    }
    if (!isActiveWindow() && !drop_->activationAsked) {
        // Text from another window: this one is activated first, and the
        // field entered after that, as a click into it would.
        drop_->activationAsked = true;
        activateWindow();
        activationTimer_.start();
        return;
    }
    activationTimer_.stop();
    const PendingDrop dropped = *drop_;
    drop_.reset();
    // Leaving the field that had the focus calculates it first, and may
    // show a box.
    QPointer<NumericEdit> self(this);
    setFocus(Qt::MouseFocusReason);
    if (self != nullptr && field_.Enabled()) {
        edit_.Drop(dropped.text, dropped.at);
    }
}

void NumericEdit::contextMenuEvent(QContextMenuEvent* event) {
    edit_.ContextMenu(event, [this, event] {
        ShowContextMenu(this, lineEdit(), event, stepEnabled());
        event->accept();
    });
}

void NumericEdit::changeEvent(QEvent* event) {
    QAbstractSpinBox::changeEvent(event);
    // The activation gives the focus back to the field that had it; the drop
    // moves it on from there once that is done.
    if (event->type() == QEvent::ActivationChange && drop_ && isActiveWindow()) {
        activationTimer_.stop();
        QTimer::singleShot(0, this, &NumericEdit::TakeDrop);
    }
}

bool NumericEdit::eventFilter(QObject* watched, QEvent* event) {
    if (watched == lineEdit() && DragOut(event)) {
        return true;
    }
    return QAbstractSpinBox::eventFilter(watched, event);
}

// A press on the selected text of the focused field and a move away start a
// drag of a copy of it; a press without a move places the caret there.
bool NumericEdit::DragOut(QEvent* event) {
    QLineEdit* line = lineEdit();
    switch (event->type()) {
        case QEvent::MouseButtonPress: {
            const auto* e = static_cast<QMouseEvent*>(event);
            const QPoint at = e->position().toPoint();
            const int start = line->selectionStart();
            const int index = line->cursorPositionAt(at);
            if (e->button() == Qt::LeftButton && e->modifiers() == Qt::NoModifier && hasFocus() &&
                line->hasSelectedText() && index >= start &&
                index <= start + line->selectionLength()) {
                pressedInSelection_ = at;
                return true;
            }
            pressedInSelection_.reset();
            return false;
        }
        case QEvent::MouseMove: {
            if (!pressedInSelection_) {
                return false;
            }
            const auto* e = static_cast<QMouseEvent*>(event);
            if ((e->position().toPoint() - *pressedInSelection_).manhattanLength() <
                QApplication::startDragDistance()) {
                return true;
            }
            pressedInSelection_.reset();
            auto* data = new QMimeData;
            data->setText(line->selectedText());
            auto* drag = new QDrag(this);
            drag->setMimeData(data);
            drag->exec(Qt::CopyAction);
            return true;
        }
        case QEvent::MouseButtonRelease:
            if (!pressedInSelection_) {
                return false;
            }
            line->setCursorPosition(line->cursorPositionAt(*pressedInSelection_));
            pressedInSelection_.reset();
            return true;
        default:
            return false;
    }
}

}  // namespace veldrum::ui
