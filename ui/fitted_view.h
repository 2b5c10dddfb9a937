// SPDX-FileCopyrightText: 2026 The Veldrum developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLineEdit>
#include <QString>
#include <QWidget>

#include "calc/fit_text.h"
#include "calc/locale.h"

namespace veldrum::ui {

// What a field not being edited shows of a text too long for it: the text
// drawn smaller, or a shorter form whose magnitude shows ("1.126E15"), over
// the line edit's own text on the field's own base. The line edit keeps the
// text, which the calculation reads and the user edits; the tooltip and a
// screen reader give it whole. It lets every click through to the field.
class FittedView : public QWidget {
    Q_OBJECT

  public:
    FittedView(QLineEdit* line, const Locale& locale);

    // Whether the line edit's text is wider than the room it has.
    static bool TooLong(const QLineEdit* line);

    // Shown or hidden; shown, it covers the text with the form that fits.
    // Call after the text changed and on entering and leaving.
    void Update(bool shown);

    // What it draws, and at which pixel size.
    QString Shown() const { return QString::fromStdString(fitted_.text); }
    int Pixels() const { return fitted_.pixels; }

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    QLineEdit* line_;
    const Locale& locale_;
    FittedText fitted_;
};

}  // namespace veldrum::ui
