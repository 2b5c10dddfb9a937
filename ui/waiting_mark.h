// SPDX-FileCopyrightText: 2026 The Veldrum developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLineEdit>
#include <QWidget>

#include "calc/fields.h"

namespace veldrum::ui {

// The corner mark of a field whose value waits for Enter or leaving: a small
// triangle in the palette's highlight colour in the top right corner of the
// field's text, which every palette, light or dark, sets off from the
// field's base. It lets every click through to the field.
class WaitingMark : public QWidget {
    Q_OBJECT

  public:
    // `line` is the field widget's line edit, or the widget itself.
    WaitingMark(const Field& field, QWidget* fieldWidget, const QLineEdit* line);

    // Shown exactly while the field holds a value the calculation has not taken.
    void Update();

    // The line the field's tooltip adds while it waits.
    static QString ToolTipLine();

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    const Field& field_;
    const QLineEdit* line_;
};

}  // namespace veldrum::ui
