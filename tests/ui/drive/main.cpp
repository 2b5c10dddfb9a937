// SPDX-FileCopyrightText: 2026 The Veldrum developers
// SPDX-License-Identifier: GPL-3.0-or-later

// veldrum-drive: runs the real window from a script, on whatever Qt platform
// is set (offscreen in CI). The script comes from the file named as the one
// argument, or from standard input. One command a line; blank lines and lines
// starting with '#' are skipped.
//
//   clock YYYY-MM-DD HH:MM:SS.mmm   the current date-time from now on
//                                   (default 2024-05-06 10:00:00.000)
//   zone NAME                       the time zone, such as Europe/Berlin
//                                   (default UTC, whatever TZ says)
//   locale NAME                     a Qt locale (de_DE), before start only
//   locale custom DEC THOU TIME DATE DMY|MDY|YMD 2|4
//                                   separators one character each; \s is a
//                                   space, \u202F any code point, \\ itself
//                                   (default: . , : / MDY 4)
//   start                           create and show the window, wait until active
//   focus NAME                      focus the control as the Tab key would
//   tab, backtab                    Tab, Shift+Tab
//   type TEXT                       key presses for every character after the space
//   paste TEXT                      TEXT on the clipboard, then Ctrl+V
//   drop NAME TEXT                  TEXT dragged from elsewhere, dropped at the
//                                   control's centre
//   key [Shift+|Ctrl+|Alt+]KEY      Enter Escape Tab Up Down Left Right Home End
//                                   Backspace Delete PageUp PageDown KP_Add
//                                   KP_Subtract KP_Enter, or one character
//   click NAME, dblclick NAME       left button at the control's centre
//   dismiss                         OK in the open message box
//   show [NAME]                     NAME<TAB>TEXT<TAB>STATE lines, the focus,
//                                   and the boxes opened since the last show
//   expect NAME TEXT                the control shows exactly TEXT (pins: down/up)
//   expect-state NAME enabled|disabled
//   expect-focus NAME               frmMain, none, box (a message box), or a control
//   expect-box TITLE<TAB>TEXT       such a box is open now (\r, \n escaped)
//   expect-notice [TEXT]            the notice under a field shows TEXT (none without)
//   throw TEXT                      an exception with this message escapes an
//                                   event handler, to show the application's error box
//
// Exit code: 0 every check passed, 1 a check failed, 2 the script is wrong (a
// line that does not parse, an unknown control, dismiss without a box).

#include <QFile>
#include <QStringList>
#include <cstdio>

#include "driver.h"
#include "script.h"
#include "ui/application.h"

int main(int argc, char** argv) {
    veldrum::ui::Application app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    if (args.size() > 2) {
        std::fputs("usage: veldrum-drive [SCRIPT]\n", stderr);
        return 2;
    }
    QFile file;
    const bool opened = args.size() == 2
                            ? (file.setFileName(args[1]), file.open(QIODevice::ReadOnly))
                            : file.open(stdin, QIODevice::ReadOnly);
    if (!opened) {
        std::fputs((QStringLiteral("cannot read ") + args.value(1) + QLatin1Char('\n'))
                       .toUtf8()
                       .constData(),
                   stderr);
        return 2;
    }
    veldrum::drive::Script script = veldrum::drive::ParseScript(QString::fromUtf8(file.readAll()));
    if (script.error) {
        const QString message = QStringLiteral("line ") + QString::number(script.error->line) +
                                QStringLiteral(": ") + script.error->message + QLatin1Char('\n');
        std::fputs(message.toUtf8().constData(), stderr);
        return 2;
    }
    veldrum::drive::Driver driver(std::move(script.commands));
    driver.Begin();
    return QCoreApplication::exec();
}
