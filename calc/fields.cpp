// SPDX-FileCopyrightText: 2026 The Veldrum developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "fields.h"

#include <algorithm>
#include <cmath>

#include "date_text.h"
#include "date_typing.h"
#include "number_text.h"
#include "numeric_typing.h"
#include "quantity_text.h"
#include "time_text.h"
#include "time_typing.h"
#include "utf8.h"

namespace veldrum {
namespace {

// Typed text of several characters, one at a time up to the first refused.
template <class One>
Typing EachCharacter(const EditState& state, std::string_view typed, One one) {
    Typing typing = Unchanged(state, TypingOutcome::Moved);
    bool first = true;
    for (std::string_view character : CodePoints(typed)) {
        // The first goes where the selection is; the rest behind it.
        const EditState at =
            first ? state
                  : EditState{typing.text, typing.caret, typing.caret, typing.caret, state.today};
        first = false;
        Typing next = one(at, character);
        if (next.outcome == TypingOutcome::Refused) {
            // While the text is still the original, a refusal refuses the whole input, even if
            // earlier characters moved the caret. Once something was changed, the accepted part
            // stands and only the reason for stopping is passed on: with four characters and the
            // third refused, the first two remain.
            if (typing.text == state.text) {
                return next;
            }
            typing.refusal = next.refusal;
            break;
        }
        typing.text = std::move(next.text);
        typing.caret = next.caret;
    }
    // The outcome is judged by the final text, so typing the same digits over themselves counts as
    // a caret move and not as an edit.
    typing.outcome = typing.text == state.text ? TypingOutcome::Moved : TypingOutcome::Edited;
    return typing;
}

}  // namespace

void Field::SetEnabled(bool enabled) {
    if (enabled_ != enabled) {
        enabled_ = enabled;
        Notify();
    }
}

void Field::Notify() {
    // During a hold a change is only remembered; FlushNotices decides later whether the observer
    // hears of it.
    if (held_ > 0) {
        pending_ = true;
    } else if (observer_) {
        observer_();
    }
}

void Field::HoldNotices() {
    // Only the outermost hold records the starting state. An inner one just raises the count, so
    // it cannot overwrite what the comparison in FlushNotices needs.
    if (held_++ == 0) {
        heldText_ = text_;
        heldEnabled_ = enabled_;
    }
}

void Field::ReleaseNotices() {
    // A release without a matching hold is ignored, which keeps the count from going negative.
    if (held_ > 0 && --held_ == 0) {
        FlushNotices();
    }
}

void Field::FlushNotices() {
    if (!pending_) {
        return;
    }
    pending_ = false;
    // A field that was changed and then put back within the hold, such as disabled and enabled
    // again, causes no notice.
    if (text_ == heldText_ && enabled_ == heldEnabled_) {
        return;
    }
    // The recorded state moves on before the observer runs, so a second flush in the same hold
    // compares with what was last announced.
    heldText_ = text_;
    heldEnabled_ = enabled_;
    if (observer_) {
        observer_();
    }
}

void Field::SetText(std::string text) {
    if (text_ != text) {
        text_ = std::move(text);
        Notify();
    }
}

// -- numeric

NumericField::NumericField(const FieldInfo& info, const Locale& locale)
    : Field(info, locale), decimals_(info.wholeOnly ? 0 : 3), maximum_(info.maximum) {
    Show(0);
}

long double NumericField::Value() const {
    return NumericValue(Text(), FieldLocale());
}

std::optional<long double> NumericField::PastedAmount() const {
    // A pasted amount counts only while the user's change stands; without that mark the text
    // speaks for the field.
    return UserChanged() ? pasted_ : std::nullopt;
}

long double NumericField::Amount() const {
    // A pasted amount is already in base units, while the text's value must be scaled: 2 in the
    // Minutes field gives 2 * 60 = 120 seconds.
    return PastedAmount().value_or(Value() * Info().factor);
}

NumericSettings NumericField::Settings() const {
    return {decimals_, Info().thousands, maximum_, Info().wholeOnly};
}

std::string NumericField::TextFor(long double value) const {
    return FormatNumber(ClampNumber(value, maximum_), decimals_, Info().thousands, FieldLocale());
}

void NumericField::Write(long double value) {
    // A calculated value replaces the user's edit altogether: both the pasted amount and the mark
    // go, so UnroundedAmount turns to the group's base field again.
    pasted_.reset();
    Show(value);
    SetUserChanged(false);
}

void NumericField::SetDecimals(int decimals) {
    if (decimals != decimals_) {
        // The text is always within the limits, so re-clamping changes nothing.
        const int from = decimals_;
        // A text kept as typed is first shown as Enter would show it.
        const Typing shown = FinishNumeric(Text(), Settings(), FieldLocale());
        // The new count is stored only now because Settings() reads decimals_, and finishing the
        // typed text above has to work with the old count.
        decimals_ = decimals;
        SetText(ChangeDecimals(shown.text, shown.decimals.value_or(from), decimals,
                               Info().thousands, FieldLocale()));
    }
}

void NumericField::SetMaximum(long double maximum) {
    if (maximum != maximum_) {
        const long double value = Value();
        maximum_ = maximum;
        // The text is shown anew from its own value under the new limit, so an amount pasted
        // earlier no longer belongs to it.
        pasted_.reset();
        Show(value);
    }
}

void NumericField::Edit(std::string_view text) {
    Take(ReformatNumeric(text, 0, Settings(), FieldLocale()));
}

Typing NumericField::Type(const EditState& state, std::string_view typed) const {
    // Code points are counted rather than bytes, so a single character of several bytes still
    // follows the typing rules. Longer input, and empty input too, goes through the paste rules.
    if (CodePoints(typed).size() == 1) {
        return TypeNumeric(state, typed, Settings(), FieldLocale());
    }
    return PasteNumeric(state, typed, Settings(), FieldLocale());
}

Typing NumericField::Press(const EditState& state, FieldKey key) const {
    return PressNumeric(state, key, Settings(), FieldLocale());
}

Typing NumericField::Paste(const EditState& state, std::string_view pasted) const {
    return PasteQuantity(state, pasted, Info(), Settings(), FieldLocale());
}

Typing NumericField::Step(const EditState& state, int steps) const {
    return StepNumeric(state, steps, Settings(), FieldLocale());
}

StepDirections NumericField::CanStep() const {
    return NumericSteps(Text(), Settings(), FieldLocale());
}

Typing NumericField::Adopt(std::string_view text, int caret) const {
    return UnlessSame(EditState{Text(), caret, caret, caret, {}},
                      ReformatNumeric(text, caret, Settings(), FieldLocale()));
}

void NumericField::Take(const Typing& typing) {
    if (typing.outcome == TypingOutcome::Refused) {
        return;
    }
    // The number of decimals is taken over even when the outcome is only Moved, since Finish
    // passes on results that change nothing else.
    if (typing.decimals) {
        decimals_ = *typing.decimals;
    }
    // An edit makes the text the value again, unless it is the paste of an amount.
    if (typing.outcome == TypingOutcome::Edited) {
        pasted_ = typing.amount;
    }
    // SetText may run the observer at once. By then decimals_ and pasted_ already fit the new
    // text, but the user's mark is set only afterwards.
    SetText(typing.text);
    if (typing.outcome == TypingOutcome::Edited) {
        SetUserChanged(true);
    }
}

bool NumericField::Finish(bool, DateTime) {
    const Typing finished = FinishNumeric(Text(), Settings(), FieldLocale());
    if (finished.outcome == TypingOutcome::Edited || finished.decimals) {
        Take(finished);
    }
    // A refusal does not stop the field from finishing: the reason goes into the notice and the
    // result is true either way.
    SetFinishNotice(finished.refusal);
    return true;
}

int NumericField::MapCaret(std::string_view from, int caret) const {
    return MapNumericCaret(from, caret, Text(), FieldLocale());
}

// -- time and date

Typing CalendarField::Adopt(std::string_view, int) const {
    // Time and date fields adopt no text from outside; the answer is a refusal that carries the
    // present text.
    return Unchanged(EditState{Text(), 0, 0, 0, {}}, TypingOutcome::Refused);
}

void CalendarField::Take(const Typing& typing) {
    // A mere caret move must not reach Edit, which would mark the field as changed by the user.
    if (typing.outcome == TypingOutcome::Edited) {
        Edit(typing.text);
    }
}

// -- time

TimeField::TimeField(const FieldInfo& info, const Locale& locale) : CalendarField(info, locale) {
    SetText(FormatTime(value_, locale));
}

DateTime TimeField::Read() const {
    const auto time = ParseTime(Text(), FieldLocale());
    // The text holds only the time, so the day comes from value_. With value_ on day 2 and a text
    // of 11:30 the result is 2 * 86'400'000 + 41'400'000 = 214'200'000 ms. An unreadable text
    // gives the zero value, without that day.
    return time ? AddMs(DateOf(value_), *time) : DateTime{};
}

void TimeField::Write(DateTime value) {
    // The mark is cleared before the early return, so writing an equal value still ends the user's
    // edit while leaving the text alone.
    SetUserChanged(false);
    if (value == value_) {
        return;
    }
    // This must precede Change, which places the parsed time on the day of value_.
    value_ = value;
    Change(FormatTime(value, FieldLocale()));
}

void TimeField::Edit(std::string_view text) {
    Change(std::string(text));
    SetUserChanged(true);
}

Typing TimeField::Type(const EditState& state, std::string_view typed) const {
    // The whole input is checked first, because EachCharacter would keep the characters before the
    // first refused one.
    if (PastTheClock(typed, FieldLocale())) {
        Typing refused = Unchanged(state, TypingOutcome::Refused);
        refused.refusal = Refusal::PastTheClock;
        return refused;
    }
    return EachCharacter(state, typed, [this](const EditState& at, std::string_view c) {
        return TypeTime(at, c, FieldLocale());
    });
}

Typing TimeField::Press(const EditState& state, FieldKey key) const {
    switch (key) {
        case FieldKey::KeypadPlus:
            return TypeTime(state, "+", FieldLocale());
        case FieldKey::KeypadMinus:
            return TypeTime(state, "-", FieldLocale());
        default:
            return Unchanged(state, TypingOutcome::Moved);  // nothing to erase in a time
    }
}

Typing TimeField::Step(const EditState& state, int steps) const {
    return StepTime(state, steps, FieldLocale());
}

bool TimeField::Finish(bool leaving, DateTime) {
    if (leaving) {
        const std::string normal = FormatTime(Read(), FieldLocale());
        // Edit marks the field as changed, so it is called only when the normal form differs from
        // the text.
        if (normal != Text()) {
            Edit(normal);
        }
    }
    return true;
}

// Every change of the text is parsed at once, so only whole seconds are kept.
void TimeField::Change(std::string text) {
    const auto time = ParseTime(text, FieldLocale());
    if (time) {
        const DateTime parsed = AddMs(DateOf(value_), *time);
        // A text that spells the same time in another way stays as typed; Finish brings it to the
        // normal form when the field is left.
        if (parsed != value_) {
            value_ = parsed;
            text = FormatTime(value_, FieldLocale());
        }
    } else if (value_ != DateTime{}) {
        // An unreadable text resets the day along with the time. If value_ is zero already, this
        // branch is skipped and the text stands as typed.
        value_ = DateTime{};
        text = FormatTime(value_, FieldLocale());
    }
    SetText(std::move(text));
}

// -- date

DateTime DateField::Read(DateTime today) const {
    // No date value is stored beside the text, so each reading parses it afresh with the caller's
    // `today`.
    return ParseDate(Text(), FieldLocale(), today);
}

void DateField::Write(DateTime value) {
    SetText(FormatDate(value, FieldLocale()));
    SetUserChanged(false);
    // An empty text is not remembered, so Confirm can still go back to the last date written or
    // confirmed.
    if (!Text().empty()) {
        lastDate_ = Text();
    }
}

bool DateField::Confirm(DateTime today) {
    // The value 0 is also what no date reads as; written out, it is a date.
    const DateTime read = Read(today);
    if (read != DateTime{} || Text() == FormatDate(DateTime{}, FieldLocale())) {
        // Shown as it was read: a short year in full, a part left short or
        // blank filled, so that what stands is the date taken.
        SetText(FormatDate(read, FieldLocale()));
        // The user's mark is left as it was here, unlike in the fallback below.
        lastDate_ = Text();
        return true;
    }
    // The date last taken is back: nothing was edited.
    SetText(lastDate_);
    SetUserChanged(false);
    return false;
}

void DateField::Edit(std::string_view text) {
    // lastDate_ keeps the earlier date until Confirm has read this text.
    SetText(std::string(text));
    SetUserChanged(true);
}

Typing DateField::Type(const EditState& state, std::string_view typed) const {
    // EachCharacter hands the state's `today` on to each step, so a "T" further along the input
    // still has it.
    return EachCharacter(state, typed, [this](const EditState& at, std::string_view c) {
        return TypeDate(at, c, FieldLocale());
    });
}

Typing DateField::Press(const EditState& state, FieldKey key) const {
    switch (key) {
        case FieldKey::Backspace:
            return PressDateKey(state, DateKey::Backspace, FieldLocale());
        case FieldKey::Delete:
            return PressDateKey(state, DateKey::Delete, FieldLocale());
        case FieldKey::KeypadPlus:
            return PressDateKey(state, DateKey::NextDay, FieldLocale());
        case FieldKey::KeypadMinus:
            return PressDateKey(state, DateKey::PreviousDay, FieldLocale());
        case FieldKey::Cut:
            break;
    }
    return Unchanged(state, TypingOutcome::Moved);  // the separators would stay anyway
}

Typing DateField::Step(const EditState& state, int steps) const {
    return StepDate(state, steps, FieldLocale());
}

}  // namespace veldrum
