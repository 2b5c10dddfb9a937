// SPDX-FileCopyrightText: 2026 The Veldrum developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QApplication>

namespace veldrum::ui {

inline constexpr auto kTitle = "Veldrum";

// The application object. An exception that escapes an event handler is shown
// in an error box, and the program goes on with the next event.
class Application : public QApplication {
  public:
    Application(int& argc, char** argv);

    bool notify(QObject* receiver, QEvent* event) override;

    // The error box's text: the message with a full stop, unless it already
    // ends in one or in a character that sorts before it.
    static QString ErrorText(const QString& message);
};

}  // namespace veldrum::ui
