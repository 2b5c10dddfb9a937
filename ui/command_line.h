// SPDX-FileCopyrightText: 2026 The Veldrum developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>
#include <optional>

namespace veldrum::ui {

// What the program prints and returns instead of opening its window.
struct CommandLineAnswer {
    int exitCode;
    QString out;  // for standard output
    QString err;  // for standard error
};

// Reads the arguments left once QApplication has taken Qt's own (-style,
// -platform, ...): --help and --version are answered, an unknown option or
// a stray argument is an error, and nothing (an empty optional) opens the
// window.
std::optional<CommandLineAnswer> AnswerCommandLine(const QStringList& arguments);

// Whether the raw arguments, before QApplication sees them, hold --help or
// --version, so that no window will open and no display is needed.
bool AsksForHelpOrVersion(int argc, const char* const* argv);

// Whether the last of the raw arguments is one of Qt's options that take a
// value (-platform, -style...), which then has none: the program is to say so
// rather than let Qt take the option with nothing, or abort for want of the
// platform it names. The option is kept from QApplication and handed to
// AnswerCommandLine, which reports it.
bool EndsWithoutValue(int argc, const char* const* argv);

// Whether a window system is at hand: a display in the environment, or a
// platform named by QT_QPA_PLATFORM or -platform. Without one the command
// line is still read, on the offscreen platform.
bool HasWindowSystem(int argc, const char* const* argv);

}  // namespace veldrum::ui
