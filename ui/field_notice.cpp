// SPDX-FileCopyrightText: 2026 The Veldrum developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "field_notice.h"

#include <QCursor>
#include <QLabel>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include "screen_reader.h"

namespace veldrum::ui {
namespace {

constexpr int kShownMs = 4000;
constexpr int kPointerCheckMs = 50;

// One label for the whole window, a child of it so that it moves with it and
// needs no window of its own.
QPointer<QLabel> notice;
QPointer<QTimer> hideTimer;
QPointer<QTimer> pointerTimer;
QPoint pointerAtShow;
QPointer<const QWidget> noticeField;  // the field the message is about

bool ShowsAt(const QWidget* field) {
    return notice != nullptr && notice->isVisible() && noticeField == field;
}

}  // namespace

namespace {

void Show(QWidget* field, const QString& text, bool heard) {
    if (ShowsAt(field) && notice->text() == text) {
        hideTimer->start(kShownMs);
        return;
    }
    noticeField = field;
    QWidget* window = field->window();
    if (notice == nullptr || notice->parentWidget() != window) {
        delete notice;
        notice = new QLabel(window);
        notice->setObjectName(QStringLiteral("fieldNotice"));
        notice->setFrameShape(QFrame::Box);
        notice->setAutoFillBackground(true);
        notice->setBackgroundRole(QPalette::ToolTipBase);
        notice->setForegroundRole(QPalette::ToolTipText);
        notice->setMargin(2);
        // Clicks go through to the control under the notice, and the notice
        // steps aside once the pointer is over it, so it never stands
        // between the user and a control.
        notice->setAttribute(Qt::WA_TransparentForMouseEvents);
        hideTimer = new QTimer(notice);
        hideTimer->setSingleShot(true);
        QObject::connect(hideTimer, &QTimer::timeout, notice, &QWidget::hide);
        pointerTimer = new QTimer(notice);
        pointerTimer->setInterval(kPointerCheckMs);
        QObject::connect(pointerTimer, &QTimer::timeout, notice, [] {
            if (!notice->isVisible()) {
                pointerTimer->stop();
            } else if (const QPoint at = QCursor::pos();
                       at != pointerAtShow && notice->rect().contains(notice->mapFromGlobal(at))) {
                notice->hide();
                pointerTimer->stop();
            }
        });
    }
    notice->setWordWrap(false);
    notice->setText(text);
    notice->adjustSize();
    // A notice wider than the window breaks into lines inside it.
    if (notice->width() > window->width()) {
        notice->setWordWrap(true);
        notice->resize(window->width(), notice->heightForWidth(window->width()));
    }
    // Under the field, kept inside the window.
    QPoint at = field->mapTo(window, QPoint(0, field->height()));
    at.setX(qBound(0, at.x(), qMax(0, window->width() - notice->width())));
    if (at.y() + notice->height() > window->height()) {
        at.setY(field->mapTo(window, QPoint(0, 0)).y() - notice->height());
    }
    notice->move(at);
    notice->show();
    notice->raise();
    hideTimer->start(kShownMs);
    // A pointer resting where the notice appears has not come for it yet.
    pointerAtShow = QCursor::pos();
    pointerTimer->start();
    // The label reads as its text; the screen reader hears it where the user is.
    if (heard) {
        Announce(field, text);
    }
}

}  // namespace

void ShowFieldNotice(QWidget* field, const QString& text) {
    Show(field, text, true);
}

void ShowFieldNoticeQuietly(QWidget* field, const QString& text) {
    Show(field, text, false);
}

void EndFieldNotice(const QWidget* field) {
    if (ShowsAt(field)) {
        hideTimer->stop();
        notice->hide();
    }
}

void EndFieldNotices() {
    if (notice != nullptr && notice->isVisible()) {
        hideTimer->stop();
        notice->hide();
    }
}

QString FieldNoticeText() {
    return notice != nullptr && notice->isVisible() ? notice->text() : QString();
}

}  // namespace veldrum::ui
