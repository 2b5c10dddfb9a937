// SPDX-FileCopyrightText: 2026 The Veldrum developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "pin_icon.h"

#include <QGuiApplication>
#include <QIconEngine>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPalette>
#include <QPixmap>
#include <array>

namespace veldrum::ui {
namespace {

struct Part {
    QRectF rect;  // on a 16 by 16 grid
    qreal radius;
};

// The head, the shank and the collar of a pin seen from the side; the needle
// is drawn on its own, without an outline.
struct Shape {
    std::array<Part, 3> parts;
    QPolygonF needle;
    bool horizontalShine;  // the light falls from the left rather than the top
};

const Shape& UpShape() {
    static const Shape shape{{{{QRectF(7.5, 5.5, 4, 5), 0},
                               {QRectF(5.5, 2.5, 2, 11), 0.5},
                               {QRectF(11.5, 3.5, 3, 9), 1}}},
                             QPolygonF({{0.5, 8}, {2, 7}, {6, 7}, {6, 9}, {2, 9}}),
                             false};
    return shape;
}

const Shape& DownShape() {
    static const Shape shape{{{{QRectF(2.5, 8.5, 11, 2), 0.5},
                               {QRectF(5.5, 4.5, 5, 4), 0},
                               {QRectF(3.5, 1.5, 9, 3), 1}}},
                             QPolygonF({{7, 10.5}, {9, 10.5}, {9, 14}, {7, 14}}),
                             true};
    return shape;
}

// Colours mixed from the palette, so that the glyph keeps its contrast
// against the window whether the palette is light or dark.
QColor Mix(const QColor& from, const QColor& to, qreal amount) {
    return QColor::fromRgbF(from.redF() + (to.redF() - from.redF()) * amount,
                            from.greenF() + (to.greenF() - from.greenF()) * amount,
                            from.blueF() + (to.blueF() - from.blueF()) * amount);
}

struct Look {
    const Shape& shape;
    QColor light;
    QColor dark;
    QColor edge;
    bool raised;  // lifted off the window with a shadow under it
};

// Grey metal mixed between the window and its text, blue for a pin that is
// pushed in. The mouse over a pin raises an up pin and brightens a down one;
// it never changes the shape, which is what tells locked from unlocked.
Look LookOf(const QPalette& palette, QIcon::Mode mode, QIcon::State state) {
    const QColor window = palette.color(QPalette::Active, QPalette::Window);
    const QColor text = palette.color(QPalette::Active, QPalette::WindowText);
    const QColor blue = palette.color(QPalette::Active, QPalette::Highlight);
    const QColor white = palette.color(QPalette::Active, QPalette::HighlightedText);
    if (mode == QIcon::Disabled) {
        return {UpShape(), Mix(window, text, 0.08), Mix(window, text, 0.2), Mix(window, text, 0.3),
                false};
    }
    const bool hot = mode == QIcon::Active || mode == QIcon::Selected;
    if (state == QIcon::On) {
        return {DownShape(), Mix(blue, white, hot ? 0.6 : 0.4), Mix(blue, white, hot ? 0.15 : 0),
                Mix(blue, text, 0.5), false};
    }
    if (hot) {
        return {UpShape(), window, Mix(window, text, 0.3), Mix(window, text, 0.8), true};
    }
    return {UpShape(), Mix(window, text, 0.2), Mix(window, text, 0.5), Mix(window, text, 0.7),
            false};
}

class PinEngine : public QIconEngine {
  public:
    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode,
               QIcon::State state) override {
        // The engine is not told the widget; the pins use the application's palette.
        const Look look = LookOf(QGuiApplication::palette(), mode, state);
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing);
        painter->translate(rect.topLeft());
        painter->scale(rect.width() / 16.0, rect.height() / 16.0);
        painter->setPen(Qt::NoPen);
        if (look.raised) {
            painter->setBrush(QColor(0, 0, 0, 90));
            for (const Part& part : look.shape.parts) {
                painter->drawRoundedRect(part.rect.translated(1, 1), part.radius, part.radius);
            }
            painter->translate(0, -1.5);
        }
        painter->setBrush(look.edge);
        painter->drawPolygon(look.shape.needle);
        QLinearGradient metal(0, 0, look.shape.horizontalShine ? 1 : 0,
                              look.shape.horizontalShine ? 0 : 1);
        metal.setCoordinateMode(QGradient::ObjectMode);
        metal.setColorAt(0, look.light);
        metal.setColorAt(1, look.dark);
        painter->setBrush(metal);
        painter->setPen(QPen(look.edge, 1));
        for (const Part& part : look.shape.parts) {
            painter->drawRoundedRect(part.rect, part.radius, part.radius);
        }
        painter->restore();
    }

    // QIconEngine's own pixmap() leaves the new pixmap uninitialised.
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        QPixmap pixmap(size);
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        paint(&painter, QRect(QPoint(), size), mode, state);
        return pixmap;
    }

    QIconEngine* clone() const override { return new PinEngine; }
    QString key() const override { return QStringLiteral("veldrum-pin"); }
};

}  // namespace

const QIcon& PinIcon() {
    static const QIcon icon(new PinEngine);
    return icon;
}

}  // namespace veldrum::ui
