// SPDX-FileCopyrightText: 2026 The Veldrum developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "command_line.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <algorithm>
#include <string_view>

namespace veldrum::ui {
namespace {

// Qt's own options that take a value. Qt takes such an option and its value
// before the parser sees them; one given last, with no value, Qt either
// leaves to the parser or takes with nothing, and the parser is to say so.
constexpr std::string_view kQtOptionsWithValue[] = {
    "platform",        "platformpluginpath", "platformtheme", "plugin",
    "qwindowgeometry", "qwindowicon",        "qwindowtitle",  "session",
    "style",           "stylesheet",         "display",       "geometry",
};

// The option's name without its one or two dashes, or empty.
std::string_view OptionName(std::string_view argument) {
    if (argument.starts_with("--")) {
        return argument.substr(2);
    }
    return argument.starts_with('-') ? argument.substr(1) : std::string_view{};
}

}  // namespace

std::optional<CommandLineAnswer> AnswerCommandLine(const QStringList& arguments) {
    if (arguments.size() <= 1) {
        return std::nullopt;  // the usual start, which need not build a parser
    }
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Relates the size of some data, the speed of its transfer and the time it "
                       "takes.\nQt's own options, such as -style and -platform, work too."));
    // Our own options rather than addHelpOption(), whose --help-all and
    // process() end the program from inside the parser.
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")},
                                  QStringLiteral("Show this help and quit."));
    const QCommandLineOption version({QStringLiteral("v"), QStringLiteral("version")},
                                     QStringLiteral("Show the version and quit."));
    parser.addOptions({help, version});
    // -style is one option, as Qt reads it, not -s -t -y -l -e.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    for (std::string_view name : kQtOptionsWithValue) {
        QCommandLineOption qt(QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size())),
                              {}, QStringLiteral("value"));
        qt.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(qt);
    }
    if (!parser.parse(arguments)) {
        return CommandLineAnswer{1, {}, parser.errorText() + u'\n' + parser.helpText()};
    }
    if (const QStringList stray = parser.positionalArguments(); !stray.isEmpty()) {
        const QString error = QStringLiteral("Unexpected argument '%1'.").arg(stray.front());
        return CommandLineAnswer{1, {}, error + u'\n' + parser.helpText()};
    }
    if (parser.isSet(help)) {
        return CommandLineAnswer{0, parser.helpText(), {}};
    }
    if (parser.isSet(version)) {
        return CommandLineAnswer{0, QStringLiteral("veldrum " VELDRUM_VERSION "\n"), {}};
    }
    return std::nullopt;
}

bool AsksForHelpOrVersion(int argc, const char* const* argv) {
    return std::any_of(argv + std::min(argc, 1), argv + argc, [](std::string_view argument) {
        return argument == "-h" || argument == "--help" || argument == "-v" ||
               argument == "--version";
    });
}

bool EndsWithoutValue(int argc, const char* const* argv) {
    if (argc < 2) {
        return false;
    }
    const std::string_view name = OptionName(argv[argc - 1]);
    return std::ranges::find(kQtOptionsWithValue, name) != std::end(kQtOptionsWithValue);
}

bool HasWindowSystem(int argc, const char* const* argv) {
    for (const char* variable : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {
        if (!qEnvironmentVariableIsEmpty(variable)) {
            return true;
        }
    }
    return std::any_of(argv + std::min(argc, 1), argv + argc, [](std::string_view argument) {
        return argument == "-platform" || argument == "--platform";
    });
}

}  // namespace veldrum::ui
