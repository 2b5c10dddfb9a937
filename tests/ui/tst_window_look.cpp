// SPDX-FileCopyrightText: 2026 The Veldrum developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The window under a style and the palettes a desktop may give it, with Tahoma
// and with the font that stands in for it: every caption clear of its
// neighbours and inside its box. With VELDRUM_SCREENSHOTS set to a folder,
// each case is also saved there at 1x and 2x, to be looked at.

#include <QApplication>
#include <QCalendarWidget>
#include <QDir>
#include <QFontDatabase>
#include <QFontInfo>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QPalette>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>
#include <memory>

#include "calc/datetime.h"
#include "ui/application.h"
#include "ui/date_edit.h"
#include "ui/group_box.h"
#include "ui/main.h"
#include "ui/window_font.h"

using veldrum::ui::GroupBox;
using veldrum::ui::TfrmMain;

namespace {

const veldrum::DateTime kNow = veldrum::FromCivil({2024, 5, 6, 10, 0, 0, 0});

// What a dark desktop theme hands the program.
QPalette DarkPalette() {
    QPalette p;
    const QColor face(0x35, 0x35, 0x35);
    const QColor text(0xe8, 0xe8, 0xe8);
    for (auto [role, color] : std::initializer_list<std::pair<QPalette::ColorRole, QColor>>{
             {QPalette::Window, face},
             {QPalette::Button, face},
             {QPalette::Base, QColor(0x23, 0x23, 0x23)},
             {QPalette::AlternateBase, QColor(0x2c, 0x2c, 0x2c)},
             {QPalette::WindowText, text},
             {QPalette::ButtonText, text},
             {QPalette::Text, text},
             {QPalette::Light, QColor(0x5a, 0x5a, 0x5a)},
             {QPalette::Midlight, QColor(0x48, 0x48, 0x48)},
             {QPalette::Mid, QColor(0x28, 0x28, 0x28)},
             {QPalette::Dark, QColor(0x1c, 0x1c, 0x1c)},
             {QPalette::Shadow, QColor(0x0a, 0x0a, 0x0a)},
             {QPalette::Highlight, QColor(0x2a, 0x82, 0xda)},
             {QPalette::HighlightedText, Qt::white},
             {QPalette::ToolTipBase, face},
             {QPalette::ToolTipText, text},
         }) {
        p.setColor(role, color);
    }
    p.setColor(QPalette::Disabled, QPalette::Text, QColor(0x80, 0x80, 0x80));
    p.setColor(QPalette::Disabled, QPalette::WindowText, QColor(0x80, 0x80, 0x80));
    p.setColor(QPalette::Disabled, QPalette::ButtonText, QColor(0x80, 0x80, 0x80));
    return p;
}

// Where a widget's rectangle runs into a sibling or out of its parent's
// frame; empty when it is clear.
QString Clash(const QWidget& parent, const QRect& rect, const QWidget* self) {
    const int frame = qobject_cast<const QGroupBox*>(&parent) != nullptr ? 2 : 0;
    if (!parent.rect().adjusted(frame, 0, -frame, -frame).contains(rect)) {
        return QStringLiteral("outside ") + parent.objectName();
    }
    for (const QWidget* sibling : parent.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (sibling != self && sibling->geometry().intersects(rect)) {
            return QStringLiteral("into ") + sibling->objectName();
        }
    }
    return {};
}

void Save(QWidget& window, const QString& name) {
    const QString folder = qEnvironmentVariable("VELDRUM_SCREENSHOTS");
    if (folder.isEmpty()) {
        return;
    }
    QDir().mkpath(folder);
    for (int ratio : {1, 2}) {
        QImage image(window.size() * ratio, QImage::Format_ARGB32_Premultiplied);
        image.setDevicePixelRatio(ratio);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        window.render(&painter);
        painter.end();
        image.save(QStringLiteral("%1/%2-%3x.png").arg(folder, name).arg(ratio));
    }
}

}  // namespace

class WindowLookTest : public QObject {
    Q_OBJECT

  private slots:
    // The style the user names is the one the window gets.
    void styleAsAsked() {
        QCOMPARE(QApplication::style()->name(),
                 qEnvironmentVariable("QT_STYLE_OVERRIDE").toLower());
    }

    void captionsClear_data() {
        QTest::addColumn<bool>("dark");
        QTest::addColumn<bool>("fallback");
        for (bool dark : {false, true}) {
            for (bool fallback : {false, true}) {
                const QString name = QApplication::style()->name() +
                                     (dark ? QStringLiteral("-dark") : QStringLiteral("-light")) +
                                     (fallback ? QStringLiteral("-fallback") : QString());
                QTest::newRow(qPrintable(name)) << dark << fallback;
            }
        }
    }
    void captionsClear() {
        QFETCH(bool, dark);
        QFETCH(bool, fallback);
        QApplication::setPalette(dark ? DarkPalette() : QApplication::style()->standardPalette());
        TfrmMain window(QLocale(QStringLiteral("en_US")), [] { return kNow; });
        if (fallback) {
            // A face that no system has stands for a system without Tahoma.
            veldrum::ui::UseWindowFont(window, QStringLiteral("No Such Face"));
            const QFontInfo used(window.font());
            QVERIFY2(used.family() != QStringLiteral("No Such Face"), qPrintable(used.family()));
            QVERIFY(used.pixelSize() <= veldrum::ui::kFontPixels);
        }
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));

        for (const QLabel* label : window.findChildren<QLabel*>()) {
            QCOMPARE(label->size(), label->sizeHint());
            const QRect shown(label->pos(), label->sizeHint());
            const QString clash = Clash(*label->parentWidget(), shown, label);
            QVERIFY2(clash.isEmpty(), qPrintable(label->text() + QLatin1Char(' ') + clash));
        }
        const auto boxes = window.findChildren<GroupBox*>();
        QCOMPARE(boxes.size(), 5);
        for (const GroupBox* box : boxes) {
            const QRect caption = box->CaptionRect();
            QVERIFY2(box->rect().contains(caption), qPrintable(box->title()));
            for (const QWidget* child : box->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
                QVERIFY2(!child->geometry().intersects(caption),
                         qPrintable(box->title() + QStringLiteral(" into ") + child->objectName()));
            }
        }
        for (QPushButton* button : window.findChildren<QPushButton*>()) {
            QStyleOptionButton option;
            option.initFrom(button);
            const QRect room =
                button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
            QVERIFY2(button->fontMetrics().horizontalAdvance(button->text()) <= room.width(),
                     qPrintable(button->text()));
        }
        Save(window, QString::fromLatin1(QTest::currentDataTag()));
    }

    // Where Tahoma is installed it is used as it is, whatever the rooms say,
    // in every field too; message boxes and tooltips keep the system's face.
    void tahomaWhereInstalled() {
        if (!QFontDatabase::hasFamily(QStringLiteral("Tahoma"))) {
            QSKIP("no Tahoma here (fonts-wine)");
        }
        const QFont system = QApplication::font();
        TfrmMain window(QLocale(QStringLiteral("en_US")), [] { return kNow; });
        QCOMPARE(QApplication::font(), system);
        const QFontInfo used(window.font());
        QCOMPARE(used.family(), QStringLiteral("Tahoma"));
        QCOMPARE(used.pixelSize(), veldrum::ui::kFontPixels);
        QVERIFY(veldrum::ui::Fits(window.font(), veldrum::ui::TextRooms(window)));
        // Each control's font holds the face as its own, so that one given
        // it (the calendar takes its field's) shows Tahoma too.
        for (const QWidget* control : window.findChildren<QWidget*>()) {
            QWidget given;
            given.setFont(control->font());
            const QFontInfo shown(given.font());
            QVERIFY2(shown.family() == QStringLiteral("Tahoma") && !shown.underline(),
                     qPrintable(control->objectName() + QLatin1Char(' ') + shown.family()));
        }
    }

    // The calendar's month and year are drawn in Tahoma's own bold face,
    // which the look-alike adds only as the calendar first opens.
    void calendarInTheBoldFace() {
        if (!QFontDatabase::hasFamily(QStringLiteral("Tahoma"))) {
            QSKIP("no Tahoma here (fonts-wine)");
        }
        TfrmMain window(QLocale(QStringLiteral("en_US")), [] { return kNow; });
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        auto* date = window.findChild<veldrum::ui::DateEdit*>(QStringLiteral("dedDateStart"));
        date->setFocus();
        QTest::keyClick(date, Qt::Key_Down, Qt::AltModifier);
        QVERIFY(date->isCalendarOpen());
        QVERIFY(QFontDatabase::styles(QStringLiteral("Tahoma")).contains(QStringLiteral("Bold")));
        const auto* month =
            date->calendar()->findChild<QWidget*>(QStringLiteral("qt_calendar_monthbutton"));
        QVERIFY(month != nullptr);
        const QFontInfo drawn(month->font());
        QVERIFY(drawn.family() == QStringLiteral("Tahoma") && drawn.bold());
        QTest::keyClick(date, Qt::Key_Escape);
    }

    // The stand-in is as large as the tightest caption allows: one pixel more
    // and something would run into its neighbour, unless it is already full size.
    void fallbackAsLargeAsFits() {
        TfrmMain window(QLocale(QStringLiteral("en_US")), [] { return kNow; });
        const auto rooms = veldrum::ui::TextRooms(window);
        const QFont font = veldrum::ui::WindowFont(QStringLiteral("No Such Face"), rooms);
        QVERIFY(veldrum::ui::Fits(font, rooms));
        if (font.pixelSize() < veldrum::ui::kFontPixels) {
            QFont larger = font;
            larger.setPixelSize(font.pixelSize() + 1);
            QVERIFY(!veldrum::ui::Fits(larger, rooms));
        }
        // Without the room, even the system face at full size would clip.
        const veldrum::ui::TextRoom tight{QStringLiteral("Seconds"), 10};
        QVERIFY(!veldrum::ui::Fits(font, std::span(&tight, 1)));
    }
};

int main(int argc, char** argv) {
    // One style a run, as the program has (the fields share one instance of
    // it); the user's choice must win over any the program might prefer.
    if (qEnvironmentVariableIsEmpty("QT_STYLE_OVERRIDE")) {
        qputenv("QT_STYLE_OVERRIDE", "Fusion");
    }
    veldrum::ui::Application app(argc, argv);
    WindowLookTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_window_look.moc"
