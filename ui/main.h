// SPDX-FileCopyrightText: 2026 The Veldrum developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The one window. It owns the core's FieldSet and a widget for every field,
// placed from the layout table; the widgets show the core's field objects and
// report the user's focus and Enter to the handlers below, which call the
// core's Calculator. The window implements the core's Form: it hands the
// calculation its fields, the pins' locks, the clock and the warning box.

#include <QLocale>
#include <QPointer>
#include <QWidget>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "calc/calculator.h"
#include "calc/line_overhead.h"
#include "calc/pins.h"
#include "calc/time_zone.h"

class QAbstractButton;
class QLabel;
class QPushButton;
class QToolButton;

namespace veldrum::ui {

class LineRateMark;
class LineRateMenu;
struct Placement;
using Clock = std::function<DateTime()>;

class TfrmMain : public QWidget, private Form {
    Q_OBJECT

  public:
    // The fields' numbers, times and dates follow `numbers`; Qt's own texts
    // (a date in full, the calendar) follow `locale`, which the window and
    // its widgets take as theirs.
    TfrmMain(const QLocale& locale, const Locale& numbers, Clock clock, QWidget* parent = nullptr);
    // Both from the one locale.
    TfrmMain(const QLocale& locale, Clock clock, QWidget* parent = nullptr);
    ~TfrmMain() override;

    void Calculate(Field& edited);
    void Reset();
    void ShowError(Warning warning, const LimitCutOf& cut) override;

    // Replaces the clock for every later read of the current date-time.
    void SetClock(Clock clock) { clock_ = std::move(clock); }
    // The time zone in which start and end are wall-clock times; UTC unless set.
    void SetZone(UtcOffset zone) { zone_ = std::move(zone); }

    // A short plain-text account of the window, for the clipboard.
    QString Summary() const;
    // Ctrl+Shift+C: the summary onto the clipboard.
    void CopySummary();

    // The window's event handlers.
    void FormCreate();
    void FormShow();
    void speEnter(NumericField& sender);
    void fieldKeyPress(Field& sender);
    void fieldKeyUp(Field& sender) { fieldKeyPress(sender); }
    void fieldExit(QWidget* widget, Field& sender);
    void sbLockClick(QAbstractButton* sender);
    void btnNowClick();
    void btnResetClick();
    // The command on the end fields: the duration from the start to that end.
    void UntilThisEnd(QWidget* widget, Field& sender);
    // A paste or drop into a size or speed field: true when the text was a
    // transfer tool's progress line, which then was read or refused.
    bool PasteProgress(QWidget* widget, const QString& text);

  protected:
    void showEvent(QShowEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    FieldSet& Fields() override { return fields_; }
    Locks LockState() const override { return LocksOf(pins_); }
    DateTime Now() override { return clock_(); }
    int64_t UtcOffsetAt(DateTime utc) override { return zone_(utc); }
    long double PayloadShare() const override {
        return lineRate_ ? lineRate_->Share().Fraction() : 1;
    }

    // The widgets of the layout table, each with its part of the window.
    void Build();
    QLabel* AddLabel(const QString& caption, std::string_view name, QPoint at, QWidget* parent);
    QWidget* AddPin(int tag, QWidget* parent);
    QWidget* AddButton(const Placement& p, QWidget* parent);
    QWidget* AddField(const Placement& p, QWidget* parent);
    QWidget* MakeFieldWidget(Field& field, QWidget* parent);
    // The end field's "Until this end": in its context menu and on its key.
    void AddUntilEnd(QWidget* widget, Field& field);
    // A warning shown while the focus moved on from a field interrupts the
    // move; once it is dismissed the move is finished as the user made it.
    void FinishMove(QWidget* target);
    // The pins drawn as `pins_` holds them.
    void ShowPins();
    // A click on the window's background: a value waiting in the field with
    // the focus is taken, as leaving the field takes it.
    void TakeWaitingValue();
    // A click on a field a lock greys out says so at the field; false when
    // `clicked` is no such field.
    bool ClickedLockedField(QWidget* clicked);
    // Until this end's key where it does nothing: where it works, said at the end date.
    void UntilEndElsewhere();
    // Each field's mark of a value that waits, after a calculation took one.
    void RefreshMarks();
    void EnableByPins();
    // The next widget in the Tab order after `from` that is enabled.
    QWidget* NextEnabled(QWidget* from) const;
    bool IsField(const QWidget* widget) const;
    // After every calculation the user started, whichever entry ran it: the
    // readings in the descriptions and, for a screen reader, `lead` and what
    // it derived. A paste's notice says all it derived: shown at `noticeAt`,
    // it is what a screen reader hears.
    void Calculated(Quantity derived, const QString& lead = {}, QWidget* noticeAt = nullptr);
    // The size or speed field `entering`'s description, or without one that
    // of the field with the focus.
    void DescribeSpeeds(QWidget* entering);
    // The speed is a line's rate, or with nothing what the data moves at;
    // a speed the user gave becomes the line's, and what it derives follows.
    void ChooseLineRate(std::optional<LineChoice> choice, QWidget* field);
    // The line and what the data moves at, as the speed field shows them;
    // empty without a choice.
    QString LineRateReading(const Field& field) const;
    // The speed groups' marks of the choice.
    void ShowLineRate();

    FieldSet fields_;
    Calculator calculator_;
    Clock clock_;
    UtcOffset zone_;
    std::vector<std::pair<QWidget*, Field*>> fieldWidgets_;  // creation order
    Pins pins_;  // the locks; the pin buttons only show them
    QToolButton* pinButtons_[5] = {};
    QPushButton* btnNow_ = nullptr;
    QPushButton* btnReset_ = nullptr;
    bool shown_ = false;
    int warnings_ = 0;                // warning boxes shown so far
    QPointer<QWidget> pendingEntry_;  // the field a warning kept from being entered
    // The progress line read last, while the fields show what it gave them.
    QString progressReading_;
    std::vector<std::string> progressTexts_;
    // The share of the data in a speed the user gives, while it is a line's.
    std::optional<LineChoice> lineRate_;
    std::unique_ptr<LineRateMenu> lineRateMenu_;  // made on the first speed field's menu
    LineRateMark* lineRateMarks_[2] = {};
};

}  // namespace veldrum::ui
