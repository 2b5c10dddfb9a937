// SPDX-FileCopyrightText: 2026 The Veldrum developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "waiting_mark.h"

#include <QCoreApplication>
#include <QLineEdit>
#include <QPainter>
#include <QPainterPath>
#include <QStyle>

namespace veldrum::ui {
namespace {

constexpr int kSide = 7;  // pixels along each edge of the text's corner

// The top right corner of where the field's text goes, clear of the frame,
// the spin buttons and the drop-down button, in the widget's coordinates.
QPoint TextTopRight(const QWidget* widget, const QLineEdit* line) {
    if (line != widget) {
        return line->geometry().topRight();
    }
    return line->contentsRect().marginsRemoved(line->textMargins()).topRight();
}

}  // namespace

WaitingMark::WaitingMark(const Field& field, QWidget* fieldWidget, const QLineEdit* line)
    : QWidget(fieldWidget), field_(field), line_(line) {
    setObjectName(QStringLiteral("waitingMark"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    hide();
}

void WaitingMark::Update() {
    const bool waiting = field_.UserChanged() && field_.Enabled();
    if (waiting != isVisible()) {
        if (waiting) {
            // Away from the focus frame's rounded corner, which has the
            // same colour, and from the digits, which start at the left.
            const QPoint corner = TextTopRight(parentWidget(), line_);
            setGeometry(corner.x() + 1 - kSide, corner.y(), kSide, kSide);
            raise();  // above the line edit, which the widget made later
        }
        setVisible(waiting);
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
    corner.lineTo(kSide, kSide);
    corner.closeSubpath();
    painter.fillPath(corner, palette().color(QPalette::Highlight));
}

}  // namespace veldrum::ui
