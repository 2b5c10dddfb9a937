// SPDX-FileCopyrightText: 2026 The Veldrum developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The scenario language of veldrum-drive: one command a line, parsed before
// anything runs, so a script with a broken line never half-runs.

#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

#include "calc/datetime.h"
#include "calc/locale.h"

namespace veldrum::drive {

enum class Op {
    Clock,
    Zone,
    LocaleNamed,
    LocaleCustom,
    Start,
    Focus,
    Tab,
    Backtab,
    Type,
    Paste,
    Key,
    Drop,
    Click,
    DoubleClick,
    Dismiss,
    Show,
    Expect,
    ExpectState,
    ExpectFocus,
    ExpectBox,
    ExpectNotice,
    ExpectNear,
    Throw,
    Menu,
    ExpectSummary,
    ExpectTip,
};

// One key as the keyboard would deliver it.
struct KeyStroke {
    int key = 0;  // Qt::Key
    Qt::KeyboardModifiers modifiers;
    QString text;
};

struct Command {
    int line = 0;
    Op op = Op::Show;
    QString name;      // the control, the Qt locale name, the time zone
    QString text;      // typed, pasted or dropped text, expected text, box's text, thrown message
    QStringList path;  // menu: the entries from the context menu down
    QString title;
    std::optional<QString> detail;  // a box's detail below its text, when the script gives one
    double value = 0;               // expect-near's number
    bool enabled = true;
    DateTime clock;
    Locale locale;
    KeyStroke key;
};

struct ParseError {
    int line = 0;
    QString message;
};

// Either every command of the script, or the first line that does not parse.
struct Script {
    std::vector<Command> commands;
    std::optional<ParseError> error;
};

Script ParseScript(const QString& source);

// What one character typed gives: its key code and its text.
KeyStroke KeyForCharacter(char32_t c);

}  // namespace veldrum::drive
