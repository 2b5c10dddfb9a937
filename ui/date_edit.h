// SPDX-FileCopyrightText: 2026 The Veldrum developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLineEdit>
#include <QPointer>
#include <functional>

#include "calc/fields.h"
#include "field_edit.h"

class QCalendarWidget;
class QToolButton;

namespace veldrum::ui {

class CalendarPopup;

// A date field on screen: fixed separators, digits typed over in place, numpad
// plus and minus for the next and previous day, "T" for today, and a drop-down
// calendar (the button or Alt+Down). The calendar never takes the focus: the
// keys stay with the edit, which steers the calendar while it is open. The text
// is the core field's; every change of the user goes through FieldEdit to it.
class DateEdit : public QLineEdit {
    Q_OBJECT

  public:
    DateEdit(veldrum::DateField& field, std::function<veldrum::DateTime()> today,
             QWidget* parent = nullptr);

    veldrum::DateField& field() const { return field_; }
    // What it shares with the other fields: its waiting mark, its selection.
    FieldEdit& fieldEdit() { return edit_; }

    void openCalendar();
    void closeCalendar();
    bool isCalendarOpen() const;
    // The open calendar, or nullptr.
    QCalendarWidget* calendar() const;
    QToolButton* dropDownButton() const { return button_; }
    // The user is done with the text, as on Enter: a text that is no date
    // goes back to the last date, with a beep and a notice.
    void confirm() { edit_.Confirm(); }

  signals:
    void focusEntered();
    void focusLeft();
    // On the release of Enter, whatever the modifiers; with the calendar open
    // the press has already taken its day.
    void enterPressed();

  protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

  private:
    bool CalendarKey(const QKeyEvent* event);
    void TakeDay(QDate date);
    bool FocusInCalendar() const;
    veldrum::DateTime Today() const { return today_(); }
    // The notice for a text that went back to the last date.
    QString RefusedText(const std::string& text) const;

    veldrum::DateField& field_;
    std::function<veldrum::DateTime()> today_;
    QToolButton* button_;
    QPointer<CalendarPopup> popup_;
    FieldEdit edit_;
};

}  // namespace veldrum::ui
