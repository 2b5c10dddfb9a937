// SPDX-FileCopyrightText: 2026 The Veldrum developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "line_rate_mark.h"

#include <QCoreApplication>
#include <QPainter>
#include <QToolButton>

namespace veldrum::ui {
namespace {

// Draws a small badge on a speed box and keeps it to one per box: Of finds it by its object name
// or makes it, Show sets its texts and visibility, and paintEvent draws it from the palette. It
// starts hidden, until Show gets a sentence.
constexpr int kSide = 13;

}  // namespace

// The place is worked out once, so the box needs its size and its pin beforehand. With the pin at
// 180 the mark starts at 166 and covers 13 pixels, which leaves one free before the pin.
LineRateMark::LineRateMark(QWidget* box) : QWidget(box) {
    setObjectName(QStringLiteral("lineRateMark"));
    setFocusPolicy(Qt::NoFocus);
    // On the frame's line, beside the pin, which stands at the box's right.
    int right = box->width() - 2;
    if (const auto* pin = box->findChild<QToolButton*>(QString(), Qt::FindDirectChildrenOnly)) {
        right = pin->x();
    }
    setGeometry(right - kSide - 1, 1, kSide, kSide);
    hide();
}

// Without make, a box that has no mark yet gives nullptr.
LineRateMark* LineRateMark::Of(QWidget* box, bool make) {
    auto* mark =
        box->findChild<LineRateMark*>(QStringLiteral("lineRateMark"), Qt::FindDirectChildrenOnly);
    if (mark == nullptr && make) {
        mark = new LineRateMark(box);
    }
    return mark;
}

void LineRateMark::Show(const QString& sentence) {
    const QString name = QCoreApplication::translate("LineRate", "The speed is a line rate");
    setToolTip(name + QLatin1Char('\n') + sentence);
    setAccessibleName(name);
    setAccessibleDescription(sentence);
    setVisible(!sentence.isEmpty());
}

void LineRateMark::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(palette().brush(QPalette::Highlight));
    painter.drawRoundedRect(rect(), 3, 3);
    painter.setPen(palette().color(QPalette::HighlightedText));
    QFont small = font();
    // 10 pixels high in the square of 13.
    small.setPixelSize(kSide - 3);
    small.setBold(true);
    painter.setFont(small);
    painter.drawText(rect(), Qt::AlignCenter, QStringLiteral("%"));
}

}  // namespace veldrum::ui
