// SPDX-FileCopyrightText: 2026 The Veldrum developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "application.h"
#include "clock.h"
#include "main.h"
#include "system_locale.h"

int main(int argc, char** argv) {
    veldrum::ui::Application app(argc, argv);
    veldrum::ui::TfrmMain frmMain(veldrum::ui::FromQLocale(QLocale::system()),
                                  veldrum::ui::LocalNow);
    frmMain.show();
    return app.exec();
}
