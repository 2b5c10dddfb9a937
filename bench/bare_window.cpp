// SPDX-FileCopyrightText: 2026 The Veldrum developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// The bare window alone, as a plain Qt program starts it, for the start-up
// under X (veldrum_bench_map) to measure the window against.
#include <QApplication>

#include "bare_window.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const auto window = veldrum::bench::BareWindow();
    window->show();
    return app.exec();
}
