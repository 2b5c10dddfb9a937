// SPDX-FileCopyrightText: 2026 The Veldrum developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAbstractSpinBox>

#include "calc/fields.h"
#include "field_edit.h"

namespace veldrum::ui {

// A spin box showing one core NumericField. The field holds the value as its
// text; keys, steps and pastes go through FieldEdit to the field's rules, and
// the widget shows whatever the field then holds. QAbstractSpinBox's own
// value machinery stays unused, so its validation never rewrites the text.
//
// Focus changes caused by a popup or by another window becoming active (a
// message box, another program) are not entering or leaving the field: they
// emit nothing, so no calculation runs nested inside one that shows a box.
class NumericEdit : public QAbstractSpinBox {
    Q_OBJECT
    // Qt's accessible spin box reads these three for a screen reader's value.
    Q_PROPERTY(double value READ value)
    Q_PROPERTY(double minimum READ minimum)
    Q_PROPERTY(double maximum READ maximum)

  public:
    explicit NumericEdit(NumericField& field, QWidget* parent = nullptr);

    NumericField& field() const { return field_; }
    double value() const { return static_cast<double>(field_.Value()); }
    double minimum() const { return 0; }
    double maximum() const { return static_cast<double>(field_.Maximum()); }

    QValidator::State validate(QString& input, int& pos) const override;
    void fixup(QString& input) const override;
    void stepBy(int steps) override;

  signals:
    // Before the selection on entering is made, so a change of decimals in a
    // connected slot is covered by it.
    void focusEntered();
    void focusLeft();
    void enterPressed();

  protected:
    StepEnabled stepEnabled() const override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

  private:
    NumericField& field_;
    FieldEdit edit_;
};

}  // namespace veldrum::ui
