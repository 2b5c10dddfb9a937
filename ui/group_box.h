// SPDX-FileCopyrightText: 2026 The Veldrum developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QGroupBox>

namespace veldrum::ui {

// A group box drawn the same in every style: the caption on the frame's top
// line, as the pixel layout expects. Styles that put the caption above the
// frame would push the frame into the first row of fields.
class GroupBox : public QGroupBox {
    Q_OBJECT

  public:
    using QGroupBox::QGroupBox;

    // Where the caption is drawn, in the box's coordinates.
    QRect CaptionRect() const;
    // The caption's width up to the first child on its line (the pin).
    int CaptionRoom() const;

  protected:
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace veldrum::ui
