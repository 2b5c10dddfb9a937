// SPDX-FileCopyrightText: 2026 The Veldrum developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "main.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QGroupBox>
#include <QHash>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPushButton>
#include <QShortcut>
#include <QShowEvent>
#include <QTimer>
#include <QToolButton>
#include <QToolTip>
#include <algorithm>
#include <optional>

#include "application.h"
#include "calc/derived.h"
#include "calc/field_set.h"
#include "calc/progress_paste.h"
#include "calc/quantity_text.h"
#include "calc/volume.h"
#include "clock.h"
#include "core_text.h"
#include "date_edit.h"
#include "derived_sentence.h"
#include "descriptions.h"
#include "field_notice.h"
#include "group_box.h"
#include "layout.h"
#include "limit_cut_text.h"
#include "limit_menu.h"
#include "line_rate_mark.h"
#include "line_rate_menu.h"
#include "numeric_edit.h"
#include "pin_icon.h"
#include "progress_notice.h"
#include "screen_reader.h"
#include "speech.h"
#include "summary.h"
#include "system_locale.h"
#include "time_edit.h"
#include "window_font.h"

namespace veldrum::ui {
namespace {

// A caption of the layout table in the user's language.
QString Caption(std::string_view caption) {
    return QCoreApplication::translate("Window", std::string(caption).c_str());
}

// Whether the widget or one of its parts has the keyboard focus.
bool HoldsFocus(const QWidget* widget) {
    const QWidget* focus = QApplication::focusWidget();
    return focus != nullptr && (focus == widget || widget->isAncestorOf(focus));
}

// The field has the focus already, but as a click or the box gave it; it is
// entered once more as Tab enters it.
void EnterAsKeyboard(QWidget* field) {
    QFocusEvent entry(QEvent::FocusIn, Qt::TabFocusReason);
    QCoreApplication::sendEvent(field, &entry);
}

// What the field widget shares with the others, or nullptr for no field.
FieldEdit* EditOf(QWidget* widget) {
    if (auto* numeric = qobject_cast<NumericEdit*>(widget)) {
        return &numeric->fieldEdit();
    }
    if (auto* time = qobject_cast<TimeEdit*>(widget)) {
        return &time->fieldEdit();
    }
    if (auto* date = qobject_cast<DateEdit*>(widget)) {
        return &date->fieldEdit();
    }
    return nullptr;
}

// The core's warnings in English, the source of their translations.
constexpr std::pair<Warning, const char*> kWarningTexts[] = {
    {Warning::Limit,
     QT_TRANSLATE_NOOP("Window", "Some values are on their limit.\nResults may not be accurate")},
};

const char* WarningText(Warning warning) {
    for (const auto& [key, text] : kWarningTexts) {
        if (key == warning) {
            return text;
        }
    }
    return "";
}

}  // namespace

TfrmMain::TfrmMain(const QLocale& locale, Clock clock, QWidget* parent)
    : TfrmMain(locale, FromQLocale(locale), std::move(clock), parent) {}

TfrmMain::TfrmMain(const QLocale& locale, const Locale& numbers, Clock clock, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                          Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint),
      fields_(numbers),
      calculator_(*this),
      clock_(std::move(clock)),
      zone_(UtcOffsetOfUtc) {
    setObjectName(QStringLiteral("frmMain"));
    setLocale(locale);
    setWindowTitle(QString::fromLatin1(kTitle));
    // The whole face in the button colour, as classic dialogs are.
    QPalette face = palette();
    face.setColor(QPalette::Window, face.color(QPalette::Button));
    setPalette(face);
    setAutoFillBackground(true);
    setFixedSize(kClientWidth, kClientHeight);
    // Tahoma is set before the widgets exist, so that none is polished twice;
    // a stand-in face is sized to the captions once they stand.
    const QString family = QString::fromLatin1(kWindowFamily);
    const std::optional<QFont> installed = InstalledFont(family);
    // The fields take the values the first show gives them before any widget
    // exists, so that none lays out a text only to drop it at once.
    calculator_.Reset();
    if (installed) {
        setFont(*installed);
        WithFontLent(*installed, [this] { Build(); });
    } else {
        Build();
        UseWindowFont(*this, family);
    }
    FormCreate();
}

TfrmMain::~TfrmMain() {
    for (Field* f : fields_.All()) {
        f->SetObserver(nullptr);
    }
    // Closing sends the focused widget a focus-out, whose validation reads its
    // field; the widgets go first, while the fields still live.
    qDeleteAll(findChildren<QWidget*>(Qt::FindDirectChildrenOnly));
}

void TfrmMain::Build() {
    QHash<QString, QWidget*> boxes;
    QWidget* previousInTab = nullptr;
    for (const Placement& p : WindowLayout()) {
        QWidget* parent = p.parent.empty() ? this : boxes.value(Text(p.parent));
        QWidget* widget = nullptr;
        switch (p.kind) {
            case Place::Box:
                widget = new GroupBox(Caption(p.caption), parent);
                boxes.insert(Text(p.name), widget);
                // A click on its empty face is a click on the window's.
                widget->installEventFilter(this);
                break;
            case Place::Label:
                AddLabel(Caption(p.caption), p.name, QPoint(p.left, p.top), parent);
                continue;
            case Place::Pin:
                widget = AddPin(p.tag, parent);
                break;
            case Place::Button:
                widget = AddButton(p, parent);
                break;
            case Place::Field:
                widget = AddField(p, parent);
                break;
        }
        widget->setObjectName(Text(p.name));
        widget->setGeometry(p.left, p.top, p.width, p.height);
        if (p.kind == Place::Button || p.kind == Place::Field) {
            if (previousInTab != nullptr) {
                setTabOrder(previousInTab, widget);
            }
            previousInTab = widget;
        }
    }
    btnReset_->setFocus();

    // A lock's key acts as a click on that quantity's first pin.
    for (int tag : {pin::Size, pin::SpeedBits, pin::Times}) {
        QToolButton* first = pinButtons_[tag - 1];
        auto* key = new QShortcut(PinShortcut(tag), this);
        connect(key, &QShortcut::activated, first, &QToolButton::click);
    }
    auto* copy = new QShortcut(Qt::CTRL | Qt::SHIFT | Qt::Key_C, this);
    connect(copy, &QShortcut::activated, this, &TfrmMain::CopySummary);
    // Until this end's key anywhere but in the end fields, whose own action
    // takes it there, says where it works.
    auto* untilEnd = new QShortcut(UntilEndShortcut(), this);
    connect(untilEnd, &QShortcut::activated, this, &TfrmMain::UntilEndElsewhere);
    connect(qApp, &QApplication::focusChanged, untilEnd, [untilEnd](QWidget*, QWidget* now) {
        bool inEnd = false;
        for (QWidget* w = now; w != nullptr && !inEnd; w = w->parentWidget()) {
            inEnd = std::ranges::any_of(w->actions(), [](const QAction* a) {
                return a->objectName() == QLatin1String("untilEnd");
            });
        }
        untilEnd->setEnabled(!inEnd);
    });
}

QLabel* TfrmMain::AddLabel(const QString& caption, std::string_view name, QPoint at,
                           QWidget* parent) {
    auto* label = new QLabel(caption, parent);
    label->setObjectName(Text(name));
    label->move(at);
    FitCaption(*label);
    return label;
}

QWidget* TfrmMain::AddPin(int tag, QWidget* parent) {
    auto* pin = new QToolButton(parent);
    pin->setCheckable(true);
    pin->setFocusPolicy(Qt::NoFocus);
    pin->setAutoRaise(true);
    pin->setIcon(PinIcon());
    pin->setProperty("tag", tag);
    pin->setAccessibleName(PinAccessibleName(tag));
    pin->setToolTip(PinToolTip(tag, false));
    connect(pin, &QToolButton::toggled, pin,
            [pin, tag](bool down) { pin->setToolTip(PinToolTip(tag, down)); });
    connect(pin, &QToolButton::clicked, this, [this, pin] { sbLockClick(pin); });
    pinButtons_[tag - 1] = pin;
    return pin;
}

QWidget* TfrmMain::AddButton(const Placement& p, QWidget* parent) {
    auto* button = new QPushButton(Caption(p.caption), parent);
    // A caption may come with shorter forms for a narrow button ("Maintenant",
    // "Maint."), which Qt draws the first of that fits; a screen reader says
    // the whole word.
    button->setAccessibleName(button->text().section(QChar(0x9c), 0, 0));
    button->setAutoDefault(true);  // Enter presses the focused button
    if (p.name == "btnNow") {
        btnNow_ = button;
        connect(button, &QPushButton::clicked, this, &TfrmMain::btnNowClick);
    } else {
        btnReset_ = button;
        connect(button, &QPushButton::clicked, this, &TfrmMain::btnResetClick);
    }
    return button;
}

QWidget* TfrmMain::AddField(const Placement& p, QWidget* parent) {
    Field* field = fields_.Find(p.name);
    QWidget* widget = MakeFieldWidget(*field, parent);
    widget->installEventFilter(this);
    widget->setAccessibleName(AccessibleName(field->Info()));
    widget->setToolTip(UnitToolTip(field->Info(), fields_.FieldLocale()));
    if (auto* date = qobject_cast<DateEdit*>(widget)) {
        date->dropDownButton()->setAccessibleName(CalendarButtonName(field->Tag()));
    }
    if (field->Tag() == tag::TimeEnd || field->Tag() == tag::DateEnd) {
        AddUntilEnd(widget, *field);
    }
    widget->setAccessibleDescription(
        DescriptionBesides(widget->accessibleName(), widget->toolTip()));
    if (QuantityOf(field->Info().group) == Quantity::Speed) {
        AddLimitMenu(widget, [this, field] {
            // The tools' limits count the data; a speed typed for a line is the line's.
            return BytesPerSecond(field->Info().group, UnroundedAmount(fields_, *field)) *
                   (field->UserChanged() ? PayloadShare() : 1);
        });
    }
    fieldWidgets_.emplace_back(widget, field);
    if (p.labelLeft != 0) {
        const std::string labelName = "lbl" + std::string(p.name.substr(3));
        // No buddy: the field's name holds the unit already, and a screen
        // reader would read the label before it.
        AddLabel(UnitCaption(field->Info()), labelName, QPoint(p.labelLeft, p.labelTop), parent);
    }
    return widget;
}

void TfrmMain::CopySummary() {
    // What the value taken derived and the copy are heard as one.
    OneAnnouncement heard(this);
    // A value typed or stepped but not yet confirmed is taken first, as Enter
    // takes it, so the copy never shows a window half brought up to date.
    QWidget* at = nullptr;
    QString taken;
    for (const auto& [widget, field] : fieldWidgets_) {
        if (!HoldsFocus(widget)) {
            continue;
        }
        at = widget;
        if (field->UserChanged()) {
            QWidget* focus = QApplication::focusWidget();
            for (QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
                QKeyEvent enter(type, Qt::Key_Return, Qt::NoModifier);
                QCoreApplication::sendEvent(focus, &enter);
            }
            // The value as Enter left it, before what it derived.
            taken = TakenSentence(*field);
            heard.Lead(taken);
        }
    }
    QGuiApplication::clipboard()->setText(Summary());
    Announce(this, SummaryCopiedSentence());
    // On screen too, at the field the value was taken from.
    if (at != nullptr) {
        ShowFieldNoticeQuietly(at, taken.isEmpty()
                                       ? SummaryCopiedSentence()
                                       : taken + QStringLiteral(". ") + SummaryCopiedSentence());
    }
}

void TfrmMain::AddUntilEnd(QWidget* widget, Field& field) {
    auto* untilEnd = new QAction(UntilEndName(), widget);
    untilEnd->setObjectName(QStringLiteral("untilEnd"));
    untilEnd->setShortcut(UntilEndShortcut());
    untilEnd->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    widget->addAction(untilEnd);
    connect(untilEnd, &QAction::triggered, this,
            [this, widget, &field] { UntilThisEnd(widget, field); });
    widget->setToolTip(widget->toolTip() + QLatin1Char('\n') + UntilEndToolTip());
}

QString TfrmMain::Summary() const {
    const bool fromProgress = FieldTexts(fields_) == progressTexts_;
    return WindowSummary(fields_, LineRateReading(fields_.Numeric(tag::BytesPerSec)),
                         fromProgress ? progressReading_ : QString());
}

void TfrmMain::mousePressEvent(QMouseEvent* event) {
    TakeWaitingValue();
    QWidget::mousePressEvent(event);
}

void TfrmMain::TakeWaitingValue() {
    for (const auto& [widget, field] : fieldWidgets_) {
        if (HoldsFocus(widget) && field->UserChanged()) {
            // The focus leaves the field for the window, as a pin's lock
            // takes it: the field's exit takes the value.
            setFocus(Qt::MouseFocusReason);
            return;
        }
    }
}

bool TfrmMain::ClickedLockedField(QWidget* clicked) {
    for (const auto& [widget, field] : fieldWidgets_) {
        if (clicked == nullptr || (clicked != widget && !widget->isAncestorOf(clicked)) ||
            field->Enabled()) {
            continue;
        }
        // The field left keeps no focus that a paste meant for this one would land in.
        setFocus(Qt::MouseFocusReason);
        QApplication::beep();
        ShowFieldNotice(widget, PinToolTip(PinOf(field->Info()), true));
        return true;
    }
    return false;
}

void TfrmMain::UntilEndElsewhere() {
    QWidget* endDate = findChild<QWidget*>(QStringLiteral("dedDateEnd"));
    if (endDate == nullptr) {
        return;
    }
    QApplication::beep();
    ShowFieldNotice(endDate, UntilEndElsewhereNotice());
}

void TfrmMain::RefreshMarks() {
    for (const auto& [widget, field] : fieldWidgets_) {
        if (FieldEdit* edit = EditOf(widget)) {
            edit->UpdateMark();
        }
    }
}

bool TfrmMain::eventFilter(QObject* watched, QEvent* event) {
    // A press on a box's face, or one passed up to it from a label or a
    // disabled control.
    if (auto* box = qobject_cast<GroupBox*>(watched);
        box != nullptr && event->type() == QEvent::MouseButtonPress) {
        const QPoint at = static_cast<QMouseEvent*>(event)->position().toPoint();
        if (!ClickedLockedField(box->childAt(at))) {
            TakeWaitingValue();
        }
    }
    // The field the interrupted move was going to is entered as the keyboard
    // enters it, whichever focus event reaches it first after the box.
    if (event->type() == QEvent::FocusIn && pendingEntry_ != nullptr) {
        QWidget* pendingEntry = pendingEntry_;
        const bool target = watched == pendingEntry;
        pendingEntry_ = nullptr;
        if (target && static_cast<QFocusEvent*>(event)->reason() != Qt::TabFocusReason) {
            EnterAsKeyboard(pendingEntry);
            return true;
        }
    }
    if (event->type() == QEvent::ContextMenu) {
        for (const auto& [widget, field] : fieldWidgets_) {
            if (widget == watched && QuantityOf(field->Info().group) == Quantity::Speed) {
                if (!lineRateMenu_) {
                    lineRateMenu_ = std::make_unique<LineRateMenu>(
                        this,
                        [this](std::optional<LineChoice> choice, QWidget* from) {
                            ChooseLineRate(choice, from);
                        },
                        [this] { return lineRate_; }, fields_.FieldLocale());
                }
                lineRateMenu_->Opening(widget);
            }
        }
    }
    if (event->type() == QEvent::ToolTip) {
        for (const auto& [widget, field] : fieldWidgets_) {
            if (widget == watched) {
                QToolTip::showText(static_cast<QHelpEvent*>(event)->globalPos(),
                                   FieldToolTip(widget, *field, fields_, locale(), clock_(),
                                                LineRateReading(*field)),
                                   widget);
                return true;
            }
        }
    }
    return QWidget::eventFilter(watched, event);
}

QWidget* TfrmMain::MakeFieldWidget(Field& field, QWidget* parent) {
    const bool threeDecimalsOnEntry = !field.Info().wholeOnly;
    if (auto* numeric = dynamic_cast<NumericField*>(&field)) {
        auto* edit = new NumericEdit(*numeric, parent);
        if (threeDecimalsOnEntry) {
            connect(edit, &NumericEdit::focusEntered, this,
                    [this, numeric] { speEnter(*numeric); });
        }
        connect(edit, &NumericEdit::focusEntered, this, [this, edit] { DescribeSpeeds(edit); });
        if (QuantityOf(field.Info().group) != Quantity::Time) {
            edit->SetPasteTaker(
                [this, edit](const QString& text) { return PasteProgress(edit, text); });
        }
        connect(edit, &NumericEdit::enterPressed, this,
                [this, numeric] { fieldKeyPress(*numeric); });
        connect(edit, &NumericEdit::focusLeft, this,
                [this, edit, numeric] { fieldExit(edit, *numeric); });
        return edit;
    }
    if (auto* time = dynamic_cast<TimeField*>(&field)) {
        auto* edit = new TimeEdit(*time, parent);
        connect(edit, &TimeEdit::enterPressed, this, [this, time] { fieldKeyUp(*time); });
        connect(edit, &TimeEdit::focusLeft, this, [this, edit, time] { fieldExit(edit, *time); });
        return edit;
    }
    auto* edit = new DateEdit(
        fields_.Date(field.Tag()), [this] { return clock_(); }, parent);
    connect(edit, &DateEdit::enterPressed, this, [this, &field] { fieldKeyUp(field); });
    connect(edit, &DateEdit::focusLeft, this, [this, edit, &field] { fieldExit(edit, field); });
    return edit;
}

void TfrmMain::ShowPins() {
    for (int tag = pin::Size; tag <= pin::Duration; ++tag) {
        pinButtons_[tag - 1]->setChecked(IsDown(pins_, tag));
    }
}

bool TfrmMain::IsField(const QWidget* widget) const {
    return std::ranges::any_of(fieldWidgets_,
                               [widget](const auto& w) { return w.first == widget; });
}

void TfrmMain::Calculate(Field& edited) {
    Calculated(calculator_.Calculate(edited));
}

void TfrmMain::Calculated(Quantity derived, const QString& lead, QWidget* noticeAt) {
    RefreshMarks();
    DescribeSpeeds(nullptr);
    ShowLineRate();
    if (noticeAt != nullptr) {
        ShowFieldNotice(noticeAt, lead);
        return;
    }
    QStringList heard;
    if (!lead.isEmpty()) {
        heard << lead;
    }
    const QString sentence = DerivedSentence(derived, fields_, locale(), clock_());
    if (!sentence.isEmpty()) {
        heard << sentence;
    }
    if (!heard.isEmpty()) {
        Announce(this, heard.join(QStringLiteral(". ")));
    }
}

void TfrmMain::DescribeSpeeds(QWidget* entering) {
    for (const auto& [widget, field] : fieldWidgets_) {
        const Quantity quantity = QuantityOf(field->Info().group);
        const bool read = quantity == Quantity::Speed || quantity == Quantity::Size;
        // The field with the focus is read anew at once, the others as they
        // are entered: each change is an event to every screen reader, and
        // twenty at once make Orca drop the announcement after them.
        if (!read || (entering != nullptr ? widget != entering : !HoldsFocus(widget))) {
            continue;
        }
        const QString description = DescriptionBesides(
            widget->accessibleName(),
            WithSiReading(widget->toolTip(), *field, fields_, LineRateReading(*field)));
        if (widget->accessibleDescription() != description) {
            widget->setAccessibleDescription(description);
        }
    }
}

void TfrmMain::Reset() {
    EndFieldNotices();
    pins_ = {};
    ShowPins();  // raised without running the click handler
    btnNow_->setEnabled(true);
    calculator_.Reset();
    progressReading_.clear();
    lineRate_.reset();
    ShowLineRate();
    DescribeSpeeds(nullptr);
}

void TfrmMain::ShowError(Warning warning, const LimitCutOf& cut) {
    ++warnings_;
    const QString message = QCoreApplication::translate("Window", WarningText(warning));
    QMessageBox box(QMessageBox::Warning, QCoreApplication::translate("Window", "Warning"), message,
                    QMessageBox::Ok, this);
    // How far the values disagree: the quantity cut and what it needed.
    box.setInformativeText(LimitCutText(cut, fields_.FieldLocale()));
    box.setDefaultButton(QMessageBox::Ok);
    box.setEscapeButton(QMessageBox::Ok);
    box.exec();
    // The field that keeps the focus is typed over next, as after Tab.
    QWidget* kept = focusWidget();
    while (kept != nullptr && kept != this && EditOf(kept) == nullptr) {
        kept = kept->parentWidget();
    }
    if (FieldEdit* edit = kept != nullptr ? EditOf(kept) : nullptr) {
        edit->SelectWhole();
    }
}

void TfrmMain::FormCreate() {
    calculator_.Create();
}

void TfrmMain::FormShow() {
    Reset();
}

void TfrmMain::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // A restore from the task bar is spontaneous and clears nothing.
    if (!event->spontaneous()) {
        FormShow();
    }
}

void TfrmMain::speEnter(NumericField& sender) {
    sender.SetDecimals(3);
}

void TfrmMain::fieldKeyPress(Field& sender) {
    Calculate(sender);
}

void TfrmMain::fieldExit(QWidget* widget, Field& sender) {
    // Qt has already made the widget the focus goes to the focus widget.
    QWidget* target = QApplication::focusWidget();
    const int warnings = warnings_;
    Calculate(sender);
    if (warnings_ != warnings && target != nullptr && target != widget) {
        FinishMove(target);
    }
}

void TfrmMain::FinishMove(QWidget* target) {
    if (IsField(target)) {
        if (target->hasFocus()) {
            EnterAsKeyboard(target);
        } else {
            pendingEntry_ = target;
        }
        return;
    }
    // A button pressed with the mouse gets its press after the box, but the
    // release went to the box: the click is completed here.
    auto* button = qobject_cast<QPushButton*>(target);
    if (button == btnNow_ || button == btnReset_) {
        QTimer::singleShot(0, button, [button] {
            if (button->isDown()) {
                button->setDown(false);
                button->click();
            }
        });
    }
}

void TfrmMain::sbLockClick(QAbstractButton* sender) {
    const Locks before = LocksOf(pins_);
    const int tag = sender->property("tag").toInt();
    Pins flipped = pins_;
    SetDown(flipped, tag, !IsDown(pins_, tag));
    pins_ = AfterClick(flipped, tag);
    ShowPins();
    EnableByPins();
    // The pins take no focus: the change is heard where the user stands.
    const QString heard = LockSentence(before, LocksOf(pins_));
    if (!heard.isEmpty()) {
        Announce(this, heard);
    }
}

void TfrmMain::EnableByPins() {
    const Pins& now = pins_;
    // The widget with the focus is disabled last, once the focus has gone on
    // to the next one the user can edit.
    QWidget* leaving = nullptr;
    std::function<void()> disableLeaving;
    auto enable = [&](QWidget* widget, bool enabled, auto apply) {
        if (!enabled && HoldsFocus(widget)) {
            leaving = widget;
            disableLeaving = [apply] { apply(false); };
            return;
        }
        apply(enabled);
    };
    for (const auto& [widget, field] : fieldWidgets_) {
        enable(widget, FieldEnabled(field->Info(), now),
               [f = field](bool on) { f->SetEnabled(on); });
    }
    enable(btnNow_, NowEnabled(now), [this](bool on) { btnNow_->setEnabled(on); });
    if (leaving == nullptr) {
        return;
    }
    // The field is left as Tab leaves it, so its exit calculates here,
    // already under the new lock.
    if (QWidget* next = NextEnabled(leaving)) {
        next->setFocus(Qt::TabFocusReason);
    } else {
        setFocus(Qt::OtherFocusReason);
    }
    disableLeaving();
}

QWidget* TfrmMain::NextEnabled(QWidget* from) const {
    for (QWidget* w = from->nextInFocusChain(); w != nullptr && w != from;
         w = w->nextInFocusChain()) {
        const bool stop = IsField(w) || w == btnNow_ || w == btnReset_;
        if (stop && w->isEnabled()) {
            return w;
        }
    }
    return nullptr;
}

void TfrmMain::btnNowClick() {
    EndFieldNotices();
    const Quantity derived = calculator_.StartNow();
    Calculated(derived, StartSentence(fields_, locale(), clock_()));
}

void TfrmMain::btnResetClick() {
    Reset();
}

void TfrmMain::UntilThisEnd(QWidget* widget, Field& sender) {
    if (!sender.Enabled()) {
        return;
    }
    // A date typed that is none goes back first, as Enter would have it.
    if (auto* date = qobject_cast<DateEdit*>(widget)) {
        date->confirm();
    }
    const Quantity derived = calculator_.UntilEnd();
    Calculated(derived, DurationSentence(fields_));
}

bool TfrmMain::PasteProgress(QWidget* widget, const QString& text) {
    // The size typed before counts as the total where the line agrees with
    // it; what an earlier line left does not.
    std::optional<long double> window;
    if (progressReading_.isEmpty() || FieldTexts(fields_) != progressTexts_) {
        window = fields_.Numeric(tag::Bytes).Value();
    }
    const ProgressLine line = ReadProgressLine(text.toStdString(), window);
    if (line.outcome == ProgressOutcome::NotProgress) {
        return false;
    }
    const ProgressPlan plan = PlanProgress(line, LockState());
    if (plan.take == ProgressTake::Refused) {
        QApplication::beep();
        ShowFieldNotice(widget, ProgressRefusal(line, plan));
        return true;
    }
    // The tool's rate is what the data moves at already.
    const bool lineRemoved = lineRate_ && plan.take != ProgressTake::SizeOnly;
    if (lineRemoved) {
        lineRate_.reset();
        ShowLineRate();
    }
    const Quantity derived = calculator_.TakeProgress(line, plan);
    progressReading_ = ProgressReading(line, plan, fields_.FieldLocale());
    progressTexts_ = FieldTexts(fields_);
    const QString notice = ProgressNotice(progressReading_, line, fields_);
    Calculated(derived,
               lineRemoved ? notice + QStringLiteral("; ") + LineRemovedByProgress() : notice,
               widget);
    return true;
}

void TfrmMain::ChooseLineRate(std::optional<LineChoice> choice, QWidget* widget) {
    // The data's speed picked while it is so already is no edit of the speed.
    if (!choice && !lineRate_) {
        return;
    }
    const long double before = PayloadShare();
    const bool given =
        SpeedGiven({calculator_.CurrentTag(), calculator_.PreviousTag()}, LockState());
    lineRate_ = choice;
    Field* waiting = nullptr;
    for (const auto& [w, field] : fieldWidgets_) {
        if (w == widget && field->UserChanged()) {
            waiting = field;
        }
    }
    Quantity derived = Quantity::None;
    const long double data = fields_.Numeric(tag::BytesPerSec).Value();
    if (waiting != nullptr) {
        // The speed typed and not yet taken is the line's.
        derived = calculator_.Calculate(*waiting);
    } else if (given && data > 0) {
        derived = calculator_.TakeSpeed(data / before);
    }
    const QString lead =
        choice ? LineRateReading(fields_.Numeric(tag::BytesPerSec)) : LineRemovedSentence();
    Calculated(derived, lead);
}

QString TfrmMain::LineRateReading(const Field& field) const {
    if (!lineRate_ || field.Kind() != FieldKind::Numeric) {
        return {};
    }
    const bool waiting = field.UserChanged();
    long double data = BytesPerSecond(field.Info().group, UnroundedAmount(fields_, field));
    if (waiting) {
        data *= PayloadShare();
    }
    const bool given =
        waiting || SpeedGiven({calculator_.CurrentTag(), calculator_.PreviousTag()}, LockState());
    const QString sentence = LineSentence(*lineRate_, data, given, fields_.FieldLocale());
    return sentence.isEmpty() ? ChoiceName(*lineRate_, fields_.FieldLocale()) : sentence;
}

void TfrmMain::ShowLineRate() {
    const char* boxes[] = {"gboxSpeedBits", "gboxSpeedBytes"};
    for (int i = 0; i < 2; ++i) {
        if (lineRateMarks_[i] == nullptr && lineRate_) {
            auto* box = findChild<QWidget*>(QLatin1String(boxes[i]));
            lineRateMarks_[i] = LineRateMark::Of(box, true);
        }
        if (lineRateMarks_[i] != nullptr) {
            lineRateMarks_[i]->Show(lineRate_ ? LineRateReading(fields_.Numeric(tag::BytesPerSec))
                                              : QString());
        }
    }
}

}  // namespace veldrum::ui
