// SPDX-FileCopyrightText: 2026 The Veldrum developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>

namespace veldrum::ui {

// The mark of a speed group whose speed is a line's rate: a small "%" in the
// palette's highlight colours on the box's top line, left of its pin. Its
// tooltip and name give the line and what the data moves at.
class LineRateMark : public QWidget {
    Q_OBJECT

  public:
    // Made on the first choice only, so that the start-up makes none.
    static LineRateMark* Of(QWidget* box, bool make);

    // Shown with this sentence, or hidden for none.
    void Show(const QString& sentence);

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    explicit LineRateMark(QWidget* box);
};

}  // namespace veldrum::ui
