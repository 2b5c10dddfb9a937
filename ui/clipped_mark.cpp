// SPDX-FileCopyrightText: 2026 The Veldrum developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "clipped_mark.h"

#include <QPainter>
#include <QStyle>
#include <QStyleOptionFrame>

namespace veldrum::ui {
namespace {

// The blank Qt's line edit keeps between its contents' edge and the text.
constexpr int kTextMargin = 2;

const QString& Ellipsis() {
    static const QString ellipsis(QChar(0x2026));
    return ellipsis;
}

// The line edit's contents, where its text is drawn and cut off, as the
// line edit itself works them out.
QRect Contents(const QLineEdit* line) {
    QStyleOptionFrame option;
    option.initFrom(line);
    option.rect = line->contentsRect();
    option.lineWidth = line->hasFrame()
                           ? line->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, line)
                           : 0;
    option.midLineWidth = 0;
    option.state |= QStyle::State_Sunken;
    return line->style()
        ->subElementRect(QStyle::SE_LineEditContents, &option, line)
        .marginsRemoved(line->textMargins());
}

int Room(const QLineEdit* line) {
    return Contents(line).width() - 2 * kTextMargin;
}

}  // namespace

ClippedMark::ClippedMark(QLineEdit* line) : QWidget(line), line_(line) {
    setObjectName(QStringLiteral("clippedMark"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    hide();
}

bool ClippedMark::TooLong(const QLineEdit* line) {
    return line->fontMetrics().horizontalAdvance(line->text()) > Room(line);
}

void ClippedMark::Update(bool shown) {
    if (shown) {
        // From the end of the characters that fit whole beside the mark to
        // the contents' right edge, as an elided text would be drawn.
        const QRect contents = Contents(line_);
        const QFontMetrics metrics = line_->fontMetrics();
        const QString elided = metrics.elidedText(line_->text(), Qt::ElideRight, Room(line_));
        const int left =
            contents.left() + kTextMargin + metrics.horizontalAdvance(elided.chopped(1));
        setGeometry(left, contents.top(), contents.right() + 1 - left, contents.height());
        raise();
    }
    setVisible(shown);
}

void ClippedMark::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), palette().brush(QPalette::Base));
    painter.setPen(palette().color(QPalette::Text));
    painter.drawText(rect(), Qt::AlignLeft | Qt::AlignVCenter, Ellipsis());
}

}  // namespace veldrum::ui
