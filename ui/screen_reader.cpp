// SPDX-FileCopyrightText: 2026 The Veldrum developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "screen_reader.h"

#include <QAbstractSpinBox>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QLabel>
#include <QPointer>
#include <QStringList>
#include <QTimer>
#include <utility>

namespace veldrum::ui {
namespace {

QPointer<QObject> held;
QPointer<QObject> quietCaret;
QPointer<QObject> quietText;
// The announcements kept while a OneAnnouncement lives, and how many live.
QStringList keptAnnouncements;
int announcementScopes = 0;

// A spin box's line edit counts as the box, whose events a screen reader gets.
QObject* Owner(QObject* object) {
    if (auto* widget = qobject_cast<QWidget*>(object)) {
        if (auto* box = qobject_cast<QAbstractSpinBox*>(widget->parentWidget())) {
            return box;
        }
    }
    return object;
}

bool KeptBack(QAccessible::Event type) {
    switch (type) {
        case QAccessible::TextCaretMoved:
        case QAccessible::TextSelectionChanged:
        case QAccessible::TextInserted:
        case QAccessible::TextRemoved:
        case QAccessible::TextUpdated:
        case QAccessible::ValueChanged:
            return true;
        default:
            return false;
    }
}

// A selection that ends. Qt reports it as the typed or pasted text replaces
// the selection, or as the focus leaves, before the text's own change, and
// Orca then says "Text unselected" after every value; a selection that ends
// by a caret's move is heard as that move.
bool SelectionEnded(QAccessibleEvent* event) {
    if (event->type() != QAccessible::TextSelectionChanged) {
        return false;
    }
    QAccessibleInterface* a = event->accessibleInterface();
    return a != nullptr && a->textInterface() != nullptr &&
           a->textInterface()->selectionCount() == 0;
}

// Whether the widget is the focus or a part of it, or holds it.
bool AtFocus(QObject* object) {
    auto* widget = qobject_cast<QWidget*>(object);
    if (widget == nullptr) {
        return true;
    }
    const QWidget* focus = QApplication::focusWidget();
    return focus != nullptr &&
           (focus == widget || widget->isAncestorOf(focus) || focus->isAncestorOf(widget));
}

void Filter(QAccessibleEvent* event) {
    if (SelectionEnded(event)) {
        return;
    }
    if (KeptBack(event->type()) && !AtFocus(event->object())) {
        return;
    }
    // Qt reports a spin box's own value after a step key, which these boxes
    // do not use: Orca reads it as the bare text after the step's
    // announcement, the value twice and the second time without its unit.
    if (event->type() == QAccessible::ValueChanged &&
        qobject_cast<QAbstractSpinBox*>(event->object()) != nullptr) {
        return;
    }
    if (KeptBack(event->type()) && quietText != nullptr && Owner(event->object()) == quietText) {
        return;
    }
    if (event->type() == QAccessible::TextCaretMoved && quietCaret != nullptr &&
        Owner(event->object()) == quietCaret) {
        return;
    }
    if (held != nullptr && Owner(event->object()) == held) {
        if (event->type() == QAccessible::Focus) {
            held = nullptr;
        } else if (KeptBack(event->type())) {
            return;
        }
    }
    // On to the platform, which is what Qt does without a handler.
    QAccessible::installUpdateHandler(nullptr);
    QAccessible::updateAccessibility(event);
    QAccessible::installUpdateHandler(&Filter);
}

// The status bar and its one notification, with the roles Orca speaks
// without naming them ("notification") and without the focus.
class AnnouncementBar : public QWidget {
    Q_OBJECT

  public:
    using QWidget::QWidget;
};

class Announcement : public QLabel {
    Q_OBJECT

  public:
    using QLabel::QLabel;
    int count = 0;
};

class NotificationAccessible : public QAccessibleWidget {
  public:
    explicit NotificationAccessible(QLabel* label)
        : QAccessibleWidget(label, QAccessible::Notification) {}

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name) {
            return static_cast<const QLabel*>(widget())->text();
        }
        return QAccessibleWidget::text(t);
    }
};

QAccessibleInterface* Factory(const QString& key, QObject* object) {
    if (key == QLatin1String(Announcement::staticMetaObject.className())) {
        return new NotificationAccessible(static_cast<QLabel*>(object));
    }
    if (key == QLatin1String(AnnouncementBar::staticMetaObject.className())) {
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::StatusBar);
    }
    return nullptr;
}

Announcement* AnnouncementOf(const QWidget* widget) {
    return widget->window()->findChild<Announcement*>(QString(), Qt::FindChildrenRecursively);
}

void InstallFilter() {
    static const bool installed = [] {
        QAccessible::installUpdateHandler(&Filter);
        return true;
    }();
    (void)installed;
}

}  // namespace

void HoldUntilFocusSent(QWidget* widget) {
    if (!QAccessible::isActive()) {
        return;
    }
    InstallFilter();
    held = Owner(widget);
    // A change of focus that sends none (a window coming back) holds nothing
    // beyond its own handling.
    QTimer::singleShot(0, widget, [] { held = nullptr; });
}

CaretQuiet::CaretQuiet(QWidget* widget) : outer_(quietCaret) {
    // Every field's text is shown through one of these first, so the filter
    // is in place before the first event of a field away from the focus.
    InstallFilter();
    quietCaret = Owner(widget);
}

CaretQuiet::~CaretQuiet() {
    quietCaret = outer_;
}

TextQuiet::TextQuiet(QWidget* widget) : outer_(quietText) {
    InstallFilter();
    quietText = Owner(widget);
}

TextQuiet::~TextQuiet() {
    quietText = outer_;
}

OneAnnouncement::OneAnnouncement(QWidget* widget)
    : widget_(widget), outermost_(announcementScopes == 0) {
    ++announcementScopes;
}

OneAnnouncement::~OneAnnouncement() {
    --announcementScopes;
    if (!outermost_) {
        return;
    }
    const QStringList kept = std::exchange(keptAnnouncements, {});
    if (!kept.isEmpty() && widget_ != nullptr) {
        Announce(widget_, kept.join(QStringLiteral(". ")));
    }
}

void OneAnnouncement::Lead(const QString& text) {
    if (!text.isEmpty()) {
        keptAnnouncements.prepend(text);
    }
}

void Announce(QWidget* widget, const QString& text) {
    if (announcementScopes > 0) {
        if (!text.isEmpty() && !keptAnnouncements.contains(text)) {
            keptAnnouncements << text;
        }
        return;
    }
    static const bool registered = [] {
        QAccessible::installFactory(&Factory);
        return true;
    }();
    (void)registered;
    Announcement* label = AnnouncementOf(widget);
    if (label == nullptr) {
        auto* bar = new AnnouncementBar(widget->window());
        bar->setObjectName(QStringLiteral("announcementBar"));
        bar->setGeometry(0, 0, 0, 0);
        label = new Announcement(bar);
        label->setObjectName(QStringLiteral("announcement"));
        label->setGeometry(0, 0, 0, 0);
        label->hide();
        bar->show();
    }
    // Shown afresh, so the same text is heard again.
    label->hide();
    label->setText(text);
    label->show();
    ++label->count;
}

QString LastAnnouncement(const QWidget* widget) {
    const Announcement* label = AnnouncementOf(widget);
    return label != nullptr ? label->text() : QString();
}

int AnnouncementCount(const QWidget* widget) {
    const Announcement* label = AnnouncementOf(widget);
    return label != nullptr ? label->count : 0;
}

}  // namespace veldrum::ui

#include "screen_reader.moc"
