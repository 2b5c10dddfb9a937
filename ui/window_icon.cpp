// SPDX-FileCopyrightText: 2026 The Veldrum developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "window_icon.h"

#include <QApplication>
#include <QEvent>
#include <QIconEngine>
#include <QPainter>
#include <QTimer>
#include <QWidget>
#include <optional>

namespace veldrum::ui {
namespace {

// Qt's own icon of the files, made on the first question and then asked
// everything; an icon of files reads them all as soon as they are added.
class FilesOnDemand : public QIconEngine {
  public:
    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode,
               QIcon::State state) override {
        Files().paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return Files().pixmap(size, 1.0, mode, state);
    }
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return Files().actualSize(size, mode, state);
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override {
        return Files().availableSizes(mode, state);
    }
    QIconEngine* clone() const override { return new FilesOnDemand; }
    QString key() const override { return QStringLiteral("veldrum-window"); }

  private:
    const QIcon& Files() {
        if (!files_) {
            files_.emplace();
            // The small sizes are drawn to the pixel; scaling the vector drawing blurs them.
            for (int size : {16, 32, 48, 64, 128, 256}) {
                files_->addFile(QStringLiteral(":/veldrum-%1.png").arg(size), QSize(size, size));
            }
        }
        return *files_;
    }

    std::optional<QIcon> files_;
};

// Watches every event of the application until a window is painted.
class FirstPaint : public QObject {
  public:
    using QObject::QObject;

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && watched->isWidgetType() &&
            static_cast<QWidget*>(watched)->isWindow()) {
            QCoreApplication::instance()->removeEventFilter(this);
            // After the paint has gone to the screen.
            QTimer::singleShot(0, this, [this] {
                QApplication::setWindowIcon(WindowIcon());
                deleteLater();
            });
        }
        return false;
    }
};

}  // namespace

QIcon WindowIcon() {
    return QIcon(new FilesOnDemand);
}

void SetIconAfterFirstPaint(QApplication& app) {
    app.installEventFilter(new FirstPaint(&app));
}

}  // namespace veldrum::ui
