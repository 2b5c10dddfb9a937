// SPDX-FileCopyrightText: 2026 The Veldrum developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "driver.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QGroupBox>
#include <QHelpEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QMimeData>
#include <QPushButton>
#include <QTest>
#include <QThread>
#include <QTimeZone>
#include <QToolTip>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>
#include <stdexcept>

#include "calc/field_table.h"
#include "ui/clock.h"
#include "ui/core_text.h"
#include "ui/field_notice.h"
#include "ui/layout.h"
#include "ui/system_locale.h"

namespace veldrum::drive {
namespace {

using ui::Text;

// Plays a list of parsed commands against the main window, prints a line for a check that fails
// and ends the program with the totals. A zero single-shot timer fires Step, which first lets
// Settling wait for windows and boxes, then has Execute carry out one command; after the last one
// Finish closes what is still open and exits. The timer is started before a command runs, so the
// script goes on inside the nested loop of a message box the command opened. An application-wide
// event filter notes boxes as they show and hide, for Settling to work from.
QString Lit(const char* s) {
    return QString::fromLatin1(s);
}

// Flushes after each line, so a reader on a pipe gets it at once and not when the buffer fills.
void Print(const QString& s) {
    std::fputs((s + QLatin1Char('\n')).toUtf8().constData(), stdout);
    std::fflush(stdout);
}

void PrintError(const QString& s) {
    std::fputs((s + QLatin1Char('\n')).toUtf8().constData(), stderr);
    std::fflush(stderr);
}

// A box's text on one line, as `show` prints it and `expect-box` compares it.
QString Escaped(QString text) {
    text.replace(QLatin1Char('\r'), Lit("\\r"));
    text.replace(QLatin1Char('\n'), Lit("\\n"));
    return text;
}

QString Quoted(const QString& s) {
    return QLatin1Char('"') + s + QLatin1Char('"');
}

// 1 inside the application's own exec(), and one more for each loop nested in it, such as a modal
// box's.
int LoopLevel() {
    return QThread::currentThread()->loopLevel();
}

// `throw TEXT` posts this event; its handler throws, so the exception leaves
// through the application's notify() exactly as one from a window handler.
class ThrowEvent : public QEvent {
  public:
    // The function-local static registers the number once; sender and receiver must both get it
    // from here, or the handler would not know the event.
    static QEvent::Type Kind() {
        static const auto kind = static_cast<QEvent::Type>(QEvent::registerEventType());
        return kind;
    }
    explicit ThrowEvent(QString message) : QEvent(Kind()), message_(std::move(message)) {}
    const QString& message() const { return message_; }

  private:
    QString message_;
};

class Thrower : public QObject {
  public:
    using QObject::QObject;

    // The type is compared before the cast, as only a ThrowEvent carries a message; other events
    // take QObject's usual way.
    bool event(QEvent* e) override {
        if (e->type() == ThrowEvent::Kind()) {
            throw std::runtime_error(static_cast<ThrowEvent*>(e)->message().toStdString());
        }
        return QObject::event(e);
    }
};

}  // namespace

// Needs an existing QApplication, since the filter is installed on it. The Thrower is a child of
// the driver and is deleted with it. No command runs until Begin.
Driver::Driver(std::vector<Command> commands)
    : commands_(std::move(commands)), thrower_(new Thrower(this)) {
    stepTimer_.setSingleShot(true);
    // A zero timer fires once the posted events are delivered, so an event a
    // command posts (the thrown exception) is handled before the next command.
    stepTimer_.setInterval(0);
    connect(&stepTimer_, &QTimer::timeout, this, &Driver::Step);
    qApp->installEventFilter(this);
}

// The body runs before the members are destroyed. Destroying the window still sends events through
// the application, and the filter must not see them with its own members half gone.
Driver::~Driver() {
    qApp->removeEventFilter(this);
}

// Only arms the timer, so the first command runs from the event loop and not inside this call.
void Driver::Begin() {
    stepTimer_.start();
}

// Sees the events of all the application's widgets but acts on message boxes alone, and returns
// false so that each event still reaches its receiver.
bool Driver::eventFilter(QObject* watched, QEvent* event) {
    if (auto* box = qobject_cast<QMessageBox*>(watched)) {
        if (event->type() == QEvent::Show) {
            boxesSinceShow_.push_back({box->windowTitle(), box->text()});
            // exec() shows the box, then runs its loop one level deeper.
            boxLoopLevels_[box] = LoopLevel() + 1;
            boxToActivate_ = box;
        } else if (event->type() == QEvent::Hide) {
            // However the box was closed (dismiss, Enter, Escape), the next
            // command waits until its loop has ended and the window is back.
            settleAfterBox_ = true;
            // A box opened from level 1 was noted with level 2, so the wait lasts while
            // LoopLevel() is 2 or more. A box with no note gives 0, which Settling takes as
            // nothing to wait for.
            waitBelowLevel_ = boxLoopLevels_.value(box, 0);
            boxLoopLevels_.remove(box);
        }
    }
    return false;
}

// Tells whether the next command must still wait. It looks in turn at a new box's activation, a
// closed box's loop and the main window's return to the front; a true from any of them makes Step
// start the timer and ask again.
bool Driver::Settling() {
    // Window activation arrives as a window system event, a few loop passes
    // later; a bounded wait keeps a platform that never activates from
    // stalling the run.
    constexpr int kMaxTries = 1000;
    // The count covers all the waits before one command together, and Step sets it back to 0. Once
    // it is used up the command runs whatever the state.
    if (settleTries_ >= kMaxTries) {
        return false;
    }
    ++settleTries_;
    // A box that just opened takes the keyboard once it is active, as it
    // would for a person looking at it.
    if (boxToActivate_ != nullptr && boxToActivate_->isVisible() &&
        QApplication::activeWindow() != boxToActivate_) {
        return true;
    }
    // The box is active or no longer visible. Forgetting it keeps a later change of the active
    // window from starting this wait again.
    boxToActivate_ = nullptr;
    // The code behind a closed box has to run on before the next command; an
    // outer box's loop cannot end while an inner box is still open, though.
    if (waitBelowLevel_ > 1 && LoopLevel() >= waitBelowLevel_ && OpenBox() == nullptr) {
        return true;
    }
    // With an outer box at level 2 and an inner one at 3, closing the inner leaves the outer open,
    // so OpenBox() is not null and the wait ends here at once.
    waitBelowLevel_ = 0;
    // When a box closes, a window manager gives the window behind it the
    // focus again; the offscreen platform has none, so the driver asks for it.
    if (settleAfterBox_ && window_ != nullptr && window_->isVisible() &&
        !window_->isActiveWindow() && QApplication::activeModalWidget() == nullptr) {
        const QWidget* active = QApplication::activeWindow();
        // Asked for once in each wait, and only when no other visible window is active; later
        // passes just wait for the activation to arrive.
        if (!activationAsked_ && (active == nullptr || !active->isVisible())) {
            activationAsked_ = true;
            window_->activateWindow();
        }
        return true;
    }
    return false;
}

// Runs at most one command for each firing of the timer. It can be entered again while an earlier
// Execute is still on the stack, when that command's message box runs its loop.
void Driver::Step() {
    if (Settling()) {
        stepTimer_.start();
        return;
    }
    // Settling may have given up with some of these still set. They are cleared before Execute and
    // not after it, because the command itself can open or close a box and set them for the next
    // wait.
    boxToActivate_ = nullptr;
    waitBelowLevel_ = 0;
    settleAfterBox_ = false;
    activationAsked_ = false;
    settleTries_ = 0;
    // Also the way out after a fatal error, which moves next_ to the end.
    if (next_ >= commands_.size()) {
        Finish();
        return;
    }
    // next_ moves on before the command runs, so a nested Step takes the following command and not
    // this one again. The reference stays good meanwhile, as commands_ does not change after
    // construction.
    const Command& c = commands_[next_++];
    line_ = c.line;
    // Started before Execute, which may not return until a box is closed: the commands that
    // inspect and dismiss that box are run by this timer from the box's loop.
    stepTimer_.start();
    if (!Execute(c)) {
        // Skips the rest of the script. The program does not exit here, since boxes may still be
        // open; the next steps lead to Finish.
        next_ = commands_.size();
        PrintError(Lit("line ") + QString::number(line_) + Lit(": ") + fatal_);
        stepTimer_.start();
    }
}

// Closes one modal window a call and starts the timer again, so nested boxes unwind from the
// innermost outwards over several steps. Only when none is left does it set the exit code: 2 after
// a fatal error, 1 after failed checks, otherwise 0.
void Driver::Finish() {
    // A box left open would keep its loop, and the program, running.
    if (QWidget* modal = QApplication::activeModalWidget()) {
        // A box left open counts as a failure, two of them as two. After a fatal error they are
        // closed without a word, as the commands that would have dismissed them were skipped.
        if (fatal_.isEmpty()) {
            ++failed_;
            const auto* box = qobject_cast<QMessageBox*>(modal);
            Print(Lit("line ") + QString::number(line_) +
                  Lit(": the script ends with a box open: ") +
                  (box != nullptr ? box->windowTitle() + QLatin1Char('\t') + Escaped(box->text())
                                  : modal->windowTitle()));
        }
        // reject() ends the loop of a dialog's exec(); any other modal widget can only be asked to
        // close.
        if (auto* dialog = qobject_cast<QDialog*>(modal)) {
            dialog->reject();
        } else {
            modal->close();
        }
        stepTimer_.start();
        return;
    }
    if (!fatal_.isEmpty()) {
        QCoreApplication::exit(2);
        return;
    }
    Print(QString::number(passed_) + Lit(" passed, ") + QString::number(failed_) + Lit(" failed"));
    QCoreApplication::exit(failed_ > 0 ? 1 : 0);
}

// Returns false so that a command can end with `return Fatal(...)`. It only stores the message;
// Step prints it with the line number.
bool Driver::Fatal(const QString& message) {
    fatal_ = message;
    return false;
}

// Carries out one command. False means the script cannot go on, and fatal_ then holds the reason;
// a failed check is only counted and still returns true.
bool Driver::Execute(const Command& c) {
    // Names the commands that work without a window. A new op needs the window unless it is added
    // here.
    const bool needsWindow = c.op != Op::Clock && c.op != Op::Zone && c.op != Op::LocaleNamed &&
                             c.op != Op::LocaleCustom && c.op != Op::Start && c.op != Op::Throw &&
                             c.op != Op::Dismiss && c.op != Op::ExpectBox;
    if (needsWindow && window_ == nullptr) {
        return Fatal(Lit("there is no window yet; `start` comes first"));
    }
    QWidget* w = nullptr;
    // Commands whose name must be an existing control. A new op that uses w has to be listed, or w
    // is null in its case. `show` without a name leaves w null on purpose, and expect-focus does
    // its own lookup because it also accepts `none` and `box`.
    if (c.op == Op::Focus || c.op == Op::Click || c.op == Op::DoubleClick || c.op == Op::Expect ||
        c.op == Op::ExpectState || c.op == Op::ExpectNear || c.op == Op::Drop || c.op == Op::Menu ||
        c.op == Op::ExpectTip || (c.op == Op::Show && !c.name.isEmpty())) {
        w = Control(c.name);
        if (w == nullptr) {
            return Fatal(Lit("unknown control ") + Quoted(c.name));
        }
    }

    switch (c.op) {
        case Op::Clock:
            // The window reads clock_ through the function given to it at `start`, so the new time
            // holds from the next time it asks.
            clock_ = c.clock;
            return true;
        case Op::Zone:
            if (!QTimeZone(c.name.toLatin1()).isValid()) {
                return Fatal(Lit("unknown time zone ") + Quoted(c.name));
            }
            // Before `start` the zone is only kept; Start hands it to the new window.
            zone_ = c.name.toLatin1();
            if (window_ != nullptr) {
                window_->SetZone(ui::NamedZone(zone_));
            }
            return true;
        case Op::LocaleNamed:
        case Op::LocaleCustom: {
            if (window_ != nullptr) {
                return Fatal(Lit("the locale is set before `start` only"));
            }
            if (c.op == Op::LocaleCustom) {
                // Replaces the calculator's separators and date order but leaves qtLocale_ as it
                // was.
                locale_ = c.locale;
                return true;
            }
            const QLocale named(c.name);
            // QLocale falls back to the C locale for a name it does not know, so C under any other
            // name means an unknown one.
            if (named.language() == QLocale::C && c.name != Lit("C")) {
                return Fatal(Lit("unknown locale ") + Quoted(c.name));
            }
            locale_ = ui::FromQLocale(named);
            qtLocale_ = named;
            return true;
        }
        case Op::Start: {
            if (window_ != nullptr) {
                return Fatal(Lit("the window is already started"));
            }
            // Waiting spins the event loop; the next command must not run in it.
            stepTimer_.stop();
            window_ = std::make_unique<ui::TfrmMain>(qtLocale_, locale_, [this] { return clock_; });
            window_->SetZone(ui::NamedZone(zone_));
            window_->show();
            if (!QTest::qWaitForWindowActive(window_.get())) {
                // Counted as a failure but not fatal: the script goes on with the window as it is.
                ++failed_;
                Print(Lit("line ") + QString::number(c.line) +
                      Lit(": the window did not become active"));
            }
            stepTimer_.start();
            return true;
        }
        case Op::Focus: {
            if (BlockedByBox(w)) {
                return true;
            }
            // The policy that counts is that of the widget at the end of the proxy chain.
            // setFocus() below is still called on w, as Qt follows the proxies itself. A control
            // that Tab cannot reach leaves the focus where it was.
            QWidget* target = w;
            while (target->focusProxy() != nullptr) {
                target = target->focusProxy();
            }
            // Keyboard navigation reaches only what takes the focus by Tab.
            if ((target->focusPolicy() & Qt::TabFocus) != 0) {
                w->setFocus(Qt::TabFocusReason);
            }
            return true;
        }
        case Op::Tab:
            SendKey({Qt::Key_Tab, Qt::NoModifier, Lit("\t")});
            return true;
        case Op::Backtab:
            // Qt delivers Shift+Tab as Key_Backtab with the Shift modifier, not as Key_Tab.
            SendKey({Qt::Key_Backtab, Qt::ShiftModifier, QString()});
            return true;
        case Op::Type:
            // Split by code points, so a character outside the basic plane is one keystroke and
            // not two surrogate halves. SendKey looks for the target each time, so typing follows
            // the focus if it moves midway.
            for (const char32_t ch : c.text.toUcs4()) {
                SendKey(KeyForCharacter(ch));
            }
            return true;
        case Op::Paste:
            QGuiApplication::clipboard()->setText(c.text);
            SendKey(c.key);
            return true;
        case Op::Key:
            SendKey(c.key);
            return true;
        case Op::Drop: {
            if (BlockedByBox(w)) {
                return true;
            }
            // What a drag from another program delivers at the control's centre.
            QMimeData data;
            // The data can live on the stack because sendEvent() returns only after the handler
            // has run.
            data.setText(c.text);
            const QPoint centre = w->rect().center();
            const Qt::DropActions offered = Qt::CopyAction | Qt::MoveAction;
            QDragEnterEvent enter(centre, offered, &data, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(w, &enter);
            // A control that refuses the enter event gets no drop, only a leave. Once it has
            // accepted, the drop follows whatever it answers to the move.
            if (enter.isAccepted()) {
                QDragMoveEvent move(centre, offered, &data, Qt::LeftButton, Qt::NoModifier);
                QApplication::sendEvent(w, &move);
                QDropEvent drop(centre, offered, &data, Qt::LeftButton, Qt::NoModifier);
                QApplication::sendEvent(w, &drop);
            } else {
                QDragLeaveEvent leave;
                QApplication::sendEvent(w, &leave);
            }
            // The field takes the text from the event loop; the next command
            // comes after that.
            stepTimer_.stop();
            // The timer Step had started was stopped above, as it could fire ahead of what the
            // drop has queued. This one is queued after that work and only then starts the steps
            // again.
            QTimer::singleShot(0, this, [this] { stepTimer_.start(); });
            return true;
        }
        case Op::Click:
        case Op::DoubleClick: {
            if (BlockedByBox(w)) {
                return true;
            }
            // The platform delivers the click to the innermost widget there.
            const QPoint centre = w->rect().center();
            // Example: a control of 200 by 30 pixels has its centre at (99, 14); a child placed at
            // (90, 5) gets the click at (9, 9) in its own coordinates. Without a child there, the
            // control takes the click itself.
            QWidget* target = w->childAt(centre);
            const QPoint at = target != nullptr ? target->mapFrom(w, centre) : centre;
            if (target == nullptr) {
                target = w;
            }
            if (c.op == Op::Click) {
                QTest::mouseClick(target, Qt::LeftButton, Qt::NoModifier, at);
            } else {
                // What a real double click sends: press, release, double click, release.
                QTest::mousePress(target, Qt::LeftButton, Qt::NoModifier, at);
                QTest::mouseRelease(target, Qt::LeftButton, Qt::NoModifier, at);
                QTest::mouseDClick(target, Qt::LeftButton, Qt::NoModifier, at);
                QTest::mouseRelease(target, Qt::LeftButton, Qt::NoModifier, at);
            }
            return true;
        }
        case Op::Dismiss: {
            QMessageBox* box = OpenBox();
            if (box == nullptr) {
                return Fatal(Lit("dismiss: no message box is open"));
            }
            QAbstractButton* ok = box->button(QMessageBox::Ok);
            if (ok == nullptr) {
                ok = box->defaultButton();
            }
            if (ok == nullptr) {
                return Fatal(Lit("dismiss: the box has no OK button"));
            }
            // The click hides the box, and the event filter turns that into a wait for the box's
            // loop to end before the next command.
            QTest::mouseClick(ok, Qt::LeftButton);
            return true;
        }
        case Op::Show:
            if (w != nullptr) {
                Print(ControlLine(c.name, w));
                return true;
            }
            for (const QString& name : ControlOrder()) {
                Print(ControlLine(name, Control(name)));
            }
            Print(Lit("focus\t") + FocusName());
            if (!ui::FieldNoticeText().isEmpty()) {
                Print(Lit("notice\t") + Escaped(ui::FieldNoticeText()));
            }
            for (const Box& box : boxesSinceShow_) {
                Print(Lit("box\t") + box.title + QLatin1Char('\t') + Escaped(box.text));
            }
            // Cleared so that the next full `show` lists only newer boxes. `show` with a name
            // returns earlier and leaves the list alone.
            boxesSinceShow_.clear();
            return true;
        case Op::Expect: {
            const QString found = ControlText(w);
            Check(c, found == c.text, Quoted(c.text), Quoted(found));
            return true;
        }
        case Op::ExpectState: {
            const auto state = [](bool on) { return on ? Lit("enabled") : Lit("disabled"); };
            Check(c, w->isEnabled() == c.enabled, state(c.enabled), state(w->isEnabled()));
            return true;
        }
        case Op::ExpectFocus: {
            // `none` and `box` are answers of FocusName and not controls. Any other unknown name
            // stops the script, so a misspelt one does not pass for a plain mismatch.
            if (c.name != Lit("none") && c.name != Lit("box") && Control(c.name) == nullptr) {
                return Fatal(Lit("unknown control ") + Quoted(c.name));
            }
            const QString found = FocusName();
            Check(c, found == c.name, c.name, found);
            return true;
        }
        case Op::ExpectBox: {
            QStringList open;
            bool seen = false;
            // Looks at all visible boxes and not just the active one, so a box behind another
            // still matches. The informative text is compared only when the command gives one, but
            // the failure line shows it in any case.
            for (QWidget* top : QApplication::topLevelWidgets()) {
                auto* box = qobject_cast<QMessageBox*>(top);
                if (box != nullptr && box->isVisible()) {
                    const QString text = Escaped(box->text());
                    const QString detail = Escaped(box->informativeText());
                    open << Quoted(box->windowTitle() + Lit("<TAB>") + text + Lit("<TAB>") +
                                   detail);
                    seen = seen || (box->windowTitle() == c.title && text == c.text &&
                                    (!c.detail || detail == *c.detail));
                }
            }
            Check(c, seen, Quoted(c.title + Lit("<TAB>") + c.text) + Lit(" open"),
                  open.isEmpty() ? Lit("no box open") : open.join(Lit(", ")));
            return true;
        }
        case Op::ExpectNotice: {
            const QString found = ui::FieldNoticeText();
            Check(c, found == c.text, c.text.isEmpty() ? Lit("no notice") : Quoted(c.text),
                  found.isEmpty() ? Lit("no notice") : Quoted(found));
            return true;
        }
        case Op::ExpectNear: {
            // The field's number without its grouping, in the C locale the
            // scripts run in unless they set another.
            QString shown = ControlText(w);
            shown.remove(QLatin1Char(','));
            bool number = false;
            // Example: 1,234.568 reads as 1234.568; against an expected 1234.5678 it is off by
            // 0.0002, within the slack of about 0.001. The relative part matters for large values:
            // at 1e12 it allows about 1000. An empty field is no number and fails.
            const double found = shown.toDouble(&number);
            // Its text rounds to 3 decimals.
            const double slack = 0.001 + std::abs(c.value) * 1e-9;
            Check(c, number && std::abs(found - c.value) <= slack, c.text, Quoted(ControlText(w)));
            return true;
        }
        case Op::Throw:
            // The event queue takes ownership of the event. The throw comes later, from the event
            // loop, not inside this call.
            QCoreApplication::postEvent(thrower_, new ThrowEvent(c.text));
            return true;
        case Op::Menu:
            return ChooseFromMenu(c, w);
        case Op::ExpectSummary: {
            // The expected text must equal a whole line; part of a line does not count.
            const QStringList lines = window_->Summary().split(QLatin1Char('\n'));
            Check(c, lines.contains(c.text), Quoted(c.text) + Lit(" in the summary"),
                  Quoted(window_->Summary()));
            return true;
        }
        case Op::ExpectTip: {
            const QString tip = ToolTipOf(w);
            Check(c, tip.split(QLatin1Char('\n')).contains(c.text),
                  Quoted(c.text) + Lit(" in the tooltip"), Quoted(tip));
            return true;
        }
    }
    return true;
}

// A pass is counted silently; a failure is counted and printed with its line number, and the
// script goes on.
void Driver::Check(const Command& c, bool ok, const QString& expected, const QString& found) {
    if (ok) {
        ++passed_;
        return;
    }
    ++failed_;
    static const char* const kNames[] = {"expect",         "expect-state",  "expect-focus",
                                         "expect-box",     "expect-notice", "expect-near",
                                         "expect-summary", "expect-tip"};
    // The numbers index kNames, so the two change together. expect-box has no test of its own and
    // is the fallback, under which an expect op missing here would be reported.
    const int which = c.op == Op::Expect          ? 0
                      : c.op == Op::ExpectState   ? 1
                      : c.op == Op::ExpectFocus   ? 2
                      : c.op == Op::ExpectNotice  ? 4
                      : c.op == Op::ExpectNear    ? 5
                      : c.op == Op::ExpectSummary ? 6
                      : c.op == Op::ExpectTip     ? 7
                                                  : 3;
    QString what = Lit(kNames[which]);
    if (c.op == Op::Expect || c.op == Op::ExpectState || c.op == Op::ExpectNear ||
        c.op == Op::ExpectTip) {
        what += QLatin1Char(' ') + c.name;
    }
    Print(Lit("line ") + QString::number(c.line) + Lit(": ") + what + Lit(": expected ") +
          expected + Lit(", found ") + found);
}

// An entry's text as the menu shows it: without its key's "&" and without
// what stands beside it after a tab.
QString EntryText(const QAction* action) {
    // "&Copy\tCtrl+C" becomes "Copy".
    QString text = action->text().section(QLatin1Char('\t'), 0, 0);
    text.remove(QLatin1Char('&'));
    return text;
}

// Queues a lookup, opens the context menu, which the lookup then searches and closes from inside
// the menu's loop, and triggers the entry once the menu is gone.
bool Driver::ChooseFromMenu(const Command& c, QWidget* w) {
    // The menu runs a loop of its own: the entry is found from inside it,
    // and the next command waits until the menu is closed and the pick ran.
    struct Pick {
        // Turns null if the action is deleted together with its menu, which is checked before the
        // trigger.
        QPointer<QAction> chosen;
        QString missing;
    };
    // Shared, because if no menu opens sendEvent() returns at once and the queued lookup runs only
    // after this function has returned.
    const auto pick = std::make_shared<Pick>();
    // Preset to the first step, so a menu that never opens is reported as lacking that entry.
    pick->missing = c.path.value(0);
    QTimer::singleShot(0, this, [path = c.path, pick] {
        auto* popup = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        QMenu* menu = popup;
        for (const QString& step : path) {
            // Names the step being looked for and stays set if the walk stops. With the path Edit,
            // Copy and no Copy entry, it ends as "Copy" although chosen already holds Edit.
            pick->missing = step;
            QAction* found = nullptr;
            for (QAction* action : menu != nullptr ? menu->actions() : QList<QAction*>()) {
                if (EntryText(action) == step && action->isEnabled()) {
                    found = action;
                }
            }
            if (found == nullptr) {
                break;
            }
            pick->chosen = found;
            menu = found->menu();
            if (menu != nullptr) {
                // The submenu is not really opened, so the signal is sent by hand for menus that
                // fill themselves on it.
                emit menu->aboutToShow();
            }
            if (step == path.back()) {
                pick->missing.clear();
            }
        }
        if (popup != nullptr) {
            // Ends the menu's loop; until then sendEvent() below cannot return.
            popup->close();
        }
    });
    // Keeps the next command from running inside the menu's loop.
    stepTimer_.stop();
    QContextMenuEvent opened(QContextMenuEvent::Keyboard, w->rect().center(),
                             w->mapToGlobal(w->rect().center()));
    QApplication::sendEvent(w, &opened);
    // The window is active again before the next command, as after a box.
    settleAfterBox_ = true;
    stepTimer_.start();
    if (!pick->missing.isEmpty() || pick->chosen == nullptr) {
        return Fatal(Lit("no entry ") + Quoted(pick->missing) + Lit(" in the menu of ") + c.name);
    }
    // The timer is running again by now, which matters when the entry opens a message box:
    // trigger() then returns only after later commands have closed it.
    pick->chosen->trigger();
    return true;
}

// Asks for the tip as hovering over the centre does, with a help event to the innermost widget
// there, so tips made on demand are seen too. If none comes up, the control's own tooltip property
// is the answer.
QString Driver::ToolTipOf(QWidget* w) const {
    const QPoint centre = w->rect().center();
    QWidget* target = w->childAt(centre);
    if (target == nullptr) {
        target = w;
    }
    QToolTip::hideText();
    const QPoint at = target->mapFrom(w, centre);
    QHelpEvent event(QEvent::ToolTip, at, target->mapToGlobal(at));
    QApplication::sendEvent(target, &event);
    const QString shown = QToolTip::isVisible() ? QToolTip::text() : w->toolTip();
    QToolTip::hideText();
    return shown;
}

// Null before `start`, for an empty name and for the `qt_` names Qt gives its internal children.
// The window is compared separately because findChild() searches only below it.
QWidget* Driver::Control(const QString& name) const {
    if (window_ == nullptr || name.isEmpty() || name.startsWith(Lit("qt_"))) {
        return nullptr;
    }
    if (name == window_->objectName()) {
        return window_.get();
    }
    return window_->findChild<QWidget*>(name);
}

// A fixed order for `show`: fields by tag, pins by tag, then the two buttons. The sorting is done
// on copies and keeps the table order for equal tags. Pins without a widget are left out, while a
// missing field stays in and is printed as missing.
QStringList Driver::ControlOrder() const {
    QStringList names;
    std::vector<FieldInfo> fields(FieldTable().begin(), FieldTable().end());
    std::stable_sort(fields.begin(), fields.end(),
                     [](const FieldInfo& a, const FieldInfo& b) { return a.tag < b.tag; });
    for (const FieldInfo& f : fields) {
        names << Text(f.name);
    }
    std::vector<ui::Placement> pins;
    for (const ui::Placement& p : ui::WindowLayout()) {
        if (p.kind == ui::Place::Pin) {
            pins.push_back(p);
        }
    }
    std::stable_sort(pins.begin(), pins.end(),
                     [](const ui::Placement& a, const ui::Placement& b) { return a.tag < b.tag; });
    for (const ui::Placement& p : pins) {
        if (Control(Text(p.name)) != nullptr) {
            names << Text(p.name);
        }
    }
    names << Lit("btnNow") << Lit("btnReset");
    return names;
}

QString Driver::ControlText(QWidget* w) const {
    if (auto* button = qobject_cast<QAbstractButton*>(w)) {
        // A checkable button is read by its position, not its caption, so scripts expect `down` or
        // `up` for it.
        if (button->isCheckable()) {
            return button->isChecked() ? Lit("down") : Lit("up");
        }
        return button->text();
    }
    if (auto* box = qobject_cast<QGroupBox*>(w)) {
        return box->title();
    }
    if (auto* label = qobject_cast<QLabel*>(w)) {
        return label->text();
    }
    if (auto* edit = qobject_cast<QLineEdit*>(w)) {
        return edit->text();
    }
    // A field shows what its one line edit shows; a popup's edits are not it.
    for (QLineEdit* edit : w->findChildren<QLineEdit*>()) {
        if (edit->window() == w->window()) {
            return edit->text();
        }
    }
    return QString();
}

QString Driver::ControlLine(const QString& name, QWidget* w) const {
    if (w == nullptr) {
        return name + Lit("\t\tmissing");
    }
    return name + QLatin1Char('\t') + ControlText(w) + QLatin1Char('\t') +
           (w->isEnabled() ? Lit("enabled") : Lit("disabled"));
}

// Names the nearest known control around the focus, since the focus often sits in an inner line
// edit. Outside the main window the answer is `box`, the window's object name or, without one, its
// class name; with no focus it is `none`.
QString Driver::FocusName() const {
    QWidget* focus = QApplication::focusWidget();
    if (focus == nullptr) {
        return Lit("none");
    }
    // isAncestorOf() does not cross into another window, so a box whose parent is the main window
    // is not taken for a part of it.
    if (window_ != nullptr && (focus == window_.get() || window_->isAncestorOf(focus))) {
        QStringList named = ControlOrder();
        for (const ui::Placement& p : ui::WindowLayout()) {
            named << Text(p.name);
        }
        for (QWidget* w = focus; w != nullptr; w = w->parentWidget()) {
            if (w == window_.get()) {
                return window_->objectName();
            }
            if (named.contains(w->objectName())) {
                return w->objectName();
            }
        }
    }
    for (QWidget* w = focus; w != nullptr; w = w->parentWidget()) {
        if (qobject_cast<QMessageBox*>(w) != nullptr) {
            return Lit("box");
        }
    }
    const QString name = focus->window()->objectName();
    return name.isEmpty() ? Lit(focus->window()->metaObject()->className()) : name;
}

// Prefers the active modal box, which is the innermost when boxes are nested; otherwise takes the
// last visible one in Qt's list. Null when none is open.
QMessageBox* Driver::OpenBox() const {
    if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
        return box;
    }
    QMessageBox* last = nullptr;
    for (QWidget* top : QApplication::topLevelWidgets()) {
        if (auto* box = qobject_cast<QMessageBox*>(top); box != nullptr && box->isVisible()) {
            last = box;
        }
    }
    return last;
}

// The callers then do nothing and the command still succeeds, just as a click on a blocked window
// is lost.
bool Driver::BlockedByBox(QWidget* w) const {
    // A modal box takes all input from the window behind it.
    QWidget* modal = QApplication::activeModalWidget();
    return modal != nullptr && modal != w->window() && !modal->isAncestorOf(w);
}

QWidget* Driver::KeyTarget() const {
    // The order in which the platform picks the receiver of a key.
    if (QWidget* grabber = QWidget::keyboardGrabber()) {
        return grabber;
    }
    if (QWidget* popup = QApplication::activePopupWidget()) {
        // A popup in which nothing has the focus gets the key itself.
        return popup->focusWidget() != nullptr ? popup->focusWidget() : popup;
    }
    if (QWidget* focus = QApplication::focusWidget()) {
        return focus;
    }
    if (QWidget* modal = QApplication::activeModalWidget()) {
        return modal;
    }
    if (QWidget* active = QApplication::activeWindow()) {
        return active;
    }
    return window_.get();
}

// If the press opens a modal box, the first event returns only once later commands have closed it,
// and the release follows after that.
void Driver::SendKey(const KeyStroke& k) const {
    const auto key = static_cast<Qt::Key>(k.key);
    QWidget* target = KeyTarget();
    if (target == nullptr) {
        return;
    }
    QTest::sendKeyEvent(QTest::Press, target, key, k.text, k.modifiers);
    // The release goes wherever the focus is by then (after a Tab, the next field).
    target = KeyTarget();
    if (target != nullptr) {
        QTest::sendKeyEvent(QTest::Release, target, key, k.text, k.modifiers);
    }
}

}  // namespace veldrum::drive
