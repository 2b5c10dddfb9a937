// SPDX-FileCopyrightText: 2026 The Veldrum developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLineEdit>
#include <QWidget>

namespace veldrum::ui {

// The mark of a field whose text runs past its right edge while it is not
// being edited and shows its front: "…" over the last visible characters, on
// the field's own base, so that the head of a long number is not taken for
// all of it. The tooltip and a screen reader give the whole text. It lets
// every click through to the field.
class ClippedMark : public QWidget {
    Q_OBJECT

  public:
    explicit ClippedMark(QLineEdit* line);

    // Whether the line edit's text is wider than the room it has.
    static bool TooLong(const QLineEdit* line);

    // Shown or hidden; shown, it lies over the end of the text that fits.
    // Call after the text changed and on entering and leaving.
    void Update(bool shown);

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    QLineEdit* line_;
};

}  // namespace veldrum::ui
