// SPDX-FileCopyrightText: 2026 The Veldrum developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "fitted_view.h"

#include <QFontInfo>
#include <QFontMetrics>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFrame>

namespace veldrum::ui {
namespace {

// The blank Qt's line edit keeps between its contents' edge and the text.
constexpr int kTextMargin = 2;

// The line edit's contents, where its text is drawn and cut off, as the
// line edit itself works them out.
QRect Contents(const QLineEdit* line) {
    // QLineEdit's own initStyleOption() is protected, so the option is filled here by hand. Frame
    // width and sunken state feed the style's answer, and text margins come off last.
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
    // The blank counts on both sides: contents 100 wide leave 96 for the text.
    return Contents(line).width() - 2 * kTextMargin;
}

QFont AtPixels(QFont font, int pixels) {
    // The font is a copy, so the line edit's own stays as it is; a pixel size replaces any point
    // size.
    font.setPixelSize(pixels);
    return font;
}

}  // namespace

FittedView::FittedView(QLineEdit* line, const Locale& locale)
    : QWidget(line), line_(line), locale_(locale) {
    setObjectName(QStringLiteral("fittedText"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    // Hidden explicitly, or it would appear along with the line edit when that is first shown.
    hide();
}

bool FittedView::TooLong(const QLineEdit* line) {
    return line->fontMetrics().horizontalAdvance(line->text()) > Room(line);
}

void FittedView::Update(bool shown) {
    if (shown) {
        const QFont font = line_->font();
        // QFontInfo gives a real pixel size even for a font set in points, where
        // QFont::pixelSize() returns -1. Hiding skips this step, so Shown() and Pixels() then
        // still give the last fitted form.
        fitted_ = FitText(
            line_->text().toStdString(), Room(line_), QFontInfo(font).pixelSize(),
            [&font](std::string_view text, int pixels) {
                return QFontMetrics(AtPixels(font, pixels))
                    .horizontalAdvance(QString::fromUtf8(text.data(), qsizetype(text.size())));
            },
            locale_);
        // As a child of the line edit it takes the contents rectangle unchanged.
        setGeometry(Contents(line_));
        raise();
        update();
    }
    setVisible(shown);
}

void FittedView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // Opaque, so that the line edit's full text does not show through from beneath.
    painter.fillRect(rect(), palette().brush(QPalette::Base));
    painter.setPen(palette().color(QPalette::Text));
    painter.setFont(AtPixels(line_->font(), fitted_.pixels));
    const Qt::Alignment across = line_->alignment() & Qt::AlignHorizontal_Mask;
    painter.drawText(rect().adjusted(kTextMargin, 0, -kTextMargin, 0), across | Qt::AlignVCenter,
                     Shown());
}

}  // namespace veldrum::ui
