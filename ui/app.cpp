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
    // offscreen platform needs none, and no window opens.
    if (veldrum::ui::AsksForHelpOrVersion(argc, argv)) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    veldrum::ui::Application app(argc, argv);
    if (const auto answer = veldrum::ui::AnswerCommandLine(QCoreApplication::arguments())) {
        std::fputs(answer->out.toLocal8Bit().constData(), stdout);
        std::fputs(answer->err.toLocal8Bit().constData(), stderr);
        return answer->exitCode;
    }
    // The texts follow the user's languages; the numbers keep the locale's format.
    veldrum::ui::InstallTranslations(veldrum::ui::UserLanguages());
    veldrum::ui::TfrmMain frmMain(QLocale::system(), veldrum::ui::LocalNow);
    frmMain.SetZone(veldrum::ui::LocalZone());
    frmMain.show();
    return app.exec();
}
