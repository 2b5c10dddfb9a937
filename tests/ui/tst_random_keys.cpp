// SPDX-FileCopyrightText: 2026 The Veldrum developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// Random key sequences into the real field widgets. After every key the text
// must be one the field itself would write, and leaving the field must leave a
// text that reads back as itself. The run is seeded: VELDRUM_SEED replaces the
// fixed seed, VELDRUM_KEY_SEQUENCES the number of sequences per kind of field
// (10,000, shared among the locales). A failure names the seed, the row, the
// sequence, the text it started from and every key sent, enough to replay it.
#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>
#include <cmath>
#include <cstdint>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "calc/date_text.h"
#include "calc/field_table.h"
#include "calc/fields.h"
#include "calc/number_text.h"
#include "calc/numeric_typing.h"
#include "calc/time_text.h"
#include "ui/date_edit.h"
#include "ui/numeric_edit.h"
#include "ui/time_edit.h"

using veldrum::DateLayout;
using veldrum::DateOrder;
using veldrum::DateTime;
using veldrum::Locale;

namespace {

// Used when VELDRUM_SEED is not set or is not a number, so a plain run sends the same keys each
// time.
constexpr uint64_t kDefaultSeed = 20260516;
constexpr int kDefaultSequences = 10000;
constexpr int kMaxKeys = 30;

// A fixed day stands in for the clock wherever a date is read, in the widget as well as in the
// checks. Were the two to differ, short years and the expected texts could disagree, and a seed
// would not replay on another day.
const DateTime kToday = veldrum::FromCivil({2024, 3, 5, 14, 25, 0, 0});

// An unset variable gives an empty value, which does not convert, so it falls back just as a
// malformed one does. 0 is a number and is returned: VELDRUM_KEY_SEQUENCES=0 makes every row pass
// without sending a key.
uint64_t EnvNumber(const char* name, uint64_t fallback) {
    const QByteArray value = qgetenv(name);
    bool ok = false;
    const qulonglong n = value.toULongLong(&ok);
    return ok ? n : fallback;
}

struct NamedLocale {
    const char* name;
    Locale locale;
    // Needed because this day is DateTime{}, the same value a text that is no date gives; only
    // comparing the text tells the two apart. It must match the locale's separator, order and year
    // length exactly.
    const char* zeroDate;  // 30 December 1899 as a date field shows it
};

// Plain ASCII; a dot that groups and a comma for decimals with short years;
// separators of three and four UTF-8 bytes, one of them outside the BMP.
const NamedLocale kLocales[] = {
    {"plain", {".", ",", ":", "/", DateOrder::MDY, true}, "12/30/1899"},
    {"comma", {",", ".", ":", ".", DateOrder::DMY, false}, "30.12.99"},
    {"multi-byte",
     {",", "\u202F", "\uA789", "\U0001D110", DateOrder::YMD, true},
     "1899\U0001D11012\U0001D11030"},
};

enum class Kind { Numeric, Time, Date };

// One row of the test per locale. Numeric setups may list several tags, since each gets its own
// field. Time and date setups must list exactly one: keys() has a single pointer for each, and a
// second tag would destroy the field that the first widget was built on.
struct Setup {
    const char* name;
    Kind kind;
    std::vector<int> tags;  // the fields typed into, one after another
    int decimals;
};

// Size fields group their thousands, the others do not; among them are
// maxima shown in exponent form (1024^5 bytes, 8 x 1024^5 bit/s).
const Setup kSetups[] = {
    {"numeric grouped 0",
     Kind::Numeric,
     {veldrum::tag::Bytes, veldrum::tag::MiB, veldrum::tag::TiB},
     0},
    {"numeric grouped 3",
     Kind::Numeric,
     {veldrum::tag::Bytes, veldrum::tag::MiB, veldrum::tag::TiB},
     3},
    {"numeric plain 0",
     Kind::Numeric,
     {veldrum::tag::BitsPerSec, veldrum::tag::Seconds, veldrum::tag::Days},
     0},
    {"numeric plain 3",
     Kind::Numeric,
     {veldrum::tag::BitsPerSec, veldrum::tag::Seconds, veldrum::tag::Days},
     3},
    {"time", Kind::Time, {veldrum::tag::TimeStart}, 0},
    {"date", Kind::Date, {veldrum::tag::DateStart}, 0},
};

// The name serves only the failure message. The text is what the event carries as typed input, and
// is empty for keys that merely move or step.
struct Key {
    QString name;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    QString text;
};

std::vector<Key> Keys(const Locale& locale) {
    std::vector<Key> keys;
    auto add = [&](const QString& name, Qt::Key key, Qt::KeyboardModifiers mods,
                   const QString& text) {
        keys.push_back({name, key, mods, text});
    };
    // Qt's codes for ASCII letters are those of the capitals, so "e" (0x65) is sent as Qt::Key_E
    // (0x45) without Shift and "E" as the same key with Shift. Characters beyond ASCII go out as
    // Key_unknown, leaving the text as the only thing that identifies them.
    auto character = [&](const QString& c) {
        const Qt::Key key = c.size() == 1 && c.at(0).unicode() < 0x80
                                ? static_cast<Qt::Key>(c.at(0).toUpper().unicode())
                                : Qt::Key_unknown;
        // Names are joined with spaces in a failure message, where a bare blank would vanish.
        const QString name = c == QLatin1String(" ") ? QStringLiteral("Space") : c;
        add(name, key, c.size() == 1 && c.at(0).isUpper() ? Qt::ShiftModifier : Qt::NoModifier, c);
    };
    // Sent in every locale, so each field also meets separators that belong to another locale, and
    // letters that mean nothing to it.
    for (const char* c : {".", ",", ":", "/", "-", "+", "E", "e", "a", "x", "T", "t", " "}) {
        character(QString::fromLatin1(c));
    }
    for (const std::string& s : {locale.decimal, locale.thousands, locale.time, locale.date}) {
        const QString c = QString::fromStdString(s);
        // ASCII separators are in the list above already; adding them again would make them more
        // likely. The size is in UTF-16 units: U+1D110 takes two and passes the first test, U+202F
        // takes one and passes the second. Each separator must be non-empty, because its first
        // unit is read here.
        if (c.size() > 1 || c.at(0).unicode() >= 0x80) {
            character(c);
        }
    }
    const Qt::KeyboardModifiers none = Qt::NoModifier;
    add(QStringLiteral("Backspace"), Qt::Key_Backspace, none, QStringLiteral("\b"));
    add(QStringLiteral("Delete"), Qt::Key_Delete, none, QStringLiteral("\x7f"));
    add(QStringLiteral("Left"), Qt::Key_Left, none, {});
    add(QStringLiteral("Right"), Qt::Key_Right, none, {});
    add(QStringLiteral("Home"), Qt::Key_Home, none, {});
    add(QStringLiteral("End"), Qt::Key_End, none, {});
    add(QStringLiteral("Up"), Qt::Key_Up, none, {});
    add(QStringLiteral("Down"), Qt::Key_Down, none, {});
    add(QStringLiteral("Shift+Left"), Qt::Key_Left, Qt::ShiftModifier, {});
    add(QStringLiteral("Shift+End"), Qt::Key_End, Qt::ShiftModifier, {});
    // Both Enter keys are included because they have different Qt codes; keys() treats either as
    // confirming a date.
    add(QStringLiteral("Enter"), Qt::Key_Return, none, QStringLiteral("\r"));
    add(QStringLiteral("KP_Enter"), Qt::Key_Enter, Qt::KeypadModifier, QStringLiteral("\r"));
    add(QStringLiteral("KP_Add"), Qt::Key_Plus, Qt::KeypadModifier, QStringLiteral("+"));
    add(QStringLiteral("KP_Subtract"), Qt::Key_Minus, Qt::KeypadModifier, QStringLiteral("-"));
    return keys;
}

// Kept apart from the other keys so that keys() can weight them. It draws a digit 2 times in 5,
// which gives each digit 4%, while each of the 27 other keys of the plain locale gets about 2.2%.
std::vector<Key> Digits() {
    std::vector<Key> digits;
    for (char c = '0'; c <= '9'; ++c) {
        const QString text(QLatin1Char{c});
        digits.push_back({text, static_cast<Qt::Key>(Qt::Key_0 + (c - '0')), Qt::NoModifier, text});
    }
    return digits;
}

std::string Quoted(const std::string& text) {
    return '"' + text + '"';
}

// -- what a field may show

// While typed, a text may be kept as typed (an exponent, a typed group
// separator): it reads within the limits, and Enter shows that same value in
// the field's form. After leaving, the text is in that form.
std::optional<std::string> CheckNumeric(const veldrum::NumericField& field, bool leaving) {
    const Locale& locale = field.FieldLocale();
    const long double typed = veldrum::NumericValue(field.Text(), locale);
    // Written as a negated range so that NaN fails too: every comparison with NaN is false, and
    // testing for below 0 or above the maximum would let it through.
    if (!(typed >= 0 && typed <= field.Maximum())) {
        return "text " + Quoted(field.Text()) + " reads outside the limits";
    }
    const veldrum::Typing finished = veldrum::FinishNumeric(field.Text(), field.Settings(), locale);
    // Leaving has already finished the text, so finishing it once more must change nothing.
    if (leaving && finished.text != field.Text()) {
        return "text " + Quoted(field.Text()) + " is left as typed";
    }
    const std::string& text = finished.text;
    // Finishing may choose its own number of decimals; formatting with the field's setting in that
    // case would report a difference that is not an error.
    const int decimals = finished.decimals.value_or(field.Decimals());
    const auto value = veldrum::TryParseNumber(text, locale);
    if (!value) {
        return "text " + Quoted(text) + " does not parse";
    }
    const std::string again =
        veldrum::FormatNumber(*value, decimals, field.Info().thousands, locale);
    if (again != text) {
        return "text " + Quoted(text) + " is written " + Quoted(again);
    }
    // An exact comparison is meant, since both values come from reading text. If 1e3 finishes as
    // 1,000, both read 1000 and pass; a finish that rounded digits away would be caught here.
    if (*value != typed) {
        return "text " + Quoted(field.Text()) + " shows as " + Quoted(text);
    }
    if (*value < 0 || *value > field.Maximum()) {
        return "text " + Quoted(text) + " is outside the limits";
    }
    return std::nullopt;
}

// No key makes an hour of 24 to 29, so no unparsed text is ever left standing.
std::optional<std::string> CheckTime(const veldrum::TimeField& field) {
    const std::string& text = field.Text();
    const Locale& locale = field.FieldLocale();
    if (!veldrum::ParseTime(text, locale)) {
        return "text " + Quoted(text) + " does not parse";
    }
    // Formats what the field reads, not the parse result above, so text and Read() are tied
    // together as well.
    const std::string again = veldrum::FormatTime(field.Read(), locale);
    if (again != text) {
        return "text " + Quoted(text) + " is written " + Quoted(again);
    }
    // As this runs after every key, a typed time has to reach the stored value at once, not only
    // on leaving.
    if (field.Read() != field.Stored()) {
        return "text " + Quoted(text) + " is not the stored time";
    }
    return std::nullopt;
}

// Blank, or digits and blanks at the digit positions with every separator in
// its place.
std::optional<std::string> CheckDate(const veldrum::DateField& field) {
    const std::string& text = field.Text();
    if (text.empty()) {
        return std::nullopt;
    }
    const Locale& locale = field.FieldLocale();
    const DateLayout layout = veldrum::LayoutOf(locale);
    // Layout positions count characters, so the text is compared as code points. 1899, 12 and 30
    // joined by U+1D110 are 10 code points, but 12 UTF-16 units and 16 UTF-8 bytes.
    const QList<uint> chars = QString::fromStdString(text).toUcs4();
    const QList<uint> sep = QString::fromStdString(locale.date).toUcs4();
    // Must come before the loops below, which index up to the layout's length and take the first
    // character of the separator.
    if (chars.size() != layout.length || sep.size() != 1) {
        return "text " + Quoted(text) + " has not the layout's length";
    }
    // Positions that no part covers are separators. In 12/30/1899 the digits stand at 0-1, 3-4 and
    // 6-9, which leaves 2 and 5 for the slash.
    std::vector<bool> digit(static_cast<size_t>(layout.length), false);
    for (const auto& slot : layout.parts) {
        for (int i = slot.start; i < slot.start + slot.length; ++i) {
            digit[static_cast<size_t>(i)] = true;
        }
    }
    for (int i = 0; i < layout.length; ++i) {
        const uint c = chars[i];
        const bool ok =
            digit[static_cast<size_t>(i)] ? (c == ' ' || (c >= '0' && c <= '9')) : c == sep.front();
        if (!ok) {
            return "text " + Quoted(text) + " has a wrong character at " + std::to_string(i);
        }
    }
    return std::nullopt;
}

// A whole date that reads as a day shows as that day again; a four-digit
// year below 100 is the one exception, read into the current century.
std::optional<std::string> CheckDateRoundTrip(const veldrum::DateField& field) {
    const std::string& text = field.Text();
    const Locale& locale = field.FieldLocale();
    if (text.empty() || text.find(' ') != std::string::npos) {
        return std::nullopt;
    }
    const DateTime read = field.Read(kToday);
    // Either the text is no date or it is 30 December 1899; the two cannot be told apart by value,
    // so neither is compared here.
    if (read == DateTime{}) {
        return std::nullopt;
    }
    const DateLayout layout = veldrum::LayoutOf(locale);
    const auto& year = layout.Of(veldrum::DatePart::Year);
    const QString shown = QString::fromStdString(text);
    const QList<uint> chars = shown.toUcs4();
    int typedYear = 0;
    for (int i = year.start; i < year.start + year.length; ++i) {
        typedYear = typedYear * 10 + static_cast<int>(chars[i] - '0');
    }
    // 0024 gives 24 and is skipped, 0100 gives 100 and is compared. Two-digit years are compared
    // whatever their value.
    if (year.length == 4 && typedYear < 100) {
        return std::nullopt;
    }
    const std::string again = veldrum::FormatDate(read, locale);
    if (again != text) {
        return "text " + Quoted(text) + " reads as the day " + Quoted(again);
    }
    return std::nullopt;
}

}  // namespace

class RandomKeysTest : public QObject {
    Q_OBJECT

  private slots:
    // Six setups times three locales make 18 rows, such as "numeric grouped 0, plain". The indices
    // also feed the seed, so reordering or inserting entries in either table changes the keys that
    // a given seed produces.
    void keys_data() {
        QTest::addColumn<int>("setup");
        QTest::addColumn<int>("localeIndex");
        for (int s = 0; s < int(std::size(kSetups)); ++s) {
            for (int l = 0; l < int(std::size(kLocales)); ++l) {
                QTest::addRow("%s, %s", kSetups[s].name, kLocales[l].name) << s << l;
            }
        }
    }

    // Each sequence picks a widget, perhaps writes a new value, enters by tab or click, sends up
    // to kMaxKeys keys with a check after each, then moves the focus away and checks again. Fields
    // and widgets live for the whole row, so state carries over from one sequence to the next.
    void keys() {
        QFETCH(int, setup);
        QFETCH(int, localeIndex);
        const Setup& config = kSetups[setup];
        const Locale& locale = kLocales[localeIndex].locale;

        const uint64_t seed = EnvNumber("VELDRUM_SEED", kDefaultSeed);
        const auto perKind =
            static_cast<int>(EnvNumber("VELDRUM_KEY_SEQUENCES", kDefaultSequences));
        const int locales = int(std::size(kLocales));
        // Rounded up, so the default of 10,000 gives (10000 + 2) / 3 = 3334 sequences in each row.
        const int sequences = (perKind + locales - 1) / locales;
        // Each row has its own stream, so one row replays alone.
        std::seed_seq seq{seed, uint64_t(setup), uint64_t(localeIndex)};
        // Every choice in the row is drawn from this one engine. Adding, dropping or moving a draw
        // shifts all later ones, and seeds noted from earlier failures then replay something else.
        // The distributions also differ between standard libraries.
        std::mt19937_64 random(seq);
        // Gives 0 to n - 1. n must be at least 1, as n - 1 would wrap around for 0.
        auto below = [&](size_t n) {
            return std::uniform_int_distribution<size_t>(0, n - 1)(random);
        };

        // One window with a line edit to leave to and a widget per field.
        std::vector<std::unique_ptr<veldrum::NumericField>> numerics;
        std::unique_ptr<veldrum::TimeField> time;
        std::unique_ptr<veldrum::DateField> date;
        QWidget window;
        auto* layout = new QVBoxLayout(&window);
        auto* other = new QLineEdit(&window);
        layout->addWidget(other);
        std::vector<QWidget*> widgets;
        for (int tag : config.tags) {
            // The result is dereferenced at once, so every tag in kSetups must exist in the field
            // table.
            const veldrum::FieldInfo& info = *veldrum::FindField(tag);
            QWidget* widget = nullptr;
            switch (config.kind) {
                case Kind::Numeric:
                    numerics.push_back(std::make_unique<veldrum::NumericField>(info, locale));
                    numerics.back()->SetDecimals(config.decimals);
                    widget = new veldrum::ui::NumericEdit(*numerics.back(), &window);
                    break;
                case Kind::Time:
                    time = std::make_unique<veldrum::TimeField>(info, locale);
                    widget = new veldrum::ui::TimeEdit(*time, &window);
                    break;
                case Kind::Date:
                    date = std::make_unique<veldrum::DateField>(info, locale);
                    widget = new veldrum::ui::DateEdit(
                        *date, [] { return kToday; }, &window);
                    break;
            }
            widget->setFixedSize(130, 21);
            layout->addWidget(widget);
            widgets.push_back(widget);
        }
        window.show();
        window.activateWindow();
        // A widget only gets keyboard focus in an active window; without this wait, the focus
        // checks below could fail for reasons unrelated to the fields.
        QVERIFY(QTest::qWaitForWindowActive(&window));

        const std::vector<Key> keys = Keys(locale);
        const std::vector<Key> digits = Digits();

        long keysSent = 0;
        // Outlives the sequences because the date field does: text that is no date may have to
        // give way to a date shown several sequences earlier.
        std::string lastDate;  // the last text of the date field that read as a date
        for (int n = 0; n < sequences; ++n) {
            const size_t which = below(widgets.size());
            QWidget* widget = widgets[which];
            // Covers both kinds of widget, one that contains a line edit and one that is itself a
            // line edit.
            QLineEdit* line = widget->findChild<QLineEdit*>();
            if (line == nullptr) {
                line = qobject_cast<QLineEdit*>(widget);
            }
            QVERIFY(line != nullptr);
            // The casts give the three branches a common type, which the conditional operator
            // needs.
            const veldrum::Field& field =
                config.kind == Kind::Numeric ? static_cast<const veldrum::Field&>(*numerics[which])
                : config.kind == Kind::Time  ? static_cast<const veldrum::Field&>(*time)
                                             : static_cast<const veldrum::Field&>(*date);

            // Half the time a new value, else what the last sequence left.
            if (below(2) == 0) {
                switch (config.kind) {
                    case Kind::Numeric: {
                        veldrum::NumericField& f = *numerics[which];
                        const long double max = f.Maximum();
                        // The edges, a whole number spread evenly up to the maximum, and a number
                        // whose exponent is spread evenly, so that 0.001 to 0.01 is as likely as
                        // 10^9 to 10^10. The last can exceed a maximum of 1024^5 (about 1.13 x
                        // 10^15), so Write also meets values out of range.
                        const long double values[] = {
                            0,
                            max,
                            max - 1,
                            std::floor(std::uniform_real_distribution<double>(0, 1)(random) *
                                       static_cast<double>(max)),
                            std::pow(10.0L, std::uniform_real_distribution<double>(-4, 16)(random)),
                        };
                        f.Write(values[below(std::size(values))]);
                        break;
                    }
                    case Kind::Time: {
                        // Day 0, 40000 or 80000 with a time in whole seconds. A day other than 0
                        // lets CheckTime notice a field whose Read() and Stored() disagree about
                        // the date part.
                        const int64_t day = int64_t(below(3)) * 40000 * veldrum::kMsPerDay;
                        time->Write(below(4) == 0 ? DateTime{}
                                                  : DateTime{day + int64_t(below(86400)) * 1000});
                        break;
                    }
                    case Kind::Date:
                        if (below(3) == 0) {
                            date->Write(DateTime{});
                        } else {
                            // Whole days counted from 30 December 1899. The top of the range lies
                            // beyond the year 9999, more than a four-digit year can show.
                            date->Write(DateTime{int64_t(below(3'000'000)) * veldrum::kMsPerDay});
                        }
                        break;
                }
            }
            const std::string startText = field.Text();
            // 30 December 1899 is the date-time 0, which is also what no date
            // reads as; written out, it is a date.
            auto readsAsDate = [&](const std::string& text) {
                return date != nullptr &&
                       (veldrum::ParseDate(text, date->FieldLocale(), kToday) != DateTime{} ||
                        text == kLocales[localeIndex].zeroDate);
            };
            // A start text that is no date leaves lastDate alone: the field is expected to
            // remember its last date even then.
            if (readsAsDate(startText)) {
                lastDate = startText;
            }

            // Entering by keyboard selects all; a click leaves the caret anywhere.
            const bool byMouse = below(2) == 0;
            widget->setFocus(byMouse ? Qt::MouseFocusReason : Qt::TabFocusReason);
            if (byMouse) {
                // Comes after setFocus, so that the caret is placed last and nothing done on
                // gaining focus overrides it. A text of n units has n + 1 caret places, hence the
                // + 1.
                line->setCursorPosition(int(below(size_t(line->text().size()) + 1)));
            }
            QVERIFY(widget->hasFocus());

            QStringList sent;
            // QFAIL returns from this lambda only, so every caller must return from keys() itself.
            auto fail = [&](const std::string& what) {
                const QString message =
                    QStringLiteral(
                        "seed %1, sequence %2, field %3, from \"%4\" (%5), keys [%6]: %7")
                        .arg(seed)
                        .arg(n)
                        .arg(QString::fromUtf8(field.Name().data(), qsizetype(field.Name().size())))
                        .arg(QString::fromStdString(startText))
                        .arg(byMouse ? QStringLiteral("clicked") : QStringLiteral("tabbed"))
                        .arg(sent.join(QStringLiteral(" ")))
                        .arg(QString::fromStdString(what));
                QFAIL(qPrintable(message));
            };
            auto check = [&](bool leaving) -> std::optional<std::string> {
                if (line->text() != QString::fromStdString(field.Text())) {
                    return "widget shows \"" + line->text().toStdString() + "\", field holds " +
                           Quoted(field.Text());
                }
                switch (config.kind) {
                    case Kind::Numeric:
                        return CheckNumeric(*numerics[which], leaving);
                    case Kind::Time:
                        return CheckTime(*time);
                    case Kind::Date:
                        // Goes first because CheckDateRoundTrip relies on the shape it
                        // establishes. The round trip waits until leaving, as a date may be half
                        // typed before that.
                        if (auto error = CheckDate(*date)) {
                            return error;
                        }
                        return leaving ? CheckDateRoundTrip(*date) : std::nullopt;
                }
                return std::nullopt;
            };

            const size_t count = 1 + below(kMaxKeys);
            for (size_t k = 0; k < count; ++k) {
                const Key& key =
                    below(5) < 2 ? digits[below(digits.size())] : keys[below(keys.size())];
                sent << key.name;
                // Looked up anew for each key, so a key that moved the focus is noticed before the
                // next one is sent.
                QWidget* target = QApplication::focusWidget();
                if (target != widget) {
                    fail("the key went to another widget");
                    return;
                }
                const std::string before = field.Text();
                // Press and release are delivered before this returns, so the field can be
                // examined straight away.
                QTest::sendKeyEvent(QTest::Click, target, key.key, key.text, key.modifiers);
                ++keysSent;
                // Enter confirms a date as leaving does.
                const bool enter = key.key == Qt::Key_Return || key.key == Qt::Key_Enter;
                if (config.kind == Kind::Date && enter) {
                    // Enter on a text that is no date must bring back lastDate. With 12/30/1899
                    // shown last, pressing Enter on a partly erased date has to restore
                    // 12/30/1899.
                    if (!readsAsDate(before) && field.Text() != lastDate) {
                        fail("Enter left " + Quoted(field.Text()) + ", not the last date " +
                             Quoted(lastDate));
                        return;
                    }
                    if (readsAsDate(field.Text())) {
                        // Takes the text after Enter, not the one before, since confirming may
                        // rewrite it in the field's own form.
                        lastDate = field.Text();
                    }
                }
                if (auto error = check(false)) {
                    fail(*error);
                    return;
                }
            }

            // Copied before the focus moves, because leaving may replace the text and the expected
            // result is worked out from what was typed.
            const std::string typed = field.Text();
            other->setFocus(Qt::TabFocusReason);
            if (widget->hasFocus()) {
                fail("the field kept the focus");
                return;
            }
            if (auto error = check(true)) {
                fail("after leaving: " + *error);
                return;
            }
            // A date is shown as it reads, in the field's own form; a text
            // that is no date gives way to the last date the field showed.
            if (config.kind == Kind::Date) {
                const veldrum::Locale& locale = date->FieldLocale();
                // 30 December 1899 takes the first branch as well, so FormatDate has to write
                // DateTime{} as that day, not as a blank.
                const std::string expected =
                    readsAsDate(typed)
                        ? veldrum::FormatDate(veldrum::ParseDate(typed, locale, kToday), locale)
                        : lastDate;
                if (field.Text() != expected) {
                    fail("leaving changed the text from " + Quoted(typed) + " to " +
                         Quoted(field.Text()) + ", not to " + Quoted(expected));
                    return;
                }
                lastDate = expected;
            }
        }
        // Reached only when the whole row has passed; the key count shows how much was really
        // exercised.
        qInfo("%d sequences, %ld keys", sequences, keysSent);
    }
};

// Supplies main() with the QApplication that widgets need. The moc output is included after it
// because a class with Q_OBJECT is defined in this source file, not in a header.
QTEST_MAIN(RandomKeysTest)
#include "tst_random_keys.moc"
