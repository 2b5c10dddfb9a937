// SPDX-FileCopyrightText: 2026 The Veldrum developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAbstractSpinBox>

#include "calc/fields.h"
#include "field_edit.h"

namespace veldrum::ui {

// A time field on screen: "HH:mm:ss" typed over in place, the unit under the
// caret stepped by Up/Down, the wheel and the spin buttons. The text is the
// core field's; every change of the user goes through FieldEdit to it.
class TimeEdit : public QAbstractSpinBox {
    Q_OBJECT
    // A screen reader's value: the time of day in seconds, as the text shows it.
    Q_PROPERTY(double value READ value)
    Q_PROPERTY(double minimum READ minimum)
    Q_PROPERTY(double maximum READ maximum)

  public:
    explicit TimeEdit(veldrum::TimeField& field, QWidget* parent = nullptr);

    veldrum::TimeField& field() const { return field_; }
    // What it shares with the other fields: its waiting mark, its selection.
    FieldEdit& fieldEdit() { return edit_; }
    double value() const;
    double minimum() const { return 0; }
    double maximum() const { return 86399; }

    void stepBy(int steps) override;
    QValidator::State validate(QString& input, int& pos) const override;

  signals:
    void focusEntered();
    void focusLeft();
    // On the release of Enter, whatever the modifiers.
    void enterPressed();

  protected:
    StepEnabled stepEnabled() const override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

  private:
    veldrum::TimeField& field_;
    FieldEdit edit_;
};

}  // namespace veldrum::ui
