// SPDX-FileCopyrightText: 2026 The Veldrum developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "pin_icon.h"

#include <QIconEngine>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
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

struct Look {
    const Shape& shape;
    QColor light;
    QColor dark;
    QColor edge;
};

const Look& LookOf(QIcon::Mode mode, QIcon::State state) {
    static const Look up{UpShape(), QColor(0xd8d8d8), QColor(0x8c8c8c), QColor(0x555555)};
    static const Look disabled{UpShape(), QColor(0xf0f0f0), QColor(0xd2d2d2), QColor(0xababab)};
    static const Look held{DownShape(), QColor(0x7fb3ea), QColor(0x2c66b8), QColor(0x163e78)};
    static const Look down{DownShape(), QColor(0x9fcaf6), QColor(0x3b7dd8), QColor(0x1c4c91)};
    if (mode == QIcon::Disabled) {
        return disabled;
    }
    if (state == QIcon::On) {
        return down;
    }
    return mode == QIcon::Active ? held : up;
}

class PinEngine : public QIconEngine {
  public:
    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode,
               QIcon::State state) override {
        const Look& look = LookOf(mode, state);
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing);
        painter->translate(rect.topLeft());
        painter->scale(rect.width() / 16.0, rect.height() / 16.0);
        painter->setPen(Qt::NoPen);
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
