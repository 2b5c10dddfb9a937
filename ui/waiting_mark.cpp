// SPDX-FileCopyrightText: 2026 The Veldrum developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "waiting_mark.h"

#include <QCoreApplication>
#include <QPainter>
#include <QPainterPath>
#include <QStyle>

namespace veldrum::ui {
namespace {

constexpr int kSide = 6;  // pixels along each edge of the field's corner

}  // namespace

WaitingMark::WaitingMark(const Field& field, QWidget* fieldWidget)
    : QWidget(fieldWidget), field_(field) {
    setObjectName(QStringLiteral("waitingMark"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    // Inside the frame, so that the frame's own line stays whole.
    const int frame = fieldWidget->style()->pixelMetric(QStyle::PM_DefaultFrameWidth);
    setGeometry(frame, frame, kSide, kSide);
    hide();
}

void WaitingMark::Update() {
    const bool waiting = field_.UserChanged() && field_.Enabled();
    if (waiting != isVisible()) {
        setVisible(waiting);
        if (waiting) {
            raise();  // above the line edit, which the widget made later
        }
    }
}

QString WaitingMark::ToolTipLine() {
    return QCoreApplication::translate("Waiting",
                                       "Press Enter or move to another field to take it");
}

void WaitingMark::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath corner;
    corner.moveTo(0, 0);
    corner.lineTo(kSide, 0);
    corner.lineTo(0, kSide);
    corner.closeSubpath();
    painter.fillPath(corner, palette().color(QPalette::Highlight));
}

}  // namespace veldrum::ui
