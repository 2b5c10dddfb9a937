// SPDX-FileCopyrightText: 2026 The Veldrum developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "script.h"

#include <QFile>
#include <QRegularExpression>
#include <QStringList>
#include <chrono>
#include <variant>

namespace veldrum::drive {
namespace {

// Turns the text of a test script into a list of commands, or into the first error with its line
// number. ParseScript walks the lines and hands each one that is neither blank nor a comment to
// ParseLine, which looks up the first word, parses the rest by the rules of that command and
// returns either a Command or a message. Dates, separators and keys have helpers that return an
// empty optional on bad input, and ParseLine words the error. Files named by a command are read
// during parsing, so an unreadable one is reported before a command runs.
QString Lit(const char* s) {
    return QString::fromLatin1(s);
}

// A separator of `locale custom`: one character, or an escape for the ones a
// script cannot show plainly (\s a space, \u202F any code point, \\ itself).
std::optional<std::string> Separator(const QString& token) {
    QString character;
    if (token == Lit("\\s")) {
        character = Lit(" ");
    } else if (token == Lit("\\\\")) {
        // A single plain backslash is accepted too, through the last branch; the doubled form is
        // the escape for the same character.
        character = Lit("\\");
    } else if (token.size() >= 3 && token.startsWith(Lit("\\u"))) {
        bool ok = false;
        const uint code = token.mid(2).toUInt(&ok, 16);
        if (!ok || token.size() > 8 || code > 0x10FFFF) {
            return std::nullopt;
        }
        const char32_t c = code;
        character = QString::fromUcs4(&c, 1);
    } else {
        character = token;
    }
    // Counted in code points, not QChars: a character beyond U+FFFF takes two QChars but is still
    // one separator. An empty token counts zero and is refused.
    if (character.toUcs4().size() != 1) {
        return std::nullopt;
    }
    return character.toStdString();
}

// Takes exactly six tokens, as in ". , : / MDY 4". The split keeps empty parts, so a doubled space
// makes a seventh token and the whole locale is refused. That is also why a space as separator has
// to be written \s.
std::optional<Locale> CustomLocale(const QString& args) {
    const QStringList t = args.split(QLatin1Char(' '));
    if (t.size() != 6) {
        return std::nullopt;
    }
    Locale locale;
    const auto dec = Separator(t[0]);
    const auto thou = Separator(t[1]);
    const auto time = Separator(t[2]);
    const auto date = Separator(t[3]);
    if (!dec || !thou || !time || !date) {
        return std::nullopt;
    }
    locale.decimal = *dec;
    locale.thousands = *thou;
    locale.time = *time;
    locale.date = *date;
    if (t[4] == Lit("DMY")) {
        locale.order = DateOrder::DMY;
    } else if (t[4] == Lit("MDY")) {
        locale.order = DateOrder::MDY;
    } else if (t[4] == Lit("YMD")) {
        locale.order = DateOrder::YMD;
    } else {
        return std::nullopt;
    }
    if (t[5] != Lit("2") && t[5] != Lit("4")) {
        return std::nullopt;
    }
    locale.fourDigitYear = t[5] == Lit("4");
    return locale;
}

// The pattern fixes the shape and the number of digits; the checks after it fix the ranges. The
// milliseconds may be left out and then count as 0, but when given they need all three digits.
std::optional<DateTime> ClockValue(const QString& args) {
    static const QRegularExpression format(
        Lit(R"(^(\d{4})-(\d{2})-(\d{2}) (\d{2}):(\d{2}):(\d{2})(?:\.(\d{3}))?$)"));
    const QRegularExpressionMatch m = format.match(args);
    if (!m.hasMatch()) {
        return std::nullopt;
    }
    CivilDateTime c;
    c.year = m.captured(1).toInt();
    c.month = m.captured(2).toUInt();
    c.day = m.captured(3).toUInt();
    c.hour = m.captured(4).toInt();
    c.minute = m.captured(5).toInt();
    c.second = m.captured(6).toInt();
    c.millisecond = m.captured(7).isEmpty() ? 0 : m.captured(7).toInt();
    const std::chrono::year_month_day ymd{std::chrono::year(c.year), std::chrono::month(c.month),
                                          std::chrono::day(c.day)};
    // The calendar check knows month lengths and leap years: 2024-02-29 passes, 2023-02-29 does
    // not. The time fields need only upper bounds, because the pattern admits no minus sign.
    if (!ymd.ok() || c.hour > 23 || c.minute > 59 || c.second > 59) {
        return std::nullopt;
    }
    return FromCivil(c);
}

// A key that scripts call by name, with the text its key press carries; that text is empty for the
// arrows and other keys that produce no character.
struct NamedKey {
    const char* name;
    Qt::Key key;
    const char* text;
    bool keypad;
};

// Names match exactly, case included. Enter and KP_Enter have different key codes, while KP_Add
// has the code of a plain "+" and differs from it by the keypad modifier.
constexpr NamedKey kNamedKeys[] = {
    {"Enter", Qt::Key_Return, "\r", false},    {"Escape", Qt::Key_Escape, "\x1b", false},
    {"Tab", Qt::Key_Tab, "\t", false},         {"Up", Qt::Key_Up, "", false},
    {"Down", Qt::Key_Down, "", false},         {"Left", Qt::Key_Left, "", false},
    {"Right", Qt::Key_Right, "", false},       {"Home", Qt::Key_Home, "", false},
    {"End", Qt::Key_End, "", false},           {"Backspace", Qt::Key_Backspace, "\b", false},
    {"Delete", Qt::Key_Delete, "\x7f", false}, {"PageUp", Qt::Key_PageUp, "", false},
    {"PageDown", Qt::Key_PageDown, "", false}, {"KP_Add", Qt::Key_Plus, "+", true},
    {"KP_Subtract", Qt::Key_Minus, "-", true}, {"KP_Enter", Qt::Key_Enter, "\r", true},
};

// Strips the modifier prefixes, then tries the named keys, then a single character. Prefixes
// combine in whatever order they come, so Ctrl+Shift+Tab works.
std::optional<KeyStroke> ParseKey(QString keyName) {
    Qt::KeyboardModifiers modifiers;
    // The key itself may be "+", so only known prefixes are split off.
    for (;;) {
        // The size test keeps at least one character for the key. "Shift++" is Shift with "+",
        // whereas "Shift+" alone stays whole and is refused below as more than one character.
        if (keyName.startsWith(Lit("Shift+")) && keyName.size() > 6) {
            modifiers |= Qt::ShiftModifier;
            keyName = keyName.mid(6);
        } else if (keyName.startsWith(Lit("Ctrl+")) && keyName.size() > 5) {
            modifiers |= Qt::ControlModifier;
            keyName = keyName.mid(5);
        } else if (keyName.startsWith(Lit("Alt+")) && keyName.size() > 4) {
            modifiers |= Qt::AltModifier;
            keyName = keyName.mid(4);
        } else {
            break;
        }
    }
    for (const NamedKey& k : kNamedKeys) {
        if (keyName == Lit(k.name)) {
            KeyStroke stroke{k.key, modifiers, Lit(k.text)};
            if (k.keypad) {
                stroke.modifiers |= Qt::KeypadModifier;
            }
            return stroke;
        }
    }
    const QList<uint> chars = keyName.toUcs4();
    if (chars.size() != 1) {
        return std::nullopt;
    }
    KeyStroke stroke = KeyForCharacter(chars[0]);
    // KeyForCharacter knows nothing of the prefixes. A capital letter does not imply Shift either:
    // "A" has the text "A" and no modifier, "Shift+a" the same text with Shift.
    stroke.modifiers = modifiers;
    const bool letter = chars[0] < 128 && QChar(chars[0]).isLetter();
    // Keeping the low five bits gives the same result for both cases: "V" is 0x56 and "v" is 0x76,
    // and both become 0x16. Tested before Shift, so Ctrl+Shift+V also carries the control
    // character.
    if (letter && (modifiers & Qt::ControlModifier)) {
        // As X11 reports Ctrl+A: the control character, not the letter.
        stroke.text = QString(QChar(static_cast<char16_t>((chars[0] & 0x1f))));
    } else if (letter && (modifiers & Qt::ShiftModifier)) {
        stroke.text = stroke.text.toUpper();
    }
    return stroke;
}

// The commands whose name must be exactly one word, tested at the end of ParseLine. Show is left
// out because its name is optional.
bool IsControlCommand(Op op) {
    return op == Op::Focus || op == Op::Click || op == Op::DoubleClick || op == Op::Expect ||
           op == Op::ExpectState || op == Op::ExpectFocus || op == Op::Drop ||
           op == Op::ExpectNear || op == Op::Menu || op == Op::ExpectTip;
}

// The command of one line, or an error message.
std::variant<Command, QString> ParseLine(const QString& line) {
    // Only the first space separates; the rest stays as typed. "type  a" with two spaces types a
    // space and then "a", and an indented command has an empty word and is unknown.
    const qsizetype space = line.indexOf(QLatin1Char(' '));
    const QString word = space < 0 ? line : line.left(space);
    const QString args = space < 0 ? QString() : line.mid(space + 1);
    // Tells "tab" from "tab " with a trailing space, where args is empty both times.
    const bool hasArgs = space >= 0;
    Command c;

    // The -file words share the op of their plain forms, so code that must tell them apart looks
    // at the word, not at the op.
    static const std::pair<const char*, Op> kWords[] = {
        {"clock", Op::Clock},
        {"zone", Op::Zone},
        {"locale", Op::LocaleNamed},
        {"start", Op::Start},
        {"focus", Op::Focus},
        {"tab", Op::Tab},
        {"backtab", Op::Backtab},
        {"type", Op::Type},
        {"paste", Op::Paste},
        {"key", Op::Key},
        {"drop", Op::Drop},
        {"click", Op::Click},
        {"dblclick", Op::DoubleClick},
        {"dismiss", Op::Dismiss},
        {"show", Op::Show},
        {"expect", Op::Expect},
        {"expect-state", Op::ExpectState},
        {"expect-focus", Op::ExpectFocus},
        {"expect-box", Op::ExpectBox},
        {"expect-notice", Op::ExpectNotice},
        {"expect-near", Op::ExpectNear},
        {"paste-file", Op::Paste},
        {"drop-file", Op::Drop},
        {"throw", Op::Throw},
        {"menu", Op::Menu},
        {"expect-summary", Op::ExpectSummary},
        {"expect-tip", Op::ExpectTip},
    };
    bool known = false;
    for (const auto& [w, op] : kWords) {
        if (word == Lit(w)) {
            c.op = op;
            known = true;
        }
    }
    if (!known) {
        return Lit("unknown command \"") + word + Lit("\"");
    }

    // The text of a file instead of the rest of the line, as it is: line
    // ends, tabs and carriage returns included.
    QString fileText;
    if (word.endsWith(Lit("-file"))) {
        const qsizetype gap = args.lastIndexOf(QLatin1Char(' '));
        // paste-file takes the whole rest of the line as the path, so that path may contain
        // spaces. drop-file has a control name first and takes what follows the last space, so its
        // path may not.
        QFile file(c.op == Op::Drop ? args.mid(gap + 1) : args);
        if ((c.op == Op::Drop && gap < 0) || !file.open(QIODevice::ReadOnly)) {
            return word + Lit(" cannot read \"") + args + Lit("\"");
        }
        fileText = QString::fromUtf8(file.readAll());
    }

    switch (c.op) {
        case Op::Clock: {
            const auto value = ClockValue(args);
            if (!value) {
                return Lit("clock wants YYYY-MM-DD HH:MM:SS.mmm");
            }
            c.clock = *value;
            return c;
        }
        case Op::Zone:
            if (args.isEmpty() || args.contains(QLatin1Char(' '))) {
                return Lit("zone wants a time zone name, such as Europe/Berlin");
            }
            c.name = args;
            return c;
        case Op::LocaleNamed: {
            if (args.startsWith(Lit("custom"))) {
                // Skips "custom" and its space. The prefix is tested again with the space, because
                // "customX" also gets into this branch and would otherwise lose its X unnoticed.
                const auto locale = CustomLocale(args.mid(7));
                if (!locale || !args.startsWith(Lit("custom "))) {
                    return Lit(
                        "locale custom wants DEC THOU TIME DATE DMY|MDY|YMD 2|4, each "
                        "separator one character");
                }
                c.op = Op::LocaleCustom;
                c.locale = *locale;
                return c;
            }
            if (args.isEmpty() || args.contains(QLatin1Char(' '))) {
                return Lit("locale wants a locale name or custom ...");
            }
            c.name = args;
            return c;
        }
        case Op::Start:
        case Op::Tab:
        case Op::Backtab:
        case Op::Dismiss:
            if (hasArgs) {
                return word + Lit(" takes no argument");
            }
            return c;
        case Op::Menu: {
            const qsizetype gap = args.indexOf(QLatin1Char(' '));
            c.name = args.left(gap);
            // Entries are split at " > " with its spaces, so an entry may itself contain spaces:
            // "Copy as > Plain text" gives two steps. Without a gap the values set here are
            // dropped with the error.
            c.path = args.mid(gap + 1).split(Lit(" > "));
            if (gap < 0) {
                return Lit("menu wants NAME ENTRY [> ENTRY...]");
            }
            break;
        }
        case Op::ExpectSummary:
            if (!hasArgs) {
                return Lit("expect-summary wants a line of the summary");
            }
            c.text = args;
            return c;
        case Op::Type:
        case Op::Throw:
        case Op::ExpectNotice:
            c.text = args;
            return c;
        case Op::Paste:
            c.text = word == Lit("paste") ? args : fileText;
            // The stroke is a constant that ParseKey accepts, so the optional can be dereferenced
            // unchecked.
            c.key = *ParseKey(Lit("Ctrl+V"));
            return c;
        case Op::Key: {
            const auto key = ParseKey(args);
            if (!key) {
                return Lit("unknown key \"") + args + Lit("\"");
            }
            c.key = *key;
            return c;
        }
        case Op::Show:
            if (args.contains(QLatin1Char(' '))) {
                return Lit("show takes at most one control name");
            }
            c.name = args;
            return c;
        case Op::ExpectBox: {
            // A tab divides the fields because titles and texts may contain spaces. Escapes such
            // as \n are kept here as typed.
            const qsizetype tab = args.indexOf(QLatin1Char('\t'));
            if (tab < 0) {
                return Lit("expect-box wants TITLE<TAB>TEXT");
            }
            c.title = args.left(tab);
            c.text = args.mid(tab + 1);
            // A second tab: the box's detail below its text.
            if (const qsizetype detail = c.text.indexOf(QLatin1Char('\t')); detail >= 0) {
                // The detail must be copied before the text is cut at the same tab. Further tabs
                // stay in the detail.
                c.detail = c.text.mid(detail + 1);
                c.text.truncate(detail);
            }
            return c;
        }
        case Op::Drop:
            // Drop insists on a text, whereas the two commands it falls through to accept a name
            // alone and then expect an empty text.
            if (!args.contains(QLatin1Char(' '))) {
                return Lit("drop wants NAME TEXT");
            }
            [[fallthrough]];
        case Op::ExpectTip:
        case Op::Expect: {
            const qsizetype gap = args.indexOf(QLatin1Char(' '));
            c.name = gap < 0 ? args : args.left(gap);
            c.text = gap < 0 ? QString() : args.mid(gap + 1);
            // Until here the text holds the path; the file's content replaces it.
            if (word == Lit("drop-file")) {
                c.text = fileText;
            }
            break;
        }
        case Op::ExpectNear: {
            const QStringList t = args.split(QLatin1Char(' '));
            bool number = false;
            // With one token, value(1) is an empty string and the conversion fails, so a missing
            // number needs no test of its own. The decimal sign is a point whatever locale the
            // script sets.
            c.value = t.value(1).toDouble(&number);
            if (t.size() != 2 || !number) {
                return Lit("expect-near wants NAME NUMBER");
            }
            c.name = t[0];
            c.text = t[1];
            break;
        }
        case Op::ExpectState: {
            const QStringList t = args.split(QLatin1Char(' '));
            if (t.size() != 2 || (t[1] != Lit("enabled") && t[1] != Lit("disabled"))) {
                return Lit("expect-state wants NAME enabled|disabled");
            }
            c.name = t[0];
            c.enabled = t[1] == Lit("enabled");
            break;
        }
        case Op::Focus:
        case Op::Click:
        case Op::DoubleClick:
        case Op::ExpectFocus:
            c.name = args;
            break;
        // No word maps to this op: the locale case sets it and returns, so it is listed only to
        // complete the switch.
        case Op::LocaleCustom:
            break;
    }
    // Reached by the cases that break instead of returning. It also catches an empty name left by
    // a doubled space, as in "expect-state  enabled".
    if (IsControlCommand(c.op) && (c.name.isEmpty() || c.name.contains(QLatin1Char(' ')))) {
        return word + Lit(" wants one control name");
    }
    return c;
}

}  // namespace

// Gives the key press for one character, without modifiers: "a" has the key code 0x41 and the text
// "a". Upper-casing can yield several characters, and the first then gives the code: "ß" becomes
// "SS", so its key is S.
KeyStroke KeyForCharacter(char32_t c) {
    KeyStroke stroke;
    stroke.text = QString::fromUcs4(&c, 1);
    // Qt's key codes are the upper-case code point for letters and the code
    // point itself for the other printable characters.
    stroke.key = static_cast<int>(QString::fromUcs4(&c, 1).toUpper().toUcs4().value(0, c));
    if (c == U' ') {
        stroke.key = Qt::Key_Space;
    }
    return stroke;
}

// Stops at the first bad line. The commands parsed before it stay in the result, so a caller has
// to test the error before using them.
Script ParseScript(const QString& source) {
    Script script;
    const QStringList lines = source.split(QLatin1Char('\n'));
    for (qsizetype i = 0; i < lines.size(); ++i) {
        QString line = lines[i];
        // Lets scripts with CRLF line ends work; otherwise the carriage return would become part
        // of the last argument.
        if (line.endsWith(QLatin1Char('\r'))) {
            line.chop(1);
        }
        // The trimmed copy only decides whether to skip the line. ParseLine gets the untrimmed
        // one, because trailing spaces matter: "type a " types two characters.
        const QString trimmed = line.trimmed();
        if (trimmed.isEmpty() || trimmed.startsWith(QLatin1Char('#'))) {
            continue;
        }
        // Counts skipped lines too, so the number matches what an editor shows.
        const int number = static_cast<int>(i + 1);
        auto parsed = ParseLine(line);
        if (auto* message = std::get_if<QString>(&parsed)) {
            script.error = ParseError{number, *message};
            return script;
        }
        Command c = std::get<Command>(std::move(parsed));
        c.line = number;
        script.commands.push_back(std::move(c));
    }
    return script;
}

}  // namespace veldrum::drive
