// SPDX-FileCopyrightText: 2026 The Veldrum developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What a screen reader hears besides the widgets' own events. Orca, the
// screen reader of the Linux desktops, takes the first caret or text event of
// a widget that has the focus for the focus itself and then names nothing,
// and it speaks nothing that changes away from the focus.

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

// A screen reader speaks the text where the user stands, without the focus
// moving: it is shown as a notification in a status bar of the widget's
// window, which takes no room on the screen.
void Announce(QWidget* widget, const QString& text);

// The text announced last in the widget's window and how many were; for the tests.
QString LastAnnouncement(const QWidget* widget);
int AnnouncementCount(const QWidget* widget);

}  // namespace veldrum::ui
