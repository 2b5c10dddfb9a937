// SPDX-FileCopyrightText: 2026 The Veldrum developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <QLocale>
#include <cstdio>

#include "application.h"
#include "clock.h"
#include "command_line.h"
#include "main.h"
#include "translations.h"

int main(int argc, char** argv) {
    // Text on a terminal with no display (over ssh, in a package build): the
    // offscreen platform needs none, and no window opens. Qt's own notes
    // (a missing runtime directory) would only clutter the answer.
    const bool lacksValue = veldrum::ui::EndsWithoutValue(argc, argv);
    const char* heldBack = lacksValue ? argv[--argc] : nullptr;
    if (lacksValue) {
        argv[argc] = nullptr;
    }
    const bool answerOnly = lacksValue || veldrum::ui::AsksForHelpOrVersion(argc, argv);
    const bool noDisplay = !veldrum::ui::HasWindowSystem(argc, argv);
    if (answerOnly || noDisplay) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    }
    // Nothing in this program runs on GLib's main loop, and Qt's GLib
    // dispatcher makes a system call for every event posted, one per widget
    // as the window is built, where Qt's own wakes once: about a point of
    // start-up.
    if (qEnvironmentVariableIsEmpty("QT_NO_GLIB")) {
        qputenv("QT_NO_GLIB", "1");
    }
    veldrum::ui::Application app(argc, argv);
    QStringList arguments = QCoreApplication::arguments();
    if (heldBack != nullptr) {
        arguments << QString::fromLocal8Bit(heldBack);
    }
    if (const auto answer = veldrum::ui::AnswerCommandLine(arguments)) {
        std::fputs(answer->out.toLocal8Bit().constData(), stdout);
        std::fputs(answer->err.toLocal8Bit().constData(), stderr);
        return answer->exitCode;
    }
    if (noDisplay) {
        std::fputs(
            "veldrum: no display to show the window on (DISPLAY and WAYLAND_DISPLAY are "
            "unset)\n",
            stderr);
        return 1;
    }
    // The texts follow the user's languages; the numbers keep the locale's format.
    veldrum::ui::InstallTranslations(veldrum::ui::UserLanguages());
    veldrum::ui::TfrmMain frmMain(QLocale::system(), veldrum::ui::LocalNow);
    frmMain.SetZone(veldrum::ui::LocalZone());
    frmMain.show();
    return app.exec();
}
