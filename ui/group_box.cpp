// SPDX-FileCopyrightText: 2026 The Veldrum developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "group_box.h"

#include <qdrawutil.h>
#include <QPainter>
#include <QStyle>
#include <algorithm>

namespace veldrum::ui {
namespace {

constexpr int kCaptionLeft = 8;
constexpr int kCaptionPadding = 2;  // frame line cleared either side of the caption

}  // namespace

QRect GroupBox::CaptionRect() const {
    const QFontMetrics metrics = fontMetrics();
    // Glyphs from a fallback face (Japanese in Tahoma) stand taller than the
    // window font's own line, and the box's top would cut off their first row.
    const int height = std::max(metrics.height(), metrics.boundingRect(title()).height());
    return {kCaptionLeft, 0, metrics.horizontalAdvance(title()), height};
}

int GroupBox::CaptionRoom() const {
    int right = width() - kCaptionLeft;
    const QRect line(0, 0, width(), fontMetrics().height());
    for (const QWidget* child : findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (child->geometry().intersects(line) && child->x() > kCaptionLeft) {
            right = std::min(right, child->x());
        }
    }
    return right - kCaptionLeft - kCaptionPadding;
}

void GroupBox::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QRect caption = CaptionRect();
    // An etched line, which reads on a light and on a dark face, at the same
    // height in every box whatever its caption's glyphs.
    const QRect frame = rect().adjusted(0, fontMetrics().height() / 2, 0, 0);
    qDrawShadeRect(&painter, frame, palette(), true, 1, 0);
    if (title().isEmpty()) {
        return;
    }
    painter.fillRect(caption.adjusted(-kCaptionPadding, 0, kCaptionPadding, 0),
                     palette().brush(backgroundRole()));
    style()->drawItemText(&painter, caption, Qt::AlignLeft | Qt::AlignVCenter, palette(),
                          isEnabled(), title(), foregroundRole());
}

}  // namespace veldrum::ui
