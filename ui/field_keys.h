// SPDX-FileCopyrightText: 2026 The Veldrum developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What the time and date widgets share: turning Qt's keys and caret positions
// into the terms of the core's typing rules. No rule about the text lives here.

#include <QFocusEvent>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLineEdit>
#include <QString>
#include <QValidator>
#include <functional>
#include <string>
#include <vector>

namespace veldrum::ui {

// QLineEdit counts UTF-16 units, the core's rules count code points.
inline int CharIndex(const QString& text, int pos) {
    int index = 0;
    for (int i = 0; i < pos && i < text.size(); ++i) {
        if (!text.at(i).isLowSurrogate()) {
            ++index;
        }
    }
    return index;
}

inline int Utf16Pos(const QString& text, int index) {
    int pos = 0;
    for (; pos < text.size() && index > 0; ++pos) {
        if (!text.at(pos).isHighSurrogate()) {
            --index;
        }
    }
    return pos;
}

// Each code point of typed text as UTF-8, in order.
inline std::vector<std::string> Characters(const QString& text) {
    std::vector<std::string> out;
    for (char32_t c : text.toUcs4()) {
        out.push_back(QString::fromUcs4(&c, 1).toStdString());
    }
    return out;
}

inline bool IsEnterKey(int key) {
    return key == Qt::Key_Return || key == Qt::Key_Enter;
}

// Focus that comes and goes without the user moving between fields: a popup
// (a context menu, the date's calendar) or another window being activated,
// such as the warning box. Such a change neither enters nor leaves a field.
inline bool StaysInField(Qt::FocusReason reason) {
    return reason == Qt::PopupFocusReason || reason == Qt::ActiveWindowFocusReason;
}

// Entering with the keyboard (or from code) selects the whole text; a click
// places the caret instead.
inline bool SelectsOnEntry(Qt::FocusReason reason) {
    return reason != Qt::MouseFocusReason && !StaysInField(reason);
}

// Keys that only move the caret, select or copy: the line edit handles them.
inline bool MovesCaretOnly(const QKeyEvent* e) {
    static constexpr QKeySequence::StandardKey kKeys[] = {
        QKeySequence::Copy,
        QKeySequence::SelectAll,
        QKeySequence::Deselect,
        QKeySequence::MoveToNextChar,
        QKeySequence::MoveToPreviousChar,
        QKeySequence::MoveToNextWord,
        QKeySequence::MoveToPreviousWord,
        QKeySequence::MoveToStartOfLine,
        QKeySequence::MoveToEndOfLine,
        QKeySequence::MoveToStartOfBlock,
        QKeySequence::MoveToEndOfBlock,
        QKeySequence::MoveToStartOfDocument,
        QKeySequence::MoveToEndOfDocument,
        QKeySequence::SelectNextChar,
        QKeySequence::SelectPreviousChar,
        QKeySequence::SelectNextWord,
        QKeySequence::SelectPreviousWord,
        QKeySequence::SelectStartOfLine,
        QKeySequence::SelectEndOfLine,
        QKeySequence::SelectStartOfBlock,
        QKeySequence::SelectEndOfBlock,
        QKeySequence::SelectStartOfDocument,
        QKeySequence::SelectEndOfDocument,
    };
    for (auto key : kKeys) {
        if (e->matches(key)) {
            return true;
        }
    }
    return false;
}

// A key that types text, as opposed to a shortcut or a control key.
inline bool TypesText(const QKeyEvent* e) {
    if (e->text().isEmpty() ||
        (e->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))) {
        return false;
    }
    for (QChar c : e->text()) {
        if (!c.isPrint() && !c.isSurrogate()) {
            return false;
        }
    }
    return true;
}

// Where the caret and the selection are, to put them back after the text is
// replaced by the field's.
struct CaretState {
    int anchor;
    int cursor;
    bool all;

    static CaretState Of(const QLineEdit* edit) {
        const int cursor = edit->cursorPosition();
        int anchor = cursor;
        if (edit->hasSelectedText()) {
            const int start = edit->selectionStart();
            anchor = cursor == start ? start + edit->selectedText().size() : start;
        }
        const bool all = edit->hasSelectedText() && edit->selectedText() == edit->text();
        return {anchor, cursor, all};
    }

    void Restore(QLineEdit* edit) const {
        const int length = static_cast<int>(edit->text().size());
        if (all && length > 0) {
            // Keep the cursor at the start if it was there, so stepping acts on
            // the first unit and typing begins at the front.
            edit->setSelection(cursor == 0 ? length : 0, cursor == 0 ? -length : length);
            return;
        }
        const int c = std::min(cursor, length);
        const int a = std::min(anchor, length);
        if (a != c) {
            edit->setSelection(a, c - a);
        } else {
            edit->setCursorPosition(c);
        }
    }
};

// The text may change only through the core field: anything the line edit
// would insert on its own (a drop, a middle-click paste, the context menu) is
// turned away.
class FieldTextGuard : public QValidator {
  public:
    FieldTextGuard(std::function<QString()> fieldText, QObject* parent)
        : QValidator(parent), fieldText_(std::move(fieldText)) {}

    State validate(QString& input, int&) const override {
        return input == fieldText_() ? Acceptable : Invalid;
    }

  private:
    std::function<QString()> fieldText_;
};

}  // namespace veldrum::ui
