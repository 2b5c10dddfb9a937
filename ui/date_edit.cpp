// SPDX-FileCopyrightText: 2026 The Veldrum developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "date_edit.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QCalendarWidget>
#include <QClipboard>
#include <QFrame>
#include <QMouseEvent>
#include <QScreen>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <chrono>

#include "calc/date_text.h"
#include "field_notice.h"
#include "window_font.h"

namespace veldrum::ui {

namespace {

QDate ToQDate(DateTime value) {
    const std::chrono::year_month_day d = CivilDate(value);
    return QDate(static_cast<int>(d.year()), static_cast<int>(static_cast<unsigned>(d.month())),
                 static_cast<int>(static_cast<unsigned>(d.day())));
}

DateTime FromQDate(QDate date) {
    return FromCivilDate(std::chrono::year_month_day{
        std::chrono::year{date.year()}, std::chrono::month{static_cast<unsigned>(date.month())},
        std::chrono::day{static_cast<unsigned>(date.day())}});
}

bool EndsCalendar(const QKeyEvent* e) {
    switch (e->key()) {
        case Qt::Key_Tab:
        case Qt::Key_Backtab:
        case Qt::Key_Backspace:
        case Qt::Key_Delete:
            return true;
        default:
            return TypesText(e) || e->matches(QKeySequence::Paste);
    }
}

}  // namespace

// The drop-down: a popup so that a click outside closes it, holding no focus
// widget so that the application's focus stays on the edit. Qt hands a popup
// the keys; it passes them to the edit, which steers the calendar.
class CalendarPopup : public QFrame {
  public:
    explicit CalendarPopup(DateEdit* edit) : QFrame(edit, Qt::Popup), edit_(edit) {
        setAttribute(Qt::WA_DeleteOnClose);
        setFrameShape(QFrame::Box);
        setFont(edit->font());
        AddTahomaLookAlikeBold();  // for the month and year
        calendar_ = new QCalendarWidget(this);
        // The edit's locale, which it has from the window.
        const QLocale locale = edit->locale();
        calendar_->setLocale(locale);
        calendar_->setFirstDayOfWeek(locale.firstDayOfWeek());
        calendar_->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
        // The dates a date field can show.
        calendar_->setDateRange(QDate(1, 1, 1), QDate(9999, 12, 31));
        calendar_->setFocusPolicy(Qt::NoFocus);
        for (QWidget* w : calendar_->findChildren<QWidget*>()) {
            w->setFocusPolicy(Qt::NoFocus);
        }
        // A click beside the days reaches the calendar itself, which would
        // then take the focus.
        calendar_->installEventFilter(this);
        // Enter in the year editor ends the year's editing; the editor lets the
        // key go on, and here it must not take the day as well.
        yearEditor_ = calendar_->findChild<QAbstractSpinBox*>();
        if (yearEditor_ != nullptr) {
            yearEditor_->installEventFilter(this);
        }
        // Turning the page with the mouse takes the highlighted day along, so
        // that Enter takes a day that is in view.
        connect(calendar_, &QCalendarWidget::currentPageChanged, this, [this](int year, int month) {
            const QDate day = calendar_->selectedDate();
            if (day.year() != year || day.month() != month) {
                const QDate first(year, month, 1);
                calendar_->setSelectedDate(
                    first.addDays(std::min(day.day(), first.daysInMonth()) - 1));
            }
        });
        auto* layout = new QVBoxLayout(this);
        layout->setContentsMargins(1, 1, 1, 1);
        layout->addWidget(calendar_);
    }

    QCalendarWidget* calendar() const { return calendar_; }

  protected:
    bool eventFilter(QObject* watched, QEvent* e) override {
        if (watched == yearEditor_ && e->type() == QEvent::KeyPress) {
            yearEnter_ = IsEnterKey(static_cast<QKeyEvent*>(e)->key()) ? e : nullptr;
        }
        if (watched == yearEditor_ && e->type() == QEvent::Hide && yearEditor_->hasFocus()) {
            // Qt would leave the focus on the hidden editor, the popup having
            // nothing else to focus; it goes back to the edit.
            yearEditor_->clearFocus();
            edit_->setFocus(Qt::PopupFocusReason);
        }
        if (watched == calendar_ &&
            (e->type() == QEvent::MouseButtonPress || e->type() == QEvent::MouseButtonDblClick)) {
            e->accept();
            return true;
        }
        return QFrame::eventFilter(watched, e);
    }

    bool event(QEvent* e) override {
        if (e->type() == QEvent::KeyPress || e->type() == QEvent::KeyRelease) {
            const bool fromYearEditor = e == yearEnter_;
            yearEnter_ = nullptr;
            if (!fromYearEditor) {
                QCoreApplication::sendEvent(edit_, e);
            }
            return true;
        }
        return QFrame::event(e);
    }

    void mousePressEvent(QMouseEvent* e) override {
        // A click on the drop-down button only closes; replayed, it would
        // open the calendar again at once.
        const QToolButton* button = edit_->dropDownButton();
        const QRect buttonRect(button->mapToGlobal(QPoint(0, 0)), button->size());
        if (!rect().contains(e->position().toPoint()) &&
            buttonRect.contains(e->globalPosition().toPoint())) {
            setAttribute(Qt::WA_NoMouseReplay);
        }
        QFrame::mousePressEvent(e);
    }

  private:
    DateEdit* edit_;
    QCalendarWidget* calendar_;
    QAbstractSpinBox* yearEditor_ = nullptr;
    const QEvent* yearEnter_ = nullptr;  // the Enter the year editor passed on
};

DateEdit::DateEdit(DateField& field, std::function<DateTime()> today, QWidget* parent)
    : QLineEdit(parent),
      field_(field),
      today_(std::move(today)),
      button_(new QToolButton(this)),
      edit_(this, this, field, FieldEdit::EnterOn::Release, FieldEdit::Cursor::AtEnd,
            {.entered = [this] { emit focusEntered(); },
             .left = [this] { emit focusLeft(); },
             .enter = [this] { emit enterPressed(); },
             .today = [this] { return today_(); },
             .refreshed =
                 [this] {
                     if (!field_.Enabled()) {
                         closeCalendar();
                     }
                 },
             .putBack =
                 [this](const std::string& refused) {
                     ShowFieldNotice(this, RefusedText(refused));
                 }}) {
    setDragEnabled(false);
    button_->setArrowType(Qt::DownArrow);
    button_->setFocusPolicy(Qt::NoFocus);
    button_->setCursor(Qt::ArrowCursor);
    connect(button_, &QToolButton::pressed, this, [this] {
        if (isCalendarOpen()) {
            closeCalendar();
            return;
        }
        if (!hasFocus()) {
            setFocus(Qt::MouseFocusReason);
        }
        openCalendar();
    });
}

QString DateEdit::RefusedText(const std::string& text) const {
    const DateParts typed = TypedDateParts(text, field_.FieldLocale(), Today());
    if (typed.day && typed.month && *typed.month >= 1 && *typed.month <= 12 && typed.year) {
        return QCoreApplication::translate("Window", "Not a date: %1 %2 %3; the last date is back",
                                           "day, name of the month, year")
            .arg(QString::number(*typed.day), locale().standaloneMonthName(*typed.month),
                 QString::number(*typed.year));
    }
    QString digits = QString::fromStdString(text);
    digits.remove(QString::fromStdString(field_.FieldLocale().date));
    if (digits.trimmed().isEmpty()) {
        return QCoreApplication::translate("Window", "No date given; the last date is back");
    }
    return QCoreApplication::translate("Window", "Not a date: %1; the last date is back")
        .arg(QString::fromStdString(text).trimmed());
}

void DateEdit::contextMenuEvent(QContextMenuEvent* event) {
    edit_.ContextMenu(event, [this, event] {
        ShowContextMenu(this, this, event);
        event->accept();
    });
}

void DateEdit::resizeEvent(QResizeEvent* event) {
    QLineEdit::resizeEvent(event);
    const int frame = style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, this);
    const int h = height() - 2 * frame;
    const int w = std::max(h - 2, 13);
    button_->setGeometry(width() - frame - w, frame, w, h);
    setTextMargins(0, 0, w, 0);
}

bool DateEdit::isCalendarOpen() const {
    return popup_ != nullptr && popup_->isVisible();
}

QCalendarWidget* DateEdit::calendar() const {
    return isCalendarOpen() ? popup_->calendar() : nullptr;
}

void DateEdit::openCalendar() {
    if (isCalendarOpen() || !isEnabled() || isReadOnly()) {
        return;
    }
    auto* popup = new CalendarPopup(this);
    popup_ = popup;
    QCalendarWidget* cal = popup->calendar();
    const DateTime read = field_.Read(Today());
    cal->setSelectedDate(ToQDate(read != DateTime{} ? read : Today()));
    connect(cal, &QCalendarWidget::clicked, this, &DateEdit::TakeDay);
    // Enter in the calendar's own view, where the focus is after the year
    // was edited with the keyboard.
    connect(cal, &QCalendarWidget::activated, this, [this](QDate day) {
        TakeDay(day);
        edit_.ArmEnter();
    });

    popup->adjustSize();
    const QSize size = popup->sizeHint();
    QPoint at = mapToGlobal(QPoint(0, height()));
    if (const QScreen* s = screen()) {
        const QRect area = s->availableGeometry();
        if (at.y() + size.height() > area.bottom() &&
            mapToGlobal(QPoint(0, 0)).y() > size.height()) {
            at.setY(mapToGlobal(QPoint(0, 0)).y() - size.height());
        }
        at.setX(
            std::clamp(at.x(), area.left(), std::max(area.left(), area.right() - size.width())));
    }
    popup->move(at);
    popup->show();
}

void DateEdit::closeCalendar() {
    if (popup_) {
        popup_->close();
    }
}

void DateEdit::TakeDay(QDate date) {
    const std::string shown = FormatDate(FromQDate(date), field_.FieldLocale());
    closeCalendar();
    if (!shown.empty() && shown != field_.Text()) {
        field_.Edit(shown);
        edit_.UpdateMark();
    }
    setCursorPosition(static_cast<int>(text().size()));
}

bool DateEdit::CalendarKey(const QKeyEvent* event) {
    QCalendarWidget* cal = calendar();
    const bool alt = event->modifiers() & Qt::AltModifier;
    const QDate day = cal->selectedDate();
    switch (event->key()) {
        case Qt::Key_Left:
            cal->setSelectedDate(day.addDays(-1));
            return true;
        case Qt::Key_Right:
            cal->setSelectedDate(day.addDays(1));
            return true;
        case Qt::Key_Up:
        case Qt::Key_Down:
            if (alt) {
                closeCalendar();
            } else {
                cal->setSelectedDate(day.addDays(event->key() == Qt::Key_Up ? -7 : 7));
            }
            return true;
        case Qt::Key_PageUp:
            cal->setSelectedDate(day.addMonths(-1));
            return true;
        case Qt::Key_PageDown:
            cal->setSelectedDate(day.addMonths(1));
            return true;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            TakeDay(day);
            edit_.ArmEnter();
            return true;
        case Qt::Key_Escape:
            closeCalendar();
            return true;
        default:
            return false;
    }
}

bool DateEdit::event(QEvent* event) {
    if (event->type() == QEvent::KeyPress && isCalendarOpen()) {
        if (CalendarKey(static_cast<QKeyEvent*>(event))) {
            event->accept();
            return true;
        }
        // A key that edits or leaves the field closes the calendar and does
        // what it does without it; the rest (a modifier alone...) waits.
        if (!EndsCalendar(static_cast<QKeyEvent*>(event))) {
            event->accept();
            return true;
        }
        closeCalendar();
    }
    return QLineEdit::event(event);
}

void DateEdit::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Down && (event->modifiers() & Qt::AltModifier)) {
        openCalendar();
        event->accept();
        return;
    }
    switch (edit_.KeyPress(event)) {
        case FieldEdit::Key::Taken:
            return;
        case FieldEdit::Key::Moves:
            QLineEdit::keyPressEvent(event);
            return;
        case FieldEdit::Key::Unhandled:
            break;
    }
    // The part under the caret steps, as a time's unit does.
    if ((event->key() == Qt::Key_Up || event->key() == Qt::Key_Down) && !isReadOnly()) {
        edit_.Step(event->key() == Qt::Key_Up ? 1 : -1);
        event->accept();
        return;
    }
    event->ignore();
}

void DateEdit::keyReleaseEvent(QKeyEvent* event) {
    if (!edit_.KeyRelease(event)) {
        QLineEdit::keyReleaseEvent(event);
    }
}

// The calendar's year editor takes the focus while it is used; that is still
// the field's own popup.
bool DateEdit::FocusInCalendar() const {
    const QWidget* focus = QApplication::focusWidget();
    return popup_ != nullptr && focus != nullptr && popup_->isAncestorOf(focus);
}

void DateEdit::focusInEvent(QFocusEvent* event) {
    edit_.FocusIn(event, [this, event] { QLineEdit::focusInEvent(event); });
}

void DateEdit::focusOutEvent(QFocusEvent* event) {
    const bool stays = FocusInCalendar();
    if (!stays && !StaysInField(event->reason())) {
        closeCalendar();
    }
    edit_.FocusOut(
        event, [this, event] { QLineEdit::focusOutEvent(event); }, stays);
}

}  // namespace veldrum::ui
