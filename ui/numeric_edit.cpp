// SPDX-FileCopyrightText: 2026 The Veldrum developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "numeric_edit.h"

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>
#include <QProxyStyle>
#include <algorithm>
#include <cstdlib>

#include "calc/quantity_text.h"
#include "field_keys.h"

namespace veldrum::ui {
namespace {

// The core counts UTF-8 bytes, QLineEdit UTF-16 units; U+202F is 3 bytes, 1 unit.
size_t Utf8Offset(const QString& text, int position) {
    return static_cast<size_t>(QStringView(text).left(position).toUtf8().size());
}

int Utf16Offset(const std::string& text, size_t offset) {
    offset = std::min(offset, text.size());
    return static_cast<int>(QString::fromUtf8(text.data(), static_cast<qsizetype>(offset)).size());
}

// QAbstractSpinBox reads its repeat timings from its style (again on every
// style change), so a held button repeats after 400 ms and then every 100 ms
// only through a style that says so.
class RepeatStyle : public QProxyStyle {
  public:
    using QProxyStyle::QProxyStyle;

    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* data) const override {
        switch (hint) {
            case SH_SpinBox_ClickAutoRepeatThreshold:
                return 400;
            case SH_SpinBox_ClickAutoRepeatRate:
                return 100;
            default:
                return QProxyStyle::styleHint(hint, option, widget, data);
        }
    }
};

// One for all fields, over a fresh instance of the application's style (a
// proxy would take ownership of the application's own instance).
QStyle* SharedRepeatStyle() {
    static QPointer<RepeatStyle> style;
    if (style.isNull()) {
        style = new RepeatStyle(QApplication::style()->name());
        style->setParent(qApp);
    }
    return style;
}

}  // namespace

NumericEdit::NumericEdit(NumericField& field, QWidget* parent)
    : QAbstractSpinBox(parent), field_(field), self_(std::make_shared<NumericEdit*>(this)) {
    setStyle(SharedRepeatStyle());
    setButtonSymbols(UpDownArrows);
    setKeyboardTracking(false);
    lineEdit()->setText(QString::fromStdString(field_.Text()));
    setEnabled(field_.Enabled());
    connect(lineEdit(), &QLineEdit::textChanged, this, &NumericEdit::TextChangedElsewhere);
    std::weak_ptr<NumericEdit*> weak = self_;
    field_.SetObserver([weak] {
        if (const auto self = weak.lock()) {
            (*self)->Refresh();
        }
    });
}

QValidator::State NumericEdit::validate(QString&, int&) const {
    return QValidator::Acceptable;
}

void NumericEdit::fixup(QString&) const {}

QAbstractSpinBox::StepEnabled NumericEdit::stepEnabled() const {
    if (isReadOnly() || !field_.Enabled()) {
        return StepNone;
    }
    const long double value = field_.Value();
    StepEnabled enabled = StepNone;
    // The maximum in exponent form reads back below the maximum itself.
    if (value < field_.Maximum() && field_.Text() != field_.TextFor(field_.Maximum())) {
        enabled |= StepUpEnabled;
    }
    if (value > 0) {
        enabled |= StepDownEnabled;
    }
    return enabled;
}

void NumericEdit::stepBy(int steps) {
    const int direction = steps > 0 ? 1 : -1;
    for (int i = std::abs(steps); i > 0; --i) {
        field_.Step(direction);
    }
}

NumericEditState NumericEdit::State(const std::string& text) const {
    const QLineEdit* edit = lineEdit();
    const QString shown = edit->text();
    NumericEditState state{text, Utf8Offset(shown, edit->cursorPosition())};
    if (edit->hasSelectedText()) {
        const int start = edit->selectionStart();
        state.selectionStart = Utf8Offset(shown, start);
        state.selectionEnd = Utf8Offset(shown, start + edit->selectionLength());
    }
    return state;
}

void NumericEdit::Apply(const NumericTyping& typing) {
    switch (typing.outcome) {
        case TypingOutcome::Refused:
            QApplication::beep();
            return;
        case TypingOutcome::Moved:
        case TypingOutcome::Edited:
            break;
    }
    // The text may come with the decimals it is shown with.
    if (typing.decimals) {
        field_.SetDecimals(*typing.decimals);
    }
    if (typing.outcome == TypingOutcome::Moved) {
        lineEdit()->setCursorPosition(Utf16Offset(typing.text, typing.caret));
        return;
    }
    field_.Edit(typing.text);
    size_t caret = typing.caret;
    if (field_.Text() != typing.text) {
        caret = MapNumericCaret(typing.text, caret, field_.Text(), field_.FieldLocale());
    }
    Show(caret);
}

// The field's text with the caret at a byte offset into it. The text may be
// unchanged while the line edit still holds raw input, so it is always set.
void NumericEdit::Show(size_t caret) {
    const std::string& text = field_.Text();
    const QString shown = QString::fromStdString(text);
    if (lineEdit()->text() != shown) {
        showing_ = true;
        lineEdit()->setText(shown);
        showing_ = false;
    }
    lineEdit()->setCursorPosition(Utf16Offset(text, caret));
    update();
}

// Any change of the field, by the user or by the calculation.
void NumericEdit::Refresh() {
    setEnabled(field_.Enabled());
    QLineEdit* edit = lineEdit();
    const QString shown = edit->text();
    const std::string& text = field_.Text();
    const QString next = QString::fromStdString(text);
    if (shown != next) {
        const bool all = !shown.isEmpty() && edit->selectionLength() == shown.size();
        const size_t caret =
            MapNumericCaret(shown.toStdString(), Utf8Offset(shown, edit->cursorPosition()), text,
                            field_.FieldLocale());
        showing_ = true;
        edit->setText(next);
        showing_ = false;
        if (all) {
            selectAll();
        } else {
            edit->setCursorPosition(Utf16Offset(text, caret));
        }
        update();  // the arrows follow the value
    }
}

// Edits the line edit makes by itself (its context menu, an input method):
// re-read like typed text, so the field stays the one source of the text.
void NumericEdit::TextChangedElsewhere(const QString& text) {
    if (showing_) {
        return;
    }
    const std::string raw = text.toStdString();
    if (raw == field_.Text()) {
        return;
    }
    if (PastedQuantity(text)) {
        return;
    }
    Apply(ReformatNumeric(raw, Utf8Offset(text, lineEdit()->cursorPosition()), SettingsOf(field_),
                          field_.FieldLocale()));
}

// The line edit's menu and the middle button paste into its text directly.
// A clipboard text with a unit that the new text holds came that way, and
// converts as Ctrl+V would; a refused one is taken out again.
bool NumericEdit::PastedQuantity(const QString& text) {
    const QClipboard* clipboard = QApplication::clipboard();
    for (const auto mode : {QClipboard::Clipboard, QClipboard::Selection}) {
        const QString pasted = clipboard->text(mode);
        const std::string utf8 = pasted.toStdString();
        if (pasted.isEmpty() || !text.contains(pasted) ||
            ReadQuantity(utf8, field_.Info(), field_.FieldLocale()).outcome ==
                QuantityOutcome::NoUnit) {
            continue;
        }
        const std::string before = field_.Text();
        const NumericTyping typing = PasteQuantity({before, before.size()}, utf8, field_.Info(),
                                                   SettingsOf(field_), field_.FieldLocale());
        Apply(typing);
        if (typing.outcome == TypingOutcome::Refused) {
            Show(before.size());
        }
        return true;
    }
    return false;
}

void NumericEdit::Paste() {
    const std::string text = lineEdit()->text().toStdString();
    const std::string pasted = QApplication::clipboard()->text().toStdString();
    Apply(PasteQuantity(State(text), pasted, field_.Info(), SettingsOf(field_),
                        field_.FieldLocale()));
}

void NumericEdit::Cut() {
    if (!lineEdit()->hasSelectedText()) {
        return;
    }
    lineEdit()->copy();
    const std::string text = lineEdit()->text().toStdString();
    Apply(PressNumeric(State(text), NumericKey::Delete, SettingsOf(field_), field_.FieldLocale()));
}

void NumericEdit::keyPressEvent(QKeyEvent* event) {
    const Qt::KeyboardModifiers modifiers = event->modifiers();
    // Ctrl+Alt is AltGr on some systems, which types characters.
    const bool command =
        (modifiers & (Qt::ControlModifier | Qt::MetaModifier)) && !(modifiers & Qt::AltModifier);
    if (event->matches(QKeySequence::Paste)) {
        event->accept();
        Paste();
        return;
    }
    if (event->matches(QKeySequence::Cut)) {
        event->accept();
        Cut();
        return;
    }
    // The line edit's own editing keys would bypass the field's rules.
    if (event->matches(QKeySequence::Undo) || event->matches(QKeySequence::Redo) ||
        event->matches(QKeySequence::DeleteStartOfWord) ||
        event->matches(QKeySequence::DeleteEndOfWord) ||
        event->matches(QKeySequence::DeleteEndOfLine) ||
        event->matches(QKeySequence::DeleteCompleteLine) ||
        (event->key() == Qt::Key_U && command)) {
        event->accept();
        return;
    }
    switch (event->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            event->accept();
            if (!(modifiers & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))) {
                emit enterPressed();
            }
            return;
        case Qt::Key_Backspace:
        case Qt::Key_Delete:
            if (!command) {
                event->accept();
                const std::string text = lineEdit()->text().toStdString();
                const NumericKey key =
                    event->key() == Qt::Key_Backspace ? NumericKey::Backspace : NumericKey::Delete;
                Apply(PressNumeric(State(text), key, SettingsOf(field_), field_.FieldLocale()));
                return;
            }
            break;
        default:
            break;
    }
    const QString typed = event->text();
    if (!typed.isEmpty() && typed.front().isPrint() && !command) {
        event->accept();
        const std::string text = lineEdit()->text().toStdString();
        const std::string utf8 = typed.toStdString();
        const bool oneCharacter =
            typed.size() == 1 || (typed.size() == 2 && typed.front().isHighSurrogate());
        Apply(oneCharacter
                  ? TypeNumeric(State(text), utf8, SettingsOf(field_), field_.FieldLocale())
                  : PasteNumeric(State(text), utf8, SettingsOf(field_), field_.FieldLocale()));
        return;
    }
    QAbstractSpinBox::keyPressEvent(event);
}

void NumericEdit::focusInEvent(QFocusEvent* event) {
    const Qt::FocusReason reason = event->reason();
    if (!StaysInField(reason)) {
        emit focusEntered();
    }
    QAbstractSpinBox::focusInEvent(event);
    if (SelectsOnEntry(reason)) {
        selectAll();
    }
}

void NumericEdit::focusOutEvent(QFocusEvent* event) {
    QAbstractSpinBox::focusOutEvent(event);
    if (!StaysInField(event->reason())) {
        emit focusLeft();
    }
}

}  // namespace veldrum::ui
