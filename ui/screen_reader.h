// SPDX-FileCopyrightText: 2026 The Veldrum developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What a screen reader hears besides the widgets' own events. Orca, the
// screen reader of the Linux desktops, takes the first caret or text event of
// a widget that has the focus for the focus itself and then names nothing,
// and it speaks nothing that changes away from the focus. The text and value
// events of a widget away from the focus are therefore never sent: a
// calculation rewrites twenty fields, and their events in a burst make Orca
// drop events, the announcement that follows among them.

#include <QPointer>
#include <QString>

class QWidget;

namespace veldrum::ui {

// The widget's caret, text and value events are kept back until the screen
// reader has been sent its focus, so that rewriting and selecting its text on
// entering does not silence the name. Ends with the focus event, or once the
// event loop runs again.
void HoldUntilFocusSent(QWidget* widget);

// While it lives, the caret moves that come with the widget's text being
// rewritten (a key typed, a paste, a calculation) are not sent. Orca takes
// a caret move for the user's own, and for a spin button, whose text changes
// it ignores, it then finds the selection it saw on entry gone and says
// "Text unselected" after every value.
class CaretQuiet {
  public:
    explicit CaretQuiet(QWidget* widget);
    ~CaretQuiet();
    CaretQuiet(const CaretQuiet&) = delete;
    CaretQuiet& operator=(const CaretQuiet&) = delete;

  private:
    QPointer<QObject> outer_;
};

// While it lives, none of the widget's text and value events are sent: a
// step or Escape rewrites the text, which Orca hears as a deletion of the
// selection ("Selection deleted") rather than a new value; the new value is
// announced instead.
class TextQuiet {
  public:
    explicit TextQuiet(QWidget* widget);
    ~TextQuiet();
    TextQuiet(const TextQuiet&) = delete;
    TextQuiet& operator=(const TextQuiet&) = delete;

  private:
    QPointer<QObject> outer_;
};

// While it lives, the announcements made in the widget's window are kept
// and made at its end as one, in their order: an action that runs another
// (a copy that first takes a waiting value) is heard once, whole, where two
// announcements in a row would have the first cut off.
class OneAnnouncement {
  public:
    explicit OneAnnouncement(QWidget* widget);
    ~OneAnnouncement();
    OneAnnouncement(const OneAnnouncement&) = delete;
    OneAnnouncement& operator=(const OneAnnouncement&) = delete;

    // A text heard before those kept so far.
    void Lead(const QString& text);

  private:
    QPointer<QWidget> widget_;
    bool outermost_;
};

// A screen reader speaks the text where the user stands, without the focus
// moving: it is shown as a notification in a status bar of the widget's
// window, which takes no room on the screen.
void Announce(QWidget* widget, const QString& text);

// The text announced last in the widget's window and how many were; for the tests.
QString LastAnnouncement(const QWidget* widget);
int AnnouncementCount(const QWidget* widget);

}  // namespace veldrum::ui
