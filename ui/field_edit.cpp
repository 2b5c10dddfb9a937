// SPDX-FileCopyrightText: 2026 The Veldrum developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "field_edit.h"

#include <QApplication>
#include <QClipboard>
#include <QCoreApplication>
#include <QKeySequence>
#include <QMenu>
#include <QPointer>
#include <QTimer>
#include <algorithm>

#include "calc/number_text.h"
#include "calc/quantity.h"
#include "core_text.h"
#include "descriptions.h"
#include "field_notice.h"
#include "fitted_view.h"
#include "screen_reader.h"
#include "speech.h"
#include "waiting_mark.h"

namespace veldrum::ui {
namespace {

// Entering with the keyboard (or from code) selects the whole text; a click
// places the caret instead.
bool SelectsOnEntry(Qt::FocusReason reason) {
    // A popup closing or the window coming back is no entry, so the selection the user had is left
    // as it was.
    return reason != Qt::MouseFocusReason && !StaysInField(reason);
}

bool MatchesAny(const QKeyEvent* e, std::initializer_list<QKeySequence::StandardKey> keys) {
    // QKeyEvent::matches compares against the platform's own bindings, so one entry in a list can
    // stand for several key combinations.
    return std::ranges::any_of(keys, [e](auto key) { return e->matches(key); });
}

// Keys that only move the caret, select or copy: the line edit handles them.
bool MovesCaretOnly(const QKeyEvent* e) {
    using K = QKeySequence;
    return MatchesAny(e, {K::Copy,
                          K::SelectAll,
                          K::Deselect,
                          K::MoveToNextChar,
                          K::MoveToPreviousChar,
                          K::MoveToNextWord,
                          K::MoveToPreviousWord,
                          K::MoveToStartOfLine,
                          K::MoveToEndOfLine,
                          K::MoveToStartOfBlock,
                          K::MoveToEndOfBlock,
                          K::MoveToStartOfDocument,
                          K::MoveToEndOfDocument,
                          K::SelectNextChar,
                          K::SelectPreviousChar,
                          K::SelectNextWord,
                          K::SelectPreviousWord,
                          K::SelectStartOfLine,
                          K::SelectEndOfLine,
                          K::SelectStartOfBlock,
                          K::SelectEndOfBlock,
                          K::SelectStartOfDocument,
                          K::SelectEndOfDocument});
}

bool IsCommand(Qt::KeyboardModifiers modifiers) {
    // Ctrl+U is a command, Ctrl+Alt+U is not, so a character typed through that combination still
    // counts as text.
    return (modifiers & (Qt::ControlModifier | Qt::MetaModifier)) && !(modifiers & Qt::AltModifier);
}

// The line edit's own editing keys, which would bypass the field's rules.
bool EditsBehindTheField(const QKeyEvent* e) {
    using K = QKeySequence;
    // KeyPress takes these keys and does nothing with them, so the line edit never changes its
    // text or runs its own undo history on them.
    return MatchesAny(e, {K::Undo, K::Redo, K::DeleteStartOfWord, K::DeleteEndOfWord,
                          K::DeleteEndOfLine, K::DeleteCompleteLine}) ||
           (e->key() == Qt::Key_U && IsCommand(e->modifiers()));
}

// Hands the line edit's mouse presses to its field first.
class PressFilter : public QObject {
  public:
    explicit PressFilter(std::function<bool(QMouseEvent*)> press) : press_(std::move(press)) {}

  protected:
    bool eventFilter(QObject*, QEvent* event) override {
        // Returning true stops the press before the line edit sees it. The type is tested first,
        // which makes the cast valid and lets other events pass without a call.
        return event->type() == QEvent::MouseButtonPress &&
               press_(static_cast<QMouseEvent*>(event));
    }

  private:
    std::function<bool(QMouseEvent*)> press_;
};

}  // namespace

bool IsEnterKey(int key) {
    return key == Qt::Key_Return || key == Qt::Key_Enter;
}

bool TypesText(const QKeyEvent* event) {
    const QString typed = event->text();
    // The empty case needs its own test, since all_of is true of an empty string and a bare arrow
    // or Shift key would count as typing.
    if (typed.isEmpty() || IsCommand(event->modifiers())) {
        return false;
    }
    // Control characters, such as the ones Backspace and Escape carry, fail isPrint. A character
    // outside the basic plane arrives as two surrogates, which are not printable one by one and so
    // are let through by name.
    return std::ranges::all_of(typed, [](QChar c) { return c.isPrint() || c.isSurrogate(); });
}

bool StaysInField(Qt::FocusReason reason) {
    return reason == Qt::PopupFocusReason || reason == Qt::ActiveWindowFocusReason;
}

void ShowContextMenu(QWidget* widget, QLineEdit* line, const QContextMenuEvent* event,
                     std::optional<QAbstractSpinBox::StepEnabled> steps) {
    const std::unique_ptr<QMenu> menu(line->createStandardContextMenu());
    // A popup takes the application's font, not its field's.
    menu->setFont(line->font());
    QAction* up = nullptr;
    QAction* down = nullptr;
    if (steps) {
        // As QAbstractSpinBox builds its menu, which has no room for more.
        menu->addSeparator();
        // The "QAbstractSpinBox" context finds Qt's own translations of these two labels.
        up = menu->addAction(QCoreApplication::translate("QAbstractSpinBox", "&Step up"));
        up->setEnabled(steps->testFlag(QAbstractSpinBox::StepUpEnabled));
        down = menu->addAction(QCoreApplication::translate("QAbstractSpinBox", "Step &down"));
        down->setEnabled(steps->testFlag(QAbstractSpinBox::StepDownEnabled));
    }
    menu->addSeparator();
    menu->addActions(widget->actions());
    // A menu asked for with the keyboard has no mouse position to go by, so it opens at the middle
    // of the widget.
    const QPoint at = event->reason() == QContextMenuEvent::Mouse
                          ? event->globalPos()
                          : widget->mapToGlobal(widget->rect().center());
    // exec runs its own event loop, in which the widget can be deleted. The QPointer then reads
    // null, the cast below gives null and no step is made.
    const QPointer<QWidget> alive(widget);
    const QAction* chosen = menu->exec(at);
    auto* spin = qobject_cast<QAbstractSpinBox*>(alive.data());
    // The test of chosen against null is needed: up and down are null when no steps were given, so
    // a dismissed menu would otherwise compare equal to up.
    if (spin != nullptr && chosen != nullptr && (chosen == up || chosen == down)) {
        spin->stepBy(chosen == up ? 1 : -1);
    }
}

QString RefusalNotice(const Field& field, Refusal why, const QString& input) {
    // Most refusals return a finished sentence from here. Only the two that break out go on to
    // quote the shortened input.
    switch (why) {
        case Refusal::None:
            return {};
        case Refusal::TwoAmounts:
            return QCoreApplication::translate("Paste", "Which amount? Two are in the text");
        case Refusal::SeveralAmounts:
            return QCoreApplication::translate("Paste", "Which amount? Several are in the text");
        case Refusal::NotADigit:
            return QCoreApplication::translate(
                       "Notices", "Digits only here. To give a unit, paste the text: %1")
                .arg(QKeySequence(QKeySequence::Paste).toString(QKeySequence::NativeText));
        case Refusal::NoPlace:
            return QCoreApplication::translate("Notices", "\"%1\" has no place here").arg(input);
        case Refusal::PastDecimals:
            return QCoreApplication::translate("Notices", "Three decimals at most");
        case Refusal::PastMaximum: {
            const auto* numeric = dynamic_cast<const NumericField*>(&field);
            // A numeric field is asked for its own maximum; the other kinds fall back on the one
            // in their field description.
            const long double maximum =
                numeric != nullptr ? numeric->Maximum() : field.Info().maximum;
            return QCoreApplication::translate("Notices", "At most %1 %2")
                .arg(QString::fromStdString(FormatWhole(maximum, field.FieldLocale())),
                     UnitCaption(field.Info()));
        }
        case Refusal::SecondSeparator:
            return QCoreApplication::translate("Notices", "One decimal separator at most");
        case Refusal::PastDigits:
            return QCoreApplication::translate("Notices", "Fifteen digits at most");
        case Refusal::BareExponent:
            return QCoreApplication::translate("Notices",
                                               "No digits after the E: no exponent (1E3 is 1000)");
        case Refusal::GroupAsDecimal:
            return QCoreApplication::translate(
                       "Notices",
                       "Read as %1: \"%2\" without three digits behind it is the "
                       "decimal separator")
                .arg(input, QString::fromStdString(field.FieldLocale().thousands));
        case Refusal::PastTheClock:
            if (field.Tag() == tag::TimeEnd) {
                return QCoreApplication::translate(
                    "Notices",
                    "Hours run to 23, minutes and seconds to 59: the midnight that ends a day "
                    "is 00:00:00 of the next day");
            }
            if (field.Tag() == tag::DurationTime) {
                return QCoreApplication::translate(
                    "Notices",
                    "Hours run to 23, minutes and seconds to 59: whole days go into the days");
            }
            return QCoreApplication::translate("Notices",
                                               "Hours run to 23, minutes and seconds to 59");
        // These two name the text that was turned away, so they share the shortening below.
        case Refusal::NotThisQuantity:
        case Refusal::Negative:
            break;
    }
    constexpr qsizetype kShown = 40;
    // simplified() turns line breaks and runs of blanks into single spaces, which keeps a pasted
    // block on one line. A result of 41 or more units is cut to 39 plus the ellipsis, 40 in all.
    QString shown = input.simplified();
    if (shown.size() > kShown) {
        shown = shown.left(kShown - 1) + QChar(0x2026);
    }
    if (why == Refusal::Negative) {
        return QCoreApplication::translate("Paste", "No negative amounts: %1").arg(shown);
    }
    switch (QuantityOf(field.Info().group)) {
        case Quantity::Size:
            return QCoreApplication::translate("Paste", "Not a size: %1").arg(shown);
        case Quantity::Speed:
            return QCoreApplication::translate("Paste", "Not a speed: %1").arg(shown);
        // Time fields have no sentence of their own here and share the general one at the end.
        case Quantity::Time:
        case Quantity::None:
            break;
    }
    return QCoreApplication::translate("Paste", "Not a number: %1").arg(shown);
}

FieldEdit::FieldEdit(QWidget* widget, QLineEdit* line, Field& field, EnterOn enterOn, Cursor cursor,
                     Hooks hooks)
    : widget_(widget),
      line_(line),
      field_(field),
      enterOn_(enterOn),
      cursor_(cursor),
      hooks_(std::move(hooks)),
      self_(std::make_shared<FieldEdit*>(this)),
      mark_(new WaitingMark(field, widget, line)) {
    // The connection is kept because the lambda holds a bare pointer to this object while its
    // context, the widget, may live longer; the destructor cuts it.
    textChanged_ = QObject::connect(line_, &QLineEdit::textChanged, widget_,
                                    [this](const QString& text) { TextChangedElsewhere(text); });
    pressFilter_ = std::make_unique<PressFilter>(
        [this](QMouseEvent* event) { return PressAfterEntry(event); });
    // The filter sees a press before the line edit does, which PressAfterEntry needs to swap the
    // text under the click.
    line_->installEventFilter(pressFilter_.get());
    // The observer holds only a weak reference to the token. Once this object is gone the lock
    // fails, and a later change of the field does nothing here.
    field_.SetObserver([weak = std::weak_ptr<FieldEdit*>(self_)] {
        if (const auto self = weak.lock()) {
            (*self)->Refresh();
        }
    });
    // The refreshed hook already runs inside this call, so it must not rely on the owner having
    // stored the finished FieldEdit.
    Refresh();
}

FieldEdit::~FieldEdit() {
    // The line edit must still exist here, as both the connection and the filter are taken off it.
    // The field may be gone already and is not touched.
    QObject::disconnect(textChanged_);
    line_->removeEventFilter(pressFilter_.get());
}

bool FieldEdit::PressAfterEntry(QMouseEvent* event) {
    if (!clickEntry_) {
        return false;
    }
    // Taking the pair out clears it, so only the first press after the entry is treated this way.
    const auto [before, after] = *std::exchange(clickEntry_, std::nullopt);
    // The text changed again since the entry, so the remembered pair no longer fits and the line
    // edit handles the press as usual.
    if (line_->text() != after) {
        return false;
    }
    // The press places the caret in the text the user saw, which then maps
    // into the field's text, as typing maps it.
    Show(before);
    // Calling the handler directly skips the event filters; sending the event would come back into
    // this method's filter.
    static_cast<QObject*>(line_)->event(event);
    // The caret has to be read while the old text is still shown, because the next Show replaces
    // the text and moves the cursor.
    const int caret = CharIndex(before, line_->cursorPosition());
    Show(after);
    line_->setCursorPosition(Utf16Pos(after, field_.MapCaret(before.toStdString(), caret)));
    // True keeps the line edit from handling the same press a second time, which would place the
    // caret by the new text.
    return true;
}

EditState FieldEdit::State() const {
    const QString shown = line_->text();
    // The text comes from the field and the positions from the line edit, so the two must hold the
    // same text when this is called.
    EditState state{field_.Text(), CharIndex(shown, line_->cursorPosition()), 0, 0, {}};
    if (line_->hasSelectedText()) {
        const int start = line_->selectionStart();
        state.selectionStart = CharIndex(shown, start);
        state.selectionEnd = CharIndex(shown, start + line_->selectionLength());
    } else {
        // Without a selection both ends sit at the caret, giving an empty range there.
        state.selectionStart = state.selectionEnd = state.caret;
    }
    state.today = Today();
    return state;
}

DateTime FieldEdit::Today() const {
    return hooks_.today ? hooks_.today() : DateTime{};
}

void FieldEdit::Finish(bool leaving) {
    // Kept before the call because finishing can replace the text, and the hook is to get what the
    // user had left.
    const std::string typed = field_.Text();
    if (!field_.Finish(leaving, Today())) {
        QApplication::beep();
        if (hooks_.putBack) {
            hooks_.putBack(typed);
        }
    }
    // Asked whether or not the text was put back. The sentence quotes the field's text as it
    // stands after finishing.
    if (const Refusal read = field_.FinishNotice(); read != Refusal::None) {
        ShowFieldNotice(widget_,
                        RefusalNotice(field_, read, QString::fromStdString(field_.Text())));
    }
}

void FieldEdit::Show(const QString& text) {
    // Equal text is skipped because setText clears the selection and sends the cursor to the end.
    // For the same reason, callers that do change the text place the caret afterwards.
    if (line_->text() != text) {
        const CaretQuiet quiet(widget_);
        // setText emits textChanged before it returns; the flag tells TextChangedElsewhere that
        // this change came from the field.
        showing_ = true;
        line_->setText(text);
        showing_ = false;
    }
}

void FieldEdit::Apply(const Typing& typing) {
    // Neither the field nor the line edit is touched, so a caller whose line edit already holds
    // the refused text has to restore it itself.
    if (typing.outcome == TypingOutcome::Refused) {
        QApplication::beep();
        return;
    }
    // A result that carries decimals is still taken, even where the caret stays in place.
    if (typing.outcome == TypingOutcome::Moved && !typing.decimals &&
        typing.caret == State().caret) {
        return;  // nothing moves; a selection stays
    }
    const CaretQuiet quiet(widget_);
    // The typing says where the caret goes; the refresh that Take sets off
    // only shows the text.
    taking_ = true;
    field_.Take(typing);
    taking_ = false;
    // The line edit may still hold text it took in on its own.
    Show(QString::fromStdString(field_.Text()));
    // The result counts in characters, so it is converted against the new text, after Show has put
    // that in place.
    line_->setCursorPosition(Utf16Pos(line_->text(), typing.caret));
    UpdateMark();
}

void FieldEdit::ApplyAndTell(const Typing& typing, const QString& input) {
    Apply(typing);
    // A refusal can come with an edit that was taken in part, so it is looked at after applying
    // and wins over ending the notice. The sentence then reads the field as the edit left it.
    if (typing.refusal != Refusal::None) {
        ShowFieldNotice(widget_, RefusalNotice(field_, typing.refusal, input));
    } else if (typing.outcome == TypingOutcome::Edited) {
        EndFieldNotices();  // an edit anywhere outdates it
    }
}

void FieldEdit::Refresh() {
    widget_->setEnabled(field_.Enabled());
    const QString shown = line_->text();
    const QString next = QString::fromStdString(field_.Text());
    // While a typing result is being taken, Apply or PutBackEntered sets the caret or selection
    // afterwards, so mapping the old one here would be wasted.
    if (shown != next && taking_) {
        Show(next);
    } else if (shown != next) {
        // Cursor, selection and old text are all read before Show, which wipes them from the line
        // edit.
        const int cursor = line_->cursorPosition();
        const bool all = !shown.isEmpty() && line_->selectedText().size() == shown.size();
        int anchor = cursor;
        if (line_->hasSelectedText()) {
            const int start = line_->selectionStart();
            // The anchor is the end of the selection away from the cursor. For a selection from 2
            // to 5, a cursor at 2 gives 5 and a cursor at 5 gives 2.
            anchor = cursor == start ? start + line_->selectionLength() : start;
        }
        const std::string from = shown.toStdString();
        Show(next);
        const int length = static_cast<int>(next.size());
        if (all && length > 0) {
            // The cursor stays at the front if it was there, so stepping acts
            // on the first unit and typing begins at the front.
            line_->setSelection(cursor == 0 ? length : 0, cursor == 0 ? -length : length);
        } else {
            const int c = Utf16Pos(next, field_.MapCaret(from, CharIndex(shown, cursor)));
            const int a = Utf16Pos(next, field_.MapCaret(from, CharIndex(shown, anchor)));
            if (a != c) {
                // A negative length keeps the cursor on the left side: anchor 5 and cursor 2 give
                // a start of 5 and a length of -3.
                line_->setSelection(a, c - a);
            } else {
                line_->setCursorPosition(c);
            }
        }
        widget_->update();  // a spin box's arrows follow the value
    }
    // Runs even when the text is the same. It moves the caret only in a field that is not being
    // edited.
    ShowFront();
    UpdateMark();
    if (hooks_.refreshed) {
        hooks_.refreshed();
    }
}

void FieldEdit::UpdateMark() {
    mark_->Update();
}

void FieldEdit::ShowFront() {
    // A text that fits shows whole wherever the caret is; moving it would
    // only be more for a screen reader to hear.
    const bool tooLong = !entered_.has_value() && FittedView::TooLong(line_);
    if (tooLong && line_->cursorPosition() != 0) {
        line_->setCursorPosition(0);
    }
    // Made once a text is too long, which most fields never are, so that the
    // start-up does not pay for it.
    if (fitted_ == nullptr && tooLong) {
        fitted_ = new FittedView(line_, field_.FieldLocale());
    }
    // Once made, the view is told of every later outcome, including that the text fits again or
    // that the field was entered.
    if (fitted_ != nullptr) {
        fitted_->Update(tooLong);
    }
}

void FieldEdit::SelectWhole() {
    const int length = static_cast<int>(line_->text().size());
    if (cursor_ == Cursor::AtFront) {
        // Selecting backwards leaves the cursor at 0: for a text of 8 units the start is 8 and the
        // length -8. selectAll would leave it at the end.
        line_->setSelection(length, -length);
    } else {
        line_->selectAll();
    }
}

void FieldEdit::RememberEntered() {
    // Only numeric fields have decimals to restore; for the others the value stays empty.
    const auto* numeric = dynamic_cast<const NumericField*>(&field_);
    entered_ = Entered{field_.Text(),
                       numeric != nullptr ? std::optional(numeric->Decimals()) : std::nullopt};
}

bool FieldEdit::PutBackEntered() {
    // False lets KeyPress treat Escape as a key it has no use for and hand it back to the widget.
    if (!entered_ || !field_.UserChanged()) {
        return false;
    }
    Typing back = Unchanged(State(), TypingOutcome::Edited);
    back.text = entered_->text;
    back.decimals = entered_->decimals;
    {
        // The inner block ends this quiet before Announce, so the text and selection changes fall
        // inside it and the sentence does not.
        const TextQuiet quiet(widget_);
        taking_ = true;
        field_.Take(back);
        taking_ = false;
        // With the mark cleared, a second Escape finds nothing to put back and goes on to the
        // widget.
        field_.SetUserChanged(false);
        Show(QString::fromStdString(field_.Text()));
        SelectWhole();
    }
    UpdateMark();
    Announce(widget_, PutBackSentence(field_));
    return true;
}

// Edits the line edit makes by itself (its context menu, the middle button, a
// drop where the widget leaves it one, an input method): a clipboard text put
// in is a paste of it, anything else is the field's to adopt or turn away, so
// the field stays the one source of the text.
void FieldEdit::TextChangedElsewhere(const QString& text) {
    const QString was = QString::fromStdString(field_.Text());
    // Either the field itself is setting the text or both already agree, so there is nothing to
    // reconcile.
    if (showing_ || text == was) {
        return;
    }
    // The change is found as what lies between the common start and the common end. From "1500" to
    // "170", one character matches at the front and one at the back, so "7" was inserted in place
    // of "50".
    qsizetype front = 0;
    while (front < text.size() && front < was.size() && text[front] == was[front]) {
        ++front;
    }
    qsizetype back = 0;
    // Both limits leave out the matched front, so no character is counted twice. From "11" to
    // "111" the front takes 2 and the back 0, which leaves one "1" as inserted.
    while (back < text.size() - front && back < was.size() - front &&
           text[text.size() - 1 - back] == was[was.size() - 1 - back]) {
        ++back;
    }
    const QString inserted = text.mid(front, text.size() - front - back);
    const QClipboard* clipboard = QApplication::clipboard();
    for (const auto mode : {QClipboard::Clipboard, QClipboard::Selection}) {
        // A pure deletion inserts nothing and would equal an empty clipboard, so it is kept out of
        // the paste branch.
        if (!inserted.isEmpty() && inserted == clipboard->text(mode)) {
            if (taker_ && taker_(inserted)) {
                // The taker used the text, but the line edit already holds it, so the field's
                // unchanged text goes back on show.
                Show(was);
                return;
            }
            const std::string before = was.toStdString();
            const int from = CharIndex(was, static_cast<int>(front));
            const int to = CharIndex(was, static_cast<int>(was.size() - back));
            // The state describes the text before the edit, with the replaced part selected. For
            // "1500" to "170" that is the range 1 to 3, as if the paste had come through the field
            // from the start.
            const EditState state{before, from, from, to, Today()};
            const Typing typing = field_.Paste(state, inserted.toStdString());
            // Apply only beeps for a refused result, so the line edit's text is restored here
            // first.
            if (typing.outcome == TypingOutcome::Refused) {
                Show(was);
            }
            ApplyPaste(typing, inserted);
            return;
        }
    }
    const Typing typing =
        field_.Adopt(text.toStdString(), CharIndex(text, line_->cursorPosition()));
    // This return comes before ApplyAndTell, so a change that is turned away here gives neither a
    // beep nor a notice.
    if (typing.outcome == TypingOutcome::Refused) {
        Show(was);
        return;
    }
    ApplyAndTell(typing, text);
}

void FieldEdit::ContextMenu(QContextMenuEvent* event, const std::function<void()>& show) {
    // The timer is set before show, because opening a menu with exec does not return until the
    // menu closes.
    if (event->reason() == QContextMenuEvent::Keyboard) {
        // Run once the menu is up, inside its own event loop.
        QTimer::singleShot(0, widget_, [] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            if (menu == nullptr) {
                return;
            }
            for (QAction* action : menu->actions()) {
                if (!action->isSeparator() && action->isEnabled() && action->isVisible()) {
                    menu->setActiveAction(action);
                    return;
                }
            }
        });
    }
    show();
}

void FieldEdit::Paste(const QString& text) {
    // The line edit has not changed on this route, so a text the taker keeps needs nothing
    // restored.
    if (taker_ && taker_(text)) {
        return;
    }
    ApplyPaste(field_.Paste(State(), text.toStdString()), text);
}

void FieldEdit::Drop(const QString& text, const QPoint& at) {
    // Moving the cursor also drops any selection, so the dropped text goes in at the point instead
    // of replacing what was selected.
    line_->setCursorPosition(line_->cursorPositionAt(at));
    Paste(text);
}

void FieldEdit::ApplyPaste(const Typing& typing, const QString& pasted) {
    ApplyAndTell(typing, pasted);
    // A paste that was cut or refused already has its notice; only one taken without a complaint
    // is announced.
    if (typing.refusal == Refusal::None && typing.outcome == TypingOutcome::Edited) {
        Announce(widget_, PasteSentence(field_));
    }
}

void FieldEdit::Step(int steps) {
    // Unlike Apply, this leaves taking_ unset, so the Refresh that the field's observer runs maps
    // the old cursor and selection onto the new text.
    const Typing typing = field_.Step(State(), steps);
    if (typing.outcome == TypingOutcome::Refused) {
        QApplication::beep();
        return;
    }
    {
        // The field's observer shows it, keeping the selection; the new
        // value is heard once, as the announcement.
        const TextQuiet quiet(widget_);
        field_.Take(typing);
    }
    // A step can be taken and still carry a refusal; the notice then stands in for the announced
    // value.
    if (typing.refusal != Refusal::None) {
        ShowFieldNotice(widget_, RefusalNotice(field_, typing.refusal, {}));
    } else if (typing.outcome == TypingOutcome::Edited) {
        EndFieldNotices();
        Announce(widget_, ValueWords(field_));
    }
    UpdateMark();
}

QAbstractSpinBox::StepEnabled FieldEdit::StepsEnabled(bool readOnly) const {
    QAbstractSpinBox::StepEnabled enabled = QAbstractSpinBox::StepNone;
    // A read-only or disabled field offers no step, whatever its value would allow.
    if (readOnly || !field_.Enabled()) {
        return enabled;
    }
    const StepDirections can = field_.CanStep();
    if (can.up) {
        enabled |= QAbstractSpinBox::StepUpEnabled;
    }
    if (can.down) {
        enabled |= QAbstractSpinBox::StepDownEnabled;
    }
    return enabled;
}

// The order of the tests matters. Special keys come before the general text branch, because the
// keypad's plus and minus also carry printable text and would be typed as characters there.
FieldEdit::Key FieldEdit::KeyPress(QKeyEvent* event) {
    const int key = event->key();
    // Shift+F10 is the Menu key of the keyboards that have none.
    if (key == Qt::Key_F10 && event->modifiers() == Qt::ShiftModifier) {
        event->accept();
        // The menu is placed at the caret, and the keyboard reason makes ContextMenu start it on
        // its first command.
        const QPoint at = widget_->inputMethodQuery(Qt::ImCursorRectangle).toRect().center();
        QContextMenuEvent menu(QContextMenuEvent::Keyboard, at, widget_->mapToGlobal(at));
        QCoreApplication::sendEvent(widget_, &menu);
        return Key::Taken;
    }
    if (IsEnterKey(key)) {
        event->accept();
        if (enterOn_ == EnterOn::Release) {
            // The press is only noted; KeyRelease does the finishing and the report.
            enterDown_ = true;
        } else if (!(event->modifiers() &
                     (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))) {
            // The text is settled before the hook runs, and the new starting point for Escape is
            // stored after it, so it includes what the hook changed.
            Finish(false);
            hooks_.enter();
            RememberEntered();
            UpdateMark();
        }
        return Key::Taken;
    }
    // With nothing to put back the test fails and the key runs on through the rest, ending as
    // unhandled.
    if (key == Qt::Key_Escape && event->modifiers() == Qt::NoModifier && PutBackEntered()) {
        event->accept();
        return Key::Taken;
    }
    if (event->matches(QKeySequence::Paste)) {
        event->accept();
        Paste(QApplication::clipboard()->text());
        return Key::Taken;
    }
    if (event->matches(QKeySequence::Cut)) {
        event->accept();
        const Typing typing = field_.Press(State(), FieldKey::Cut);
        if (typing.outcome == TypingOutcome::Edited) {
            // The copy must come before the result is applied, which removes the selected text. A
            // cut the field does not carry out leaves the clipboard alone.
            line_->copy();
        }
        ApplyAndTell(typing, {});
        return Key::Taken;
    }
    if (EditsBehindTheField(event)) {
        event->accept();
        return Key::Taken;
    }
    // A spin box ignores a step up at its maximum without a sound; it says why.
    if ((key == Qt::Key_Up || key == Qt::Key_PageUp) && field_.Enabled() && !field_.CanStep().up) {
        event->accept();
        QApplication::beep();
        ShowFieldNotice(widget_, RefusalNotice(field_, Refusal::PastMaximum, {}));
        return Key::Taken;
    }
    if (key == Qt::Key_Backspace || key == Qt::Key_Delete) {
        event->accept();
        ApplyAndTell(field_.Press(State(), key == Qt::Key_Backspace ? FieldKey::Backspace
                                                                    : FieldKey::Delete),
                     {});
        return Key::Taken;
    }
    if ((event->modifiers() & Qt::KeypadModifier) &&
        (key == Qt::Key_Plus || key == Qt::Key_Minus)) {
        event->accept();
        ApplyAndTell(field_.Press(State(), key == Qt::Key_Plus ? FieldKey::KeypadPlus
                                                               : FieldKey::KeypadMinus),
                     event->text());
        return Key::Taken;
    }
    if (MovesCaretOnly(event)) {
        // The event is not accepted here; the caller passes it to the line edit.
        return Key::Moves;
    }
    if (TypesText(event)) {
        event->accept();
        ApplyAndTell(field_.Type(State(), event->text().toStdString()), event->text());
        return Key::Taken;
    }
    // Other editing shortcuts would bypass the field.
    if (event->modifiers() & Qt::ControlModifier) {
        event->accept();
        return Key::Taken;
    }
    return Key::Unhandled;
}

bool FieldEdit::KeyRelease(QKeyEvent* event) {
    if (!IsEnterKey(event->key()) || enterOn_ != EnterOn::Release) {
        return false;
    }
    event->accept();
    // Only the release of a press this field had: not that of the Enter that
    // ended the calendar's year editor, nor one pressed elsewhere.
    if (!event->isAutoRepeat() && enterDown_) {
        enterDown_ = false;
        Finish(false);
        hooks_.enter();
        RememberEntered();
        UpdateMark();
    }
    return true;
}

void FieldEdit::FocusIn(QFocusEvent* event, const std::function<void()>& base) {
    const Qt::FocusReason reason = event->reason();
    // Read before the entered hook and the base handler, since either may change the text and the
    // comparison below needs what the user clicked on.
    const QString before = line_->text();
    if (!StaysInField(reason)) {
        HoldUntilFocusSent(widget_);
        hooks_.entered();
    }
    base();
    clickEntry_.reset();
    if (reason == Qt::MouseFocusReason && line_->text() != before) {
        // The click's press comes next, unless it was on a spin button.
        clickEntry_.emplace(before, line_->text());
        // The timer drops the pair if no press reached the line edit, so a later click is not
        // mapped by stale texts. It checks the token because this object may be gone by then.
        QTimer::singleShot(0, widget_, [weak = std::weak_ptr<FieldEdit*>(self_)] {
            if (const auto self = weak.lock()) {
                (*self)->clickEntry_.reset();
            }
        });
    }
    if (!StaysInField(reason)) {
        // This has to come before ShowFront, which takes a stored entry as the sign of editing: it
        // then leaves the caret alone and tells the fitted view to step back.
        RememberEntered();
        ShowFront();
    }
    if (SelectsOnEntry(reason)) {
        SelectWhole();
    }
}

void FieldEdit::FocusOut(QFocusEvent* event, const std::function<void()>& base, bool stays) {
    const bool leaving = !StaysInField(event->reason()) && !stays;
    if (leaving) {
        // The calculation on leaving may rewrite the field the focus goes to.
        QWidget* next = QApplication::focusWidget();
        // There may be no next widget, as when the focus leaves the application, and a part of
        // this same widget is not another field.
        if (next != nullptr && next != widget_ && !widget_->isAncestorOf(next)) {
            HoldUntilFocusSent(next);
        }
        // An Enter pressed here but released after the focus has moved must not be reported if the
        // focus later returns.
        enterDown_ = false;
        Finish(true);
    }
    base();
    if (leaving) {
        // Cleared before ShowFront, so the field counts as no longer edited and a text too long
        // for it is shown fitted from its front.
        entered_.reset();
        hooks_.left();
        ShowFront();
        UpdateMark();
    }
}

}  // namespace veldrum::ui
