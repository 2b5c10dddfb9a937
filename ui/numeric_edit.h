// SPDX-FileCopyrightText: 2026 The Veldrum developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAbstractSpinBox>
#include <QPoint>
#include <QTimer>
#include <optional>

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
//
// Text dropped on the enabled field is a paste into it where it is dropped,
// after the field has taken the focus as a click gives it (the window is
// activated first when the text came from another one). Dragging selected
// text out of the field copies it; nothing dropped anywhere moves it out.
class NumericEdit : public QAbstractSpinBox {
    Q_OBJECT
    // Qt's accessible spin box reads these three for a screen reader's value.
    Q_PROPERTY(double value READ value)
    Q_PROPERTY(double minimum READ minimum)
    Q_PROPERTY(double maximum READ maximum)

  public:
    explicit NumericEdit(NumericField& field, QWidget* parent = nullptr);

    NumericField& field() const { return field_; }
    // What it shares with the other fields: its waiting mark, its selection.
    FieldEdit& fieldEdit() { return edit_; }
    double value() const { return static_cast<double>(field_.Value()); }
    double minimum() const { return 0; }
    double maximum() const { return static_cast<double>(field_.Maximum()); }
    void SetPasteTaker(std::function<bool(const QString&)> taker) {
        edit_.SetPasteTaker(std::move(taker));
    }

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
    void changeEvent(QEvent* event) override;
    // The spin box's own menu, and below it the field's actions.
    void contextMenuEvent(QContextMenuEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    // The line edit's presses and moves, for a drag out of it.
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    // Accepts a drag or drop of text as a copy, or ignores it; whether it did.
    bool AcceptDrop(QDropEvent* event) const;
    // The dropped text, once the focus is here; run from the event loop, as
    // leaving another field may calculate and show a box.
    void TakeDrop();
    bool DragOut(QEvent* event);

    NumericField& field_;
    FieldEdit edit_;
    struct PendingDrop {
        QString text;
        QPoint at;  // in the line edit
        bool activationAsked = false;
    };
    std::optional<PendingDrop> drop_;
    QTimer activationTimer_;  // how long a drop waits for the window to be activated
    std::optional<QPoint> pressedInSelection_;
};

}  // namespace veldrum::ui
