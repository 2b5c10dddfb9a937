// SPDX-FileCopyrightText: 2026 The Veldrum developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// The window against a bare Qt window with as many line edits in four group
// boxes, in a plain QApplication: the time from creating the application to
// the first paint, the peak memory, and the time from a key press of Enter to
// the repainted window.
// Each start runs in a fresh child process, alternating the two kinds, so both
// are measured in the same run under the same conditions; the Enter latency is
// the median of many presses in one child of each kind (in the bare window,
// Enter writes every other line edit again).
//
// It also counts, per Enter, the text changes of the line edits (what a
// screen reader announces) against the fields whose text changed.
//
// Usage: veldrum_bench_startup [STARTS [PRESSES]]  (defaults 15 and 300)
#include <sys/resource.h>

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QProcess>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <charconv>
#include <chrono>
#include <cstdio>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "bare_window.h"
#include "timing.h"
#include "ui/application.h"
#include "ui/main.h"
#include "ui/numeric_edit.h"

namespace {

using veldrum::bench::BareWindow;
using veldrum::bench::Clock;
using veldrum::bench::Median;
using veldrum::bench::MsSince;

// Number text without the C library's locale, which QApplication sets.
std::string Fixed(double value, int decimals) {
    char buffer[64];
    const auto end =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, decimals)
            .ptr;
    return std::string(buffer, end);
}

double ReadNumber(std::string_view text) {
    double value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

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

// Counts the paints of a window and of everything in it.
class Paints : public QObject {
  public:
    explicit Paints(QWidget* window) {
        window->installEventFilter(this);
        for (QWidget* child : window->findChildren<QWidget*>()) {
            child->installEventFilter(this);
        }
    }
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            ++count;
            // A field's widget (its inner line edit and the boxes and window
            // behind it are painted with it).
            const QString name = watched->objectName();
            if (name.startsWith(QLatin1String("spe")) || name.startsWith(QLatin1String("ded"))) {
                ++fields;
            }
        }
        return false;
    }
    long count = 0;
    long fields = 0;
};

long PeakKiB() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

std::unique_ptr<QWidget> RealWindow() {
    return std::make_unique<veldrum::ui::TfrmMain>(
        QLocale(QLocale::English, QLocale::UnitedStates), [] {
            return veldrum::FromCivil({2024, 5, 6, 10, 0, 0, 0});
        });
}

// The window with the application it ships with, which adds its face; the
// bare window with Qt's own, as a plain Qt program starts.
std::unique_ptr<QApplication> MakeApplication(int& argc, char** argv, bool real) {
    if (real) {
        return std::make_unique<veldrum::ui::Application>(argc, argv);
    }
    return std::make_unique<QApplication>(argc, argv);
}

int StartChild(int argc, char** argv, bool real) {
    const auto begin = Clock::now();
    const std::unique_ptr<QApplication> app = MakeApplication(argc, argv, real);
    FirstPaint paint;
    std::unique_ptr<QWidget> window = real ? RealWindow() : BareWindow();
    window->installEventFilter(&paint);
    window->show();
    app->exec();
    const double ms = MsSince(begin);
    std::fputs((Fixed(ms, 3) + ' ' + std::to_string(PeakKiB()) + '\n').c_str(), stdout);
    return 0;
}

void Key(Qt::Key key, const QString& text, QEvent::Type type = QEvent::KeyPress) {
    QKeyEvent event(type, key, Qt::NoModifier, text);
    QCoreApplication::sendEvent(QApplication::focusWidget(), &event);
}

void TypeDigits(const QString& digits) {
    for (QChar c : digits) {
        const auto key = static_cast<Qt::Key>(Qt::Key_0 + (c.unicode() - '0'));
        Key(key, QString(c));
        Key(key, QString(c), QEvent::KeyRelease);
    }
}

// Enter pressed in a size field after typing a new value, with a speed given
// before, so the time is derived and every group is written again. The time
// runs from just before the key press is sent to the return of the event
// processing that painted the window, which has flushed it by then.
int EnterChild(int argc, char** argv, bool real, int presses) {
    const std::unique_ptr<QApplication> app = MakeApplication(argc, argv, real);
    std::vector<QLineEdit*> edits;
    std::unique_ptr<QWidget> window = real ? RealWindow() : BareWindow(&edits);
    window->show();
    window->activateWindow();
    if (!QTest::qWaitForWindowActive(window.get())) {
        std::fputs("the window did not become active\n", stderr);
        return 1;
    }
    QWidget* sizeField = nullptr;
    if (real) {
        auto* speed = window->findChild<veldrum::ui::NumericEdit*>(QStringLiteral("speMbyte_S"));
        speed->setFocus(Qt::TabFocusReason);
        TypeDigits(QStringLiteral("10"));
        Key(Qt::Key_Return, QStringLiteral("\r"));
        Key(Qt::Key_Return, QStringLiteral("\r"), QEvent::KeyRelease);
        sizeField = window->findChild<veldrum::ui::NumericEdit*>(QStringLiteral("speMB"));
    } else {
        // What a minimal calculator would do: every edit written again.
        QObject::connect(edits.front(), &QLineEdit::returnPressed, [&edits] {
            const double value = edits.front()->text().toDouble();
            for (size_t i = 1; i < edits.size(); ++i) {
                edits[i]->setText(QString::number(value * static_cast<double>(i) / 7.0, 'f', 3));
            }
        });
        sizeField = edits.front();
    }
    sizeField->setFocus(Qt::TabFocusReason);
    QCoreApplication::processEvents();

    Paints paints(window.get());
    // A change of a line edit's text is what a screen reader announces.
    long textChanges = 0;
    const QList<QLineEdit*> lines = window->findChildren<QLineEdit*>();
    for (QLineEdit* line : lines) {
        QObject::connect(line, &QLineEdit::textChanged, [&textChanges] { ++textChanges; });
    }
    auto texts = [&lines] {
        QStringList out;
        for (const QLineEdit* line : lines) {
            out << line->text();
        }
        return out;
    };
    long fieldsChanged = 0;
    long changesPerEnter = 0;
    long fieldsPainted = 0;
    std::vector<double> ms;
    long painted = 0;
    for (int i = 0; i < presses; ++i) {
        if (auto* spin = qobject_cast<QAbstractSpinBox*>(sizeField)) {
            spin->selectAll();
        } else {
            static_cast<QLineEdit*>(sizeField)->selectAll();
        }
        TypeDigits(QString::number(700 + i % 200));
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();

        const long before = paints.count;
        const long fieldsBefore = paints.fields;
        const long changesBefore = textChanges;
        const QStringList textsBefore = texts();
        const auto begin = Clock::now();
        Key(Qt::Key_Return, QStringLiteral("\r"));
        const auto deadline = begin + std::chrono::seconds(5);
        while (paints.count == before && Clock::now() < deadline) {
            QCoreApplication::processEvents();
        }
        ms.push_back(MsSince(begin));
        painted += paints.count - before;
        if (paints.count == before) {
            std::fputs("no paint after Enter\n", stderr);
            return 1;
        }
        Key(Qt::Key_Return, QStringLiteral("\r"), QEvent::KeyRelease);
        QCoreApplication::processEvents();
        fieldsPainted += paints.fields - fieldsBefore;
        const QStringList textsAfter = texts();
        for (qsizetype f = 0; f < textsAfter.size(); ++f) {
            fieldsChanged += textsAfter[f] != textsBefore[f] ? 1 : 0;
        }
        changesPerEnter += textChanges - changesBefore;
    }
    std::sort(ms.begin(), ms.end());
    const double median = ms[ms.size() / 2];
    const double p90 = ms[ms.size() * 9 / 10];
    const double perPress = static_cast<double>(painted) / presses;
    const double changes = static_cast<double>(changesPerEnter) / presses;
    const double changed = static_cast<double>(fieldsChanged) / presses;
    const double fieldPaints = static_cast<double>(fieldsPainted) / presses;
    std::fputs((Fixed(median, 4) + ' ' + Fixed(p90, 4) + ' ' + Fixed(perPress, 1) + ' ' +
                Fixed(changes, 1) + ' ' + Fixed(changed, 1) + ' ' + Fixed(fieldPaints, 1) + ' ' +
                QGuiApplication::platformName().toStdString() + '\n')
                   .c_str(),
               stdout);
    return 0;
}

// Runs this program as a child and returns the numbers it prints, and the
// word that follows them, if any.
bool RunChild(const QStringList& arguments, std::vector<double>* numbers,
              std::string* word = nullptr) {
    QProcess child;
    child.start(QCoreApplication::applicationFilePath(), arguments);
    if (!child.waitForFinished(120000) || child.exitStatus() != QProcess::NormalExit ||
        child.exitCode() != 0) {
        std::fputs(("child " + arguments.join(QLatin1Char(' ')).toStdString() +
                    " failed: " + child.readAllStandardError().toStdString() + '\n')
                       .c_str(),
                   stderr);
        return false;
    }
    const QString out = QString::fromLatin1(child.readAllStandardOutput()).trimmed();
    for (const QString& part : out.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        if (part.front().isDigit()) {
            numbers->push_back(ReadNumber(part.toStdString()));
        } else if (word != nullptr) {
            *word = part.toStdString();
        }
    }
    return !numbers->empty();
}

void Line(const std::string& text) {
    std::fputs((text + '\n').c_str(), stdout);
}

}  // namespace

int main(int argc, char** argv) {
    const std::string_view mode = argc > 1 ? argv[1] : "";
    if (mode == "--window" || mode == "--bare") {
        return StartChild(argc, argv, mode == "--window");
    }
    if (mode == "--enter-window" || mode == "--enter-bare") {
        const int presses = argc > 2 ? std::max(1, std::atoi(argv[2])) : 300;
        return EnterChild(argc, argv, mode == "--enter-window", presses);
    }
    QCoreApplication app(argc, argv);
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 15;
    const int presses = argc > 2 ? std::max(1, std::atoi(argv[2])) : 300;
    std::vector<double> ms[2], kib[2];
    for (int r = 0; r < runs; ++r) {
        for (int kind = 0; kind < 2; ++kind) {
            std::vector<double> numbers;
            if (!RunChild({kind == 0 ? QStringLiteral("--window") : QStringLiteral("--bare")},
                          &numbers) ||
                numbers.size() < 2) {
                return 1;
            }
            ms[kind].push_back(numbers[0]);
            kib[kind].push_back(numbers[1]);
        }
    }
    std::vector<double> enter[2];
    std::string platform;
    for (int kind = 0; kind < 2; ++kind) {
        if (!RunChild(
                {kind == 0 ? QStringLiteral("--enter-window") : QStringLiteral("--enter-bare"),
                 QString::number(presses)},
                &enter[kind], &platform) ||
            enter[kind].size() < 6) {
            return 1;
        }
    }
    const double tw = Median(ms[0]), tb = Median(ms[1]);
    const double mw = Median(kib[0]), mb = Median(kib[1]);
    const double ew = enter[0][0], eb = enter[1][0];
    Line("platform " + platform + ", " + std::to_string(runs) + " starts of each, " +
         std::to_string(presses) + " presses of Enter (medians)");
    Line("start-up to first paint: window " + Fixed(tw, 1) + " ms, bare " + Fixed(tb, 1) +
         " ms, ratio " + Fixed(tw / tb, 2) + " (goal 1.05)");
    Line("peak memory:             window " + Fixed(mw, 0) + " KiB, bare " + Fixed(mb, 0) +
         " KiB, ratio " + Fixed(mw / mb, 2) + " (goal 1.05)");
    Line("Enter to repainted:      window " + Fixed(ew, 3) + " ms (90% " + Fixed(enter[0][1], 3) +
         "), bare " + Fixed(eb, 3) + " ms, ratio " + Fixed(ew / eb, 2) + "; against 2 ms " +
         Fixed(ew / 2.0, 2) + " (goal 1.00)");
    Line("widgets painted per Enter: window " + Fixed(enter[0][2], 1) + ", bare " +
         Fixed(enter[1][2], 1));
    Line("per Enter, window: " + Fixed(enter[0][4], 1) + " fields changed their text, " +
         Fixed(enter[0][5], 1) + " field widgets painted, " + Fixed(enter[0][3], 1) +
         " text changes; bare: " + Fixed(enter[1][4], 1) + " changed, " + Fixed(enter[1][3], 1) +
         " text changes");
    return 0;
}
