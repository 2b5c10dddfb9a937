// SPDX-FileCopyrightText: 2026 The Veldrum developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What the three field widgets share: the line edit of each shows one core
// Field, and every key, paste, step, entry and exit goes through here to the
// field's own rules. The widgets' overrides call this piece; what stays in a
// widget is only its own (the spin buttons' repeat, the date's calendar).
// No rule about the text lives here: positions are turned from Qt's UTF-16
// into the core's characters and back, and results shown as they come.

#include <QAbstractSpinBox>
#include <QContextMenuEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMetaObject>
#include <QMouseEvent>
#include <functional>
#include <memory>
#include <optional>
#include <utility>

#include "calc/fields.h"

namespace veldrum::ui {

class FittedView;
class WaitingMark;

bool IsEnterKey(int key);

// A key that types text, as opposed to a shortcut or a control key. Ctrl+Alt
// is AltGr on some systems, which types characters.
bool TypesText(const QKeyEvent* event);

// Focus that comes and goes without the user moving between fields: a popup
// (a context menu, the date's calendar) or another window being activated,
// such as the warning box. Such a change neither enters nor leaves a field.
bool StaysInField(Qt::FocusReason reason);

// The line edit's own context menu in the field's font, then a spin box's
// steps (given what they may do), then the widget's commands (its actions).
void ShowContextMenu(QWidget* widget, QLineEdit* line, const QContextMenuEvent* event,
                     std::optional<QAbstractSpinBox::StepEnabled> steps = std::nullopt);

// Why a key or a paste was refused or cut, as the notice at the field says
// it: "Not a size: 100 Mbps" (the pasted text shortened to one short line),
// "At most 1,024 TiB". `input` is the key's text or the pasted text.
QString RefusalNotice(const Field& field, Refusal why, const QString& input);

class FieldEdit {
  public:
    // What the field reports to the window, and what it asks of it.
    struct Hooks {
        // Each may be left out.
        std::function<void()> entered = {};
        std::function<void()> left = {};
        std::function<void()> enter = {};
        std::function<DateTime()> today = {};  // for a date's keys
        std::function<void()> refreshed = {};  // after the field's text or state was shown
        // The text the user left went back to an earlier one; this was it.
        std::function<void(const std::string& refused)> putBack = {};
    };
    // A numeric field reports Enter on its press; the time and date fields on
    // its release, so that the release does not reach the next field.
    enum class EnterOn { Press, Release };
    // Entering with the keyboard selects the whole text, with the cursor at
    // its end or (so that typing and stepping start at the first unit) front.
    enum class Cursor { AtEnd, AtFront };
    // What KeyPress did with a key.
    enum class Key {
        Taken,      // done
        Moves,      // only moves the caret, selects or copies: the line edit's own
        Unhandled,  // the widget's to handle, or to ignore
    };

    FieldEdit(QWidget* widget, QLineEdit* line, Field& field, EnterOn enterOn, Cursor cursor,
              Hooks hooks);
    ~FieldEdit();
    FieldEdit(const FieldEdit&) = delete;
    FieldEdit& operator=(const FieldEdit&) = delete;

    Field& field() const { return field_; }

    Key KeyPress(QKeyEvent* event);
    // True for the release of Enter, which it takes.
    bool KeyRelease(QKeyEvent* event);
    // An Enter whose press was taken elsewhere (the calendar's) and whose
    // release is to report it.
    void ArmEnter() { enterDown_ = true; }
    // `base` is the widget's base handler, run between the reports.
    void FocusIn(QFocusEvent* event, const std::function<void()>& base);
    // `stays`: the focus went to a part of the widget itself.
    void FocusOut(QFocusEvent* event, const std::function<void()>& base, bool stays = false);

    // The user is done with the text, as on Enter.
    void Confirm() { Finish(false); }

    void Step(int steps);
    // What a spin box's arrows may do.
    QAbstractSpinBox::StepEnabled StepsEnabled(bool readOnly) const;
    // The context menu, which `show` opens. From the keyboard it starts on
    // its first command, which a screen reader names as it names a menu bar's.
    void ContextMenu(QContextMenuEvent* event, const std::function<void()>& show);
    // A refused paste beeps and says why at the field.
    void Paste(const QString& text);
    // Text dropped at a point of the line edit: a paste with the caret there.
    void Drop(const QString& text, const QPoint& at);
    // Shows a result: a beep for a refused one, else the field takes it and
    // the line edit shows the field's text with the caret where it says.
    void Apply(const Typing& typing);
    // Applies the result of a key or paste of `input` and says at the field
    // what of it was refused or cut; an edit ends the field's notice.
    void ApplyAndTell(const Typing& typing, const QString& input);
    // Shows the field's text and state, keeping the caret's place.
    void Refresh();
    // A paste the window may take whole before the field reads it (a
    // transfer tool's progress line); the taker says whether it did.
    void SetPasteTaker(std::function<bool(const QString&)> taker) { taker_ = std::move(taker); }
    // Shows whether the field holds a value not yet taken.
    void UpdateMark();
    // The whole text selected, as entering with the keyboard selects it.
    void SelectWhole();

  private:
    EditState State() const;
    DateTime Today() const;
    // The field's own end of an edit; a text put back beeps.
    void Finish(bool leaving);
    void Show(const QString& text);
    // A field not being edited shows a text too long for it whole: smaller,
    // or in a shorter form. The line edit's own text, behind that, stays at
    // its front, where a number's leading digits are, for when it is entered.
    void ShowFront();
    void TextChangedElsewhere(const QString& text);
    // A paste taken is heard as what the field now holds.
    void ApplyPaste(const Typing& typing, const QString& pasted);
    // Escape: the text the field had when it was entered, or when Enter last
    // took an edit in it; the edit is gone.
    bool PutBackEntered();
    void RememberEntered();

    // The press of a click that entered the field, placed among the
    // characters the user clicked on rather than those entering put there.
    bool PressAfterEntry(QMouseEvent* event);

    QWidget* widget_;
    QLineEdit* line_;
    Field& field_;
    EnterOn enterOn_;
    Cursor cursor_;
    Hooks hooks_;
    std::function<bool(const QString&)> taker_;
    bool enterDown_ = false;
    bool showing_ = false;  // the line edit's text is being set from the field
    bool taking_ = false;   // a typing result is being taken: it places the caret
    // The field may outlive the widget or go first (a window's members die
    // before its child widgets), so its observer checks this token and no
    // one here touches the field on the way out.
    std::shared_ptr<FieldEdit*> self_;
    QMetaObject::Connection textChanged_;
    std::unique_ptr<QObject> pressFilter_;
    // The texts before and after a click entered the field, until its press.
    std::optional<std::pair<QString, QString>> clickEntry_;
    // The text and decimals the field had when it was entered or last took
    // an edit with Enter.
    struct Entered {
        std::string text;
        std::optional<int> decimals;
    };
    std::optional<Entered> entered_;
    WaitingMark* mark_;
    FittedView* fitted_ = nullptr;
};

}  // namespace veldrum::ui
