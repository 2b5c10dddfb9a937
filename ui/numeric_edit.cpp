// SPDX-FileCopyrightText: 2026 The Veldrum developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "numeric_edit.h"

#include <QApplication>
#include <QLineEdit>
#include <QPointer>
#include <QProxyStyle>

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
            {[this] { emit focusEntered(); },
             [this] { emit focusLeft(); },
             [this] { emit enterPressed(); },
             {},
             {}}) {
    setStyle(SharedRepeatStyle());
    setButtonSymbols(UpDownArrows);
    setKeyboardTracking(false);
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

}  // namespace veldrum::ui
