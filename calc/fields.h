// SPDX-FileCopyrightText: 2026 The Veldrum developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "datetime.h"
#include "field_table.h"
#include "locale.h"
#include "numeric_typing.h"
#include "typing.h"

namespace veldrum {

// One input field. It keeps its value only as the text it shows (a time field
// also keeps the date-time behind its text). The window's widgets show these
// objects; every rule about their text lives here, in the *_text files (how
// a value is written and read) and the *_typing files (what a key does).
class Field {
  public:
    Field(const FieldInfo& info, const Locale& locale) : info_(info), locale_(locale) {}
    virtual ~Field() = default;
    Field(const Field&) = delete;
    Field& operator=(const Field&) = delete;

    const FieldInfo& Info() const { return info_; }
    int Tag() const { return info_.tag; }
    std::string_view Name() const { return info_.name; }
    FieldKind Kind() const { return info_.kind; }
    const Locale& FieldLocale() const { return locale_; }

    const std::string& Text() const { return text_; }

    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);

    // Whether the user changed the field since a calculation took it or last
    // wrote it, or a reset did. Only such a field is converted back into its
    // quantity, so passing through a field never re-reads its rounded text.
    bool UserChanged() const { return userChanged_; }
    void SetUserChanged(bool changed) { userChanged_ = changed; }

    // What the user's keys do to the text, by the rules of the field's kind;
    // the widget hands the result to Take. Typed text of several characters
    // (from an input method) goes in as the kind takes it: a numeric field as
    // a pasted number, with no unit read, the others one character at a time.
    virtual Typing Type(const EditState& state, std::string_view typed) const = 0;
    virtual Typing Press(const EditState& state, FieldKey key) const = 0;
    virtual Typing Paste(const EditState& state, std::string_view pasted) const = 0;
    virtual Typing Step(const EditState& state, int steps) const = 0;
    virtual StepDirections CanStep() const = 0;
    // Text that reached the widget by no key of the field's (an input method
    // writing the whole text): what the field makes of it, if anything.
    virtual Typing Adopt(std::string_view text, int caret) const = 0;
    // The result of one of the above becomes the field's text as it is; an
    // edit marks the field changed by the user.
    virtual void Take(const Typing& typing) = 0;
    // Where a caret in the text `from` belongs in the field's text.
    virtual int MapCaret(std::string_view from, int caret) const = 0;
    // The user is done with the text: Enter, or leaving the field. False when
    // the text had to go back to an earlier one (the widget beeps).
    virtual bool Finish(bool leaving, DateTime today) = 0;
    // How the last Finish read a text it showed anew, for the field's notice.
    Refusal FinishNotice() const { return finishNotice_; }

    // Called after every change of the text or of the enabled state.
    void SetObserver(std::function<void()> observer) { observer_ = std::move(observer); }

    // While held, changes are only noted, and told once when the last hold is
    // released: a calculation writes a field several times over, and what
    // the user is to see (and hear from a screen reader) is the last text.
    // A field that ends where it began is not told of at all.
    void HoldNotices();
    void ReleaseNotices();
    // Tells a change noted so far, as the user is to see it now; still held.
    void FlushNotices();

  protected:
    void SetText(std::string text);
    void SetFinishNotice(Refusal why) { finishNotice_ = why; }

  private:
    void Notify();

    const FieldInfo& info_;
    const Locale& locale_;
    std::string text_;
    bool enabled_ = true;
    bool userChanged_ = false;
    Refusal finishNotice_ = Refusal::None;
    std::function<void()> observer_;
    int held_ = 0;
    bool pending_ = false;  // a change was noted while held
    std::string heldText_;  // the text and state when the hold began
    bool heldEnabled_ = true;
};

class NumericField : public Field {
  public:
    NumericField(const FieldInfo& info, const Locale& locale);

    // The shown value, read as Enter reads it; never clamped, 0 for text
    // that does not parse.
    long double Value() const;
    // An amount the user pasted with its unit, in the group's base unit and
    // unrounded, while that edit waits for its calculation: the text shows
    // it only to the field's decimals. Any other edit of the text, a write
    // and the calculation's taking the edit end it.
    std::optional<long double> PastedAmount() const;
    // The quantity the field stands for in its group's base unit: the
    // pasted amount, else the shown value times the unit's factor.
    long double Amount() const;
    // Clamped to [0, maximum] and shown with the current decimals.
    void Write(long double value);
    // What Write would show for the value.
    std::string TextFor(long double value) const;

    int Decimals() const { return decimals_; }
    long double Maximum() const { return maximum_; }
    // What the typing rules need to know of how the field shows its value.
    NumericSettings Settings() const;
    // Both re-read, re-clamp and re-write the text when the setting changes.
    void SetDecimals(int decimals);
    void SetMaximum(long double maximum);

    // A change by the user: the text is re-read, clamped and re-formatted.
    void Edit(std::string_view text);
    // The up/down step of the user, within the limits.
    void Step(int direction) { Take(Step(EditState{Text(), 0, 0, 0, {}}, direction)); }

    Typing Type(const EditState& state, std::string_view typed) const override;
    Typing Press(const EditState& state, FieldKey key) const override;
    Typing Paste(const EditState& state, std::string_view pasted) const override;
    Typing Step(const EditState& state, int steps) const override;
    StepDirections CanStep() const override;
    Typing Adopt(std::string_view text, int caret) const override;
    void Take(const Typing& typing) override;
    int MapCaret(std::string_view from, int caret) const override;
    // A text kept as typed (an exponent, a typed group separator) is shown
    // in the field's form.
    bool Finish(bool leaving, DateTime today) override;

  private:
    void Show(long double value) { SetText(TextFor(value)); }

    int decimals_;
    long double maximum_;
    std::optional<long double> pasted_;  // counts only while UserChanged()
};

// A time or a date: the text keeps its separators in place, so a paste is
// typed character by character and text from no key of the field is refused.
class CalendarField : public Field {
  public:
    using Field::Field;

    // A change of the text by the user.
    virtual void Edit(std::string_view text) = 0;

    Typing Paste(const EditState& state, std::string_view pasted) const override {
        return Type(state, pasted);
    }
    StepDirections CanStep() const override { return {true, true}; }
    Typing Adopt(std::string_view, int) const override;
    void Take(const Typing& typing) override;
    int MapCaret(std::string_view, int caret) const override { return caret; }
};

class TimeField : public CalendarField {
  public:
    TimeField(const FieldInfo& info, const Locale& locale);

    // The stored date-time, whose time of day the text shows.
    DateTime Stored() const { return value_; }
    // The stored day plus the time of day the text holds; 0 when it holds none.
    DateTime Read() const;
    // An equal value changes nothing; any other is stored and shown, keeping
    // whole seconds only.
    void Write(DateTime value);
    // Only ever 0, which is the date-time 0.
    void WriteNumber(long double value) { Write(DateTime{static_cast<int64_t>(value)}); }

    // Parsed at once.
    void Edit(std::string_view text) override;

    Typing Type(const EditState& state, std::string_view typed) const override;
    Typing Press(const EditState& state, FieldKey key) const override;
    Typing Step(const EditState& state, int steps) const override;
    // Leaving shows a text left unparsed (an hour of 24 to 29 typed over
    // midnight) as the time it reads as.
    bool Finish(bool leaving, DateTime today) override;

  private:
    void Change(std::string text);

    DateTime value_;
};

class DateField : public CalendarField {
  public:
    DateField(const FieldInfo& info, const Locale& locale) : CalendarField(info, locale) {}

    // Reading never changes the text; `today` fills an empty month or year.
    DateTime Read(DateTime today) const;
    // The time of day is dropped; 0 shows an empty field.
    void Write(DateTime value);

    // Kept as typed.
    void Edit(std::string_view text) override;

    // The user is done with the text (Enter, or leaving the field). A date
    // is shown as it reads, in the field's own form (26 in full as 2026); a
    // text that reads as no date would wipe the date, so the last one that
    // did is shown again; false when that happened.
    bool Confirm(DateTime today);

    Typing Type(const EditState& state, std::string_view typed) const override;
    Typing Press(const EditState& state, FieldKey key) const override;
    Typing Step(const EditState& state, int steps) const override;
    bool Finish(bool, DateTime today) override { return Confirm(today); }

  private:
    std::string lastDate_;  // the last text that read as a date
};

}  // namespace veldrum
