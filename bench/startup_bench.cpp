// SPDX-FileCopyrightText: 2026 The Veldrum developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// Start-up of the window against a bare Qt window with as many line edits:
// the time from creating the application to the first paint, and the peak
// memory. Each start runs in a fresh child process, alternating the two kinds,
// so both are measured in the same run under the same conditions.
#include <sys/resource.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QProcess>
#include <QTimer>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

#include "calc/field_table.h"
#include "ui/application.h"
#include "ui/main.h"

namespace {

using Clock = std::chrono::steady_clock;

// Quits the application at the widget's first paint.
class FirstPaint : public QObject {
  public:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint && !seen) {
            seen = true;
            QTimer::singleShot(0, qApp, &QCoreApplication::quit);
        }
        return false;
    }
    bool seen = false;
};

long PeakKiB() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

int Child(int argc, char** argv, bool real) {
    const auto begin = Clock::now();
    veldrum::ui::Application app(argc, argv);
    FirstPaint paint;
    std::unique_ptr<QWidget> window;
    if (real) {
        window = std::make_unique<veldrum::ui::TfrmMain>(veldrum::Locale{},
                                                         [] { return veldrum::DateTime{}; });
    } else {
        window = std::make_unique<QWidget>();
        window->setFixedSize(549, 320);
        int i = 0;
        for ([[maybe_unused]] const auto& field : veldrum::FieldTable()) {
            auto* edit = new QLineEdit(QStringLiteral("0"), window.get());
            edit->setGeometry(8 + i / 5 * 100, 8 + i % 5 * 27, 90, 21);
            ++i;
        }
    }
    window->installEventFilter(&paint);
    window->show();
    app.exec();
    const double ms = std::chrono::duration<double, std::milli>(Clock::now() - begin).count();
    std::printf("%.3f %ld\n", ms, PeakKiB());
    return 0;
}

double Median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
    if (argc > 1 &&
        (std::string_view(argv[1]) == "--window" || std::string_view(argv[1]) == "--bare")) {
        return Child(argc, argv, std::string_view(argv[1]) == "--window");
    }
    QCoreApplication app(argc, argv);
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 15;
    std::vector<double> ms[2], kib[2];
    for (int r = 0; r < runs; ++r) {
        for (int kind = 0; kind < 2; ++kind) {
            QProcess child;
            child.start(QCoreApplication::applicationFilePath(),
                        {kind == 0 ? QStringLiteral("--window") : QStringLiteral("--bare")});
            if (!child.waitForFinished(30000) || child.exitCode() != 0) {
                std::fprintf(stderr, "child failed: %s\n",
                             child.readAllStandardError().constData());
                return 1;
            }
            double t = 0;
            long m = 0;
            std::sscanf(child.readAllStandardOutput().constData(), "%lf %ld", &t, &m);
            ms[kind].push_back(t);
            kib[kind].push_back(static_cast<double>(m));
        }
    }
    const double tw = Median(ms[0]), tb = Median(ms[1]);
    const double mw = Median(kib[0]), mb = Median(kib[1]);
    std::printf("runs %d (median)\n", runs);
    std::printf("start-up to first paint: window %.1f ms, bare %.1f ms, ratio %.2f\n", tw, tb,
                tw / tb);
    std::printf("peak memory:             window %.0f KiB, bare %.0f KiB, ratio %.2f\n", mw, mb,
                mw / mb);
    return 0;
}
